#pragma once
// The match room on this device: the connection to the room server, creating a room by its code, joining
// one, rejoining a ticket's room, the room's settings on screen, and the list of its player objects
// (the children of the scene object "Network Room"). On the room's master it also runs the match:
// countdown, start, stop, ranking, results and end.
//
// Requests are answered through the hub: OnMatchCreate, OnMatchJoin, OnMatchReJoin, OnNetworkError.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/models/network_match.h"
#include "core/models/player_model.h"
#include "platform/rooms/room_client.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scenes.h"
#include "platform/system/clock.h"
#include "platform/ui/text.h"
#include "ui/lists/list_widgets.h"

namespace zk {

class NetworkPlayer;
class LobbyMatchSettings;

enum class RoomRejoinType { None = 0, Ticket = 1, Sleep = 2 };
enum class ReJoinStateType {
    None = 0,
    Connect = 1,
    RoomJoined = 2,
    RoomNotFound = 3,
    RoomCreated = 4,
    RoomExisted = 5,
    RoomFull = 6,
    ServerFull = 7,
    CreateNetworkError = 8,
    JoinNetworkError = 9,
    NetworkError = 10
};

// Where the room server is: set once by whoever composes the game ("HOST:PORT").
class RoomServerSetting {
public:
    static void Use(std::string hostAndPort);
    static const std::string& Address();
};

class NetworkRoom : public platform::Behaviour, public platform::RoomListener {
public:
    static constexpr int NETWORK_MATCH_COUNTDOWN = 9;
    static constexpr const char* GameVersion = "0.1";
    static constexpr double RequestWaitSeconds = 30;
    static constexpr double RejoinWaitSeconds = 45;
    static constexpr std::array<int, 4> ExampleCounts{45, 60, 75, 90};

    LobbyMatchSettings* lobbyMatchSettings = nullptr;
    LobbyMatchSettings* startMatchSettings = nullptr;
    std::vector<ui::FrameControl*> panelGameNumber;
    platform::Template playerTemplate; // the resource "RoomPlayerObject"
    bool networkError = false;
    // Called when the countdown is lost: the master left before this device's match started, or the
    // master saw everybody else leave during its countdown.
    std::function<void()> onCountdownLost;

    void Awake() override;
    void Start() override { ConnectToServer(); }
    void Update() override;
    void OnDestroy() override;
    void OnTransformChildrenChanged() override;

    void ConnectToServer();
    void CreateRoom(const std::string& roomName, int difficulty, int examplesCount, int playersCount);
    void JoinRoom(const std::string& roomName);
    void ReJoinRoom(const SaveTicketModel& ticket);
    void ReJoinRoom(const std::string& roomName);
    void ReJoinInit(const SaveTicketModel& ticket);
    void RejoinReset(bool leaveRoom);
    void LeaveRoom();
    std::optional<std::string> GetPlayerName(int actorId) const;
    void SetPlayerState(NetworkRoomPlayerStatusType state);
    void RemovePlayerFromRoom(int actorId);

    // ----- the master's match
    bool MatchStart();
    void MatchStop();
    void MatchTryEnd();
    void InvalidateResultsRecords(bool sortRecords);
    // This device's match starts, for `startPlayers` players: the rows of players gone since the last
    // match go, and those who take part are marked (the master knows them; another device takes the
    // first so many of its players who were in the countdown or are playing, itself among them).
    void BeginMatch(int startPlayers);
    // The match difficulty of a mode from the players' levels; 0 for an unknown mode.
    static int MatchDifficulty(int mode, const std::vector<int>& levels);
    // The 8 seed bytes from the local clock's ticks.
    static std::vector<std::uint8_t> SeedFromTicks(std::int64_t ticks);
    // Stable: more answered, then more correct, then less time.
    static void Rank(std::vector<NetworkPlayer*>& players);

    bool IsServerFull() const { return serverIsFull; }
    int PlayersCount() const { return maxPlayersCount; }
    int ExamplesCount() const { return examplesCount; }
    int DifficultyMode() const { return difficultyLevel; }
    bool IsHosted() const { return roomIsHosted; }
    void IsHosted(bool value) { roomIsHosted = value; }
    bool IsPlaying() const { return roomIsPlaying; }
    void IsPlaying(bool value) { roomIsPlaying = value; }
    bool IsMaster() const;
    int LocalNumber() const;
    const std::string& RoomCode() const { return roomSerialNumber; }
    const std::vector<NetworkPlayer*>& Players() const { return players; }
    NetworkPlayer* LocalPlayer() const;
    platform::RoomClient* Client() const { return client.get(); }
    bool CountdownRunning() const { return countdownRunning; }

    // ----- RoomListener
    void OnConnected() override;
    void OnJoinedLobby() override;
    void OnDisconnected() override;
    void OnConnectionFail(int cause) override;
    void OnTooManyUsers() override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(int code, const std::string& message) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(int code, const std::string& message) override;
    void OnLeftRoom() override;
    void OnMasterClientSwitched(const platform::RoomPlayer& newMaster) override;
    void OnMaxPlayersChanged(int maxPlayers) override;
    void OnRoomPropertiesChanged(const platform::RoomProperties& changed) override;
    void OnPlayerPropertiesChanged(const platform::RoomPlayer& player,
                                   const platform::RoomProperties& changed) override;
    void OnObjectCreated(const platform::RoomObject& object) override;
    void OnObjectRemoved(const platform::RoomObject& object) override;
    void OnRpc(int objectId, const std::string& method, int sender,
               const std::vector<platform::RoomValue>& args) override;
    void OnStream(int objectId, const std::vector<platform::RoomValue>& values) override;

private:
    NetworkPlayer* FindByObject(int objectId) const;
    void UpdateGameNumber();
    void UpdateRoomSettings(const platform::RoomProperties* properties);
    void ShowSettings(bool both);
    platform::RoomProperties RoomOptions() const;
    platform::Routine CreateRoutine();
    platform::Routine JoinRoutine();
    platform::Routine RejoinRoutine(std::string roomName, bool create, int playersCount, int mode,
                                    int examples);
    platform::Routine CountdownRoutine(int seconds);
    bool InCountdown(const NetworkPlayer* player) const;
    // Fewer than two of those counted down are still here: the countdown ends without a match.
    bool CountdownAlone() const;
    // placed: the places are out already, only the ends are sent.
    platform::Routine EndRoutine(std::vector<NetworkPlayer*> ranking, bool placed);
    bool Alive(const NetworkPlayer* player) const;
    // Those sent this match's start who have not yet had its end or left.
    std::vector<NetworkPlayer*> Participants() const;
    double SinceStart() const { return platform::Clock::Now().count() - startedAt; }

    std::unique_ptr<platform::RoomClient> client;
    bool serverIsReady = false;
    bool serverIsFull = false;
    int localView = 0;
    std::string roomSerialNumber;
    std::string roomCreatorName;
    int difficultyLevel = 0;
    int examplesCount = 45;
    int maxPlayersCount = 2;
    std::vector<NetworkPlayer*> players;
    bool roomIsHosted = false;
    bool roomIsPlaying = false;
    double startedAt = 0; // steady seconds
    RoomRejoinType rejoinMode = RoomRejoinType::None;
    ReJoinStateType rejoinState = ReJoinStateType::None;
    // The master's match: one countdown and one end a match.
    bool countdownRunning = false;
    // Those ready when the countdown began: they are counted down and started, whoever joins or takes
    // readiness back in between (a tick has already taken them to the countdown screen).
    std::vector<int> countdownPlayerIds;
    bool matchActive = false;
    bool startsSent = false; // this device counted down the match and marked who takes part
    bool endRunning = false;
};

} // namespace zk
