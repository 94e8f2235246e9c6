// The tutorial scene played by taps: a boot scene holds the profile and the hand-over record as the game's
// start-up scene does, and a stand-in menu scene shows where leaving lands.
#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"
#include "core/profile/player_data_file.h"
#include "core/scene/menu_data.h"
#include "platform/animation/animator.h"
#include "platform/localization/localization.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/system/clock.h"
#include "platform/system/debug_log.h"
#include "platform/system/device.h"
#include "tutorial/play_tutorial.h"
#include "tutorial/play_tutorial_scene.h"
#include "tutorial/tutorial_control.h"
#include "tutorial/tutorial_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace zk;
using namespace zk::platform;

namespace {

constexpr double Frame = 1.0 / 60;

// Every image the share folder has is a small white square; one it lacks stays missing.
struct ShareFolderImages : ResourceLoader {
    std::shared_ptr<Texture> LoadImage(const std::filesystem::path& file) override {
        if (!std::filesystem::exists(file)) return nullptr;
        return Texture::FromRgba(4, 4, std::vector<std::uint8_t>(64, 255));
    }
};

// Drives the tutorial scene through the engine by hand: time passes only in Step, input goes in as
// pointer and key events, and results are read from the screen's texts, the components and the
// saved file. Each test gets its own data folder, engine and clock.
class TutorialScene : public ::testing::Test {
protected:
    void SetUp() override {
        DebugLog::ClearFailures();
        clock = std::make_shared<ManualClock>(TicksFromCivil({2027, 3, 5, 10, 0, 0}));
        Clock::Use(clock);
        // The test's name and a random number keep runs at the same time, or leftovers of a broken
        // one, from sharing a saved file.
        folder =
            std::filesystem::temp_directory_path() /
            ("zk-tutorial-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        DeviceInfo device;
        device.languageCode = "en";
        device.dataFolder = folder;
        if (const char* share = std::getenv("ZK_SHARE_DIR")) device.shareFolder = share;
        Device::SetInfo(device);
        Resources::SetLoader(std::make_shared<ShareFolderImages>());
        Localization::Reset();
        Localization::SetLanguage("English");

        engine = std::make_unique<Engine>();
        engine->SetWindowSize(540, 960);
        Scenes::Register("Boot", [](Scene& scene) {
            auto& data = scene.AddRoot("Data");
            data.AddComponent<PlayerData>();
            data.AddComponent<MenuData>();
        });
        Scenes::Register("Menu", [](Scene& scene) { scene.AddRoot("Menu"); });
        Scenes::Register(std::string(PlayTutorialScene), BuildPlayTutorialScene);
        // The boot scene is loaded and run for one frame first, so that the profile and the menu
        // record exist when the tutorial scene starts.
        Scenes::Load("Boot");
        Step(Frame);
        Scenes::Load(std::string(PlayTutorialScene));
        Step(3 * Frame);
    }
    void TearDown() override {
        // The engine goes first, while the loader, the clock and the event hub its objects may
        // still use are in place. The failure log is read last, so what is logged during the
        // shutdown counts too; front() is evaluated only when the check fails, that is, with a
        // list that isn't empty.
        engine.reset();
        GameEventManager::ClearAll();
        Resources::SetLoader(nullptr);
        Resources::ClearCache();
        Clock::Use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        EXPECT_TRUE(DebugLog::Failures().empty()) << DebugLog::Failures().front();
        DebugLog::ClearFailures();
    }

    void Step(double seconds) {
        // The small tolerance keeps rounding in the sum from adding a frame: Step(0.6) is 36
        // frames. Clock and engine move by the same amount, so wall time and frame time stay
        // together.
        for (double t = 0; t < seconds - 1e-9; t += Frame) {
            clock->Advance(Seconds(Frame));
            engine->Frame(Frame);
        }
    }
    // Taps the centre of the operable control of that name, then lets the screen settle.
    bool Tap(const std::string& name) {
        for (const ScreenControl& control : engine->Look().controls) {
            if (control.name != name) continue;
            const Vec2 at{control.rect.x + control.rect.width / 2, control.rect.y + control.rect.height / 2};
            // Press and release fall in different frames, so the engine sees the control held
            // before it is let go. The 0.6 s afterwards count as play time as well, which the
            // tests on slow answers must allow for.
            engine->PointerDown(0, at);
            Step(Frame);
            engine->PointerUp(0, at);
            Step(0.6);
            return true;
        }
        ADD_FAILURE() << "no operable control named " << name;
        return false;
    }
    void Back() {
        engine->BackKey(true);
        Step(Frame);
        engine->BackKey(false);
        Step(0.6);
    }
    std::optional<std::string> TextOf(const std::string& name) {
        for (const ScreenText& text : engine->Look().texts)
            if (text.name == name) return text.text;
        return std::nullopt;
    }
    std::string AskMessage() {
        for (const ScreenText& text : engine->Look().texts)
            if (text.path.find("Ask Card/Text") != std::string::npos) return text.text;
        return "";
    }
    // Rows of the result list share the text name Value, so the row is found by its name between
    // slashes in the path. An empty string means that no such row is shown.
    std::string Value(const std::string& row) {
        for (const ScreenText& text : engine->Look().texts)
            if (text.name == "Value" && text.path.find("/" + row + "/") != std::string::npos)
                return text.text;
        return "";
    }

    // Looked up on every call, so that no pointer outlives a reload of the scene; it can be used
    // only while the tutorial scene is loaded.
    TutorialControl& View() {
        return *GameObject::Find("Cameras/Canvas/Tutorial")->GetComponent<TutorialControl>();
    }
    PlayTutorial& Driver() { return *GameObject::Find("Cameras/Canvas")->GetComponent<PlayTutorial>(); }
    void Answer(bool right, double thinkSeconds = 1.0) {
        Step(thinkSeconds);
        // The wrong choice is the button after the right one, wrapping round: with the right one
        // at 3, button 0 is tapped.
        const int correct = View().Current().CorrectAnswerIndex;
        Tap("UI_OptionPressed " + std::to_string(right ? correct : (correct + 1) % 4));
    }

    // Leaves by the named button and waits for the menu.
    void LeaveBy(const std::string& button) {
        Tap(button);
        Step(2.0);
        EXPECT_EQ(Scenes::ActiveName(), "Menu");
    }
    std::optional<PlayerModel> Saved() { return PlayerDataFile::LoadData(folder / PlayerDataFile::FileName); }
    void ExpectHandedOver(int row) {
        // The ASSERTs guard the reads that follow, but leave only this helper; the test that
        // called it goes on.
        const auto saved = Saved();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->TutorialComplete);
        EXPECT_EQ(saved->DifficultyLevel, row);
        ASSERT_FALSE(saved->Stats.empty());
        EXPECT_EQ(saved->Stats.back().DifficultyLevel, row);
    }

    std::shared_ptr<ManualClock> clock;
    std::filesystem::path folder;
    std::unique_ptr<Engine> engine;
};

} // namespace

TEST_F(TutorialScene, APerfectRunStopsAtTheAnswerLimitAndHandsItsRowToTheGame) {
    EXPECT_TRUE(TextOf("Title").has_value());
    Tap("UI_StartTutorial");
    EXPECT_EQ(TextOf("Example Number"), "1");
    EXPECT_EQ(TextOf("Difficulty value"), "1");
    // The first 99 answers lead to step 99 and the hundredth ends the run there without moving on.
    // Steps from 95 on start at row 107, so step 99 gives 107 + 4 = 111.
    for (int i = 0; i < 100; ++i) {
        // Exactly the right button carries the flag its animator shows.
        int flagged = 0;
        for (int b = 0; b < 4; ++b) {
            const bool flag =
                View().buttons[static_cast<std::size_t>(b)]->GetComponent<Animator>()->GetBool("Correct");
            flagged += flag ? 1 : 0;
            if (flag) {
                EXPECT_EQ(b, View().Current().CorrectAnswerIndex);
            }
        }
        EXPECT_EQ(flagged, 1);
        Answer(true);
    }
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::GameOver);
    EXPECT_EQ(Value("Total"), "100");
    EXPECT_EQ(Value("Correct"), "100");
    EXPECT_EQ(View().LastRule(), 111); // the hundredth answer ends the run on step 99
    LeaveBy("UI_StartNewGame");
    ExpectHandedOver(111);
    EXPECT_EQ(MenuData::Data->StartType, SceneStartType::FromPlayMenu);
}

TEST_F(TutorialScene, FourWrongInARowEndTheRunAtTheirStep) {
    Tap("UI_StartTutorial");
    for (int i = 0; i < 20; ++i)
        Answer(true);
    EXPECT_EQ(TextOf("Difficulty value"), "2"); // step 20 is row 24
    // Wrong answers add to the total but leave the step: 20 + 4 gives 24 answers, and the run ends
    // on step 20, whose row happens to be 24 too.
    for (int i = 0; i < 3; ++i)
        Answer(false);
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::Playing);
    Answer(false);
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::GameOver);
    EXPECT_EQ(Value("Total"), "24");
    EXPECT_EQ(Value("Correct"), "20");
    LeaveBy("UI_ExitMenu");
    ExpectHandedOver(24);
    EXPECT_EQ(MenuData::Data->StartType, SceneStartType::FromMenu);
}

TEST_F(TutorialScene, TooSlowGoesOnOrStartsTheGame) {
    Tap("UI_StartTutorial");
    // 61 s pass the limit of sixty for a single answer. It is still a right answer: it moves the
    // run to step 1 and counts in the total of five at the end.
    Answer(true, 61);
    EXPECT_EQ(Driver().Asked(), TutorialAskActionType::Long);
    EXPECT_EQ(TextOf("Header"), "SUM IS TOO COMPLEX?");
    EXPECT_EQ(AskMessage().substr(0, 16), "Press START GAME");
    // The question pauses the clock; going on resumes it and the answer times start afresh.
    const std::string paused = TextOf("Clock").value_or("");
    Step(3);
    EXPECT_EQ(TextOf("Clock"), paused);
    Tap("UI_CloseAsk");
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::Playing);
    Step(2);
    EXPECT_NE(TextOf("Clock"), paused);
    Answer(true, 30);
    Answer(true, 25);
    // 30 + 25 + 10 is 65, over sixty, yet the third answer since going on is not judged by the
    // sum; the next one is, with 25 + 10 + 30.
    Answer(true, 10);
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::Playing); // the third answer alone is never too slow
    Answer(true, 30); // 25 + 10 + 30, with the moments between the answers
    ASSERT_EQ(Driver().Mode(), TutorialMenuModeType::Asked);
    EXPECT_EQ(Driver().Asked(), TutorialAskActionType::Long);
    Tap("UI_ContinueWithAction");
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::GameOver);
    EXPECT_EQ(Value("Total"), "5");
    LeaveBy("UI_ExitMenu");
    ExpectHandedOver(7); // five right answers: step 5, row 7
}

TEST_F(TutorialScene, GivingUpEndsTheRunWhereItStands) {
    Tap("UI_StartTutorial");
    for (int i = 0; i < 5; ++i)
        Answer(true);
    Tap("UI_PauseGame");
    Tap("UI_GiveupTutorial");
    EXPECT_EQ(TextOf("Header"), "SUMS ARE TOO COMPLEX?");
    Tap("UI_CloseAsk"); // back to the pause menu
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::Paused);
    Tap("UI_GiveupTutorial");
    Tap("UI_ContinueWithAction");
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::GameOver);
    LeaveBy("UI_ExitMenu");
    ExpectHandedOver(7);
}

TEST_F(TutorialScene, ARestartedEndedRunPlaysOnAndStillCounts) {
    Tap("UI_StartTutorial");
    for (int i = 0; i < 4; ++i)
        Answer(false);
    ASSERT_EQ(Driver().Mode(), TutorialMenuModeType::GameOver);
    Tap("UI_StartNewTutorial");
    Tap("UI_ContinueWithAction");
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::Playing);
    EXPECT_EQ(TextOf("Example Number"), "1");
    // The buttons answer again after the ended run, and after every answer.
    for (int i = 0; i < 3; ++i)
        Answer(true);
    EXPECT_EQ(View().Pacing().Step(), 3);
    Back(); // pause
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::Paused);
    Back(); // and on
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::Playing);
    Tap("UI_PauseGame");
    // A restart that is asked for and then refused must leave the run alone: step 3 stands, the
    // next right answer makes it 4, and the total of 8 is 3 + 1 + 4, without the four answers of
    // the first run.
    Tap("UI_StartNewTutorial");
    Tap("UI_CloseAsk");
    Tap("UI_ContinueGame");
    Answer(true);
    for (int i = 0; i < 4; ++i)
        Answer(false);
    ASSERT_EQ(Driver().Mode(), TutorialMenuModeType::GameOver);
    EXPECT_EQ(Value("Total"), "8");
    LeaveBy("UI_ExitMenu");
    ExpectHandedOver(6); // step 4 of the restarted run
}

TEST_F(TutorialScene, LeavingByTheLeaveDialogOrBeforeAnyRunSavesNothing) {
    Tap("UI_StartTutorial");
    for (int i = 0; i < 4; ++i)
        Answer(false);
    // One run has already ended here, so there would be something to hand over. Leaving the second
    // run through the leave dialog must drop that too, not just the unfinished run.
    Tap("UI_StartNewTutorial");
    Tap("UI_ContinueWithAction");
    Answer(true);
    Tap("UI_PauseGame");
    Tap("UI_StopTutorial");
    EXPECT_EQ(TextOf("Header"), "STOP LEARNING?");
    LeaveBy("UI_ContinueWithAction");
    EXPECT_FALSE(Saved().has_value());
    EXPECT_FALSE(PlayerData::Data->IsTutorialComplete());
}

TEST_F(TutorialScene, TheTestSwitchJudgesByPosition) {
    // With the switch on, buttons 0 and 1 count as right and 2 and 3 as wrong, whatever the
    // example. Two right taps make step 2; then 2, 3, 2, 3 are four wrong in a row and end the
    // run.
    View().TEST_MODE = true;
    Tap("UI_StartTutorial");
    Tap("UI_OptionPressed 0");
    Tap("UI_OptionPressed 1");
    EXPECT_EQ(View().Pacing().Step(), 2);
    for (int i = 0; i < 4; ++i)
        Tap("UI_OptionPressed " + std::to_string(2 + i % 2));
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::GameOver);
    EXPECT_EQ(Value("Correct"), "2");
}

TEST_F(TutorialScene, TheBackKeyOnTheWelcomeLeavesAndSavesNothing) {
    const double started = engine->TimeSeconds();
    Back();
    EXPECT_EQ(Driver().Mode(), TutorialMenuModeType::Waiting);
    // Back has already used about 0.62 s, so this stops near 1.12 s, before the change at 1.5 s;
    // the next wait passes it.
    Step(0.5);
    EXPECT_NE(Scenes::ActiveName(), "Menu"); // not before 1.5 s
    Step(1.5);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_GE(engine->TimeSeconds() - started, 1.5);
    EXPECT_FALSE(Saved().has_value());
}

TEST_F(TutorialScene, ASecondWayOutWhileLeavingChangesNothing) {
    // Both calls come with no frame between them, so the second meets a driver that is already
    // leaving; the first choice must stand.
    Driver().UI_ExitMenu();
    Driver().UI_StartNewGame(); // would send the child to the play choices instead
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    ASSERT_NE(MenuData::Data, nullptr);
    EXPECT_EQ(MenuData::Data->StartType, SceneStartType::FromMenu);
}

// The back key in every mode of the screens' table, each reached by taps from a fresh start: the mode and
// the animator state that follow. A mode that is given a row gets its way here, or the test fails.
TEST_F(TutorialScene, TheBackKeyInEveryModeLeadsToItsNextScreen) {
    using M = TutorialMenuModeType;
    // The taps lead from the freshly loaded scene, which is in the Unknown mode, to the wanted
    // mode; after and shown are what the back key must bring.
    struct Way {
        M mode;
        std::vector<std::string> taps;
        M after;
        std::string shown; // the animator state after the key
    };
    const std::vector<Way> ways{
        {M::Unknown, {}, M::Waiting, "Closing"},
        {M::Playing, {"UI_StartTutorial"}, M::Paused, "Pause"},
        {M::Paused, {"UI_StartTutorial", "UI_PauseGame"}, M::Playing, "Game"},
        // Asked from the pause: the key goes back to it.
        {M::Asked, {"UI_StartTutorial", "UI_PauseGame", "UI_StartNewTutorial"}, M::Paused, "Pause"},
        {M::GameOver,
         {"UI_StartTutorial", "UI_PauseGame", "UI_GiveupTutorial", "UI_ContinueWithAction"},
         M::Waiting,
         "Closing"},
        {M::Waiting, {"UI_ExitMenu"}, M::Waiting, "Closing"},
    };
    for (const auto& row : TutorialScreens::Rows) {
        const auto way =
            std::find_if(ways.begin(), ways.end(), [&](const Way& w) { return w.mode == row.mode; });
        if (way == ways.end()) {
            ADD_FAILURE() << "no way to the mode " << static_cast<int>(row.mode) << " (" << row.state << ")";
            continue;
        }
        SCOPED_TRACE(std::string(row.state));
        // Loading anew drops what the row before left, be it a paused run or the menu scene.
        Scenes::Load(std::string(PlayTutorialScene));
        Step(3 * Frame);
        for (const auto& tap : way->taps)
            ASSERT_TRUE(Tap(tap));
        ASSERT_EQ(Driver().Mode(), row.mode);
        // The Waiting row depends on timing: tap and key take about 1.23 s together, still short
        // of the 1.5 s after which the menu opens, so the tutorial scene is there to be looked at.
        Back();
        EXPECT_EQ(Driver().Mode(), way->after);
        EXPECT_EQ(GameObject::Find("Cameras/Canvas")->GetComponent<Animator>()->CurrentState(), way->shown);
        if (way->after == M::Waiting) {
            Step(2);
            EXPECT_EQ(Scenes::ActiveName(), "Menu");
        }
    }
}
