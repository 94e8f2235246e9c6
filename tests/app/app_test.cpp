// The game as a whole, played through the pilot's driver.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.h"
#include "platform/system/debug_log.h"
#include "run_program.h"
#include "test_game.h"

namespace zk {
namespace {

using pilot::DriverOptions;
using pilot::TestGame;

// The clock and the random seed are fixed so that a test meets the same day and the same draws on
// each run; the data folder comes from the caller, which keeps saved games apart.
DriverOptions Options(const std::filesystem::path& data, int width = 540, int height = 960,
                      std::string language = "en") {
    DriverOptions options;
    options.dataFolder = data;
    options.size = {width, height};
    options.deviceLanguage = std::move(language);
    options.now = pilot::ParseLocalTime("2027-03-05T10:00:00");
    options.randomSeed = 7;
    return options;
}

TEST(App, StartsOnTheStartupSceneAndRunsWithoutFailures) {
    pilot::TemporaryFolder data;
    TestGame game(Options(data.Path()));
    // Read before any wait, so this is the scene the game opens with.
    EXPECT_EQ(game.Screen().scene, App::StartupScene);
    game.Wait(platform::Seconds(3));
    EXPECT_FALSE(game.Screen().controls.empty());
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

TEST(App, EndsAndANewGameStartsInTheSameProcess) {
    pilot::TemporaryFolder data;
    {
        // The inner block destroys the first game before the second one is built on the same data
        // folder.
        TestGame first(Options(data.Path()));
        first.Wait(platform::Seconds(1));
        first.Close();
        EXPECT_TRUE(first.Look()["quit"].get<bool>());
    }
    // The first game's lock, scenes and quit went with it.
    TestGame second(Options(data.Path()));
    EXPECT_FALSE(second.Look()["quit"].get<bool>());
    EXPECT_EQ(second.Screen().scene, App::StartupScene);
    second.Wait(platform::Seconds(1));
    EXPECT_FALSE(second.Screen().controls.empty());
}

TEST(App, EveryTextFitsAtEveryShapeInBothLanguages) {
    struct Case {
        int width, height;
        const char* language;
    };
    for (const Case c : {Case{540, 960, "en"}, Case{1080, 2340, "en"}, Case{1080, 2340, "ru"},
                         Case{960, 540, "ru"}, Case{320, 480, "ru"}}) {
        // A new folder for each shape, so nothing saved under one size or language reaches the
        // next.
        pilot::TemporaryFolder data;
        TestGame game(Options(data.Path(), c.width, c.height, c.language));
        game.Wait(platform::Seconds(3));
        const auto look = game.Screen();
        const std::string shape = std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.language;
        for (const auto& text : look.texts) {
            EXPECT_TRUE(text.fits) << text.path << " at " << shape;
            // Half a pixel of tolerance on either side absorbs rounding in the layout. EXPECT lets
            // the loop go on, so one run names each text that sticks out.
            EXPECT_GE(text.rect.x, -0.5f) << text.path << " at " << shape;
            EXPECT_LE(text.rect.Right(), static_cast<float>(c.width) + 0.5f) << text.path << " at " << shape;
        }
        // Every button is big enough for a child's finger: 9 % of the shown width each way.
        const float shownWidth =
            std::min(static_cast<float>(c.width), static_cast<float>(c.height) * 9.0f / 16.0f);
        // The shown width is capped at 9/16 of the height, which matters for wide windows: 960x540
        // counts as 303.75 wide, so a control needs about 26.8 pixels each way, while 1080x2340
        // keeps its full 1080 and needs 96.7.
        for (const auto& control : look.controls) {
            EXPECT_GE(control.rect.width, 0.09f * shownWidth - 0.5f) << control.path << " at " << shape;
            EXPECT_GE(control.rect.height, 0.09f * shownWidth - 0.5f) << control.path << " at " << shape;
        }
    }
}

} // namespace
} // namespace zk
