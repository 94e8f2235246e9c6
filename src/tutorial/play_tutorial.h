#pragma once
// The driver of the tutorial scene: it starts a run of the course, passes the answers to the hub, asks
// the player the tutorial's four questions (restart, give up, too slow, leave), shows the end-of-run
// panel, and on leaving after a finished run hands the level reached over to the picture game. The
// example view and its pacing judge and move the run on; TutorialMenuHelper turns the driver's screen
// changes into animator triggers.
#include "core/text/localized_string.h"
#include "platform/animation/animator.h"
#include "platform/scene/behaviour.h"
#include "tutorial/tutorial_screens.h"

namespace zk {

class ExampleTimerControl;
class ExampleCounterControl;
class TutorialControl;
class EndGameStatControl;
class HelpPopupControl;

enum class TutorialAskActionType { None = 0, Restart = 1, Giveup = 2, Long = 3, Leave = 4 };

class TutorialMenuHelper : public platform::Behaviour {
public:
    void Awake() override;
    void Play_StartGame() { Trigger("Run"); }
    void Play_Back() { Trigger("Back"); }
    void Play_Stop() { Trigger("Stop"); }
    void Play_Ask() { Trigger("Ask"); }
    void Play_New() { Trigger("New"); }
    void Play_Leave() { Trigger("Leave"); }

private:
    void Trigger(const char* name);
    platform::Animator* animator = nullptr;
};

class PlayTutorial : public platform::Behaviour {
public:
    PlayTutorial();

    // ----- scene data
    ExampleTimerControl* exampleTimer = nullptr;
    ExampleCounterControl* exampleCounter = nullptr;
    TutorialControl* tutorialMathGenerator = nullptr;
    EndGameStatControl* endGameStatControl = nullptr;
    HelpPopupControl* helpPopupControl = nullptr;
    int maximumExamplesCount = 100;

    // ----- the scene's buttons
    void UI_StartTutorial();
    void UI_OptionPressed(int buttonIndex);
    void UI_PauseGame();
    void UI_ContinueGame();
    void UI_StartNewTutorial();
    void UI_GiveupTutorial();
    void UI_StopTutorial();
    void UI_ContinueWithAction();
    void UI_CloseAsk();
    void UI_ExitMenu() { Leave(false); }
    void UI_StartNewGame() { Leave(true); }

    // ----- hub handlers
    void OnTutorialTooLong();
    void OnLeaveGame() { tutorialIsComplete = false; }
    void OnEndGame();
    // The game is closed or sent away (the profile is written next): after an ended run that is leaving
    // it, so the level found is handed over.
    void OnBeforeInterruption();

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    TutorialMenuModeType Mode() const { return menuMode; }
    TutorialAskActionType Asked() const { return actionType; }
    // A run has ended (or was ended by the player) since the scene started or the leave dialog cleared it.
    bool RunEnded() const { return tutorialIsComplete; }

private:
    // The mode of a row (`TutorialScreens::Of`).
    void Enter(const TutorialScreen& screen);
    void InitializeTutorial();
    void AskUser(TutorialAskActionType action, const LocalizedString& header, const LocalizedString& message,
                 bool pauseGame, const LocalizedString& continueText, const LocalizedString& cancelText);
    void UpdateEndGameStats();
    void Leave(bool toPlayFlow);
    void HandOver();
    void HandOverLevel();
    // Puts into the profile what it is to hold of the lessons now; false when that is nothing new.
    bool SettleHandOver();
    void Subscribe(bool on);

    TutorialMenuModeType menuMode = TutorialMenuModeType::Unknown;
    TutorialMenuModeType previousMenuMode = TutorialMenuModeType::Unknown;
    bool shouldContinue = false;
    TutorialAskActionType actionType = TutorialAskActionType::None;
    TutorialMenuHelper* menuAnimator = nullptr;
    bool tutorialIsComplete = false;
    bool backKeyHeld = false;
    // The hand-over written when the game went away, and what the profile held before it: leaving by the
    // leave dialog afterwards puts that back.
    bool handedOverAway = false;
    bool completeBefore = false;
    int levelBefore = 0, todayLevelBefore = 0;
    bool subscribed = false;

    LocalizedString headerDifficultProblem, msgDifficultProblem, btnStartGame, btnContinue;
    LocalizedString headerRestartAdaptation, msgRestartAdaptation, btnRestart, btnBack;
    LocalizedString headerDifficult, msgDifficult, headerStop, msgStop, btnAbort;
};

} // namespace zk
