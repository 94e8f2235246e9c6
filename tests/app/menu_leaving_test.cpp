// Leaving the menu, for a picture or for good: the hand-over's minimum time, counted from the tap.
#include "menu_fixture.h"

namespace zk::menutest {
namespace {

// Frames of 1/60 s until `done`; the seconds they took, or -1 after `limit` seconds.
template <typename Done>
double SecondsUntil(TestGame& game, Done done, double limit = 5) {
    for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
        game.Step(Seconds(pilot::FrameSeconds));
        if (done()) return frame * pilot::FrameSeconds;
    }
    return -1;
}

TEST(MenuLeaving, APictureOpensOneAndAHalfSecondsAfterTheTapAndTheExitHalfASecondAfter) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed()));
    {
        TestGame game(Options(data.Path()));
        ReachMenu(game);
        ASSERT_TRUE(Go(game, "Play"));
        ASSERT_TRUE(Go(game, "Preview 1"));
        ASSERT_TRUE(game.Tap("LoadLevelShortcut"));
        const double seconds = SecondsUntil(game, [&] { return game.Screen().scene == "PlayLocal"; });
        EXPECT_GE(seconds, 1.5 - 2 * pilot::FrameSeconds);
        EXPECT_LE(seconds, 1.5 + 6 * pilot::FrameSeconds);
    }
    {
        TestGame game(Options(data.Path()));
        ReachMenu(game);
        ASSERT_TRUE(Go(game, "Exit"));
        ASSERT_TRUE(game.Tap("UI_Shutdown"));
        const double seconds = SecondsUntil(game, [&] { return game.Look()["quit"].get<bool>(); });
        EXPECT_GE(seconds, 0.5 - 2 * pilot::FrameSeconds);
        EXPECT_LE(seconds, 1.0);
        EXPECT_EQ(ModeOf(), MainMenuModeType::ShuttingDown);
    }
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

} // namespace
} // namespace zk::menutest
