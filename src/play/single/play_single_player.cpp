// The single-player driver: start, taps, timeout, pause, card, help, back key and leaving.
// The popup chain after an answer is in play_single_player_queue.cpp.
#include "play/single/play_single_player.h"

#include <algorithm>
#include <initializer_list>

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
    menuMode = SinglePlayerMenuModeType::Playing;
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

void PlaySinglePlayer::UI_OptionPressed(int index) {
    processingUserAnswer = true;
    H::Event_OptionPressed(index, timerControl ? timerControl->Value() : 0.0);
}

void PlaySinglePlayer::UI_Pause() {
    if (!In({SinglePlayerMenuModeType::Playing})) return;
    H::Event_PauseGame();
    menuMode = SinglePlayerMenuModeType::Paused;
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Back();
}

void PlaySinglePlayer::UI_Continue() {
    using M = SinglePlayerMenuModeType;
    if (!In({M::Paused, M::Card, M::Helped})) return;
    H::Event_ResumeGame();
    menuMode = SinglePlayerMenuModeType::Playing;
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Back();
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
    menuMode = SinglePlayerMenuModeType::Card;
    H::Event_PauseGame();
    if (userCardControl) userCardControl->Initialize(spriteManager->GetStatus(PlayerData::Data->UserLevel()));
    if (menuAnimatorHelper) menuAnimatorHelper->Play_User();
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
    menuMode = SinglePlayerMenuModeType::Helped;
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Help();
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

void PlaySinglePlayer::OnExampleUnsolved(double) {
    menuMode = SinglePlayerMenuModeType::Unsolved;
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Unsolve();
}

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
    using M = SinglePlayerMenuModeType;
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
    menuMode = SinglePlayerMenuModeType::Playing;
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Back();
}

// ----- back key and leaving

bool PlaySinglePlayer::ScreenShown() const {
    if (!menuAnimatorHelper) return true;
    using M = SinglePlayerMenuModeType;
    int flag = -1;
    switch (menuMode) {
    case M::Playing:
        flag = 0;
        break;
    case M::Paused:
    case M::Card:
        flag = 1;
        break;
    case M::Achievement:
        flag = 2;
        break;
    case M::Unsolved:
        flag = 3;
        break;
    case M::Helped:
        flag = 4;
        break;
    case M::Unknown:
    case M::GameOver:
        return true;
    }
    return menuAnimatorHelper->State() == flag;
}

void PlaySinglePlayer::Update() {
    if (!platform::Input::BackKeyDown()) return;
    // A key while the screen is still on its way to the mode (the trigger not yet taken) would set a
    // second trigger that the first one's state takes, and leave the screen behind the mode.
    if (!ScreenShown()) return;
    using M = SinglePlayerMenuModeType;
    switch (menuMode) {
    case M::Unknown:
        break;
    case M::Playing:
        if (!processingUserAnswer) UI_Pause();
        break;
    case M::Paused:
        ContinuePlay(false);
        break;
    case M::Unsolved:
        ContinuePlay(true);
        break;
    case M::Card:
    case M::Helped:
        UI_Continue();
        break;
    case M::Achievement:
        UI_CloseAchievement();
        break;
    case M::GameOver:
        UI_BackToMainMenu();
        break;
    }
}

void PlaySinglePlayer::StopPlay() {
    // Every award reached has its points in the score that leaving saves.
    PayWaitingCards();
    menuMode = SinglePlayerMenuModeType::Unknown;
    if (MenuData::Data) MenuData::Data->ResetAnimation();
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Stop();
    const std::string scene = MenuData::Data ? MenuData::Data->MainMenuScene : std::string("Menu");
    // A failed save is no reason to keep the player here: the menu loads all the same.
    StartRoutine(LeaveFor(scene, LeaveAtLeast, [] {
        if (PlayerData::Data) (void)PlayerData::Data->SavePlayerData();
    }));
}

} // namespace zk
