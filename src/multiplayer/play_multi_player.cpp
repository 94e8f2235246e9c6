/*
 * Drives the create, join and rejoin half of the match scene, along with its network errors, its
 * back key and the way out to the menu. A tap sets the screen mode, shows a waiting panel and
 * sends a request to the room; the answer returns as a hub event, which starts a routine that
 * holds the waiting panel for a minimum time before it changes the screen. The shared networkError
 * flag decides whether an answer still counts, so a new request clears it before calling the room.
 * The mode, the visible panel and the animator state are set separately and have to be kept in
 * step.
 */
#include "multiplayer/play_multi_player.h"

#include "awards/achievement_manager.h"
#include "awards/views/sprite_manager.h"
#include "core/events/game_event_manager.h"
#include "core/helpers/scene_links.h"
#include "core/profile/player_data.h"
#include "core/scene/menu_data.h"
#include "multiplayer/match_widgets.h"
#include "multiplayer/network_room.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/system/clock.h"
#include "platform/system/device.h"
#include "platform/system/platform_random.h"
#include "play/widgets/panels.h"

namespace zk {

using GM = GameEventManager;
using M = MultiplayerMenuModeType;
using MatchScreens::Of;

namespace {
// Seconds as a plain number, meant only for differences: startedAt is taken when a request goes
// out and subtracted when its answer arrives.
double Now() { return platform::Clock::Now().count(); }
} // namespace

// Each text is given in Russian first and English second. The {0} in msgDisconnect has to stay in
// both languages, since it marks where the player goes.
PlayMultiPlayer::PlayMultiPlayer()
    : headerDisconnect("Отключить пользователя?", "Disconnect player?"),
      msgDisconnect("Отключение  пользователя: {0}. Продолжить?",
                    "Player: {0} will be disconnected. Continue?"),
      msgNetworkPlace(" место\nв сетевой игре!", " place\nin multiplayer game!"),
      headerQuitNetwork("Выйти из сетевой игры?", "Quit from the multiplayer game?"),
      msgQuitNetwork("Ты действительно хочешь выйти из сетевой игры?",
                     "Do you really want to quit from multiplayer game?"),
      headerQuit("Выйти из игры?", "Quit to main menu?"),
      msgQuit("Ты действительно хочешь выйти из игры?", "Do you really want to quit to main menu?"),
      headerStop("Остановить текущую игру?", "Stop current game?"),
      msgStop("Рассчитать результаты только по игрокам уже завершившим эту игру?",
              "Calculate results only for players who have already completed this game?") {
    startedAt = Now();
}

PlayMultiPlayer::~PlayMultiPlayer() = default;

// Tells the create side from the join side by the scene's start type, not by the current mode;
// without MenuData the answer is the join side. OnMatchReJoinResult rewrites StartType so that
// this stays right after a rejoin.
bool PlayMultiPlayer::FromCreate() const {
    return MenuData::Data && MenuData::Data->StartType == SceneStartType::FromCreateMatch;
}

// Every subscription here needs its twin in OnDisable with the same handler; one left out there
// would leave the hub pointing at this object after it is disabled.
void PlayMultiPlayer::OnEnable() {
    GM::OnMatchCreate.Subscribe(this, &PlayMultiPlayer::OnEvent_MatchCreate);
    GM::OnMatchJoin.Subscribe(this, &PlayMultiPlayer::OnEvent_MatchJoin);
    GM::OnMatchReJoin.Subscribe(this, &PlayMultiPlayer::OnEvent_MatchReJoin);
    GM::OnMatchIsHosted.Subscribe(this, &PlayMultiPlayer::OnEvent_MatchIsHosted);
    GM::OnMatchCountdown.Subscribe(this, &PlayMultiPlayer::OnEvent_MatchCountdown);
    GM::OnMatchStart.Subscribe(this, &PlayMultiPlayer::OnEvent_MatchStart);
    GM::OnMatchPlayerIntroduced.Subscribe(this, &PlayMultiPlayer::OnEvent_MatchPlayerIntroduced);
    GM::OnMatchPlayerInfo.Subscribe(this, &PlayMultiPlayer::OnEvent_MatchPlayerInfo);
    GM::OnMatchRemovePlayer.Subscribe(this, &PlayMultiPlayer::OnEvent_MatchRemovePlayer);
    GM::OnMatchPlayerRemoved.Subscribe(this, &PlayMultiPlayer::OnEvent_MatchPlayerRemoved);
    GM::OnNoAchievementsReached.Subscribe(this, &PlayMultiPlayer::OnEvent_NoAchievementsReached);
    GM::OnAchievementReached.Subscribe(this, &PlayMultiPlayer::OnEvent_AchievementReached);
    GM::OnEndGame.Subscribe(this, &PlayMultiPlayer::OnEvent_EndGame);
    GM::OnNetworkError.Subscribe(this, &PlayMultiPlayer::OnEvent_NetworkError);
    PlayerData::BeforeInterruption.Subscribe(this, &PlayMultiPlayer::OnBeforeInterruption);
}

void PlayMultiPlayer::OnDisable() {
    GM::OnMatchCreate.Unsubscribe(this, &PlayMultiPlayer::OnEvent_MatchCreate);
    GM::OnMatchJoin.Unsubscribe(this, &PlayMultiPlayer::OnEvent_MatchJoin);
    GM::OnMatchReJoin.Unsubscribe(this, &PlayMultiPlayer::OnEvent_MatchReJoin);
    GM::OnMatchIsHosted.Unsubscribe(this, &PlayMultiPlayer::OnEvent_MatchIsHosted);
    GM::OnMatchCountdown.Unsubscribe(this, &PlayMultiPlayer::OnEvent_MatchCountdown);
    GM::OnMatchStart.Unsubscribe(this, &PlayMultiPlayer::OnEvent_MatchStart);
    GM::OnMatchPlayerIntroduced.Unsubscribe(this, &PlayMultiPlayer::OnEvent_MatchPlayerIntroduced);
    GM::OnMatchPlayerInfo.Unsubscribe(this, &PlayMultiPlayer::OnEvent_MatchPlayerInfo);
    GM::OnMatchRemovePlayer.Unsubscribe(this, &PlayMultiPlayer::OnEvent_MatchRemovePlayer);
    GM::OnMatchPlayerRemoved.Unsubscribe(this, &PlayMultiPlayer::OnEvent_MatchPlayerRemoved);
    GM::OnNoAchievementsReached.Unsubscribe(this, &PlayMultiPlayer::OnEvent_NoAchievementsReached);
    GM::OnAchievementReached.Unsubscribe(this, &PlayMultiPlayer::OnEvent_AchievementReached);
    GM::OnEndGame.Unsubscribe(this, &PlayMultiPlayer::OnEvent_EndGame);
    GM::OnNetworkError.Unsubscribe(this, &PlayMultiPlayer::OnEvent_NetworkError);
    PlayerData::BeforeInterruption.Unsubscribe(this, &PlayMultiPlayer::OnBeforeInterruption);
}

// Picks the first screen: the room the player left when a usable ticket exists, otherwise the help
// screen of the create or the join side. The room, the award tracker and the place icons are
// handed in by the scene, so their uses are guarded.
void PlayMultiPlayer::Start() {
    platform::Input::SetMultiTouchEnabled(false);
    platform::Device::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
    menuAnimatorHelper = Object().GetComponent<MultiplayerMenuHelper>();
    spriteManager = std::make_unique<SpriteManager>();
    HandedIn(networkPrizeIconCollection, *this, "place icons");
    if (HandedIn(achievementManager, *this, "award tracker"))
        achievementManager->Initialize(GameType::Multiplayer);
    // A lost countdown comes through this direct callback, not through the event hub, so OnDisable
    // does not detach it.
    if (HandedIn(networkRoom, *this, "room")) networkRoom->onCountdownLost = [this] { CountdownLost(); };

    // All of these must hold before the room number is dereferenced below. A scene started from a
    // ticket that is expired, single-player or without a room number takes the other branch, where
    // FromCreate is false, and so opens on the join side.
    const bool ticket = MenuData::Data && MenuData::Data->StartType == SceneStartType::FromTicket &&
                        PlayerData::Data && PlayerData::Data->Ticket().IsValid &&
                        !PlayerData::Data->Ticket().IsSinglePlayer && PlayerData::Data->Ticket().RoomNumber;
    if (ticket) {
        menuMode = previousMenuMode = Of(M::LobbyRoomLeft).mode;
        // Opens UI_RejoinGame, which does nothing while this is 0; the rejoin's result sets it
        // back to 0, so a ticket gives one answered attempt.
        rejoiningMode = 1;
        matchSerialNumber = *PlayerData::Data->Ticket().RoomNumber;
        UpdateMatchSerialNumber();
        if (networkRoom) networkRoom->ReJoinInit(PlayerData::Data->Ticket());
        if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::RoomLeft);
        if (menuAnimatorHelper) menuAnimatorHelper->Play_DefaultLobby();
    } else {
        const bool create = FromCreate();
        menuMode = previousMenuMode = create ? Of(M::CreateHelp).mode : Of(M::JoinHelp).mode;
        matchIsHosted = create;
        if (menuAnimatorHelper) {
            // State 0 is the create side and state 1 the join side, here and in the other calls
            // that pass a default state.
            menuAnimatorHelper->SetDefaultState(create ? 0 : 1);
            menuAnimatorHelper->Play_Default();
        }
        matchSerialNumber.clear();
        UpdateMatchSerialNumber();
    }
    if (PlayerData::Data) PlayerData::Data->CurrentGameType = GameType::Multiplayer;
}

void PlayMultiPlayer::Update() {
    // A tapped answer is booked once its time has run out. With 0.3 seconds left and a frame of
    // 0.1, that takes about three frames. With no engine the whole remainder is subtracted, so the
    // answer is booked in this same update.
    if (pendingOption >= 0) {
        pendingLeft -= platform::Engine::Exists() ? platform::Engine::Current().DeltaSeconds() : pendingLeft;
        if (pendingLeft <= 0) BookPendingAnswer();
    }
    const bool down = platform::Input::BackKey();
    // The key acts on release: held for two frames and let go on the third, it fires once, on the
    // third. backWasDown is stored before the early return, as otherwise the next release would be
    // missed or repeated.
    const bool released = backWasDown && !down;
    backWasDown = down;
    if (!released) return;
    // An overlay that the match has moved on under (an end or a lost connection while a dialog, the
    // card or the pause was open) closes first; its lazy flag then takes the screen where the mode is.
    if (OverlayLeftBehind()) {
        // The helper is not checked for null here because OverlayLeftBehind returns false without
        // one.
        menuAnimatorHelper->Play_Back();
        return;
    }
    // The back key's meaning comes from the row of the current mode, so a changed mode changes the
    // key with no edit here; a new kind of answer needs both a MatchBack value and a case below.
    const MatchScreen* screen = screens::FindOrFail(MatchScreens::Rows, menuMode, "the match");
    if (!screen) return;
    switch (screen->back) {
    case MatchBack::Unset:
    case MatchBack::Ignore:
        break;
    case MatchBack::CloseCreateError:
        UI_CloseCreateError();
        break;
    case MatchBack::CloseJoinError:
        UI_CloseJoinError();
        break;
    case MatchBack::AskLeave:
        UI_AskLeaveMultiplayer();
        break;
    case MatchBack::CloseAsk:
        UI_CloseAsk();
        break;
    case MatchBack::LeaveLobbyOrCard:
        // The not-ready card keeps the lobby's mode: the key closes it, as its button does.
        if (lobbyPanelControl &&
            lobbyPanelControl->CurrentPanel() == static_cast<int>(LobbyPanelType::NotReady)) {
            UI_CloseLobbyError();
        } else {
            UI_AskLeaveLobby();
        }
        break;
    case MatchBack::CloseInfo:
        UI_CloseInfo();
        break;
    case MatchBack::NotReady:
        UI_NotReady();
        break;
    case MatchBack::LeaveLobby:
        UI_LeaveLobby();
        break;
    case MatchBack::CloseLobbyCard:
        UI_CloseLobbyError();
        break;
    case MatchBack::LeaveLostRoom:
        // A lost room: the key leaves it, as the error panel's button does.
        UI_NetworkErrorReset();
        break;
    case MatchBack::Pause:
        UI_PauseGame();
        break;
    case MatchBack::AskLeaveGame:
        UI_AskLeaveGame();
        break;
    case MatchBack::Continue:
        UI_ContinueGame();
        break;
    case MatchBack::CloseAchievement:
        // An end that came during the pause or an ask waits behind it: the key closes that first.
        if (OverlayLeftBehind()) {
            UI_ContinueGame();
        } else {
            UI_CloseAchievement();
        }
        break;
    case MatchBack::BackToLobby:
        UI_BackToLobby();
        break;
    }
}

// Compares what the animator shows with what the mode expects. It is true when the shown state is
// one that closes first and the mode's row names a different overlay, or the mode has no row. For
// instance, an error during the pause moves the mode to PlayError while the animator may still
// show the pause.
bool PlayMultiPlayer::OverlayLeftBehind() const {
    if (!menuAnimatorHelper) return false;
    const MatchState* state = MatchScreens::FindState(menuAnimatorHelper->CurrentState());
    if (!state || !state->closesFirst) return false;
    const MatchScreen* screen = MatchScreens::Find(menuMode);
    return !screen || screen->overlay != state->overlay;
}

// Pads only the shown copy with dashes, so 12 appears as 12--- while matchSerialNumber stays 12.
// The stored text must stay unpadded, because its length is what tells UI_JoinMatch whether the
// number is complete.
void PlayMultiPlayer::UpdateMatchSerialNumber() {
    std::string shown = matchSerialNumber;
    while (static_cast<int>(shown.size()) < SERIAL_NAME_MAX)
        shown += "-";
    if (matchSerialNumberText) matchSerialNumberText->SetText(shown);
}

// ----- create

void PlayMultiPlayer::CreateMatch(bool retry) {
    // Only a player's own request resets the count; a retry keeps it, or a run of taken numbers
    // would never reach the limit.
    if (!retry) matchSerialRetryCount = 0;
    Enter(Of(M::Creating));
    if (createPanelControl) createPanelControl->ShowPanel(CreatePanelType::Creating);
    // Restarted by retries too, so each attempt gets its own minimum time on the waiting panel.
    startedAt = Now();
    auto random = platform::PlatformRandom::FromClock();
    matchSerialNumber.clear();
    // Built as text digit by digit, so leading zeros survive: 0, 0, 4, 1, 7 gives 00417, which a
    // joining player can type in full.
    for (int i = 0; i < SERIAL_NAME_MAX; ++i)
        matchSerialNumber += std::to_string(random.Next(0, 10));
    // These marks are reset before the room is called, since OnEvent_MatchCreate drops an answer
    // that arrives while networkError is set.
    networkError = false;
    matchIsHosted = true;
    matchIsComplete = false;
    endOfMatchNetworkError = false;
    if (createUIPanel) createUIPanel->SetInteractable(false);
    // Set ahead of time while the create screen still shows, so the lobby opens on its updating
    // panel and not on one left from an earlier room.
    if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Updating);
    if (networkRoom) {
        networkRoom->CreateRoom(matchSerialNumber, matchDifficultyType, matchExamplesCount,
                                matchPlayersCount);
    }
}

void PlayMultiPlayer::OnEvent_MatchCreate(CreateMatchResult result) {
    // After a network error the error panel is already up, and a late answer must not replace it.
    if (networkError) return;
    StartRoutine(OnMatchCreateResult(result));
}

// Turns the answer into a screen: the lobby on success, a new attempt when the number is taken,
// otherwise an error panel. The panel that CreateMatch locked is unlocked before the outcome is
// looked at, so no path leaves it dead.
platform::Routine PlayMultiPlayer::OnMatchCreateResult(CreateMatchResult result) {
    const double elapsed = Now() - startedAt;
    // Keeps the waiting panel from flashing by: an answer after 0.4 seconds waits 1.1 more, and
    // one after 2 seconds goes on at once.
    if (elapsed < 1.5) co_await platform::Wait(platform::Seconds(1.5 - elapsed));
    if (createUIPanel) createUIPanel->SetInteractable(true);
    // Checked again because an error may have come during the wait; OnEvent_NetworkError has then
    // set the mode and panel already.
    if (networkError) co_return;
    if (result == CreateMatchResult::Success) {
        if (createPanelControl) createPanelControl->ShowPanel(CreatePanelType::Default);
        Enter(Of(M::Lobby));
        if (menuAnimatorHelper) menuAnimatorHelper->Play_Next();
        co_return;
    }
    Enter(Of(M::CreateError));
    switch (result) {
    case CreateMatchResult::AlreadyExists:
        // SERIAL_ATTEMPT_COUNT covers the first attempt as well. With 3, the count goes from 0 to
        // 1 and from 1 to 2 with a new number each time, and the third taken number shows the
        // error. CreateMatch puts the mode back to Creating, so the CreateError entered above does
        // not last.
        if (matchSerialRetryCount + 1 < SERIAL_ATTEMPT_COUNT) {
            ++matchSerialRetryCount;
            CreateMatch(true);
            co_return;
        }
        matchSerialRetryCount = 0;
        if (createPanelControl) createPanelControl->ShowPanel(CreatePanelType::Error);
        break;
    case CreateMatchResult::ServerFull:
        if (createPanelControl) createPanelControl->ShowPanel(CreatePanelType::ServerFull);
        break;
    default:
        if (createPanelControl) {
            // Other failures still ask the room whether the server was full, so the player gets
            // the more exact message when one is known.
            createPanelControl->ShowPanel(networkRoom && networkRoom->IsServerFull()
                                              ? CreatePanelType::ServerFull
                                              : CreatePanelType::Error);
        }
    }
}

void PlayMultiPlayer::UI_CloseCreateError() {
    if (createUIPanel) createUIPanel->SetInteractable(true);
    Enter(Of(M::Create));
    if (createPanelControl) createPanelControl->ShowPanel(CreatePanelType::Default);
}

// ----- join

void PlayMultiPlayer::UI_DigitPressed(int digit) {
    // Limiting the value to one digit keeps one character per tap; 10 would add two and could push
    // the number past SERIAL_NAME_MAX.
    if (static_cast<int>(matchSerialNumber.size()) >= SERIAL_NAME_MAX || digit < 0 || digit > 9) return;
    matchSerialNumber += std::to_string(digit);
    UpdateMatchSerialNumber();
}

void PlayMultiPlayer::UI_RemoveDigit() {
    if (matchSerialNumber.empty()) return;
    matchSerialNumber.pop_back();
    UpdateMatchSerialNumber();
}

void PlayMultiPlayer::UI_JoinMatch() {
    // Needs exactly SERIAL_NAME_MAX digits: 0042 is one short and sends nothing, with no message
    // shown.
    if (static_cast<int>(matchSerialNumber.size()) != SERIAL_NAME_MAX) return;
    Enter(Of(M::Joining));
    if (joinPanelControl) joinPanelControl->ShowPanel(JoinPanelType::Joining);
    startedAt = Now();
    matchIsHosted = false;
    matchIsComplete = false;
    // Cleared before JoinRoom for the same reason as in CreateMatch: a mark left from an earlier
    // error would make the answer ignored.
    networkError = false;
    endOfMatchNetworkError = false;
    if (joinUIPanel) joinUIPanel->SetInteractable(false);
    if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Updating);
    if (networkRoom) networkRoom->JoinRoom(matchSerialNumber);
}

void PlayMultiPlayer::OnEvent_MatchJoin(JoinMatchResult result) {
    if (networkError) return;
    StartRoutine(OnMatchJoinResult(result));
}

// The join twin of OnMatchCreateResult, with the same minimum wait and second error check, but
// with no retry, because the number is the player's own choice.
platform::Routine PlayMultiPlayer::OnMatchJoinResult(JoinMatchResult result) {
    const double elapsed = Now() - startedAt;
    if (elapsed < 1.5) co_await platform::Wait(platform::Seconds(1.5 - elapsed));
    if (joinUIPanel) joinUIPanel->SetInteractable(true);
    if (networkError) co_return;
    if (result == JoinMatchResult::Success) {
        if (joinPanelControl) joinPanelControl->ShowPanel(JoinPanelType::Default);
        Enter(Of(M::Lobby));
        if (menuAnimatorHelper) menuAnimatorHelper->Play_Next();
        co_return;
    }
    Enter(Of(M::JoinError));
    if (!joinPanelControl) co_return;
    if (result == JoinMatchResult::RoomNotFound) {
        joinPanelControl->ShowPanel(JoinPanelType::RoomError);
    } else if (result == JoinMatchResult::RoomIsFull) {
        joinPanelControl->ShowPanel(JoinPanelType::RoomFull);
    } else {
        joinPanelControl->ShowPanel(networkRoom && networkRoom->IsServerFull() ? JoinPanelType::ServerFull
                                                                               : JoinPanelType::Error);
    }
}

void PlayMultiPlayer::UI_CloseJoinError() {
    if (joinUIPanel) joinUIPanel->SetInteractable(true);
    Enter(Of(M::Join));
    if (joinPanelControl) joinPanelControl->ShowPanel(JoinPanelType::Default);
}

void PlayMultiPlayer::OnEvent_MatchPlayerRemoved(int reason) {
    // Goes to the join side whatever mode the player was in. Reason 0 shows the kicked-off panel
    // and other reasons the room error; the number is cleared so that the next join starts from an
    // empty field.
    Enter(Of(M::JoinError));
    if (joinPanelControl)
        joinPanelControl->ShowPanel(reason == 0 ? JoinPanelType::KickedOff : JoinPanelType::RoomError);
    matchSerialNumber.clear();
    UpdateMatchSerialNumber();
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Default(1);
}

// ----- rejoin

void PlayMultiPlayer::UI_RejoinGame() {
    if (rejoiningMode == 0 || !PlayerData::Data) return;
    previousMenuMode = menuMode;
    Enter(Of(M::LobbyRejoining));
    if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Rejoining);
    startedAt = Now();
    // The scene's first connection may have failed already (no server, or a full one), which marked the
    // error and would make the rejoin's answer ignored, leaving the player on the rejoining panel with no
    // way out. The rejoin is a new request, as a create or a join is, and clears the mark as they do.
    networkError = false;
    if (networkRoom) networkRoom->ReJoinRoom(PlayerData::Data->Ticket());
}

void PlayMultiPlayer::OnEvent_MatchReJoin(ReJoinMatchResult result) {
    if (networkError) return;
    StartRoutine(OnMatchReJoinResult(result));
}

platform::Routine PlayMultiPlayer::OnMatchReJoinResult(ReJoinMatchResult result) {
    const double elapsed = Now() - startedAt;
    if (elapsed < 1.0) co_await platform::Wait(platform::Seconds(1.0 - elapsed));
    // Read before the ticket is expired below; it tells which side a failed rejoin returns to.
    const bool created = PlayerData::Data && PlayerData::Data->Ticket().RoomIsCreate;
    rejoiningMode = 0;
    // The room is told whether the rejoin failed: true for anything but Joined and Created.
    if (networkRoom)
        networkRoom->RejoinReset(result != ReJoinMatchResult::Joined && result != ReJoinMatchResult::Created);
    if (MenuData::Data && MenuData::Data->StartType == SceneStartType::FromTicket && PlayerData::Data) {
        // The ticket is spent whatever the result, and saved at once, so a later start of the game
        // does not offer the same room again.
        PlayerData::Data->Ticket().Expire();
        PlayerData::Data->SavePlayerData();
    }
    matchIsHosted = created;
    // The start type follows the outcome, because FromCreate reads it later to choose the screen
    // after an error.
    auto setStart = [](SceneStartType type) {
        if (MenuData::Data) MenuData::Data->StartType = type;
    };
    switch (result) {
    case ReJoinMatchResult::Joined:
        setStart(SceneStartType::FromJoinMatch);
        // The result outranks the ticket: a player who once created the room but now comes back as
        // Joined is not its host.
        matchIsHosted = false;
        Enter(Of(M::Lobby));
        if (menuAnimatorHelper) menuAnimatorHelper->SetDefaultState(1);
        co_return;
    case ReJoinMatchResult::Created:
        setStart(SceneStartType::FromCreateMatch);
        matchIsHosted = true;
        Enter(Of(M::Lobby));
        if (menuAnimatorHelper) menuAnimatorHelper->SetDefaultState(0);
        co_return;
    // A missing or full room leads to the join side even if the ticket came from a created one, as
    // there is a number to join but nothing to create.
    case ReJoinMatchResult::RoomFull:
    case ReJoinMatchResult::NoRoom:
        setStart(SceneStartType::FromJoinMatch);
        matchIsHosted = false;
        Enter(Of(M::JoinError));
        if (menuAnimatorHelper) menuAnimatorHelper->SetDefaultState(1);
        if (joinPanelControl) {
            joinPanelControl->ShowPanel(result == ReJoinMatchResult::RoomFull ? JoinPanelType::RoomFull
                                                                              : JoinPanelType::RoomError);
        }
        if (menuAnimatorHelper) menuAnimatorHelper->Play_Default();
        co_return;
    default:
        break;
    }
    // Failures not tied to the room return to the ticket's own side. A ticket from a created room
    // with ServerFull gives the create screen, its server-full panel, start type FromCreateMatch
    // and default state 0.
    const bool full = result == ReJoinMatchResult::ServerFull;
    if (created) {
        if (createPanelControl)
            createPanelControl->ShowPanel(full ? CreatePanelType::ServerFull : CreatePanelType::Error);
        Enter(Of(M::CreateError));
    } else {
        if (joinPanelControl)
            joinPanelControl->ShowPanel(full ? JoinPanelType::ServerFull : JoinPanelType::Error);
        Enter(Of(M::JoinError));
    }
    setStart(matchIsHosted ? SceneStartType::FromCreateMatch : SceneStartType::FromJoinMatch);
    if (menuAnimatorHelper) {
        menuAnimatorHelper->SetDefaultState(created ? 0 : 1);
        menuAnimatorHelper->Play_Default();
    }
}

// ----- network errors

void PlayMultiPlayer::OnEvent_NetworkError(bool, int) {
    // Both marks are set in every mode, even where no panel changes; from then on create, join and
    // rejoin answers are dropped until a new request or UI_NetworkErrorReset clears this object's
    // mark.
    if (networkRoom) networkRoom->networkError = true;
    networkError = true;
    // A server that refused this device for having players enough says it is busy.
    const bool full = networkRoom && networkRoom->IsServerFull();
    const auto createError = full ? CreatePanelType::ServerFull : CreatePanelType::Error;
    const auto joinError = full ? JoinPanelType::ServerFull : JoinPanelType::Error;
    switch (menuMode) {
    case M::Create:
    case M::Creating:
        if (createPanelControl) createPanelControl->ShowPanel(createError);
        if (createUIPanel) createUIPanel->SetInteractable(true);
        Enter(Of(M::CreateError));
        break;
    case M::Join:
    case M::Joining:
        if (joinPanelControl) joinPanelControl->ShowPanel(joinError);
        if (joinUIPanel) joinUIPanel->SetInteractable(true);
        Enter(Of(M::JoinError));
        break;
    case M::MainAsked:
        // The ask stays open; once it closes, the back key closes the error panel behind it.
        if (FromCreate()) {
            if (createPanelControl) createPanelControl->ShowPanel(createError);
            previousMenuMode = M::CreateError;
        } else {
            if (joinPanelControl) joinPanelControl->ShowPanel(joinError);
            previousMenuMode = M::JoinError;
        }
        break;
    case M::Lobby:
    case M::LobbyReady:
    case M::LobbyNoPlayers:
    case M::LobbyHelp:
        if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Error);
        Enter(Of(M::LobbyError));
        break;
    // A dialog or card lies over the lobby here, so besides the mode and panel the animator is
    // told lazily: the error screen shows once the overlay has closed.
    case M::LobbyInfo:
    case M::LobbyAsked:
        if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Error);
        Enter(Of(M::LobbyError));
        if (menuAnimatorHelper) menuAnimatorHelper->Play_LazyError();
        break;
    case M::Countdown:
        if (startPanelControl) startPanelControl->ShowPanel(StartPanelType::Error);
        Enter(Of(M::CountdownError));
        break;
    case M::Playing:
    case M::PlayingWaiting:
    case M::PlayingWaitingMaster:
        if (playPanelControl) playPanelControl->ShowPanel(PlayPanelType::Error);
        Enter(Of(M::PlayError));
        break;
    // Same as the lobby's overlays: the pause or the ask stays on screen, while the mode behind it
    // is already PlayError.
    case M::PlayingAsked:
    case M::Pause:
        if (playPanelControl) playPanelControl->ShowPanel(PlayPanelType::Error);
        Enter(Of(M::PlayError));
        if (menuAnimatorHelper) menuAnimatorHelper->Play_LazyError();
        break;
    // The match is over, so the awards and results stay on screen and the error is only remembered
    // in endOfMatchNetworkError.
    case M::Achievement:
    case M::GameOver:
        endOfMatchNetworkError = true;
        break;
    // Other modes, LobbyRoomLeft among them, keep their screen; there the mark stays until
    // UI_RejoinGame clears it.
    default:
        break;
    }
}

void PlayMultiPlayer::UI_NetworkErrorReset() {
    matchIsComplete = false;
    networkError = false;
    endOfMatchNetworkError = false;
    // The side comes from how the scene was started, since the mode is an error mode by now; the
    // screen, the panel and the animator index below all follow from this one value.
    matchIsHosted = FromCreate();
    if (networkRoom) networkRoom->LeaveRoom();
    if (matchIsHosted) {
        Enter(Of(M::Create));
        if (createPanelControl) createPanelControl->ShowPanel(CreatePanelType::Default);
    } else {
        Enter(Of(M::Join));
        if (joinPanelControl) joinPanelControl->ShowPanel(JoinPanelType::Default);
    }
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Default(matchIsHosted ? 0 : 1);
}

// ----- leaving

void PlayMultiPlayer::UI_AskLeaveMultiplayer() {
    Ask(MultiplayerAskActionType::LeaveFromMain, Of(M::MainAsked), headerQuitNetwork,
        msgQuitNetwork.GetValue());
}

void PlayMultiPlayer::UI_LeaveMultiplayer() {
    // A second way out while leaving (a tap and the back key in one frame) changes nothing.
    if (leaving) return;
    leaving = true;
    // Leaves the screen modes before the scene changes, so a network error during the way out
    // falls to the default case and opens no panel.
    Enter(Of(M::Unknown));
    if (MenuData::Data) MenuData::Data->ResetAnimation();
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Stop();
    if (MenuData::Data) MenuData::Data->StartType = SceneStartType::FromMenu;
    StartRoutine(LoadSceneAsync());
}

void PlayMultiPlayer::UI_ExitMainMenu() {
    // Works only from the plain create and join screens; while a request is running, or with an
    // error panel or a dialog up, the tap is ignored.
    if (menuMode != M::Create && menuMode != M::Join) return;
    UI_LeaveMultiplayer();
}

platform::Routine PlayMultiPlayer::LoadSceneAsync() {
    // A copy, so the name stays valid in the routine while it is suspended; without MenuData the
    // scene called Menu is used.
    const std::string scene = MenuData::Data ? MenuData::Data->MainMenuScene : std::string("Menu");
    co_await LeaveFor(scene, platform::Seconds(1.5), [] {
        // The profile is saved as part of leaving, through the callback handed to LeaveFor, and is
        // skipped when no profile is loaded.
        if (PlayerData::Data) PlayerData::Data->SavePlayerData();
    });
}

} // namespace zk
