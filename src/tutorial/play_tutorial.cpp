/*
 * Drives the lessons as a small state machine whose state is menuMode. Buttons, game events and
 * the back key change the mode, raise events for the rest of the game and trigger the matching
 * screen change. Questions go through AskUser, which stores what is asked until
 * UI_ContinueWithAction accepts it or UI_CloseAsk drops it. The level reached is written to the
 * profile on leaving or just before an interruption, and the latter can be taken back by
 * SettleHandOver.
 */
#include "tutorial/play_tutorial.h"

#include <string>

#include "arithmetic/rules/rule_data.h"
#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"
#include "core/scene/menu_data.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/system/device.h"
#include "play/widgets/panels.h"
#include "play/widgets/timers.h"
#include "tutorial/tutorial_control.h"

namespace zk {
namespace {
using H = GameEventManager;
using M = TutorialMenuModeType;
using A = TutorialAskActionType;
using TutorialScreens::Of;
constexpr platform::Seconds LeaveAtLeast{1.5};
} // namespace

// ----- TutorialMenuHelper

void TutorialMenuHelper::Awake() { animator = Object().GetComponent<platform::Animator>(); }

void TutorialMenuHelper::Trigger(const char* name) {
    if (!animator) return;
    // One screen change at a time: a trigger that found no way out of the state it was set in must not
    // fire later, from another screen.
    for (const char* other : {"Run", "Back", "Stop", "Ask", "New", "Leave"})
        animator->ResetTrigger(other);
    // Set last, because the loop clears this very name along with the others.
    animator->SetTrigger(name);
}

// ----- PlayTutorial

PlayTutorial::PlayTutorial()
    : headerDifficultProblem("СЛОЖНЫЙ ПРИМЕР?", "SUM IS TOO COMPLEX?"),
      msgDifficultProblem(
          "Нажми НАЧАТЬ ИГРУ, чтобы начать игру с текущего уровня сложности, ПРОДОЛЖИТЬ, чтобы "
          "продолжить обучение.",
          "Press START GAME to begin play from current complexity level, CONTINUE to continue "
          "learning."),
      btnStartGame("НАЧАТЬ ИГРУ", "START GAME"), btnContinue("ПРОДОЛЖИТЬ", "CONTINUE"),
      headerRestartAdaptation("НАЧАТЬ ОБУЧЕНИЕ С НАЧАЛА?", "RESTART LEARNING?"),
      msgRestartAdaptation("Нажми НАЧАТЬ ЗАНОВО, чтобы начать обучение с начала, НАЗАД, чтобы вернуться в "
                           "предыдущее меню.",
                           "Press RESTART to begin learning once again, BACK to quit to the previous menu."),
      btnRestart("НАЧАТЬ ЗАНОВО", "RESTART"), btnBack("НАЗАД", "BACK"),
      headerDifficult("ПРИМЕРЫ СТАЛИ ДОСТАТОЧНО СЛОЖНЫМИ?", "SUMS ARE TOO COMPLEX?"),
      msgDifficult(
          "Нажми НАЧАТЬ ИГРУ, чтобы начать игру с текущего уровня сложности, НАЗАД, чтобы вернуться в "
          "предыдущее меню.",
          "Press START GAME to begin play from current complexity level, BACK to quit to previous menu."),
      headerStop("ПРЕРВАТЬ ОБУЧЕНИЕ?", "STOP LEARNING?"),
      msgStop(
          "Обучение программы еще не завершено, для игры его необходимо завершить. Нажми ПРЕРВАТЬ, чтобы "
          "пройти его снова в другой раз, НАЗАД, чтобы вернуться в предыдущее меню.",
          "Learning is incomplete! We encourage you to complete it for normal game playing. Press ABORT to "
          "pass it another time, BACK to quit to previous menu."),
      btnAbort("ПРЕРВАТЬ", "ABORT") {}

void PlayTutorial::OnEnable() { Subscribe(true); }
void PlayTutorial::OnDisable() { Subscribe(false); }

// The flag makes repeated calls harmless: without it a second subscription could run a handler
// twice for one event. The two branches must list the same events, or a disabled object would go
// on being called.
void PlayTutorial::Subscribe(bool on) {
    if (on == subscribed) return;
    subscribed = on;
    if (on) {
        H::OnTutorialTooLong.Subscribe(this, &PlayTutorial::OnTutorialTooLong);
        H::OnLeaveGame.Subscribe(this, &PlayTutorial::OnLeaveGame);
        H::OnEndGame.Subscribe(this, &PlayTutorial::OnEndGame);
        PlayerData::BeforeInterruption.Subscribe(this, &PlayTutorial::OnBeforeInterruption);
    } else {
        H::OnTutorialTooLong.Unsubscribe(this, &PlayTutorial::OnTutorialTooLong);
        H::OnLeaveGame.Unsubscribe(this, &PlayTutorial::OnLeaveGame);
        H::OnEndGame.Unsubscribe(this, &PlayTutorial::OnEndGame);
        PlayerData::BeforeInterruption.Unsubscribe(this, &PlayTutorial::OnBeforeInterruption);
    }
}

// The mode stays Unknown until UI_StartTutorial. A missing TutorialMenuHelper leaves menuAnimator
// null, which the calls below check, so the lessons then run without screen changes.
void PlayTutorial::Start() {
    platform::Input::SetMultiTouchEnabled(false);
    platform::Device::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
    if (PlayerData::Data) PlayerData::Data->CurrentGameType = GameType::Tutorial;
    menuAnimator = Object().GetComponent<TutorialMenuHelper>();
    Enter(Of(M::Unknown));
}

// Changes the mode only; the caller triggers the animation itself, since one mode can be reached
// by different screen changes.
void PlayTutorial::Enter(const TutorialScreen& screen) { menuMode = screen.mode; }

// Shared by the first start and a restart. Both call it before raising StartGame, so that
// listeners meet zeroed counters and a fresh generator.
void PlayTutorial::InitializeTutorial() {
    if (PlayerData* player = PlayerData::Data) {
        player->TutorialTotalCount = 0;
        player->TutorialCorrectCount = 0;
        player->TutorialPlayTime = 0;
    }
    if (tutorialMathGenerator) tutorialMathGenerator->Initialize(maximumExamplesCount);
    if (exampleCounter) exampleCounter->Initialize();
}

void PlayTutorial::UI_StartTutorial() {
    InitializeTutorial();
    H::Event_StartGame();
    Enter(Of(M::Playing));
    if (menuAnimator) menuAnimator->Play_StartGame();
}

void PlayTutorial::UI_OptionPressed(int buttonIndex) {
    H::Event_OptionPressed(buttonIndex, exampleTimer ? exampleTimer->Value() : 0.0);
}

void PlayTutorial::UI_PauseGame() {
    H::Event_PauseGame();
    Enter(Of(M::Paused));
    // The same call as in UI_ContinueGame, so the direction has to come from the state the
    // animator is in.
    if (menuAnimator) menuAnimator->Play_Back();
}

void PlayTutorial::UI_ContinueGame() {
    H::Event_ResumeGame();
    Enter(Of(M::Playing));
    if (menuAnimator) menuAnimator->Play_Back();
}

// Opens the question and remembers how to undo it. pauseGame is true only for a question that
// interrupts running play; it is kept in shouldContinue, so that closing the dialog resumes only
// what the dialog itself paused.
void PlayTutorial::AskUser(TutorialAskActionType action, const LocalizedString& header,
                           const LocalizedString& message, bool pauseGame,
                           const LocalizedString& continueText, const LocalizedString& cancelText) {
    // Taken before Enter below, otherwise closing would lead back to Asked instead of the mode the
    // question came from.
    previousMenuMode = menuMode;
    if (pauseGame) H::Event_PauseGame();
    actionType = action;
    shouldContinue = pauseGame;
    if (helpPopupControl) {
        helpPopupControl->Initialize(header.GetValue(), message.GetValue(), continueText.GetValue(),
                                     cancelText.GetValue());
    }
    Enter(Of(M::Asked));
    if (menuAnimator) menuAnimator->Play_Ask();
}

void PlayTutorial::UI_StartNewTutorial() {
    AskUser(A::Restart, headerRestartAdaptation, msgRestartAdaptation, false, btnRestart, btnBack);
}

void PlayTutorial::UI_GiveupTutorial() {
    AskUser(A::Giveup, headerDifficult, msgDifficult, false, btnStartGame, btnBack);
}

// The one question raised by the game and not by a button, hence the pause. Its cancel button
// means going on with the lessons, so UI_CloseAsk answers it with an additional event.
void PlayTutorial::OnTutorialTooLong() {
    AskUser(A::Long, headerDifficultProblem, msgDifficultProblem, true, btnStartGame, btnContinue);
}

void PlayTutorial::UI_StopTutorial() { AskUser(A::Leave, headerStop, msgStop, false, btnAbort, btnBack); }

// Runs the accepted action. Giving up and accepting the "too long" question both count as a
// finished run, with the level reached so far, and differ only in the screen change.
void PlayTutorial::UI_ContinueWithAction() {
    switch (actionType) {
    case A::Restart:
        InitializeTutorial();
        H::Event_StartGame();
        Enter(Of(M::Playing));
        if (menuAnimator) menuAnimator->Play_New();
        break;
    case A::Giveup:
        UpdateEndGameStats();
        Enter(Of(M::GameOver));
        if (menuAnimator) menuAnimator->Play_Leave();
        break;
    case A::Long:
        UpdateEndGameStats();
        Enter(Of(M::GameOver));
        if (menuAnimator) menuAnimator->Play_Stop();
        break;
    case A::Leave:
        // This object listens to the same event while enabled, so its own OnLeaveGame is among the
        // handlers.
        H::Event_LeaveGame();
        UI_ExitMenu();
        break;
    case A::None:
        break;
    }
}

// Asked from the pause screen, for example, shouldContinue is false: the mode goes back to Paused
// and no ResumeGame is raised. After the "too long" question the game is resumed first and then
// told that the lessons continue.
void PlayTutorial::UI_CloseAsk() {
    if (shouldContinue) {
        shouldContinue = false;
        H::Event_ResumeGame();
    }
    if (actionType == A::Long) H::Event_TutorialContinue();
    // Written directly, not through Enter, because only the mode was stored and not its screen
    // row.
    menuMode = previousMenuMode;
    if (menuAnimator) menuAnimator->Play_Back();
}

void PlayTutorial::OnEndGame() {
    UpdateEndGameStats();
    Enter(Of(M::GameOver));
    if (menuAnimator) menuAnimator->Play_Stop();
}

// The completion flag is set before the check for the panel, as the hand-over to the profile
// depends on it even where no statistics are displayed. Without a profile the counts are shown as
// 0.
void PlayTutorial::UpdateEndGameStats() {
    tutorialIsComplete = true;
    if (!endGameStatControl) return;
    const PlayerData* player = PlayerData::Data;
    endGameStatControl->TotalCount(player ? player->TutorialTotalCount : 0);
    endGameStatControl->CorrectCount(player ? player->TutorialCorrectCount : 0);
    if (tutorialMathGenerator) {
        const int row = tutorialMathGenerator->LastRule();
        // The last rule is used as a row index into the rule table, so it must lie within that
        // table.
        endGameStatControl->DifficultyLevel(RuleData::Data()[static_cast<std::size_t>(row)].Difficulty());
    }
    endGameStatControl->TimePlayed(player ? player->TutorialPlayTime : 0);
}

void PlayTutorial::Leave(bool toPlayFlow) {
    // A second way out while leaving (a tap and the back key in one frame) changes nothing.
    if (menuMode == M::Waiting) return;
    // Entered before anything else, as this mode is what makes a second call return early.
    Enter(Of(M::Waiting));
    if (MenuData::Data) {
        MenuData::Data->ResetAnimation();
        MenuData::Data->StartType = toPlayFlow ? SceneStartType::FromPlayMenu : SceneStartType::FromMenu;
    }
    if (menuAnimator) menuAnimator->Play_Stop();
    // Preload may have pointed this at the start-up scene, when no menu scene is registered. The
    // literal name is used only without a MenuData object.
    const std::string scene = MenuData::Data ? MenuData::Data->MainMenuScene : std::string("Menu");
    StartRoutine(LeaveFor(scene, LeaveAtLeast, {}, true, [this] { HandOver(); }));
}

// The generator's last rule row becomes the player's level. The three values written here are the
// ones OnBeforeInterruption remembers and SettleHandOver restores; a further value would have to
// be added in all three places. Today's entry is touched only when there are any statistics.
void PlayTutorial::HandOverLevel() {
    PlayerData* player = PlayerData::Data;
    if (!player || !tutorialMathGenerator) return;
    const int row = tutorialMathGenerator->LastRule();
    player->SetTutorialComplete(true);
    player->SetDifficultyLevel(row);
    if (!player->Stats().empty()) player->Today().DifficultyLevel = row;
}

// Brings the profile in line with the state of the run and returns true if it wrote something
// worth saving. A finished run writes its level, and doing so again is harmless. An unfinished one
// writes only to undo an earlier hand-over: if level 3 was remembered and 8 written while the game
// was away, 3 is put back.
bool PlayTutorial::SettleHandOver() {
    PlayerData* player = PlayerData::Data;
    if (!player) return false;
    if (tutorialIsComplete) {
        if (!tutorialMathGenerator) return false;
        HandOverLevel();
        return true;
    }
    if (!handedOverAway) return false;
    // The run no longer counts as ended (the leave dialog), but a hand-over was written while the game
    // was away: the profile holds again what it held before it.
    handedOverAway = false;
    player->SetTutorialComplete(completeBefore);
    player->SetDifficultyLevel(levelBefore);
    if (!player->Stats().empty()) player->Today().DifficultyLevel = todayLevelBefore;
    return true;
}

// A true result also proves that the profile exists, so the pointer needs no check of its own
// before the save.
void PlayTutorial::HandOver() {
    // A failed save is no reason to keep the player here: the menu loads all the same.
    if (SettleHandOver()) (void)PlayerData::Data->SavePlayerData();
}

void PlayTutorial::OnBeforeInterruption() {
    PlayerData* player = PlayerData::Data;
    // The old values are remembered once, before SettleHandOver overwrites them. Without the last
    // condition a second interruption would store the level already handed over as the one to
    // restore.
    if (tutorialIsComplete && player && !handedOverAway) {
        handedOverAway = true;
        completeBefore = player->IsTutorialComplete();
        levelBefore = player->DifficultyLevel();
        todayLevelBefore = player->Stats().empty() ? 0 : player->Today().DifficultyLevel;
    }
    (void)SettleHandOver();
}

void PlayTutorial::Update() {
    // The back key acts when it is let go.
    const bool held = platform::Input::BackKey();
    // A press and release within a single frame counts too: BackKeyDown is then true although the
    // key was not held before and is not held now.
    const bool released = (backKeyHeld || platform::Input::BackKeyDown()) && !held;
    // Must be stored before the early return, or the next frame would compare with an outdated
    // state.
    backKeyHeld = held;
    if (!released) return;
    // What the key does comes from the table row of the current mode, so a new mode needs a row
    // there; without one the key does nothing.
    const TutorialScreen* screen = screens::FindOrFail(TutorialScreens::Rows, menuMode, "the lessons");
    if (!screen) return;
    switch (screen->back) {
    case TutorialBack::ExitMenu:
        UI_ExitMenu();
        break;
    case TutorialBack::Pause:
        UI_PauseGame();
        break;
    case TutorialBack::Continue:
        UI_ContinueGame();
        break;
    case TutorialBack::CloseAsk:
        UI_CloseAsk();
        break;
    case TutorialBack::Unset:
    case TutorialBack::Ignore:
        break;
    }
}

} // namespace zk
