/*
 * Checks the picture cache and the award and level views that draw on it. The plain tests count
 * loads to find out what a SpriteManager keeps, while the fixture tests build small object trees
 * in code, call Show or Initialize on a control, and read back texts, sprites, colours and active
 * flags. The fixture lends the views its award table, a temporary icon folder and a loader through
 * process-wide settings, so these must be in place before a view is shown and the table must be
 * withdrawn before it is destroyed.
 */
#include <gtest/gtest.h>

#include "awards/achievement_data.h"
#include "awards/views/award_views.h"
#include "awards/views/level_views.h"
#include "awards/views/sprite_manager.h"
#include "platform/render/resources.h"
#include "platform/scene_fixture.h"
#include "platform/system/device.h"

#include <unistd.h>

#include <fstream>
#include <functional>

namespace zk {
namespace {

using platform::GameObject;
using platform::Image;
using platform::Text;

TEST(SpriteManager, PathsFromCodesAndWhatItKeeps) {
    ImageModel cat;
    cat.BundleCode = 5;
    cat.Code = 7;
    EXPECT_EQ(SpriteManager::ImagePath(cat, true), "Puzzle/Opened/05/07");
    EXPECT_EQ(SpriteManager::PreviewPath(cat, false), "Puzzle/Closed/05/Preview/07");
    EXPECT_EQ(SpriteManager::StatusPath(3), "Statuses/status-a3");
    EXPECT_EQ(SpriteManager::CodeToString(123), "123");
    ImageModel other = cat;
    other.Code = 8;
    SpriteManager sprites;
    sprites.GetImage(cat, true);
    sprites.GetImage(cat, true);
    EXPECT_EQ(sprites.Loads(), 1);
    // The full picture has one slot per side. Asking for other pushes cat out, so the next opened
    // request for cat loads again: the count goes from 1 to 2 and 3, and the closed side makes it
    // 4.
    sprites.GetImage(other, true);
    sprites.GetImage(cat, true);
    sprites.GetImage(cat, false); // the other side has its own slot
    EXPECT_EQ(sprites.Loads(), 4);
    // Previews are kept side by side: cat, other and cat again cost two loads, and award icon 3
    // asked for twice costs one, which takes the total from 4 to 7.
    sprites.GetPreviewImage(cat, true);
    sprites.GetPreviewImage(other, true);
    sprites.GetPreviewImage(cat, true);
    sprites.GetAchievementImage(3);
    sprites.GetAchievementImage(3);
    EXPECT_EQ(sprites.Loads(), 7);
    sprites.GetStatus(14);
    sprites.GetStatus(14); // never kept
    EXPECT_EQ(sprites.Loads(), 9);
    SpriteSheetControl sheet;
    // A sheet built without sprites answers an index past its end with an empty sprite instead of
    // failing.
    EXPECT_TRUE(sheet.Get(0).IsEmpty());
}

// Runs one script against both bounded caches. What has to go is the entry used longest ago, not
// the one loaded first: a cache that dropped entries by load order would lose 1 when max + 1
// arrives, and the next request for 1 would add a load.
TEST(SpriteManager, KeepsOnlyThePreviewsAndAwardIconsAskedForLast) {
    const struct {
        const char* kind;
        std::size_t most;
        std::function<void(SpriteManager&, int)> ask;
    } caches[] = {
        {"preview", SpriteManager::MaxPreviews,
         [](SpriteManager& sprites, int code) {
             ImageModel image;
             image.BundleCode = 1;
             image.Code = code;
             sprites.GetPreviewImage(image, false);
         }},
        {"award icon", SpriteManager::MaxAchievements,
         [](SpriteManager& sprites, int index) { sprites.GetAchievementImage(index); }},
    };
    for (const auto& cache : caches) {
        // A fresh manager per cache starts the load count at zero, so the expected totals can be
        // written in terms of max alone.
        SpriteManager sprites;
        const auto ask = [&](int key) { cache.ask(sprites, key); };
        const int max = static_cast<int>(cache.most);
        for (int key = 1; key <= max; ++key)
            ask(key);
        ask(1); // asked for again: now the newest
        EXPECT_EQ(sprites.Loads(), max) << cache.kind;
        ask(max + 1); // the oldest, 2, goes
        ask(1);
        EXPECT_EQ(sprites.Loads(), max + 1) << cache.kind;
        // With a limit of 4, for example, keys 1 to 4 cost four loads, 1 again none, 5 one, 1 none
        // and 2 one more, because 5 pushed it out. That ends at 6, which is max + 2.
        ask(2);
        EXPECT_EQ(sprites.Loads(), max + 2) << cache.kind;
    }
}

// Every existing image file reads as a texture of its own.
class OnePixelLoader final : public platform::ResourceLoader {
public:
    std::shared_ptr<platform::Texture> LoadImage(const std::filesystem::path& file) override {
        // A missing file yields null. Each successful load makes a new texture, so the tests can
        // tell icons apart by comparing texture pointers although the pictures are the same size.
        return std::filesystem::exists(file) ? platform::Texture::Create(1, 1) : nullptr;
    }
};

// gtest builds a new fixture object for each test, so a test may change rows of the table freely
// and starts with a SpriteManager that has loaded nothing.
class AwardViewTest : public platform::testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        table = AchievementData::Build();
        // The views read the table through this pointer, so a row edited later in a test takes
        // effect at the next Show.
        AchievementData::Use(&table);
        // Award icons as files of their own, so that a wrong icon shows as another picture.
        share = std::filesystem::temp_directory_path() / ("zk-award-views-" + std::to_string(::getpid()));
        // The process id in the folder name keeps test processes that run side by side from
        // removing each other's icons.
        std::filesystem::create_directories(share / "Awards");
        for (const auto& row : table)
            std::ofstream(share / ("Awards/" + row.Sprite + ".png")) << "icon";
        platform::DeviceInfo device;
        device.shareFolder = share;
        platform::Device::SetInfo(device);
        platform::Resources::ClearCache();
        platform::Resources::SetLoader(std::make_shared<OnePixelLoader>());
    }
    void TearDown() override {
        // The table is a member of this fixture, so the pointer to it has to be withdrawn before
        // the fixture is destroyed.
        AchievementData::Use(nullptr);
        platform::Resources::SetLoader(nullptr);
        platform::Resources::ClearCache();
        std::error_code ignored;
        // The overload with an error code reports a failed removal without throwing, so leftover
        // files do not fail a test.
        std::filesystem::remove_all(share, ignored);
        SceneTest::TearDown();
    }
    // Builds the objects of one card and wires the control to them. Without withNext the three
    // next-goal fields keep their defaults, which gives the partial cards of the preview test.
    static void Card(GameObject& parent, std::string name, bool withNext) {
        auto& object = parent.AddChild(std::move(name));
        auto& card = object.AddComponent<AchievementControl>();
        card.description = &object.AddChild("Description").AddComponent<Text>();
        card.icon = &object.AddChild("Icon").AddComponent<Image>();
        card.score = &object.AddChild("Score").AddComponent<Text>();
        card.count = &object.AddChild("Count").AddComponent<Text>();
        if (withNext) {
            auto& goal = object.AddChild("Next Goal");
            card.descriptionNext = &goal.AddChild("Next").AddComponent<Text>();
            card.iconNext = &goal.AddChild("Next Icon").AddComponent<Image>();
            card.nextPanel = &goal;
        }
    }
    AchievementData::Table table;
    std::filesystem::path share;
    SpriteManager sprites;
};

TEST_F(AwardViewTest, TheCardShowsTimesReachedPointsAndTheChainsNextGoal) {
    GameObject& root = Load([](GameObject& canvas) { Card(canvas, "Card", true); });
    auto& card = *root.FindChild("Card")->GetComponent<AchievementControl>();
    table[65].Done = true;
    table[65].LastCount = 150;
    table[65].Score = 40;
    // The last two arguments are overrides, first the next award and then the points; -1 leaves
    // the choice to the table row.
    card.Show(65, sprites, -1, -1);
    EXPECT_EQ(card.description->GetText(), table[65].Description.GetValue());
    EXPECT_EQ(card.count->GetText(), ">99");
    // The four characters are the sign, two digits and the line break, so the wording after the
    // points can change without breaking this check.
    EXPECT_EQ(card.score->GetText().substr(0, 4), "+40\n");
    EXPECT_EQ(card.descriptionNext->GetText(), table[65].NextShortDescription->GetValue());
    ASSERT_FALSE(card.iconNext->GetSprite().IsEmpty());
    // Row 65 leads on to award 63 and not to its neighbour 64. Texture identity settles which icon
    // was drawn.
    EXPECT_EQ(card.iconNext->GetSprite().texture, sprites.GetAchievementImage(63).texture);
    EXPECT_NE(card.iconNext->GetSprite().texture, sprites.GetAchievementImage(64).texture);

    // From a popup: not yet marked reached, but just earned.
    table[2].LastCount = 0;
    card.Show(2, sprites, -1, 12.5);
    EXPECT_EQ(card.description->GetText(), table[2].Description.GetValue());
    EXPECT_EQ(card.score->GetText().substr(0, 6), "+12.5\n");
    EXPECT_EQ(card.count->GetText(), "1");

    // Still open: what to do, and the earlier numbers stay.
    card.Show(3, sprites, 7, -1);
    EXPECT_EQ(card.description->GetText(), table[3].ToDo.GetValue());
    EXPECT_EQ(card.count->GetText(), "1");
    EXPECT_EQ(card.descriptionNext->GetText(), table[7].ToDo.GetValue());
}

TEST_F(AwardViewTest, ACardWithoutANextAwardShowsNoNextGoal) {
    GameObject& root = Load([](GameObject& canvas) { Card(canvas, "Card", true); });
    auto& card = *root.FindChild("Card")->GetComponent<AchievementControl>();
    const GameObject& goal = *root.FindPath("Card/Next Goal");
    // Row 65 has a next award, so the panel is known to be on before the end rows are tried; the
    // later checks then prove that Show switches it off.
    card.Show(65, sprites, -1, 40);
    EXPECT_TRUE(goal.ActiveSelf());
    // All awards: the end of everything, with no next goal, rather than the card before's.
    card.Show(83, sprites, -1, 150);
    EXPECT_FALSE(goal.ActiveSelf());
    // A chain's end suggests an award still open, and none when every award is reached.
    card.Show(13, sprites, -1, 40);
    EXPECT_TRUE(goal.ActiveSelf());
    EXPECT_NE(card.descriptionNext->GetText(), "");
    for (auto& row : table)
        row.Done = true;
    card.Show(13, sprites, -1, 40);
    EXPECT_FALSE(goal.ActiveSelf());
    // Row 0 has a next award fixed in the table, so its goal shows even with every row done. A
    // suggestion, by contrast, needs a row that is still open.
    card.Show(0, sprites, -1, 40);
    EXPECT_TRUE(goal.ActiveSelf());
    EXPECT_EQ(card.descriptionNext->GetText(), table[0].NextShortDescription->GetValue());
}

TEST_F(AwardViewTest, ThePreviewPicksItsLayoutByReachedAndNextGoal) {
    GameObject& root = Load([](GameObject& canvas) {
        auto& preview = canvas.AddChild("Preview");
        auto& view = preview.AddComponent<AchievementViewControl>();
        // The order matters because the position becomes the index into views, from which Show
        // picks by layout. Positions 0 and 2 are full cards with a next goal, 1 and 3 partial ones
        // without.
        const char* names[] = {"Opened Full", "Opened Partial", "Closed Full", "Closed Partial"};
        for (int i = 0; i < 4; ++i) {
            Card(preview, names[i], i % 2 == 0);
            view.views[static_cast<std::size_t>(i)] =
                preview.FindChild(names[i])->GetComponent<AchievementControl>();
            // Just the first layout starts active, so the checks on active objects pass only if
            // Show really switches layouts.
            preview.FindChild(names[i])->SetActive(i == 0);
        }
    });
    auto& view = *root.FindChild("Preview")->GetComponent<AchievementViewControl>();
    using T = AchievementViewControl::AchievementViewControlType;
    table[64].Done = true; // a chain's end with no random suggestion
    view.Show(64, sprites);
    EXPECT_EQ(view.Shown(), table[64].ShowRandom ? T::OpenedFull : T::OpenedPartial);
    view.Show(65, sprites);
    // Row 65 is not reached and has a next award, hence closed and full.
    EXPECT_EQ(view.Shown(), T::ClosedFull);
    EXPECT_TRUE(root.FindPath("Preview/Closed Full")->ActiveSelf());
    EXPECT_FALSE(root.FindPath("Preview/Opened Partial")->ActiveSelf());
}

TEST_F(AwardViewTest, StarsOfALevelFillTheirSlotsOrShowBlank) {
    GameObject& root = Load([](GameObject& canvas) {
        auto& stars = canvas.AddChild("Stars");
        std::vector<platform::Sprite> sheet;
        for (int i = 0; i < 3; ++i)
            sheet.push_back(platform::Sprite::Whole(platform::Texture::Create(2, 2)));
        // Three sprites cover the low levels and leave the sheet short enough for level 3 to run
        // past its end.
        stars.AddComponent<SpriteSheetControl>(sheet);
        for (int i = 0; i < 3; ++i)
            stars.AddChild("Slot " + std::to_string(i)).AddComponent<Image>();
        stars.AddComponent<UserStarLevelControl>();
    });
    auto& stars = *root.FindChild("Stars")->GetComponent<UserStarLevelControl>();
    // The control's Start has to run before Initialize is called, and a frame brings that about.
    engine.Frame(1.0 / 60); // Start
    auto slot = [&](int i) {
        return root.FindPath("Stars/Slot " + std::to_string(i))->GetComponent<Image>();
    };
    stars.Initialize(0);
    // Level 0 earns the last slot and not the first. With no blank sprite set, an unearned slot
    // has an empty sprite and blankColor.
    EXPECT_TRUE(slot(0)->GetSprite().IsEmpty());
    EXPECT_EQ(slot(0)->GetColor(), UserStarLevelControl::blankColor);
    EXPECT_FALSE(slot(2)->GetSprite().IsEmpty());
    EXPECT_EQ(slot(2)->GetColor(), UserStarLevelControl::normalColor);
    stars.Initialize(3); // star 5 lies beyond this sheet: no sprite, but not blank
    EXPECT_TRUE(slot(0)->GetSprite().IsEmpty());
    // Colour separates the two kinds of empty slot: normalColor marks an earned star that the
    // sheet has no sprite for, blankColor an unearned one.
    EXPECT_EQ(slot(0)->GetColor(), UserStarLevelControl::normalColor);
    // With a blank sprite an unearned slot is a faded grey star, and an earned one loses the grey.
    stars.blankSprite = platform::Sprite::Whole(platform::Texture::Create(2, 2));
    stars.blankMaterial = platform::Material::Create(platform::Material::Kind::Greyscale);
    stars.Initialize(0);
    EXPECT_FALSE(slot(0)->GetSprite().IsEmpty());
    EXPECT_EQ(slot(0)->GetMaterial(), stars.blankMaterial);
    EXPECT_FLOAT_EQ(slot(0)->GetColor().a, UserStarLevelControl::blankSpriteAlpha);
    EXPECT_EQ(slot(2)->GetMaterial(), nullptr);
    stars.Initialize(2);
    // Slot 0 turns from unearned at level 0 to earned at level 2, so Initialize must clear the
    // material it set earlier or the star would stay grey.
    EXPECT_EQ(slot(0)->GetMaterial(), nullptr);
    EXPECT_EQ(slot(0)->GetColor(), UserStarLevelControl::normalColor);
}

} // namespace
} // namespace zk
