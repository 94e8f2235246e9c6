#pragma once
// One room player on this device: the owner's own object or a copy that mirrors the owner. It mirrors
// the player's properties, owns the player's three rows, writes or reads the stream of correct and total
// counts, sends the match calls and obeys them. On the owner's device only it follows the hub of the local
// game and turns it into property updates and result calls.
//
// Everything that arrives from the network is checked here first: a value of a wrong type, a wrong number
// of arguments or a value out of range is dropped, so that no peer's value indexes a table.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/models/network_match.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scenes.h"

namespace zk {

class NetworkRoom;
class LobbyPlayerInfoControl;
class MatchPlayerInfoControl;

class NetworkPlayer : public platform::Behaviour {
public:
    static constexpr int MaxUserLevel = 14;
    static constexpr int MaxDifficultyLevel = 261;
    static constexpr int MaxMatchPlayers = 7;
    static constexpr int MaxExamples = 90;

    // Public mirrors of the owner's "n", "l", "d", "s".
    std::string PlayerName;
    int PlayerLevel = 0;
    int PlayerDifficultyLevel = 0;
    double Score = 0;

    platform::Template lobbyRecordTemplate, matchRecordTemplate, resultsRecordTemplate;

    // Set by the room before the object wakes.
    NetworkRoom* networkRoom = nullptr;
    int objectId = 0;
    int playerId = -1;
    bool isMaster = false;
    bool isLocal = false;

    // Property update of Part of the protocol: only the keys given.
    static nlohmann::json SetPlayerProperties(const std::string& name, int level, int difficulty,
                                              double score, int state, bool introduced);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int PlayerId() const { return playerId; }
    NetworkRoomPlayerStatusType Status() const { return playerStatus; }
    int TotalCount() const { return totalCount; }
    int CorrectCount() const { return correctCount; }
    double Time() const { return playTime; }
    int Place() const { return place; }
    bool IsLocal() const { return isLocal; }
    bool IsIntroduced() const { return playerIsIntroduced; }
    // This match's results of the player have arrived (RpcPlayerResults since its start).
    bool HasResults() const { return hasResults; }
    // The master has sent this match's place of the player (RpcMatchResults since its start).
    bool HasPlace() const { return hasPlace; }
    // A new match begins: the last one's results are gone, its results row hides until this match's
    // place arrives and goes with the player again, and the live row starts again from nothing (until
    // the owner's stream brings its counts; a copy would otherwise show its last place all match).
    void ForgetResults();
    // The player was sent this match's start: it takes part until its end arrives or it leaves, and only
    // those who take part have a live row.
    bool TakesPart() const { return takesPart; }
    void TakePart(bool value);

    void SetPlayerState(NetworkRoomPlayerStatusType state);

    // ----- from the room
    void UpdatePlayerProperties(const nlohmann::json* update);
    void OnMasterClientSwitched(int newMaster);
    void ReadStream(const std::vector<nlohmann::json>& values);
    std::vector<nlohmann::json> StreamValues() const { return {correctCount, totalCount}; }
    // A remote call as it arrived; false when dropped (sender or arguments not allowed).
    bool ReceiveRpc(const std::string& method, int sender, const std::vector<nlohmann::json>& args);

    // ----- senders
    void CallRpcMatchCountdown(int seconds, int players);
    void CallRpcMatchStart(int difficulty, int players, const std::vector<std::uint8_t>& seed);
    void CallRpcMatchStop();
    void CallRpcPlayerResults(int total, int correct, double time);
    void CallRpcMatchResults(int place, int correct, int total, double time);
    void CallRpcMatchEnd();
    void CallRpcKickOff();

    // ----- handlers (after the checks)
    void RpcMatchCountdown(int seconds, int players);
    void RpcMatchStart(int difficulty, int players, const std::vector<std::uint8_t>& seed);
    void RpcMatchStop();
    void RpcPlayerResults(int total, int correct, double time);
    void RpcMatchResults(int place, int correct, int total, double time);
    void RpcMatchEnd();
    void RpcRemoveFromRoom();

private:
    void UpdateLobbyRecord();
    void UpdateLobbyRecordType(bool forceSwap);
    void RefreshLiveRow();
    void RefreshResultsRow();
    void Send(const std::string& method, bool toAll, std::vector<nlohmann::json> args);

    // Local hub handlers.
    void OnEvent_MatchPlayerReady(bool state);
    void OnEvent_StartGame();
    void OnEvent_EndGame();
    void OnEvent_ExampleComplete();
    void OnEvent_ScoreChanged(double score);
    void OnEvent_UserLevelChanged();

    bool playerIsIntroduced = false;
    NetworkRoomPlayerStatusType playerStatus = NetworkRoomPlayerStatusType::Lobby;
    platform::GameObject* localLobbyRecordObject = nullptr;
    LobbyPlayerInfoControl* lobbyPlayerInfo = nullptr;
    int startPlayersCount = 0;
    platform::GameObject* localMatchRecordObject = nullptr;
    MatchPlayerInfoControl* matchPlayerInfo = nullptr;
    int totalCount = 0, correctCount = 0, place = 0;
    double playTime = 0;
    bool matchIsStopped = false;
    platform::GameObject* localResultsRecordObject = nullptr;
    MatchPlayerInfoControl* resultsPlayerInfo = nullptr;
    bool resultsRecordUsed = false;
    bool takesPart = false;
    bool hasResults = false;
    bool hasPlace = false;
    bool resultsSent = true; // this match's results went out from the owner
    bool matchBooked = true; // this match's end was booked on the owner's device
    bool subscribed = false;
};

// The second component of a player object: puts the object, once the room has made it, under the scene
// object "Network Room", whose children are the room's player list.
class NetworkPlayerSpawner : public platform::Behaviour {
public:
    void Awake() override;
    // The room has made this object (every device, for every player's object).
    void OnObjectCreated();

private:
    platform::GameObject* networkRoom = nullptr;
};

} // namespace zk
