// The lobby, the countdown, the ask dialogs, play and the end of a match.
#include "arithmetic/rules/rule_data.h"
#include "awards/achievement_data.h"
#include "awards/achievement_manager.h"
#include "awards/multiplayer_score_data.h"
#include "awards/score_data.h"
#include "awards/views/award_views.h"
#include "awards/views/level_views.h"
#include "awards/views/sprite_manager.h"
#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"
#include "core/scene/menu_data.h"
#include "multiplayer/match_rows.h"
#include "multiplayer/match_widgets.h"
#include "multiplayer/network_player.h"
#include "multiplayer/network_room.h"
#include "multiplayer/play_multi_player.h"
#include "platform/localization/localization.h"
#include "play/widgets/answer_panel.h"
#include "play/widgets/panels.h"

namespace zk {

using GM = GameEventManager;
using M = MultiplayerMenuModeType;
using MatchScreens::Of;
using Ask_ = MultiplayerAskActionType;

// ----- lobby

void PlayMultiPlayer::OnEvent_MatchPlayerIntroduced() {
    if (!FromCreate()) {
        if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Default);
        return;
    }
    if (msgGameNumber) {
        msgGameNumber->SetText(platform::Localization::Format("Net_LobbyHelpText", {matchSerialNumber})
                                   .value_or(matchSerialNumber));
    }
    if (menuMode == M::Lobby) Enter(Of(M::LobbyHelp));
    if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Help);
}

void PlayMultiPlayer::UI_CloseLobbyError() {
    Enter(Of(M::Lobby));
    if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Default);
}

void PlayMultiPlayer::OnEvent_MatchPlayerInfo(const NetworkMatchPlayerModel& player) {
    if (menuMode != M::Lobby && menuMode != M::LobbyReady && menuMode != M::LobbyHelp &&
        menuMode != M::LobbyNoPlayers)
        return;
    previousMenuMode = menuMode;
    Enter(Of(M::LobbyInfo));
    const int level = player.UserLevel < 0 ? 0 : player.UserLevel;
    if (playerInfoControl) {
        playerInfoControl->PlayerName(player.PlayerName);
        playerInfoControl->PlayerScore(player.Score);
        if (spriteManager) playerInfoControl->PlayerIcon(spriteManager->GetStatus(level));
        playerInfoControl->PlayerLevel(level);
    }
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Info();
}

void PlayMultiPlayer::UI_CloseInfo() {
    if (menuMode == M::LobbyInfo) {
        menuMode = previousMenuMode;
        if (menuAnimatorHelper) menuAnimatorHelper->Play_Back();
    } else if (OverlayLeftBehind()) {
        // The countdown or an error came while the card was open.
        menuAnimatorHelper->Play_Back();
    }
}

void PlayMultiPlayer::UI_StartGame() {
    if (playPanelControl) playPanelControl->ShowPanel(PlayPanelType::Default);
    lastTime = 0;
    if (matchIsHosted) {
        if (!networkRoom || !networkRoom->MatchStart())
            if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::NotReady);
        return;
    }
    Enter(Of(M::LobbyReady));
    if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Ready);
    GM::Event_OnMatchPlayerReady(true);
}

void PlayMultiPlayer::UI_NotReady() {
    if (menuMode != M::LobbyReady) return;
    if (networkRoom) networkRoom->SetPlayerState(NetworkRoomPlayerStatusType::Lobby);
    Enter(Of(M::Lobby));
    if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Default);
}

void PlayMultiPlayer::OnEvent_MatchRemovePlayer(int playerId) {
    if (!networkRoom || !matchIsHosted) return;
    const auto name = networkRoom->GetPlayerName(playerId);
    if (!name) return;
    playerIdToKick = playerId;
    Ask(Ask_::RemovePlayer, Of(M::LobbyAsked), headerDisconnect,
        platform::Localization::Substitute(msgDisconnect.GetValue(), {CutName(*name)}));
}

// ----- countdown

void PlayMultiPlayer::OnEvent_MatchCountdown(int seconds, int players) {
    if (seconds <= 0 || networkError) return;
    if (matchCountDown) matchCountDown->SetText(std::to_string(seconds));
    if (scoreFieldControl) scoreFieldControl->Initialize(players);
    if (menuMode == M::Lobby || menuMode == M::LobbyReady) {
        Enter(Of(M::Countdown));
        if (startPanelControl) startPanelControl->ShowPanel(StartPanelType::Default);
        if (menuAnimatorHelper) menuAnimatorHelper->Play_Next();
    } else if (menuMode == M::LobbyInfo) {
        Enter(Of(M::Countdown));
        if (startPanelControl) startPanelControl->ShowPanel(StartPanelType::Default);
        if (menuAnimatorHelper) menuAnimatorHelper->Play_LazyStart();
    }
}

void PlayMultiPlayer::CountdownLost() {
    // The master left before the start, or everybody else left the master's countdown: nobody counts
    // down any more.
    if (menuMode != M::Countdown && menuMode != M::CountdownError) return;
    // Back in the plain lobby, a guest is no longer ready, as after a match: its yes was to the match
    // that was lost, and the room it now waits in has changed. Each says again that it is ready, for
    // the master that runs the room now.
    if (!matchIsHosted && networkRoom) networkRoom->SetPlayerState(NetworkRoomPlayerStatusType::Lobby);
    Enter(Of(M::Lobby));
    if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Default);
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Screen("Lobby");
}

// ----- asks

void PlayMultiPlayer::Ask(MultiplayerAskActionType action, const MatchScreen& screen,
                          const LocalizedString& header, const std::string& message) {
    askedAction = action;
    previousMenuMode = menuMode;
    Enter(screen);
    if (helpPopupControl) helpPopupControl->Initialize(header.GetValue(), message);
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Ask();
}

void PlayMultiPlayer::UI_AskLeaveLobby() {
    Ask(Ask_::LeaveFromLobby, Of(M::LobbyAsked), headerQuit, msgQuit.GetValue());
}
void PlayMultiPlayer::UI_AskLeaveGame() {
    Ask(Ask_::LeaveFromGame, Of(M::PlayingAsked), headerQuit, msgQuit.GetValue());
}
void PlayMultiPlayer::UI_AskStopGame() {
    Ask(Ask_::StopMatch, Of(M::PlayingAsked), headerStop, msgStop.GetValue());
}

void PlayMultiPlayer::UI_ContinueAskedAction() {
    switch (askedAction) {
    case Ask_::LeaveFromMain:
        UI_LeaveMultiplayer();
        break;
    case Ask_::LeaveFromLobby:
        UI_LeaveLobby();
        break;
    case Ask_::RemovePlayer:
        if (networkRoom) networkRoom->RemovePlayerFromRoom(playerIdToKick);
        UI_CloseAsk();
        break;
    case Ask_::LeaveFromGame:
        UI_LeaveGame();
        break;
    case Ask_::StopMatch:
        if (networkRoom) networkRoom->MatchStop();
        UI_CloseAsk();
        break;
    case Ask_::None:
        break;
    }
}

void PlayMultiPlayer::UI_CloseAsk() {
    if (menuMode == M::MainAsked || menuMode == M::LobbyAsked || menuMode == M::PlayingAsked)
        menuMode = previousMenuMode;
    // The end of the match may have come while asking: the lazy flags take the screen there.
    if (menuMode == M::PlayingWaiting && matchBooked) Enter(Of(M::GameOver));
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Back();
}

void PlayMultiPlayer::UI_LeaveLobby() {
    DropPendingAnswer();
    matchIsComplete = false;
    matchIsHosted = FromCreate();
    if (networkRoom) networkRoom->LeaveRoom();
    Enter(matchIsHosted ? Of(M::Create) : Of(M::Join));
    if (createPanelControl) createPanelControl->ShowPanel(CreatePanelType::Default);
    if (joinPanelControl) joinPanelControl->ShowPanel(JoinPanelType::Default);
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Default(matchIsHosted ? 0 : 1);
}

void PlayMultiPlayer::UI_LeaveGame() { UI_LeaveLobby(); }

// ----- play

void PlayMultiPlayer::OnEvent_MatchStart(int, int difficulty, const std::vector<std::uint8_t>& seed) {
    if (networkError || !networkRoom) return;
    matchDifficultyLevel = difficulty;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < seed.size() && i < 8; ++i)
        value |= static_cast<std::uint64_t>(seed[i]) << (8 * i);
    if (currentPlayerStatsControl) currentPlayerStatsControl->Initialize(networkRoom->ExamplesCount());
    if (networkControl) networkControl->Initialize(networkRoom->ExamplesCount(), difficulty, value);
    if (achievementManager) achievementManager->Initialize(GameType::Multiplayer);
    // Whatever was open (the help, a card, an ask), the match screen comes now.
    const bool fromCountdown = menuMode == M::Countdown;
    Enter(Of(M::Playing));
    if (playPanelControl) playPanelControl->ShowPanel(PlayPanelType::Default);
    if (menuAnimatorHelper) {
        if (fromCountdown && menuAnimatorHelper->CurrentState() == "Countdown") {
            menuAnimatorHelper->Play_Next();
        } else {
            menuAnimatorHelper->Play_Screen("Play");
        }
    }
    matchIsComplete = false;
    matchBooked = false;
    achievementQueue.clear();
    userLevelChecked = false;
    lastTime = 0;
    DropPendingAnswer();
    GM::Event_StartGame();
}

void PlayMultiPlayer::UI_OptionPressed(int index) {
    if (matchIsComplete || menuMode != M::Playing || !currentPlayerStatsControl || pendingOption >= 0) return;
    pendingOption = index;
    pendingLeft = AnswerMarkSeconds(AnswerMarkStyle::BesideNumber);
    if (answersPanel) answersPanel->SetInteractable(false);
}

void PlayMultiPlayer::BookPendingAnswer() {
    const int index = pendingOption;
    DropPendingAnswer();
    // A stop, a lost connection or leaving the room while the mark played: the match has no answer
    // to take any more.
    if (matchIsComplete || networkError || !networkRoom || !networkRoom->IsPlaying()) return;
    // The answer's time is the clock's since the previous answer was taken, the verdict's mark included:
    // the child watches the clock run on while the mark plays, and the last answer stops it, so the
    // answers' times add up to what the clock shows at the end. A pause stops the clock.
    double seconds = 0;
    if (currentPlayerStatsControl) {
        const double now = currentPlayerStatsControl->CurrentTime();
        seconds = now - lastTime;
        lastTime = now;
    }
    GM::Event_OptionPressed(index, seconds);
}

void PlayMultiPlayer::DropPendingAnswer() {
    pendingOption = -1;
    pendingLeft = 0;
    if (answersPanel) answersPanel->SetInteractable(true);
}

void PlayMultiPlayer::UI_PauseGame() {
    if (matchIsComplete || menuMode != M::Playing) return;
    GM::Event_PauseGame();
    Enter(Of(M::Pause));
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Back();
}

void PlayMultiPlayer::UI_ContinueGame() {
    if (menuMode != M::Pause) {
        // The end or a lost connection came during the pause: the pause only closes, and the lazy flags
        // move the screen on.
        if (OverlayLeftBehind()) menuAnimatorHelper->Play_Back();
        return;
    }
    if (matchIsComplete) {
        Enter(matchIsHosted ? Of(M::PlayingWaitingMaster) : Of(M::PlayingWaiting));
    } else {
        GM::Event_ResumeGame();
        Enter(Of(M::Playing));
    }
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Back();
}

void PlayMultiPlayer::OnEvent_EndGame() {
    // Once a match: a stop after the last answer changes nothing.
    if (matchIsComplete || !networkRoom || !networkRoom->IsPlaying()) return;
    networkRoom->SetPlayerState(NetworkRoomPlayerStatusType::Done);
    matchIsComplete = true;
    if (playPanelControl)
        playPanelControl->ShowPanel(matchIsHosted ? PlayPanelType::WaitingMaster : PlayPanelType::Waiting);
    if (menuMode != M::PlayingAsked && menuMode != M::Pause && menuMode != M::PauseAsked)
        Enter(matchIsHosted ? Of(M::PlayingWaitingMaster) : Of(M::PlayingWaiting));
}

void PlayMultiPlayer::OnEvent_MatchIsHosted() {
    matchIsHosted = true;
    if (matchIsComplete && playPanelControl) playPanelControl->ShowPanel(PlayPanelType::WaitingMaster);
    if (menuMode == M::PlayingWaiting) Enter(Of(M::PlayingWaitingMaster));
    // A guest who had declared itself ready now runs the room: it starts the match itself, and taking
    // back readiness would leave the room without a master in the count.
    const bool ready =
        menuMode == M::LobbyReady ||
        ((menuMode == M::LobbyInfo || menuMode == M::LobbyAsked) && previousMenuMode == M::LobbyReady);
    if (ready) {
        if (menuMode == M::LobbyReady) {
            Enter(Of(M::Lobby));
        } else {
            previousMenuMode = M::Lobby;
        }
        if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Default);
    }
}

// ----- the end of a match

int PlayMultiPlayer::MedalPoints(int award) const {
    const auto& table = AchievementData::Data();
    if (award < 0 || award >= static_cast<int>(table.size())) return 0;
    const int level = matchDifficultyLevel < 0 ? 0 : matchDifficultyLevel;
    return MedalScore::GetMedalScore(table[static_cast<std::size_t>(award)].Level,
                                     RuleData::Data().at(static_cast<std::size_t>(level)).Difficulty());
}

void PlayMultiPlayer::ShowQueueHead(bool fromNext) {
    const int head = achievementQueue.front();
    if (head < 0 && !fromNext && achievementQueue.size() >= 2) {
        const int place = -achievementQueue[1];
        const int points = HeadPoints();
        if (matchAchievementControl) {
            matchAchievementControl->Initialize(
                std::to_string(place) + msgNetworkPlace.GetValue(), points < 0 ? 0 : points,
                networkPrizeIconCollection ? networkPrizeIconCollection->Get(place - 1) : platform::Sprite{});
        }
        if (achievePanel) achievePanel->ShowPanel(MatchAchievementPanelType::Score);
        placeScoreIsOpened = true;
        PayHead();
    } else if (head >= 0 && head < 1000) {
        if (achievePanel) achievePanel->ShowPanel(MatchAchievementPanelType::Medal);
        placeScoreIsOpened = false;
        const int points = HeadPoints();
        if (achievementControl && spriteManager) achievementControl->Show(head, *spriteManager, -1, points);
        PayHead();
    } else if (head >= 1000) {
        if (achievePanel) achievePanel->ShowPanel(MatchAchievementPanelType::Level);
        placeScoreIsOpened = false;
        const int level = PlayerData::Data ? PlayerData::Data->UserLevel() : 0;
        if (userStatusControl && spriteManager) {
            userStatusControl->Initialize(spriteManager->GetStatus(level),
                                          spriteManager->GetStatus(level + 1));
        }
    }
}

int PlayMultiPlayer::HeadPoints() const {
    if (achievementQueue.empty()) return 0;
    const int head = achievementQueue.front();
    // A place: minus the players, then minus the place. A medal: its award. A new rank pays nothing.
    if (head < 0)
        return achievementQueue.size() >= 2 ? MultiplayerScoreData::GetScore(-head, -achievementQueue[1]) : 0;
    return head < 1000 ? MedalPoints(head) : 0;
}

void PlayMultiPlayer::PayHead() {
    if (headPaid || queuePaid || achievementQueue.empty()) return;
    headPaid = true;
    const int points = HeadPoints();
    if (points > 0) GM::Event_OnScoreSchanged(points);
}

void PlayMultiPlayer::OnBeforeInterruption() {
    if (menuMode != MultiplayerMenuModeType::Achievement || queuePaid) return;
    // Card by card as they would show: a place is its pair of entries, an award one entry.
    bool head = true;
    for (std::size_t at = 0; at < achievementQueue.size(); ++at) {
        const int entry = achievementQueue[at];
        int points = 0;
        if (entry < 0 && at + 1 < achievementQueue.size()) {
            points = MultiplayerScoreData::GetScore(-entry, -achievementQueue[at + 1]);
            ++at;
        } else if (entry >= 0 && entry < 1000) {
            points = MedalPoints(entry);
        }
        if (points > 0 && !(head && headPaid)) GM::Event_OnScoreSchanged(points);
        head = false;
    }
    queuePaid = true;
}

void PlayMultiPlayer::OnEvent_AchievementReached(const std::vector<int>& entries) {
    if (networkRoom && !matchIsComplete) return; // not this device's match end
    matchBooked = true;
    achievementQueue = entries;
    headPaid = false;
    queuePaid = false;
    if (achievementQueue.empty()) {
        OnEvent_NoAchievementsReached();
        return;
    }
    ShowQueueHead(false);
    if (menuAnimatorHelper) {
        if (menuMode == M::PlayingAsked || menuMode == M::Pause) {
            menuAnimatorHelper->Play_LazyAchieve();
        } else {
            menuAnimatorHelper->Play_Achieve();
        }
    }
    Enter(Of(M::Achievement));
}

void PlayMultiPlayer::UI_CloseAchievement() {
    if (menuMode != M::Achievement) return;
    // Only the card on screen is closed: a second close (a tap, the back key) while the last one's clip
    // fills the next card would close a card never seen, and stop the screen on its way to it.
    if (menuAnimatorHelper && menuAnimatorHelper->CurrentState() != "Award") return;
    if (!achievementQueue.empty()) {
        // A close quicker than the clip that fills the next card: that card's points come now.
        PayHead();
        if (achievementQueue.front() < 0) achievementQueue.erase(achievementQueue.begin());
        if (!achievementQueue.empty()) achievementQueue.erase(achievementQueue.begin());
        headPaid = false;
    }
    if (!achievementQueue.empty()) {
        if (menuAnimatorHelper) menuAnimatorHelper->Play_Next();
        return;
    }
    if (!userLevelChecked && CheckUserLevel()) {
        userLevelChecked = true;
        if (menuAnimatorHelper) menuAnimatorHelper->Play_Next();
        return;
    }
    ShowResults();
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Stop();
}

void PlayMultiPlayer::UI_NextAchievement() {
    if (achievementQueue.empty()) return;
    placeScoreIsOpened = false;
    ShowQueueHead(true);
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Back();
}

void PlayMultiPlayer::ShowResults() {
    Enter(Of(M::GameOver));
    userLevelChecked = false;
    if (matchResultsControl && PlayerData::Data)
        matchResultsControl->Initialize(PlayerData::Data->NetworkPlayerPlace, PlayerData::Data->NetworkScore);
}

void PlayMultiPlayer::OnEvent_NoAchievementsReached() {
    if (networkRoom && !matchIsComplete) return;
    matchBooked = true;
    if (CheckUserLevel()) {
        userLevelChecked = true;
        const std::vector<int> queue = achievementQueue;
        OnEvent_AchievementReached(queue);
        userLevelChecked = true;
        return;
    }
    const bool lazy = menuMode == M::PlayingAsked || menuMode == M::Pause || menuMode == M::PauseAsked;
    ShowResults();
    if (menuAnimatorHelper) {
        if (lazy) {
            menuAnimatorHelper->Play_LazyEnd();
        } else {
            menuAnimatorHelper->Play_Stop();
        }
    }
}

bool PlayMultiPlayer::CheckUserLevel() {
    if (!PlayerData::Data) return false;
    if (PlayerData::Data->UserLevel() >= ScoreData::GetUserLevel(-1)) return false;
    GM::Event_UserLevelChanged();
    achievementQueue.push_back(1000);
    return true;
}

void PlayMultiPlayer::UI_BackToLobby() {
    if (menuMode != M::GameOver) return;
    if (PlayerData::Data) PlayerData::Data->SavePlayerData();
    BackToLobby();
}

void PlayMultiPlayer::BackToLobby() {
    matchIsComplete = false;
    matchBooked = false;
    if (endOfMatchNetworkError) {
        endOfMatchNetworkError = false; // shown once
        if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Error);
        Enter(Of(M::LobbyError));
    } else if (networkRoom && networkRoom->PlayersCount() == 1) {
        if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::NoPlayers);
        Enter(Of(M::LobbyNoPlayers));
    } else {
        if (lobbyPanelControl) lobbyPanelControl->ShowPanel(LobbyPanelType::Default);
        Enter(Of(M::Lobby));
    }
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Back();
}

} // namespace zk
