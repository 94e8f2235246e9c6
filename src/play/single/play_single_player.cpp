// The single-player driver: start, taps, timeout, pause, card, help, back key and leaving.
// The popup chain after an answer is in play_single_player_queue.cpp.
#include "play/single/play_single_player.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "awards/achievement_manager.h"
#include "awards/views/level_views.h"
#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"
#include "core/scene/menu_data.h"
#include "core/text/formatter.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/system/device.h"
#include "play/single/example_control.h"
#include "play/single/puzzle_control.h"
#include "play/widgets/panels.h"
#include "play/widgets/timers.h"

namespace zk {
namespace {
using H = GameEventManager;
using M = SinglePlayerMenuModeType;
using SinglePlayerScreens::Of;
constexpr platform::Seconds LeaveAtLeast{1.5};
} // namespace

PlaySinglePlayer::PlaySinglePlayer()
    : headerCorrectAnswers("ПРАВИЛЬНЫЕ ОТВЕТЫ", "CORRECT ANSWERS"),
      msgCorrectAnswers("Правильно решено примеров: ", "Total correct answers in this puzzle: "),
      headerIncorrectAnswers("НЕПРАВИЛЬНЫЕ ОТВЕТЫ", "INCORRECT ANSWERS"),
      msgIncorrectAnswers("Неправильно решено примеров: ", "Total incorrect answers in this puzzle: ") {}

void PlaySinglePlayer::Awake() {
    HandleMessage("EndUnsolvedExample", [this] { EndUnsolvedExample(); });
    HandleMessage("PrepareNextAchievementPopup", [this] { PrepareNextAchievementPopup(); });
}

void PlaySinglePlayer::OnEnable() { Subscribe(true); }
void PlaySinglePlayer::OnDisable() { Subscribe(false); }

void PlaySinglePlayer::Subscribe(bool on) {
    if (on == subscribed) return;
    subscribed = on;
    auto both = [this, on](auto& event, auto operation) {
        if (on) {
            event.Subscribe(this, operation);
        } else {
            event.Unsubscribe(this, operation);
        }
    };
    both(H::OnTimerStopped, &PlaySinglePlayer::OnTimerStopped);
    both(H::OnExampleUnsolved, &PlaySinglePlayer::OnExampleUnsolved);
    both(H::OnGameDifficultyChanged, &PlaySinglePlayer::OnGameDifficultyChanged);
    both(H::OnNoAchievementsReached, &PlaySinglePlayer::OnNoAchievementsReached);
    both(H::OnAchievementReached, &PlaySinglePlayer::OnAchievementReached);
    both(H::OnPuzzleEmpty, &PlaySinglePlayer::OnPuzzleEmpty);
    both(PlayerData::BeforeInterruption, &PlaySinglePlayer::OnBeforeInterruption);
}

void PlaySinglePlayer::Start() {
    platform::Input::SetMultiTouchEnabled(false);
    platform::Device::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
    menuAnimatorHelper = Object().GetComponent<SinglePlayerMenuHelper>();
    menuMode = Of(M::Playing).mode;
    spriteManager = std::make_unique<SpriteManager>();

    PlayerData& player = *PlayerData::Data;
    SaveTicketModel& ticket = player.Ticket();
    const bool fromTicket = MenuData::Data && MenuData::Data->StartType == SceneStartType::FromTicket;
    if (fromTicket && ticket.IsValid) {
        player.CurrentPuzzleIndex = ticket.PuzzleIndex;
        if (achievementManager) {
            achievementManager->Initialize(GameType::Singleplayer,
                                           ticket.Achievements.value_or(std::vector<int>{}));
        }
        ticket.Expire();
        player.SavePlayerData();
    } else if (achievementManager) {
        // Also a ticket start that finds no ticket: an ordinary game on the current picture.
        achievementManager->Initialize(GameType::Singleplayer);
    }

    ImageModel& image = player.CurrentPuzzle();
    if (scoreControl) scoreControl->Initialize(image.ScoreCount);
    if (image.Solving()) {
        if (correctCountControl) correctCountControl->Counter(image.CorrectCount);
        if (incorrectCountControl) incorrectCountControl->Counter(image.TotalCount - image.CorrectCount);
    }
    if (timerControl) timerControl->Initialize(static_cast<float>(player.TimerValue()));
    player.CurrentGameType = GameType::Singleplayer;
    lastUsedDifficulty = player.DifficultyLevel();
    if (exampleControl) {
        exampleControl->Level(player.DifficultyLevel());
        exampleControl->LevelCorrect(player.DifficultyCorrectCount());
        exampleControl->LevelIncorrect(player.DifficultyIncorrectCount());
    }
    H::Event_StartGame();
}

// ----- taps

bool PlaySinglePlayer::In(std::initializer_list<SinglePlayerMenuModeType> modes) const {
    return std::find(modes.begin(), modes.end(), menuMode) != modes.end();
}

void PlaySinglePlayer::Enter(const SinglePlayerScreen& screen) {
    menuMode = screen.mode;
    if (menuAnimatorHelper) menuAnimatorHelper->Play(screen);
}

void PlaySinglePlayer::UI_OptionPressed(int index) {
    processingUserAnswer = true;
    H::Event_OptionPressed(index, timerControl ? timerControl->Value() : 0.0);
}

void PlaySinglePlayer::UI_Pause() {
    if (!In({SinglePlayerMenuModeType::Playing})) return;
    H::Event_PauseGame();
    Enter(Of(M::Paused));
}

void PlaySinglePlayer::UI_Continue() {
    // Every popup that paused the game: the rows whose back key resumes it.
    const SinglePlayerScreen* screen = SinglePlayerScreens::Find(menuMode);
    if (!screen || screen->back != SinglePlayerBack::Resume) return;
    H::Event_ResumeGame();
    Enter(Of(M::Playing));
}

void PlaySinglePlayer::UI_MenuBack() {
    if (In({SinglePlayerMenuModeType::Paused, SinglePlayerMenuModeType::Unsolved})) ContinuePlay(false);
}

void PlaySinglePlayer::UI_Play() {
    if (In({SinglePlayerMenuModeType::Paused, SinglePlayerMenuModeType::Unsolved}))
        ContinuePlay(menuMode == SinglePlayerMenuModeType::Unsolved);
}

void PlaySinglePlayer::UI_ContinueUnsolved() {
    if (In({SinglePlayerMenuModeType::Unsolved})) ContinuePlay(true);
}

void PlaySinglePlayer::UI_UserCard() {
    if (!In({SinglePlayerMenuModeType::Playing})) return;
    H::Event_PauseGame();
    if (userCardControl) userCardControl->Initialize(spriteManager->GetStatus(PlayerData::Data->UserLevel()));
    Enter(Of(M::Card));
}

void PlaySinglePlayer::UI_ShowHelpPopup(int popupIndex) {
    if (!In({SinglePlayerMenuModeType::Playing})) return;
    H::Event_PauseGame();
    const ImageModel& image = PlayerData::Data->CurrentPuzzle();
    if (helpPopupControl) {
        if (popupIndex == 2) {
            helpPopupControl->Initialize(headerIncorrectAnswers.GetValue(),
                                         msgIncorrectAnswers.GetValue() +
                                             Formatter::ToString(image.IncorrectCount()));
        } else if (popupIndex == 1) {
            helpPopupControl->Initialize(headerCorrectAnswers.GetValue(),
                                         msgCorrectAnswers.GetValue() +
                                             Formatter::ToString(image.CorrectCount));
        }
    }
    Enter(Of(M::Helped));
}

void PlaySinglePlayer::UI_CancelUnsolved() {
    if (!In({SinglePlayerMenuModeType::Unsolved})) return;
    if (!unsolvedBooked) H::Event_ExampleUnsolvedAndCancelled(lastUnsolvedTime < 0 ? 0 : lastUnsolvedTime);
    unsolvedBooked = false;
    UI_BackToMainMenu();
}

void PlaySinglePlayer::UI_BackToMainMenu() {
    if (In({SinglePlayerMenuModeType::Unknown})) return; // already leaving
    if (!puzzleIsSolved) H::Event_LeaveGame();
    if (MenuData::Data) MenuData::Data->StartType = SceneStartType::FromMenu;
    StopPlay();
}

void PlaySinglePlayer::UI_CreateNewGame() {
    if (In({SinglePlayerMenuModeType::Unknown})) return;
    H::Event_LeaveGame();
    if (MenuData::Data) MenuData::Data->StartType = SceneStartType::FromPlayMenu;
    StopPlay();
}

// ----- timeout

void PlaySinglePlayer::OnTimerStopped(double seconds) {
    lastUnsolvedTime = seconds;
    processingUserAnswer = true;
}

void PlaySinglePlayer::OnExampleUnsolved(double) { Enter(Of(M::Unsolved)); }

void PlaySinglePlayer::EndUnsolvedExample() {
    if (!unsolvedPopupClosed) return;
    const double seconds = lastUnsolvedTime;
    const bool booked = unsolvedBooked;
    lastUnsolvedTime = -1;
    unsolvedPopupClosed = false;
    unsolvedBooked = false;
    if (!booked) {
        H::Event_ExampleSolving(AnswerResultType::Incorrect, seconds);
    } else if (achievementManager) {
        // The profile booked this timeout when the game went away: only its award check is left.
        achievementManager->OnEvent_ExampleSolving(AnswerResultType::Incorrect, seconds);
    } else {
        H::Event_NoAchievementsReached();
    }
}

void PlaySinglePlayer::OnBeforeInterruption() {
    if (menuMode != M::Unknown) {
        // An answer or a timeout still in its effect is reported now; an answer runs on to its award
        // check (and its cards), a timeout to its popup.
        if (puzzleControl) puzzleControl->ReportNow();
        if (unsolvedPopupClosed) {
            // The popup went, its clip is still on the way: the timeout is booked as going on books it.
            EndUnsolvedExample();
        } else if (lastUnsolvedTime >= 0 && !unsolvedBooked && menuMode == M::Unsolved) {
            // "Time is up!" on screen: booked as one wrong answer now, as leaving books it; its award
            // check waits for the popup to close, should the game go on.
            H::Event_ExampleUnsolvedAndCancelled(lastUnsolvedTime);
            unsolvedBooked = true;
            // The profile has taken the level change with it, so awards of the check to come are priced
            // at the level now (a timeout only ever lowers it).
            if (difficultyHasBeenChanged && !difficultyHasBeenIncreased)
                lastUsedDifficulty = PlayerData::Data->DifficultyLevel();
        }
    }
    PayWaitingCards();
}

void PlaySinglePlayer::ContinuePlay(bool fromUnsolved) {
    if (menuMode == SinglePlayerMenuModeType::Unsolved || fromUnsolved) {
        // The countdown restarts with the next example.
        unsolvedPopupClosed = true;
    } else {
        H::Event_ResumeGame();
    }
    Enter(Of(M::Playing));
}

// ----- back key and leaving

bool PlaySinglePlayer::ScreenShown() const {
    if (!menuAnimatorHelper) return true;
    const SinglePlayerScreen* screen = SinglePlayerScreens::Find(menuMode);
    return screen && menuAnimatorHelper->Shows(*screen);
}

void PlaySinglePlayer::Update() {
    if (!platform::Input::BackKeyDown()) return;
    // A key while the screen is still on its way to the mode (the trigger not yet taken) would set a
    // second trigger that the first one's state takes, and leave the screen behind the mode.
    if (!ScreenShown()) return;
    const SinglePlayerScreen* screen =
        screens::FindOrFail(SinglePlayerScreens::Rows, menuMode, "the picture game");
    if (!screen) return;
    switch (screen->back) {
    case SinglePlayerBack::Unset:
    case SinglePlayerBack::Ignore:
        break;
    case SinglePlayerBack::Pause:
        if (!processingUserAnswer) UI_Pause();
        break;
    case SinglePlayerBack::Resume:
        UI_Continue();
        break;
    case SinglePlayerBack::GoOnAfterTimeout:
        ContinuePlay(true);
        break;
    case SinglePlayerBack::CloseAward:
        UI_CloseAchievement();
        break;
    case SinglePlayerBack::ToMenu:
        UI_BackToMainMenu();
        break;
    }
}

void PlaySinglePlayer::StopPlay() {
    // Every award reached has its points in the score that leaving saves.
    PayWaitingCards();
    menuMode = Of(M::Unknown).mode;
    if (MenuData::Data) MenuData::Data->ResetAnimation();
    if (menuAnimatorHelper) menuAnimatorHelper->Play(Of(M::Unknown));
    const std::string scene = MenuData::Data ? MenuData::Data->MainMenuScene : std::string("Menu");
    // A failed save is no reason to keep the player here: the menu loads all the same.
    StartRoutine(LeaveFor(scene, LeaveAtLeast, [] {
        if (PlayerData::Data) (void)PlayerData::Data->SavePlayerData();
    }));
}

} // namespace zk
