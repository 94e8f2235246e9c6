// The picture game under quick fingers: taps and back keys faster than the screen moves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "core/models/achievement_model.h"
#include "core/profile/player_data_file.h"
#include "picture_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/system/debug_log.h"
#include "play/single/play_single_player.h"
#include "run_program.h"
#include "sum_reader.h"
#include "test_game.h"

namespace zk {
namespace {

using pilot::DriverOptions;
using pilot::TestGame;
using platform::Seconds;

using picturetest::Now;
using picturetest::Options;

// A picture's ticket, past the lessons too.
PlayerModel WithTicket(int picture) {
    PlayerModel model = picturetest::WithTicket(picture);
    model.TutorialComplete = true;
    return model;
}

PlaySinglePlayer& Driver() {
    auto* canvas = platform::GameObject::Find("Cameras/Canvas");
    EXPECT_NE(canvas, nullptr);
    return *canvas->GetComponent<PlaySinglePlayer>();
}

// With ZK_SHOT_DIR set, the screen is drawn into that folder for a person to look at.
void Shot(TestGame& game, const std::string& name) {
    if (const char* folder = std::getenv("ZK_SHOT_DIR"))
        game.Shot(std::filesystem::path(folder) / (name + ".png"));
}

// The popups shown now, by name.
std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    if (auto* popups = platform::GameObject::Find("Cameras/Canvas/Popups")) {
        for (std::size_t i = 0; i < popups->ChildCount(); ++i)
            if (popups->Child(i).ActiveSelf()) shown.push_back(popups->Child(i).Name());
    }
    return shown;
}

// The wrong answers of the picture, as its counter shows them.
int WrongCount(TestGame& game) {
    const auto count = game.TextOnPath("UI_ShowHelpPopup 2/Content/Count/Text");
    if (!count) ADD_FAILURE() << "no wrong-answer counter";
    return count ? std::stoi(*count) : -1;
}

void Answer(TestGame& game, bool right) { picturetest::PictureGame(game).Answer(right); }

// The popup that the driver's mode stands for; "" for none (play, or leaving).
std::string PopupOf(SinglePlayerMenuModeType mode) {
    using M = SinglePlayerMenuModeType;
    switch (mode) {
    case M::Paused:
        return "Pause";
    case M::Card:
        return "Card";
    case M::Helped:
        return "Help";
    case M::Achievement:
        return "Award";
    case M::Unsolved:
        return "Unsolved";
    case M::GameOver:
        return "Results";
    default:
        return "";
    }
}

// The screen shows what the driver's mode says, and that screen's own way out leads back to play, where
// the next sum takes an answer.
void ExpectPlayGoesOn(TestGame& game) {
    using M = SinglePlayerMenuModeType;
    for (int guard = 0; guard < 6 && Driver().Mode() != M::Playing; ++guard) {
        const std::string popup = PopupOf(Driver().Mode());
        EXPECT_EQ(Shown(), popup.empty() ? std::vector<std::string>{} : std::vector<std::string>{popup});
        const char* out = Driver().Mode() == M::Achievement ? "UI_CloseAchievement"
                          : Driver().Mode() == M::Unsolved  ? "UI_ContinueUnsolved"
                                                            : "UI_Continue";
        ASSERT_TRUE(game.Tap(out));
        game.Wait(Seconds(1));
    }
    ASSERT_EQ(Driver().Mode(), M::Playing);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_FALSE(Driver().ProcessingUserAnswer());
    const int wrong = WrongCount(game);
    Answer(game, false);
    game.Wait(Seconds(1));
    EXPECT_EQ(WrongCount(game), wrong + 1) << "the answer was not taken";
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

// Today's score one short of an award, on a new picture: the next right answer brings the award's card,
// and after it the card of the next user level.
void SaveOneShortOfAnAward(const pilot::TemporaryFolder& data) {
    PlayerModel model = WithTicket(0);
    StatisticsModel today;
    today.Since = DayOf(*pilot::ParseLocalTime(Now));
    today.Score = 1499;
    model.Stats = {today};
    ASSERT_TRUE(PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, model));
}

struct Input {
    const char* name;
    std::function<void(TestGame&)> act;
};
const Input BackKey{"back key", [](TestGame& g) { g.Back(); }};
// A button may have gone by a later tap: then the tap finds nothing, which is fine.
Input TapOn(const char* control) {
    return {control, [control](TestGame& g) { (void)g.TapControl(control); }};
}
const Input Great = TapOn("UI_CloseAchievement");
// A tap and the back key in one frame, as a hand on the screen and a thumb on the key can do.
const Input GreatWithBack{"UI_CloseAchievement with the back key in its frame", [](TestGame& g) {
                              for (const auto& control : g.Screen().controls) {
                                  if (control.name != "UI_CloseAchievement") continue;
                                  auto& engine = g.GetEngine();
                                  engine.PointerDown(0, control.rect.Center());
                                  g.Frame();
                                  engine.PointerUp(0, control.rect.Center());
                                  engine.BackKey(true);
                                  g.Frame();
                                  engine.BackKey(false);
                                  g.Frame();
                                  return;
                              }
                              ADD_FAILURE() << "no card to close";
                          }};

// The inputs, each `frames` after the one before; the screen left must still lead back to play.
void QuickInputs(const std::vector<Input>& inputs, const std::function<bool(TestGame&)>& reach,
                 const std::vector<int>& gaps = {0, 3, 5, 7}) {
    for (const int frames : gaps) {
        std::string trace = std::to_string(frames) + " frames apart:";
        for (const auto& input : inputs)
            trace += std::string(" ") + input.name;
        SCOPED_TRACE(trace);
        pilot::TemporaryFolder data;
        SaveOneShortOfAnAward(data);
        TestGame game(Options(data.Path()));
        game.Wait(Seconds(1.5));
        ASSERT_EQ(game.Screen().scene, "PlayLocal");
        if (!reach(game)) continue;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (i > 0 && frames > 0) game.Wait(Seconds(frames * pilot::FrameSeconds));
            inputs[i].act(game);
        }
        game.Wait(Seconds(1));
        ExpectPlayGoesOn(game);
    }
}

// Quick closes while the award card is up: each closes the card then shown, none the card that is leaving
// or the level card not yet filled.
TEST(PictureGameQuick, QuickClosesOfTheAwardCards) {
    const auto toTheAward = [](TestGame& game) {
        Answer(game, true);
        game.Wait(Seconds(1.2));
        EXPECT_EQ(Shown(), std::vector<std::string>{"Award"});
        return Shown() == std::vector<std::string>{"Award"};
    };
    for (const auto& inputs : std::vector<std::vector<Input>>{{BackKey, BackKey},
                                                              {Great, BackKey},
                                                              {BackKey, Great},
                                                              {Great, Great},
                                                              {BackKey, BackKey, BackKey, BackKey}})
        QuickInputs(inputs, toTheAward);
    // The last card closed with a back key in the same frame: the key finds the game not yet shown.
    const auto toTheLevelCard = [&toTheAward](TestGame& game) {
        if (!toTheAward(game) || !game.Tap("UI_CloseAchievement")) return false;
        game.Wait(Seconds(1));
        Shot(game, "level-card-after-the-award");
        EXPECT_EQ(Driver().Queue(), std::list<int>{static_cast<int>(AchievementType::User)});
        return Shown() == std::vector<std::string>{"Award"};
    };
    QuickInputs({GreatWithBack}, toTheLevelCard, {0});
}

// The same quick keys and taps on the pause menu and on the timeout popup.
TEST(PictureGameQuick, QuickKeysOnThePauseMenuAndTheTimeoutPopup) {
    const auto playing = [](TestGame&) { return true; };
    for (const auto& inputs : std::vector<std::vector<Input>>{{BackKey, BackKey},
                                                              {TapOn("UI_Pause"), BackKey},
                                                              {BackKey, TapOn("UI_Continue")},
                                                              {BackKey, BackKey, BackKey}})
        QuickInputs(inputs, playing);
    const auto timedOut = [](TestGame& game) {
        game.Wait(Seconds(46));
        EXPECT_EQ(Shown(), std::vector<std::string>{"Unsolved"});
        return Shown() == std::vector<std::string>{"Unsolved"};
    };
    for (const auto& inputs : std::vector<std::vector<Input>>{{BackKey, BackKey},
                                                              {TapOn("UI_ContinueUnsolved"), BackKey},
                                                              {BackKey, TapOn("UI_ContinueUnsolved")},
                                                              {BackKey, BackKey, BackKey}})
        QuickInputs(inputs, timedOut);
}

// Frames from a tap on a wrong option until the driver lets play go on with the next sum; the answered sum
// stays on screen meanwhile.
int FramesUntilTheNextSum(TestGame& game, const std::string& shot) {
    const std::string sum = game.Text("Example");
    Answer(game, false);
    int frames = 0;
    for (; frames < 300 && Driver().ProcessingUserAnswer(); ++frames) {
        EXPECT_EQ(game.Text("Example"), sum) << "frame " << frames;
        if (frames == 6) Shot(game, shot);
        game.Frame();
    }
    return frames;
}

// A wrong answer with every cell closed has no cell to close, and so no effect of its own; the answered sum
// and the wrong mark stay as long as after a wrong answer that closes a cell.
TEST(PictureGameQuick, AWrongAnswerOnAClosedPictureWaitsAsLongAsAnyOther) {
    pilot::TemporaryFolder data;
    PlayerModel model = WithTicket(5);
    model.Images[5].TotalCount = 2;
    model.Images[5].CorrectCount = 1;
    model.Images[5].ViewData = {44};
    ASSERT_TRUE(PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, model));
    TestGame game(Options(data.Path(), "ru"));
    game.Wait(Seconds(1.5));
    ASSERT_EQ(game.Screen().scene, "PlayLocal");
    const int closingACell = FramesUntilTheNextSum(game, "mistake-closing-a-cell");
    game.Wait(Seconds(0.5));
    const int onAClosedPicture = FramesUntilTheNextSum(game, "mistake-on-a-closed-picture");
    EXPECT_GT(closingACell, 10);
    EXPECT_NEAR(onAClosedPicture, closingACell, 1);
    game.Wait(Seconds(0.5));
    EXPECT_EQ(WrongCount(game), 3);
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

// Taps made while the picture loads reach the game in the first frame of its scene, before the first sum
// is shown: none of them answers. From then on each answer button that takes a tap shows an option of the
// sum on screen.
TEST(PictureGameQuick, NoAnswerIsTakenBeforeTheFirstSumIsShown) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, WithTicket(1)));
    TestGame game(Options(data.Path()));
    for (int i = 0; i < 200 && game.Screen().scene != "PlayLocal"; ++i)
        game.Frame();
    ASSERT_EQ(game.Screen().scene, "PlayLocal");
    const auto* button = platform::GameObject::Find("Cameras/Canvas/Game/Board/Answers/UI_OptionPressed 0");
    ASSERT_NE(button, nullptr);
    const platform::Vec2 at = button->ScreenRect().Center();
    for (int frame = 0; frame < 10; ++frame) {
        const auto look = game.Screen();
        for (const auto& control : look.controls) {
            if (control.name.rfind("UI_OptionPressed ", 0) != 0) continue;
            EXPECT_FALSE(control.text.empty()) << "frame " << frame << ": " << control.name << " takes a tap";
            EXPECT_TRUE(game.TextOf("Example")) << "frame " << frame << ": no sum shown";
        }
        if (frame == 0) { // a tap as quick as a frame
            game.GetEngine().PointerDown(0, at);
            game.GetEngine().PointerUp(0, at);
        }
        game.Frame();
    }
    game.Wait(Seconds(1));
    EXPECT_EQ(WrongCount(game), 0);
    EXPECT_FALSE(Driver().ProcessingUserAnswer());
    EXPECT_EQ(Driver().Mode(), SinglePlayerMenuModeType::Playing);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    game.Close();
    const auto closed = PlayerDataFile::LoadData(data.Path() / PlayerDataFile::FileName);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->Images[1].TotalCount, 0);
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

} // namespace
} // namespace zk
