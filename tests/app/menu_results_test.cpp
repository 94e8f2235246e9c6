// The menu's results page as the player sees it.
#include <cstdlib>
#include <filesystem>

#include "awards/achievement_data.h"
#include "core/helpers/game_object_extension.h"
#include "menu_fixture.h"
#include "platform/render/resources.h"
#include "platform/ui/image.h"

namespace zk::menutest {
namespace {

class MenuResults : public ::testing::TestWithParam<std::string> {};

// The awards summary puts a medal beside each class's count: a medal of that class. With ZK_SHOT_DIR set,
// the page is also drawn there.
TEST_P(MenuResults, EachAwardClassLineShowsAMedalOfItsClass) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed(GetParam() == "ru" ? 0 : 1)));
    TestGame game(Options(data.Path(), GetParam()));
    ReachMenu(game);
    ASSERT_TRUE(Go(game, "Results"));
    if (const char* folder = std::getenv("ZK_SHOT_DIR"))
        game.Shot(std::filesystem::path(folder) / ("menu-results-" + GetParam() + ".png"));
    auto* counts = platform::GameObject::Find("Menu Cameras/Main Camera/Menu/Screens/Results");
    ASSERT_NE(counts, nullptr);
    counts = GameObjectExtension::FindObjectInChilds(*counts, "Counts");
    ASSERT_NE(counts, nullptr);
    for (int awardClass = 1; awardClass <= 4; ++awardClass) {
        SCOPED_TRACE(awardClass);
        auto* item =
            GameObjectExtension::FindObjectInChilds(*counts, "Item " + std::to_string(awardClass + 1));
        ASSERT_NE(item, nullptr);
        const auto* medal = item->FindChild("Medal")->GetComponent<platform::Image>();
        ASSERT_NE(medal, nullptr);
        ASSERT_FALSE(medal->GetSprite().IsEmpty());
        int shownClass = 0;
        for (const auto& row : AchievementData::Data()) {
            if (platform::Resources::LoadSprite("Awards/" + row.Sprite).texture == medal->GetSprite().texture)
                shownClass = row.Category;
        }
        EXPECT_EQ(shownClass, awardClass);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuResults, ::testing::Values("en", "ru"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zk::menutest
