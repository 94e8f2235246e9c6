// The award card of the picture game shows the goal after an award only when there is one: the last
// award of all, earned with the picture that completes the collection, shows none, rather than the goal
// of the card before it. With ZK_SHOT_DIR set, each card is drawn into that folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "awards/achievement_data.h"
#include "core/profile/player_data_file.h"
#include "picture_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/system/debug_log.h"
#include "run_program.h"
#include "test_game.h"

namespace zk {
namespace {

using pilot::TestGame;
using platform::Seconds;

// One cell short of a whole first picture, with every award but the first picture's reached.
PlayerModel OneAwardShort() {
    PlayerModel model = picturetest::WithTicket(0);
    model.Images[0].TotalCount = 130;
    model.Images[0].CorrectCount = 125;
    for (int cell = 0; cell < 119; ++cell)
        model.Images[0].ViewData.push_back(cell);
    for (int award = 1; award < AchievementData::Count - 1; ++award)
        model.Achievements[award] = {award, 0, 1, 40};
    return model;
}

TEST(AwardNextGoal, TheLastAwardOfAllShowsNoNextGoalAfterACardThatHadOne) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        pilot::TemporaryFolder data;
        ASSERT_TRUE(PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, OneAwardShort()));
        TestGame game(picturetest::Options(data.Path(), language));
        game.Wait(Seconds(1.5));
        ASSERT_EQ(game.Screen().scene, "PlayLocal");
        ASSERT_TRUE(game.TapAnswer(true));
        const auto& all = AchievementData::Data()[AchievementData::Count - 1];
        int cards = 0;
        bool sawLast = false, sawGoal = false;
        for (int guard = 0; guard < 20; ++guard) {
            game.Wait(Seconds(0.8));
            if (!game.Has("UI_CloseAchievement")) break;
            auto* panel =
                platform::GameObject::Find("Cameras/Canvas/Popups/Award/Award Card/Panels/Award Panel");
            ASSERT_NE(panel, nullptr);
            if (!panel->ActiveInHierarchy()) { // a new level or a harder rule
                ASSERT_TRUE(game.Tap("UI_CloseAchievement"));
                continue;
            }
            const std::string description = game.Text("Description");
            const bool goal = game.TextOf("Next Title").has_value();
            EXPECT_EQ(goal, panel->FindChild("Next Goal")->ActiveSelf());
            if (const char* folder = std::getenv("ZK_SHOT_DIR"))
                game.Shot(std::filesystem::path(folder) /
                          ("award-card-" + std::string(language) + "-" + std::to_string(++cards) + ".png"));
            if (description == all.Description.GetValue()) {
                sawLast = true;
                EXPECT_FALSE(goal) << "the last award points at a goal";
            } else {
                sawGoal = sawGoal || goal;
            }
            ASSERT_TRUE(game.Tap("UI_CloseAchievement"));
        }
        EXPECT_TRUE(sawLast);
        EXPECT_TRUE(sawGoal); // the first picture's card before it had one
        EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace zk
