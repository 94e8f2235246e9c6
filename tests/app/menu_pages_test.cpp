// Every paged list of the menu turned forward to its last page and back: each page shows its own items (the
// pictures of its tiles, the texts of its rows) and nothing of the page before, and a tap on a tile opens
// that tile's item.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "awards/achievement_data.h"
#include "awards/views/sprite_manager.h"
#include "core/profile/player_data.h"
#include "core/text/local_separator.h"
#include "menu_fixture.h"
#include "platform/render/resources.h"
#include "platform/ui/image.h"

namespace zk::menutest {
namespace {

using platform::GameObject;
using M = MainMenuModeType;

constexpr const char* MenuPath = "Menu Cameras/Main Camera/Menu/";

// Reads the static pointer anew on each call, so the functions built in Lists() see the player
// data of the game now running. It needs a game that has already loaded its profile.
PlayerData& Player() { return *PlayerData::Data; }

// 13 pictures solved (ten of them cats), 61 started, 61 days of answers (today among them).
PlayerModel ManyPages(int country) {
    PlayerModel model = Settled(country);
    int solved = 0, started = 0;
    for (auto& image : model.Images) {
        const bool cat = image.BundleCode == 1;
        // Thirteen solved pictures make one full page of 12 tiles and a last page with a single
        // tile. Once 13 are reached, pictures of bundle 5 fall through to the branch below, so no
        // picture is both solved and started.
        if (solved < 13 && (cat ? image.Code % 2 == 0 : image.BundleCode == 5)) {
            image.Solved = true;
            image.Counter = 1;
            ++solved;
        } else if (started < 61 && image.BundleCode >= 2) {
            image.TotalCount = 5;
            image.CorrectCount = 4;
            image.ViewData = {0, 1, 2, 3};
            ++started;
        }
    }
    // Sixty days are added here, while the test expects 61 entries once the menu is up: today's is
    // the one not written here.
    model.Stats.clear();
    for (int d = 60; d >= 1; --d)
        AddDay(model, d, 10 + d, 5 + d / 2, d);
    // Sets the even keys 0 to 58 only; the odd ones stay as Settled() left them.
    for (int a = 0; a < 30; ++a)
        model.Achievements[a * 2] = {a * 2, 0, 1, 40};
    return model;
}

// Callers compare the returned pointers, not pixels, so this relies on a path loaded twice giving
// the same texture object.
std::shared_ptr<platform::Texture> Picture(const std::string& path) {
    return platform::Resources::LoadSprite(path).texture;
}

// Takes a path below MenuPath. A missing object or one without an Image gives null instead of a
// crash, which leaves the verdict to the caller's comparison.
std::shared_ptr<platform::Texture> Shown(const std::string& path) {
    auto* object = GameObject::Find(MenuPath + path);
    auto* image = object ? object->GetComponent<platform::Image>() : nullptr;
    return image ? image->GetSprite().texture : nullptr;
}

// The player's lists hold indices into Images(), not pictures. Both lookups use at(), so a
// position past the end, or a negative one turned huge by the cast, throws.
const ImageModel& ImageAt(const std::vector<int>& list, int position) {
    return Player().Images().at(static_cast<std::size_t>(list.at(static_cast<std::size_t>(position))));
}

// One paged list: how it is reached, what its tile at a list position shows and what its tap opens.
struct PagedList {
    std::string screen;
    // Tapped in order from the main menu. It must not be empty, since the last tap also names the
    // screenshots.
    std::vector<std::string> taps;
    // Items over all pages, written down by hand rather than read from the game; the page count
    // and the size of the last page follow from it.
    int count;
    std::function<std::string(int position)> tile; // the picture's resource; null: rows of texts
    // Called after the tap on a tile, with the position in the whole list, not on the page. Not
    // called when `tile` is null.
    std::function<void(TestGame&, int position)> opened;
};

// The pictures of a list at their positions, in the preview that a tap shows.
PagedList PictureList(std::string screen, std::vector<std::string> taps, int count,
                      std::function<const std::vector<int>&()> list,
                      std::function<bool(const ImageModel&)> opened, M mode, std::string preview) {
    PagedList paged{std::move(screen), std::move(taps), count, nullptr, nullptr};
    // `list` is called at each check rather than once, because the player's lists change with what
    // is tapped: both categories read the same NewGameImages(). `opened` says whether the picture
    // is to be shown as solved, and picks the resource for the tile here and for the preview
    // below.
    paged.tile = [list, opened](int position) {
        const ImageModel& p = ImageAt(list(), position);
        return SpriteManager::PreviewPath(p, opened(p));
    };
    paged.opened = [list, opened, mode, preview](TestGame&, int position) {
        const ImageModel& p = ImageAt(list(), position);
        EXPECT_EQ(ModeOf(), mode);
        // A picture to play becomes the current one; a solved one is only looked at.
        if (mode != M::ResultsImagesPreview) {
            EXPECT_EQ(Player().CurrentPuzzleIndex, p.Index) << "position " << position;
        }
        const std::string path = SpriteManager::ImagePath(p, opened(p));
        EXPECT_TRUE(Shown(preview) == Picture(path)) << "position " << position << " opens not " << path;
    };
    return paged;
}

std::vector<PagedList> Lists() {
    // The tap's name counts categories from 0, so category(1) taps "UI_OnCategorySelected 0" and
    // category(8) taps "UI_OnCategorySelected 7". With 24 pictures each has two full pages, the
    // case where no short last page exists.
    auto category = [](int code) {
        return PictureList(
            "New List", {"Play", "UI_PlayCategory", "UI_OnCategorySelected " + std::to_string(code - 1)}, 24,
            []() -> const std::vector<int>& { return Player().NewGameImages(); },
            [](const ImageModel& p) { return p.Solved; }, M::PlayNewPreview,
            "Screens/New Preview/Puzzle Image");
    };
    PagedList awards{
        "Achiev List", {"Results", "ResultsAchievements"}, AchievementData::Count, nullptr, nullptr};
    awards.tile = [](int position) {
        return SpriteManager::AchievementPath(
            Player().AchievementsResults.at(static_cast<std::size_t>(position)));
    };
    // The position leads to an achievement's number, and that number to its row in the data. Every
    // matching text on the preview is collected, so a missing description fails as well as a
    // doubled one.
    awards.opened = [](TestGame& game, int position) {
        EXPECT_EQ(ModeOf(), M::ResultsAchievementsPreview);
        const auto& row = AchievementData::Data().at(
            static_cast<std::size_t>(Player().AchievementsResults.at(static_cast<std::size_t>(position))));
        std::vector<std::string> descriptions;
        for (const auto& text : game.Screen().texts)
            if (text.name == "Description" && text.path.find("Achiev Preview") != std::string::npos)
                descriptions.push_back(text.text);
        EXPECT_EQ(descriptions,
                  std::vector<std::string>{row.Done ? row.Description.GetValue() : row.ToDo.GetValue()})
            << "position " << position;
    };
    return {
        category(1),
        category(8),
        PictureList(
            "Continue List", {"Play", "PlayContinue"}, 61,
            []() -> const std::vector<int>& { return Player().ContinueImages(); },
            [](const ImageModel&) { return false; }, M::PlayContinuePreview,
            "Screens/Continue Preview/Puzzle Image"),
        PictureList(
            "Images List", {"Results", "ResultsImages"}, 13,
            []() -> const std::vector<int>& { return Player().SolvedImages(); },
            [](const ImageModel&) { return true; }, M::ResultsImagesPreview, "Screens/ImageView/Image"),
        awards,
        {"Stats List", {"Results", "ResultsStats"}, 61, nullptr, nullptr},
    };
}

// The container of the pager that is on screen: exactly one of the two.
GameObject* ShownContainer(const std::string& screen) {
    auto* object = GameObject::Find(MenuPath + std::string("Screens/") + screen);
    auto* viewport = object ? object->FindChild("Viewport") : nullptr;
    if (viewport == nullptr) {
        // Recorded as a failure here, since the null returned would not say which part was
        // missing. When neither container is active the result is null too, and the caller has to
        // check it.
        ADD_FAILURE() << screen << " has no pager";
        return nullptr;
    }
    GameObject* shown = nullptr;
    for (const char* name : {"Page 1", "Page 2"}) {
        auto* container = viewport->FindPath(name);
        if (container && container->ActiveSelf()) {
            EXPECT_EQ(shown, nullptr) << screen << ": both containers are shown";
            // A container at rest lies at x 0, so a page turn that has not finished or stopped
            // short fails here.
            EXPECT_EQ(container->Rect().AnchoredPosition().x, 0) << screen << " " << name;
            shown = container;
        }
    }
    return shown;
}

std::vector<std::string> ShownDates(TestGame& game) {
    std::vector<platform::ScreenText> dates;
    for (const auto& text : game.Screen().texts)
        if (text.name == "Date" && text.path.find("Stats List") != std::string::npos) dates.push_back(text);
    // The order in which the screen reports its texts is not relied on; the rows are put in order
    // by their height on the screen.
    std::sort(dates.begin(), dates.end(), [](const auto& a, const auto& b) { return a.rect.y < b.rect.y; });
    std::vector<std::string> shown;
    for (const auto& d : dates)
        shown.push_back(d.text);
    return shown;
}

// Returns void because the ASSERT macros need it; a failed one leaves this function only, and the
// caller goes on.
void ExpectPage(TestGame& game, const PagedList& list, int page, int pages) {
    SCOPED_TRACE(list.screen + " page " + std::to_string(page));
    EXPECT_EQ(game.Text("Page Text"), std::to_string(page) + " / " + std::to_string(pages));
    const int perPage = list.tile ? 12 : 10;
    const int first = (page - 1) * perPage;
    // For 61 pictures, page 6 starts at position 60 and min(12, 1) leaves one tile; page 2 starts
    // at 12 and is full.
    const int count = std::min(perPage, list.count - first);
    if (!list.tile) {
        const auto& stats = Player().Stats();
        std::vector<std::string> expected;
        // The newest day comes first on screen but last in the data, so positions count from the
        // end: with 61 days, position 0 is entry 60 and position 60 is entry 0.
        for (int i = first; i < first + count; ++i)
            expected.push_back(
                LocalSeparator::GetDate(stats[stats.size() - 1 - static_cast<std::size_t>(i)].Since));
        EXPECT_EQ(ShownDates(game), expected);
        return;
    }
    // The tiles a finger can reach are this page's, and each shows its own item.
    std::set<std::string> operable, expected;
    // Comparing whole sets also catches a tile of the former page that can still be tapped on a
    // short last page.
    for (const auto& control : game.Screen().controls)
        if (control.name.rfind("Preview ", 0) == 0) operable.insert(control.name);
    for (int k = 1; k <= count; ++k)
        expected.insert("Preview " + std::to_string(k));
    EXPECT_EQ(operable, expected);
    GameObject* container = ShownContainer(list.screen);
    ASSERT_NE(container, nullptr);
    for (int k = 1; k <= count; ++k) {
        GameObject* item = container->FindChild("Preview " + std::to_string(k));
        ASSERT_NE(item, nullptr);
        // An award's picture sits on the tile itself, the others' on a child named "Image".
        GameObject* face = list.screen == "Achiev List" ? item : item->FindChild("Image");
        const auto* image = face->GetComponent<platform::Image>();
        // Tiles are numbered from 1 on every page, so tile 1 of page 2 is position 12.
        const std::string path = list.tile(first + k - 1);
        EXPECT_TRUE(image->GetSprite().texture == Picture(path)) << "tile " << k << " shows not " << path;
    }
    // The first and the last tile open their own items, and the way back keeps the page.
    for (const int k : std::set<int>{1, count}) {
        // The set folds 1 and `count` into one entry when the page has a single tile, which is
        // then opened just once.
        ASSERT_TRUE(Go(game, "Preview " + std::to_string(k)));
        list.opened(game, first + k - 1);
        Back(game);
        EXPECT_EQ(game.Text("Page Text"), std::to_string(page) + " / " + std::to_string(pages));
        EXPECT_TRUE(ShownContainer(list.screen)->FindChild("Preview 1")->ActiveSelf());
    }
}

class MenuPages : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuPages, EveryListTurnsToItsLastPageAndBackShowingEachPagesOwnItems) {
    const std::string language = GetParam();
    pilot::TemporaryFolder data;
    // The profile has to be on disk before the game is made, as the game reads it from that
    // folder.
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), ManyPages(language == "ru" ? 0 : 1)));
    TestGame game(Options(data.Path(), language));
    ReachMenu(game);
    ASSERT_EQ(ModeOf(), M::Main);
    // The counts in Lists() hold only if the profile came through as built, so a mismatch stops
    // the test here instead of failing on every page.
    ASSERT_EQ(Player().Stats().size(), 61u);
    ASSERT_EQ(Player().SolvedImages().size(), 13u);
    ASSERT_EQ(Player().ContinueImages().size(), 61u);
    for (const PagedList& list : Lists()) {
        SCOPED_TRACE(list.screen);
        for (const auto& tap : list.taps)
            ASSERT_TRUE(Go(game, tap));
        const int perPage = list.tile ? 12 : 10;
        // Rounds up: 61 tiles give (61 + 11) / 12 = 6 pages, 61 rows give (61 + 9) / 10 = 7, and
        // 24 tiles give exactly 2.
        const int pages = (list.count + perPage - 1) / perPage;
        for (int page = 1; page <= pages; ++page) {
            ExpectPage(game, list, page, pages);
            // Named by the last tap, not the screen, because both categories share "New List" and
            // would overwrite each other.
            MaybeShoot(game, "ZK_SHOT_DIR",
                       "pages-" + language + "-" + list.taps.back() + "-" + std::to_string(page));
            if (page < pages) {
                ASSERT_TRUE(Go(game, "Next Page"));
            }
        }
        // Starts on the last page without a turn, so that page is checked twice; the others are
        // now reached from the opposite side.
        for (int page = pages; page >= 1; --page) {
            ExpectPage(game, list, page, pages);
            if (page > 1) {
                ASSERT_TRUE(Go(game, "Previous Page"));
            }
        }
        // Each list's taps start from the main menu, so the way back must end there. The limit of
        // four keeps a Back that leads nowhere from looping forever.
        for (int i = 0; i < 4 && ModeOf() != M::Main; ++i)
            Back(game);
        ASSERT_EQ(ModeOf(), M::Main);
    }
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

// The language becomes the suffix of the test's name, where only letters, digits and underscores
// are allowed.
INSTANTIATE_TEST_SUITE_P(Languages, MenuPages, ::testing::Values("en", "ru"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace zk::menutest
