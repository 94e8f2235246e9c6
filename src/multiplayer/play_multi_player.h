#pragma once
// The one driver of the match scene: its screen mode, which panel of which screen shows, the animator
// through MultiplayerMenuHelper, and the player's taps, the back key and the room's hub events turned
// into calls on the room and screen changes. Create, join and rejoin, network errors and the way back to
// the menu are in play_multi_player.cpp; the lobby, the countdown, the asks, play and the end of a
// match in play_multi_player_match.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/models/network_match.h"
#include "core/text/localized_string.h"
#include "multiplayer/match_screens.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace zk {

class WaitablePanelControl;
class HelpPopupControl;
class EndGameStatControl2;
class AchievementControl;
class AchievementManager;
class UserStatusLevelControl;
class SpriteManager;
class SpriteSheetControl;
class NetworkRoom;
class NetworkControl;
class CurrentPlayerStatsControl;
class MultiplayerMenuHelper;
class PlayerInfoControl;
class ScoreFieldControl;
class NetworkWinAchievementControl;

enum class MultiplayerAskActionType {
    None = 0,
    LeaveFromMain = 1,
    LeaveFromLobby = 2,
    RemovePlayer = 3,
    LeaveFromGame = 4,
    StopMatch = 5
};

class PlayMultiPlayer : public platform::Behaviour {
public:
    static constexpr int SERIAL_NAME_MAX = 5;
    static constexpr int SERIAL_ATTEMPT_COUNT = 3;

    // ----- set by the scene
    platform::CanvasGroup* createUIPanel = nullptr;
    WaitablePanelControl* createPanelControl = nullptr;
    platform::CanvasGroup* joinUIPanel = nullptr;
    WaitablePanelControl* joinPanelControl = nullptr;
    platform::Text* matchSerialNumberText = nullptr;
    WaitablePanelControl* lobbyPanelControl = nullptr;
    platform::Text* msgGameNumber = nullptr;
    PlayerInfoControl* playerInfoControl = nullptr;
    WaitablePanelControl* startPanelControl = nullptr;
    platform::Text* matchCountDown = nullptr;
    ScoreFieldControl* scoreFieldControl = nullptr;
    WaitablePanelControl* playPanelControl = nullptr;
    NetworkControl* networkControl = nullptr;
    CurrentPlayerStatsControl* currentPlayerStatsControl = nullptr;
    // The four answer buttons: they take no tap from an answer until the next sum is on screen.
    platform::CanvasGroup* answersPanel = nullptr;
    WaitablePanelControl* achievePanel = nullptr;
    NetworkWinAchievementControl* matchAchievementControl = nullptr;
    AchievementControl* achievementControl = nullptr;
    UserStatusLevelControl* userStatusControl = nullptr;
    EndGameStatControl2* matchResultsControl = nullptr;
    HelpPopupControl* helpPopupControl = nullptr;
    // The room, the award tracker of the scene and its sheet of place cups.
    NetworkRoom* networkRoom = nullptr;
    AchievementManager* achievementManager = nullptr;
    SpriteSheetControl* networkPrizeIconCollection = nullptr;

    PlayMultiPlayer();
    ~PlayMultiPlayer() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    MultiplayerMenuModeType Mode() const { return menuMode; }
    const std::string& SerialNumber() const { return matchSerialNumber; }

    // ----- create, join, rejoin, errors, leaving
    void UI_SetMatchPlayersNumber(int count) { matchPlayersCount = count; }
    void UI_SetMatchExamplesCount(int count) { matchExamplesCount = count; }
    void UI_SetMatchDifficulty(int mode) { matchDifficultyType = mode; }
    void UI_CreateMatch() { CreateMatch(false); }
    void UI_CloseCreateError();
    void UI_DigitPressed(int digit);
    void UI_RemoveDigit();
    void UI_JoinMatch();
    void UI_CloseJoinError();
    void UI_RejoinGame();
    void UI_AskLeaveMultiplayer();
    void UI_LeaveMultiplayer();
    void UI_ExitMainMenu();
    void UI_NetworkErrorReset();

    // ----- lobby, countdown, asks
    void UI_StartGame();
    void UI_NotReady();
    void UI_CloseInfo();
    void UI_CloseLobbyError();
    void UI_AskLeaveLobby();
    void UI_LeaveLobby();
    void UI_AskLeaveGame();
    void UI_LeaveGame();
    void UI_AskStopGame();
    void UI_ContinueAskedAction();
    void UI_CloseAsk();

    // ----- play and the end
    void UI_OptionPressed(int index);
    void UI_PauseGame();
    void UI_ContinueGame();
    void UI_NextAchievement();
    void UI_CloseAchievement();
    void UI_BackToLobby();

    // ----- hub handlers
    void OnEvent_MatchCreate(CreateMatchResult result);
    void OnEvent_MatchJoin(JoinMatchResult result);
    void OnEvent_MatchReJoin(ReJoinMatchResult result);
    void OnEvent_MatchIsHosted();
    void OnEvent_MatchCountdown(int seconds, int totalPlayersToPlay);
    void OnEvent_MatchStart(int players, int difficulty, const std::vector<std::uint8_t>& seed);
    void OnEvent_MatchPlayerIntroduced();
    void OnEvent_MatchPlayerInfo(const NetworkMatchPlayerModel& player);
    void OnEvent_MatchRemovePlayer(int playerId);
    void OnEvent_MatchPlayerRemoved(int reason);
    void OnEvent_NoAchievementsReached();
    void OnEvent_AchievementReached(const std::vector<int>& currentAchievements);
    void OnEvent_EndGame();
    void OnEvent_NetworkError(bool errorSide, int errorCode);
    // The game is closed or sent away (the profile is written next): the cards still to come of the
    // match's end pay their points now.
    void OnBeforeInterruption();

private:
    void CreateMatch(bool retry);
    void UpdateMatchSerialNumber();
    void Ask(MultiplayerAskActionType action, const MatchScreen& screen, const LocalizedString& header,
             const std::string& message);
    bool CheckUserLevel();
    // The answer waits while its verdict's mark plays over the answered sum; then it is booked and the
    // next sum shows. Its time is the clock's since the previous answer was taken, the mark's included.
    void BookPendingAnswer();
    void DropPendingAnswer();
    void ShowResults();
    void BackToLobby();
    void CountdownLost();
    void ShowQueueHead(bool fromNext);
    int MedalPoints(int award) const;
    // Books the points of the award at the queue's head, once however often its card is shown or closed.
    void PayHead();
    // The points of the award at the queue's head (0 for none).
    int HeadPoints() const;
    platform::Routine OnMatchCreateResult(CreateMatchResult result);
    platform::Routine OnMatchJoinResult(JoinMatchResult result);
    platform::Routine OnMatchReJoinResult(ReJoinMatchResult result);
    platform::Routine LoadSceneAsync();
    bool FromCreate() const;
    // The animator shows a dialog, the card or the pause that the current mode no longer has open.
    bool OverlayLeftBehind() const;
    // The mode of a row (`MatchScreens::Of`).
    void Enter(const MatchScreen& screen) { menuMode = screen.mode; }

    MultiplayerMenuHelper* menuAnimatorHelper = nullptr;
    MultiplayerMenuModeType menuMode = MultiplayerMenuModeType::Unknown;
    bool leaving = false;   // the scene is on its way to the menu
    bool headPaid = false;  // the points of the award card at the queue's head have been booked
    bool queuePaid = false; // and those of every card after it (when the game went away)
    std::unique_ptr<SpriteManager> spriteManager;
    int rejoiningMode = 0;
    int matchPlayersCount = 2;
    int matchExamplesCount = 45;
    int matchDifficultyType = 0;
    int matchDifficultyLevel = 0;
    std::string matchSerialNumber;
    int matchSerialRetryCount = 0;
    bool matchIsHosted = false;
    bool matchIsComplete = false;
    bool networkError = false;
    std::vector<int> achievementQueue;
    bool placeScoreIsOpened = false;
    bool userLevelChecked = false;
    MultiplayerAskActionType askedAction = MultiplayerAskActionType::None;
    MultiplayerMenuModeType previousMenuMode = MultiplayerMenuModeType::Unknown;
    int playerIdToKick = -1;
    double startedAt = 0; // steady seconds
    double lastTime = 0;
    int pendingOption = -1; // the option tapped whose mark is playing, or -1
    double pendingLeft = 0;
    bool endOfMatchNetworkError = false;
    bool matchBooked = false; // the end of the running match has reached the award chain
    bool backWasDown = false;

    LocalizedString headerDisconnect, msgDisconnect, msgNetworkPlace, headerQuitNetwork, msgQuitNetwork;
    LocalizedString headerQuit, msgQuit, headerStop, msgStop;
};

} // namespace zk
