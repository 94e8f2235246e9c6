// The lessons from a first run, played by taps alone and read from the screen: every way a run can end
// or be left, what the profile file holds afterwards, and the picture game that the menu starts next.
#include <functional>

#include "arithmetic/rules/rule_data.h"
#include "menu_fixture.h"
#include "play/single/example_control.h"
#include "tutorial/rule_tutorial_data.h"

namespace zk::menutest {
namespace {

// The lessons scene as a child sees it.
class Lessons {
public:
    explicit Lessons(TestGame& game) : game(game) {}

    // Thinks for a while, then taps an option of the sum on screen that makes it true, or one that does not.
    void Answer(bool right, double thinkSeconds = 0.3) {
        game.Wait(Seconds(thinkSeconds));
        ASSERT_TRUE(game.TapAnswer(right, 0.4))
            << "no " << (right ? "right" : "wrong") << " option for " << game.Text("Example");
    }
    void Right(int count) {
        for (int i = 0; i < count && !::testing::Test::HasFatalFailure(); ++i)
            Answer(true);
    }
    void Wrong(int count) {
        for (int i = 0; i < count && !::testing::Test::HasFatalFailure(); ++i)
            Answer(false);
    }
    // The rule card shows the rule-table row of the current step, counted from one.
    int Row() { return std::stoi(Value("Rule Card/Level")) - 1; }
    // A value line of the rule card or of the end-of-run panel.
    std::string Value(std::string_view line) { return game.TextAt(std::string(line) + "/Value"); }
    // The question asked now: its header, checked, and the continue or cancel button tapped.
    void Asked(std::string_view header, bool goOn) {
        EXPECT_EQ(game.Text("Header"), header);
        ASSERT_TRUE(Go(game, goOn ? "UI_ContinueWithAction" : "UI_CloseAsk"));
    }
    void Pause() { ASSERT_TRUE(Go(game, "UI_PauseGame")); }

    TestGame& game;
};

struct LessonRun {
    const char* name;
    std::function<void(Lessons&)> play; // from the welcome until the scene is left
    int row;                            // the level handed over; 0 when nothing is
    bool complete;
};

std::vector<LessonRun> Runs() {
    return {
        {"a perfect run ends at the hundredth answer, on step 99",
         [](Lessons& l) {
             l.Right(100);
             EXPECT_EQ(l.Value("Total"), "100");
             EXPECT_EQ(l.Value("Correct"), "100");
             ASSERT_TRUE(Go(l.game, "UI_StartNewGame"));
         },
         111, true},
        {"four wrong answers in a row; a right one between starts the count again",
         [](Lessons& l) {
             l.Right(20);
             EXPECT_EQ(l.Row(), 24);
             l.Wrong(3);
             l.Right(1);
             l.Wrong(3);
             EXPECT_TRUE(l.game.Has("UI_PauseGame"));
             l.Wrong(1);
             EXPECT_EQ(l.Value("Total"), "28");
             EXPECT_EQ(l.Value("Correct"), "21");
             ASSERT_TRUE(Go(l.game, "UI_ExitMenu"));
         },
         27, true},
        {"too slow, and the child goes on learning",
         [](Lessons& l) {
             l.Right(3);
             l.Answer(true, 61);
             // Behind the question the clock shows the next sum's time, from zero, and holds it.
             EXPECT_EQ(l.game.Text("Clock"), "00:00");
             l.game.Wait(Seconds(5));
             EXPECT_EQ(l.game.Text("Clock"), "00:00");
             l.Asked("SUM IS TOO COMPLEX?", false);
             l.Right(2);
             EXPECT_EQ(l.Row(), 8);
             l.Wrong(4);
             ASSERT_TRUE(Go(l.game, "UI_ExitMenu"));
         },
         8, true},
        {"too slow, and the child starts the game",
         [](Lessons& l) {
             l.Right(7);
             l.Answer(true, 20);
             l.Answer(false, 20);
             EXPECT_FALSE(l.game.Has("UI_ContinueWithAction")); // neither answer alone was too slow
             l.Answer(true, 21);
             l.Asked("SUM IS TOO COMPLEX?", true);
             EXPECT_EQ(l.Value("Total"), "10");
             ASSERT_TRUE(Go(l.game, "UI_StartNewGame"));
         },
         11, true},
        {"a run ended from the too-slow question, restarted: the clock runs and the buttons answer again",
         [](Lessons& l) {
             l.Answer(true, 61);
             l.Asked("SUM IS TOO COMPLEX?", true);
             ASSERT_TRUE(Go(l.game, "UI_StartNewTutorial"));
             l.Asked("RESTART LEARNING?", true);
             l.game.Wait(Seconds(2));
             EXPECT_EQ(l.game.Text("Clock"), "00:02");
             l.Right(3);
             l.Pause();
             ASSERT_TRUE(Go(l.game, "UI_GiveupTutorial"));
             l.Asked("SUMS ARE TOO COMPLEX?", true);
             EXPECT_EQ(l.Value("Total"), "3");
             ASSERT_TRUE(Go(l.game, "UI_StartNewGame"));
         },
         3, true},
        {"giving up, first taken back",
         [](Lessons& l) {
             l.Right(12);
             l.Pause();
             EXPECT_EQ(l.game.TextAt("Sums Left/Examples Left"), "88"); // a run ends at its hundredth answer
             ASSERT_TRUE(Go(l.game, "UI_GiveupTutorial"));
             l.Asked("SUMS ARE TOO COMPLEX?", false);
             EXPECT_TRUE(l.game.Has("UI_ContinueGame")); // back to the pause menu
             ASSERT_TRUE(Go(l.game, "UI_GiveupTutorial"));
             l.Asked("SUMS ARE TOO COMPLEX?", true);
             EXPECT_EQ(l.Value("Correct"), "12");
             ASSERT_TRUE(Go(l.game, "UI_ExitMenu"));
         },
         14, true},
        {"an ended run restarted plays on and counts where the new run ends",
         [](Lessons& l) {
             l.Right(2);
             l.Wrong(4);
             ASSERT_TRUE(Go(l.game, "UI_StartNewTutorial"));
             l.Asked("RESTART LEARNING?", true);
             EXPECT_EQ(l.game.Text("Example Number"), "1");
             EXPECT_EQ(l.Row(), 0);
             l.Right(5);
             l.Pause();
             EXPECT_EQ(l.game.TextAt("Sums Left/Examples Left"), "95"); // counted from the restart
             ASSERT_TRUE(Go(l.game, "UI_StartNewTutorial"));
             l.Asked("RESTART LEARNING?", false);
             ASSERT_TRUE(Go(l.game, "UI_ContinueGame"));
             l.Right(1);
             l.Wrong(4);
             EXPECT_EQ(l.Value("Total"), "10");
             ASSERT_TRUE(Go(l.game, "UI_ExitMenu"));
         },
         8, true},
        {"a run ended on four wrong answers, restarted, ends on the fourth wrong answer of its own",
         [](Lessons& l) {
             l.Wrong(4);
             ASSERT_TRUE(Go(l.game, "UI_StartNewTutorial"));
             l.Asked("RESTART LEARNING?", true);
             l.Wrong(3);
             EXPECT_TRUE(l.game.Has("UI_PauseGame"));
             EXPECT_EQ(l.game.Text("Example Number"), "4");
             l.Wrong(1);
             EXPECT_EQ(l.Value("Total"), "4");
             ASSERT_TRUE(Go(l.game, "UI_ExitMenu"));
         },
         0, true},
        {"a run ended at the answer limit with wrong answers last, restarted, likewise",
         [](Lessons& l) {
             l.Right(97);
             l.Wrong(3);
             EXPECT_EQ(l.Value("Total"), "100");
             ASSERT_TRUE(Go(l.game, "UI_StartNewTutorial"));
             l.Asked("RESTART LEARNING?", true);
             l.Right(2);
             l.Wrong(3);
             EXPECT_TRUE(l.game.Has("UI_PauseGame"));
             l.Wrong(1);
             EXPECT_EQ(l.Value("Total"), "6");
             ASSERT_TRUE(Go(l.game, "UI_ExitMenu"));
         },
         2, true},
        {"leaving by the leave question, even after an ended run, hands nothing over",
         [](Lessons& l) {
             l.Wrong(4);
             ASSERT_TRUE(Go(l.game, "UI_StartNewTutorial"));
             l.Asked("RESTART LEARNING?", true);
             l.Right(6);
             l.Pause();
             ASSERT_TRUE(Go(l.game, "UI_StopTutorial"));
             l.Asked("STOP LEARNING?", true);
         },
         0, false},
    };
}

// From the menu as the lessons left it, on to a new picture.
void StartAPicture(TestGame& game) {
    if (ModeOf() == MainMenuModeType::Main) {
        ASSERT_TRUE(Go(game, "Play"));
    }
    for (const char* tap : {"UI_PlayCategory", "UI_OnCategorySelected 4", "Preview 3", "LoadNewLevel"})
        ASSERT_TRUE(Go(game, tap)) << tap;
    game.Wait(Seconds(3));
    ASSERT_EQ(game.Screen().scene, "PlayLocal");
}

TEST(TutorialRuns, EachRunHandsItsLevelToThePictureGame) {
    for (const LessonRun& run : Runs()) {
        SCOPED_TRACE(run.name);
        pilot::TemporaryFolder data;
        TestGame game(Options(data.Path()));
        ReachMenu(game);
        ASSERT_TRUE(Go(game, "OnLocaleSelected 1"));
        ASSERT_TRUE(Go(game, "SaveShortSettings"));
        // A new player's Play leads into the lessons.
        ASSERT_TRUE(Go(game, "Play"));
        game.Wait(Seconds(2));
        ASSERT_EQ(game.Screen().scene, "PlayTutorial");
        ASSERT_TRUE(Go(game, "UI_StartTutorial"));
        Lessons lessons(game);
        run.play(lessons);
        if (::testing::Test::HasFatalFailure()) return;
        ReachMenu(game);
        ASSERT_EQ(game.Screen().scene, "Menu");

        const auto saved = PlayerDataFile::LoadData(ProfileFile(data.Path()));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->TutorialComplete, run.complete);
        EXPECT_EQ(saved->DifficultyLevel, run.row);
        ASSERT_FALSE(saved->Stats.empty());
        EXPECT_EQ(saved->Stats.back().DifficultyLevel, run.row);

        if (!run.complete) {
            // The menu offers the lessons again; the child puts them aside in the settings.
            ASSERT_TRUE(Go(game, "Play"));
            game.Wait(Seconds(2));
            EXPECT_EQ(game.Screen().scene, "PlayTutorial");
            Back(game);
            ReachMenu(game);
            for (const char* tap : {"Settings", "Tutorial", "SaveSettings"})
                ASSERT_TRUE(Go(game, tap));
        }
        StartAPicture(game);
        if (::testing::Test::HasFatalFailure()) return;
        auto* presenter = platform::GameObject::Find("Cameras/Canvas/Game/Presenter");
        ASSERT_NE(presenter, nullptr);
        EXPECT_EQ(presenter->GetComponent<ExampleControl>()->Level(), run.row);
        // The player's card names the level's difficulty, and the game takes a right answer.
        ASSERT_TRUE(Go(game, "UI_UserCard"));
        const auto difficulty = RuleData::Data()[static_cast<std::size_t>(run.row)].Difficulty();
        EXPECT_EQ(Lessons(game).Value("Difficulty").rfind(std::to_string(difficulty) + " (", 0), 0u);
        ASSERT_TRUE(Go(game, "UI_Continue"));
        Lessons(game).Answer(true);
        game.Wait(Seconds(1));
        EXPECT_EQ(game.TextAt("UI_ShowHelpPopup 1/Content/Count/Text"), "1");
        EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
    }
}

// A second tap while the first answer's mark still covers its button, from a double tap to the mark's
// last frame, answers nothing: the next sum is already on the buttons under the mark, unseen. Once the
// mark has gone the buttons answer again.
TEST(TutorialRuns, ASecondTapWhileTheMarkPlaysAnswersNothing) {
    pilot::TemporaryFolder data;
    TestGame game(Options(data.Path()));
    ReachMenu(game);
    ASSERT_TRUE(Go(game, "OnLocaleSelected 1"));
    ASSERT_TRUE(Go(game, "SaveShortSettings"));
    ASSERT_TRUE(Go(game, "Play"));
    game.Wait(Seconds(2));
    ASSERT_EQ(game.Screen().scene, "PlayTutorial");
    for (const auto& control : game.Screen().controls)
        EXPECT_NE(control.name.rfind("UI_OptionPressed ", 0), 0u) << control.name << " answers no sum";
    ASSERT_TRUE(Go(game, "UI_StartTutorial"));
    Lessons lessons(game);
    int answered = 0;
    // A tap takes two frames: the second answer tap comes 2, 6, 12 and 19 frames after the first.
    for (const int frames : {0, 4, 10, 17}) {
        SCOPED_TRACE(std::to_string(frames + 2) + " frames after the first tap");
        const std::string tapped = game.Option(true);
        ASSERT_FALSE(tapped.empty());
        ASSERT_TRUE(game.Tap(tapped));
        ++answered;
        if (frames > 0) game.Wait(Seconds(frames * pilot::FrameSeconds));
        (void)game.TapControl(tapped);
        game.Wait(Seconds(0.5));
        EXPECT_EQ(game.Text("Example Number"), std::to_string(answered + 1));
        EXPECT_EQ(lessons.Row(), RuleTutorialData::Data()[static_cast<std::size_t>(answered)].Index);
    }
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

} // namespace
} // namespace zk::menutest
