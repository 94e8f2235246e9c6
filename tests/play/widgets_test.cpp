/*
 * Runs the small parts of the play screen in scenes built by hand: the presenter of sums, the
 * countdown, counters and score, the input blockers, the effect watch, the panels and the result
 * and help texts. Where a part listens to the hub, a case raises the event itself and reads the
 * text, flag or recorded events that result; the panels, time text and help popup are called
 * directly. Raises act at once, whereas the countdown, pointer input and effects need Frames to
 * move on. With the parts apart, a case also raises what another part would send, such as
 * UnBlockUI after an answer.
 */
#include <gtest/gtest.h>

#include "platform/animation/particles.h"
#include "platform/ui/canvas_group.h"
#include "play/single/example_control.h"
#include "play/widgets/input_blockers.h"
#include "play/widgets/panels.h"
#include "play/widgets/timers.h"
#include "play_fixture.h"

namespace zk {
namespace {

using H = GameEventManager;
using platform::GameObject;
using platform::Text;

class WidgetTest : public testing::PlayTest {};

// ----- the presenter

class PresenterTest : public testing::PlayTest {
protected:
    // The option text sits two levels down, under Content, and begins as "old", so a case can tell
    // that the presenter emptied it. The Correct flag has to exist in each animator, as the
    // presenter sets it on the button of the right option.
    ExampleControl& Build() {
        GameObject& root = Load([](GameObject& canvas) {
            auto& presenter = canvas.AddChild("Presenter");
            auto& example = presenter.AddComponent<ExampleControl>();
            example.exampleTextField = &presenter.AddComponent<Text>();
            for (int i = 0; i < 4; ++i) {
                auto& button = canvas.AddChild("Button " + std::to_string(i));
                auto controller = std::make_shared<platform::AnimatorController>();
                controller->AddState("Idle", std::make_shared<platform::AnimationClip>("Idle", 1));
                controller->AddBool("Correct");
                button.AddComponent<platform::Animator>(controller);
                button.AddChild("Content").AddChild("Text").AddComponent<Text>("old");
                example.buttons[static_cast<std::size_t>(i)] = &button;
            }
        });
        return *root.FindChild("Presenter")->GetComponent<ExampleControl>();
    }
    static std::string OptionText(ExampleControl& example, int i) {
        return example.buttons[static_cast<std::size_t>(i)]
            ->FindChild("Text")
            ->GetComponent<Text>()
            ->GetText();
    }
    static bool CorrectFlag(ExampleControl& example, int i) {
        return example.buttons[static_cast<std::size_t>(i)]->GetComponent<platform::Animator>()->GetBool(
            "Correct");
    }
};

TEST_F(PresenterTest, WritingTheLevelZeroesItsCountsSoTheyAreWrittenAfterIt) {
    ExampleControl& example = Build();
    // In the other order the counts would be lost: LevelCorrect(30) followed by Level(12) leaves
    // 0.
    example.Level(12);
    example.LevelCorrect(30);
    example.LevelIncorrect(4);
    EXPECT_EQ(example.Level(), 12);
    EXPECT_EQ(example.LevelCorrect(), 30);
    EXPECT_EQ(example.LevelIncorrect(), 4);
    example.Level(13);
    EXPECT_EQ(example.LevelCorrect(), 0);
    EXPECT_EQ(example.LevelIncorrect(), 0);
}

TEST_F(PresenterTest, ShowsTheSumAndItsOptionsAndJudgesThePressedOne) {
    ExampleControl& example = Build();
    EXPECT_EQ(OptionText(example, 0), ""); // emptied when created
    H::Event_StartGame();
    const ExampleResult& sum = example.Current();
    int flagged = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(OptionText(example, i), std::to_string(sum.Option(i)));
        flagged += CorrectFlag(example, i) ? 1 : 0;
    }
    EXPECT_EQ(flagged, 1);
    EXPECT_TRUE(CorrectFlag(example, sum.CorrectAnswerIndex));
    EXPECT_FALSE(example.exampleTextField->GetText().empty());

    const int right = sum.CorrectAnswerIndex;
    const double score = example.Generator().Score();
    H::Event_OptionPressed(right, 3.5);
    // The block comes first, so a second tap is shut out before the score and the verdict are
    // handled.
    EXPECT_EQ(events, (std::vector<std::string>{"BlockUI", "Score(" + testing::PlayTest::Number(score) + ")",
                                                "ExampleProcess(1,3.5)"}));
    events.clear();
    H::Event_ExampleComplete();
    // One past the right index, wrapping from 3 to 0, is a wrong option whatever the sum. A wrong
    // answer raises no Score event.
    H::Event_OptionPressed((example.Current().CorrectAnswerIndex + 1) % 4, 7);
    EXPECT_EQ(events, (std::vector<std::string>{"ExampleComplete", "BlockUI", "ExampleProcess(2,7)"}));
}

TEST_F(PresenterTest, TestModeTakesAAndBAsRight) {
    ExampleControl& example = Build();
    example.TEST_MODE = true;
    H::Event_StartGame();
    // Pressing the real right option among C and D scores but counts as wrong.
    for (int i = 0; i < 50 && example.Current().CorrectAnswerIndex < 2; ++i)
        H::Event_ExampleComplete();
    ASSERT_GE(example.Current().CorrectAnswerIndex, 2);
    events.clear();
    H::Event_OptionPressed(example.Current().CorrectAnswerIndex, 1);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], "ExampleProcess(2,1)");
    events.clear();
    // Option 0 is wrong for this sum, since its right index is at least 2, so the verdict 1 comes
    // from the test mode alone.
    H::Event_OptionPressed(0, 1);
    EXPECT_EQ(events.back(), "ExampleProcess(1,1)");
}

TEST_F(PresenterTest, NoNewSumOnceThePictureIsEmpty) {
    ExampleControl& example = Build();
    H::Event_StartGame();
    const std::string shown = example.exampleTextField->GetText();
    const std::string first = OptionText(example, 0);
    // From here neither the end of an example nor a new start draws a sum, so the last one stays
    // on screen. The answer buttons differ: a new start reopens them, as their own case shows.
    H::Event_PuzzleEmpty();
    H::Event_ExampleComplete();
    H::Event_StartGame();
    EXPECT_EQ(example.exampleTextField->GetText(), shown);
    EXPECT_EQ(OptionText(example, 0), first);
}

// ----- countdown, counters, score

TEST_F(WidgetTest, TheCountdownRunsDownPausesAndStopsOnceAtZero) {
    GameObject& root = Load([](GameObject& canvas) {
        auto& timer = canvas.AddComponent<TimerControl>();
        timer.countdownText = &canvas.AddChild("Countdown").AddComponent<Text>();
        timer.gaugeImage = &canvas.AddChild("Gauge").AddComponent<platform::Image>();
        timer.Initialize(15);
    });
    auto& timer = *root.GetComponent<TimerControl>();
    H::Event_StartGame();
    // The value counts seconds gone by, upwards, while the text shows the rounded rest: after 3.2
    // s, 15 - 3.2 = 11.8 reads 12.
    EXPECT_FLOAT_EQ(timer.Value(), 0);
    EXPECT_EQ(timer.countdownText->GetText(), "15");
    Frames(192); // 3.2 s
    EXPECT_NEAR(timer.Value(), 3.2, 0.02);
    EXPECT_EQ(timer.countdownText->GetText(), "12");
    H::Event_PauseGame();
    Frames(600);
    EXPECT_NEAR(timer.Value(), 3.2, 0.02);
    H::Event_ResumeGame();
    // 688 frames, 880 with the 192 before the pause: 14.67 s gone and 0.33 s left, which rounds to
    // 00 although the time is not up. The 60 frames below cross the end about 20 frames in.
    Frames(60 * 15 - 192 - 20);
    EXPECT_EQ(timer.countdownText->GetText(), "00"); // under half a second left
    EXPECT_TRUE(std::find(events.begin(), events.end(), "TimerStopped(15)") == events.end());
    Frames(60);
    EXPECT_EQ(std::count(events.begin(), events.end(), "TimerStopped(15)"), 1);
    EXPECT_FLOAT_EQ(timer.gaugeImage->FillAmount(), 0);
    H::Event_ResumeGame(); // after the time is up nothing moves until a restart
    Frames(60);
    EXPECT_EQ(std::count(events.begin(), events.end(), "TimerStopped(15)"), 1);
}

TEST_F(WidgetTest, CountersCapAndTheScoreNeverDropsBelowZero) {
    GameObject& root = Load([](GameObject& canvas) {
        auto& right = canvas.AddChild("Right");
        right.AddChild("Text").AddComponent<Text>();
        right.AddComponent<CounterControl>(AnswerResultType::Correct);
        auto& wrong = canvas.AddChild("Wrong");
        wrong.AddChild("Text").AddComponent<Text>();
        wrong.AddComponent<CounterControl>(AnswerResultType::Incorrect);
        auto& score = canvas.AddChild("Score");
        score.AddChild("Text").AddComponent<Text>();
        score.AddComponent<ScoreControl>();
    });
    auto text = [&](const char* object) {
        return root.FindPath(std::string(object) + "/Text")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(text("Right"), "0");
    H::Event_ExampleProcess(AnswerResultType::Correct, 1);
    H::Event_ExampleProcess(AnswerResultType::Incorrect, 1);
    // A timeout counts as a mistake, so the wrong counter reaches 2 while the right one stays at
    // 1.
    H::Event_ExampleUnsolved(15);
    EXPECT_EQ(text("Right"), "1");
    EXPECT_EQ(text("Wrong"), "2");
    root.FindChild("Right")->GetComponent<CounterControl>()->Counter(1200);
    EXPECT_EQ(text("Right"), "999");

    auto& score = *root.FindChild("Score")->GetComponent<ScoreControl>();
    score.Initialize(3);
    // 3 - 5 is held at 0 in the stored score, not just in the text: from -2 the next change would
    // show 1 232.5 instead of 1 234.5.
    H::Event_OnScoreSchanged(-5);
    EXPECT_EQ(text("Score"), "+0");
    H::Event_OnScoreSchanged(1234.5);
    EXPECT_EQ(text("Score"), "+1 234.5");
}

// ----- input blockers and the effect watch

TEST_F(WidgetTest, APressDuringABlockFiresOnlyIfItIsReleasedAfterTheBlock) {
    GameObject& root = Load([](GameObject& canvas) {
        auto& button = canvas.AddChild("Button");
        button.Rect().Place({0, 0}, {0, 0}, {100, 100});
        button.AddComponent<platform::Image>();
        button.AddComponent<ButtonClickHandler>();
    });
    auto& handler = *root.FindChild("Button")->GetComponent<ButtonClickHandler>();
    int clicks = 0;
    handler.OnClick.AddListener([&clicks] { ++clicks; });
    // Pressed and released inside the block: the press is noted but no click fires, then or later,
    // as the final count of 1 shows.
    H::Event_BlockUI();
    engine.PointerDown(0, {50, 50});
    Frames(1);
    engine.PointerUp(0, {50, 50});
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(handler.ButtonPressed());
    engine.PointerDown(0, {50, 50});
    Frames(1);
    // The block ends while the finger is down, so the release fires the click, even at (300, 300),
    // outside the 100 by 100 button.
    H::Event_UnBlockUI();
    engine.PointerUp(0, {300, 300}); // released elsewhere
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AnswerButtonsCloseFromAnAnswerOrTimeoutAndForGoodAtTheLastCell) {
    GameObject& root = Load([](GameObject& canvas) {
        auto& button = canvas.AddChild("Button");
        button.AddComponent<platform::Image>();
        button.AddComponent<platform::Button>();
        button.AddComponent<ButtonStateHelper>();
        canvas.AddComponent<platform::CanvasGroup>();
        canvas.AddComponent<CanvasHelper>();
    });
    auto& button = *root.FindChild("Button")->GetComponent<platform::Button>();
    auto& group = *root.GetComponent<platform::CanvasGroup>();
    H::Event_StartGame();
    // The two blockers answer to different events: the button closes on the answer itself, the
    // canvas group on BlockUI. A timeout closes both without a BlockUI.
    H::Event_OptionPressed(0, 1);
    EXPECT_FALSE(button.Interactable());
    H::Event_BlockUI();
    EXPECT_FALSE(group.Interactable());
    H::Event_ExampleComplete();
    H::Event_UnBlockUI();
    EXPECT_TRUE(button.Interactable());
    EXPECT_TRUE(group.Interactable());
    H::Event_TimerStopped(15);
    EXPECT_FALSE(button.Interactable());
    EXPECT_FALSE(group.Interactable());
    H::Event_ExampleComplete();
    H::Event_UnBlockUI();
    // After the last cell ExampleComplete, which reopened the button above, no longer does; it
    // takes a StartGame to lift that.
    H::Event_PuzzleEmpty();
    H::Event_ExampleComplete();
    EXPECT_FALSE(button.Interactable());
    H::Event_StartGame();
    EXPECT_TRUE(button.Interactable());
}

TEST_F(WidgetTest, AnEffectIsAnnouncedOnceWhenSeenPlayingAndOnceWhenItHasDiedOut) {
    GameObject& root = Load([](GameObject& canvas) {
        platform::ParticleSettings s;
        s.durationSeconds = 0.05;
        s.lifetimeSeconds = 0.1;
        canvas.AddChild("Fx").AddComponent<platform::ParticleSystem>(s);
        canvas.FindChild("Fx")->AddComponent<EmitterHelper>();
    });
    // Idle frames first: an effect that has not been played is not announced.
    Frames(2);
    root.FindChild("Fx")->GetComponent<platform::ParticleSystem>()->Play();
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"ExampleFx"});
    // 0.05 + 0.1 = 0.15 s is nine frames, so 30 leave time for a repeated announcement to show up.
    Frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"ExampleFx", "ExampleFxComplete"}));
}

// ----- panels

TEST_F(WidgetTest, PanelsSwitchAndOnlyTheFirstTakesInput) {
    GameObject& root = Load([](GameObject& canvas) {
        auto& panels = canvas.AddComponent<WaitablePanelControl>();
        panels.interactableControl = &canvas.AddComponent<platform::CanvasGroup>();
        panels.waitingText = &canvas.AddChild("Waiting").AddComponent<Text>();
        for (int i = 0; i < 3; ++i) {
            panels.panels.push_back(&canvas.AddChild("Panel " + std::to_string(i)));
            panels.panels.back()->SetActive(i == 0);
        }
    });
    auto& panels = *root.GetComponent<WaitablePanelControl>();
    // This panel type stands for index 2. The text given here stays when the panel is shown again
    // without one. Input is closed here and opens again on index 0.
    panels.ShowPanel(AchievementPanelType::DifficultyLevel, std::string("wait"));
    EXPECT_FALSE(panels.interactableControl->Interactable());
    EXPECT_TRUE(root.FindChild("Panel 2")->ActiveSelf());
    EXPECT_FALSE(root.FindChild("Panel 0")->ActiveSelf());
    panels.ShowPanel(2);
    EXPECT_EQ(panels.waitingText->GetText(), "wait");
    panels.ShowPanel(0);
    EXPECT_TRUE(panels.interactableControl->Interactable());
    EXPECT_TRUE(root.FindChild("Panel 0")->ActiveSelf());
    EXPECT_THROW(panels.ShowPanel(3), std::out_of_range);
}

TEST(EndGameStat, TimeText) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 3725.4 is 1 h, 2 min and 5 s with the fraction dropped. The day part appears from 86 400 s
    // on: 90 061 is one day, one hour, one minute and one second.
    for (const Case c :
         {Case{0, "00:00:00"}, Case{3725.4, "01:02:05"}, Case{86'399.4, "23:59:59"},
          Case{86'400, "1d 00:00:00"}, Case{90'061, "1d 01:01:01"}, Case{2 * 86'400 + 5, "2d 00:00:05"}})
        EXPECT_EQ(EndGameStatControl::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(WidgetTest, TheHelpPopupShoutsItsHeaderAndSaysYesAndNoInRussian) {
    GameObject& root = Load([](GameObject& canvas) {
        auto& help = canvas.AddComponent<HelpPopupControl>();
        canvas.AddChild("Header").AddComponent<Text>();
        canvas.AddChild("Text").AddComponent<Text>();
        help.continueText = &canvas.AddChild("Yes").AddComponent<Text>();
        help.cancelText = &canvas.AddChild("No").AddComponent<Text>();
    });
    auto& help = *root.GetComponent<HelpPopupControl>();
    // The header is upper-cased in Cyrillic too, which a byte-wise conversion of UTF-8 text would
    // miss; the message keeps its case.
    help.Initialize("ask правда", "Message", "", "");
    EXPECT_EQ(root.FindChild("Header")->GetComponent<Text>()->GetText(), "ASK ПРАВДА");
    EXPECT_EQ(root.FindChild("Text")->GetComponent<Text>()->GetText(), "Message");
    EXPECT_EQ(help.continueText->GetText(), "ДА");
    EXPECT_EQ(help.cancelText->GetText(), "НЕТ");
}

} // namespace
} // namespace zk
