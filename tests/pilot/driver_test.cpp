// The in-process driver: a tap by name fails, naming what is there, when the control cannot be operated.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "run_program.h"
#include "test_game.h"

namespace zk::pilot {
namespace {

using namespace platform;

int taps = 0;

// Three buttons: one free, one under a blocker, one switched off.
void BuildCovered(Scene& scene) {
    auto& canvas = scene.AddRoot("Canvas");
    canvas.AddComponent<Camera>(4.8f);
    const auto button = [&](const char* name, float y) -> Button& {
        auto& object = canvas.AddChild(name);
        object.Rect().Place({0.5f, 0}, {0, y}, {300, 100});
        object.AddComponent<Image>();
        auto& b = object.AddComponent<Button>();
        b.onClick.AddListener([] { ++taps; });
        return b;
    };
    button("Free", 100);
    button("Covered", 300);
    button("Switched off", 500).SetInteractable(false);
    auto& blocker = canvas.AddChild("Blocker");
    blocker.Rect().Place({0.5f, 0}, {0, 280}, {540, 140});
    blocker.AddComponent<Image>().SetColor(Color::Clear());
}

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        DriverOptions options;
        options.dataFolder = data.Path();
        game = std::make_unique<TestGame>(options);
        Scenes::Register("Covered", BuildCovered);
        Scenes::Load("Covered");
        game->Step(Seconds(0.1));
        taps = 0;
    }
    TemporaryFolder data;
    std::unique_ptr<TestGame> game;
};

TEST_F(DriverTest, TapsOnlyWhatAFingerCouldOperate) {
    EXPECT_TRUE(game->Tap("Free"));
    EXPECT_EQ(taps, 1);
    EXPECT_NONFATAL_FAILURE(game->Tap("Covered"), "hits Canvas/Blocker");
    EXPECT_NONFATAL_FAILURE(game->Tap("Switched off"), "hits Canvas/Switched off");
    EXPECT_NONFATAL_FAILURE(game->Tap("Missing"), "operable now: Free");
    EXPECT_EQ(taps, 1);
    EXPECT_NONFATAL_FAILURE(game->Text("Missing"), "no visible text named \"Missing\" in scene Covered");
}

// Without sockets a wait runs game time only: none when what it awaits is there, all it was given when it
// never comes, and then it says what it awaited and what was on screen.
TEST_F(DriverTest, AWaitStepsGameTimeUntilWhatItAwaitsShows) {
    auto& engine = game->GetEngine();
    const double start = engine.TimeSeconds();
    EXPECT_TRUE(game->WaitFor("Free", 5));
    EXPECT_EQ(engine.TimeSeconds(), start);
    const auto missing = game->WaitFor("Missing", 1);
    EXPECT_FALSE(missing);
    EXPECT_NEAR(engine.TimeSeconds() - start, 1, 0.05);
    EXPECT_THAT(missing.message(), ::testing::HasSubstr("the control Missing"));
    EXPECT_THAT(missing.message(), ::testing::HasSubstr("scene Covered; controls: [Free]"));
}

TEST_F(DriverTest, ARawTapOnACoverHitsTheCover) {
    game->TapAt(270, 350);
    EXPECT_EQ(taps, 0);
    game->TapAt(270, 150);
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace zk::pilot
