// The game as a whole, played through the pilot's driver.
#include <gtest/gtest.h>

#include "app/app.h"
#include "platform/system/debug_log.h"
#include "run_program.h"
#include "test_game.h"

namespace zk {
namespace {

using pilot::DriverOptions;
using pilot::TestGame;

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

TEST(App, StartsOnTheStartupPictureAndItsButtonAnswers) {
    pilot::TemporaryFolder data;
    TestGame game(Options(data.Path()));
    const auto look = game.Screen();
    EXPECT_EQ(look.scene, App::StartupScene);
    EXPECT_EQ(game.Text("Title"), "Zelkorant");
    ASSERT_TRUE(game.Tap("Play"));
    EXPECT_NE(game.Text("Status").find("1"), std::string::npos);
    ASSERT_TRUE(game.Tap("Play"));
    EXPECT_NE(game.Text("Status").find("2"), std::string::npos);
    EXPECT_TRUE(platform::DebugLog::Failures().empty());
}

TEST(App, EndsAndANewGameStartsInTheSameProcess) {
    pilot::TemporaryFolder data;
    {
        TestGame first(Options(data.Path()));
        ASSERT_TRUE(first.Tap("Play"));
        first.Close();
        EXPECT_TRUE(first.Look()["quit"].get<bool>());
    }
    // The first game's lock, scenes and quit are gone with it.
    TestGame second(Options(data.Path()));
    EXPECT_FALSE(second.Look()["quit"].get<bool>());
    EXPECT_EQ(second.Screen().scene, App::StartupScene);
    EXPECT_FALSE(second.TextOf("Status")); // nothing counted yet: the status is empty, so not shown
    EXPECT_TRUE(second.Tap("Play"));
}

TEST(App, EveryTextFitsAtEveryShapeInBothLanguages) {
    struct Case {
        int width, height;
        const char* language;
    };
    for (const Case c : {Case{540, 960, "en"}, Case{1080, 2340, "en"}, Case{1080, 2340, "ru"},
                         Case{960, 540, "ru"}, Case{320, 480, "ru"}}) {
        pilot::TemporaryFolder data;
        TestGame game(Options(data.Path(), c.width, c.height, c.language));
        ASSERT_TRUE(game.Tap("Play"));
        const auto look = game.Screen();
        ASSERT_FALSE(look.texts.empty());
        for (const auto& text : look.texts) {
            EXPECT_TRUE(text.fits) << text.name << " at " << c.width << "x" << c.height << " " << c.language;
            EXPECT_GE(text.rect.x, 0);
            EXPECT_LE(text.rect.Right(), static_cast<float>(c.width) + 0.5f) << text.name;
        }
        // The button stays big enough for a child's finger: 9 % of the width each way.
        ASSERT_EQ(look.controls.size(), 1u);
        const float shownWidth = std::min(static_cast<float>(c.width), c.height * 9.0f / 16.0f);
        EXPECT_GE(look.controls[0].rect.height, 0.09f * shownWidth);
    }
}

} // namespace
} // namespace zk
