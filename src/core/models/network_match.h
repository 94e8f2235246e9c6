#pragma once
// What the match room reports, and the card of a lobby player.
#include <string>

namespace zk {

enum class CreateMatchResult { Success = 0, AlreadyExists = 1, ServerFull = 2, NetworkError = 3 };

enum class JoinMatchResult { Success = 0, RoomNotFound = 1, RoomIsFull = 2, NetworkError = 3 };

enum class ReJoinMatchResult {
    Joined = 0,
    Created = 1,
    RoomFull = 2,
    NoRoom = 3,
    ServerFull = 4,
    NetworkError = 5
};

// A player's status in a match room. Pause is never sent.
enum class NetworkRoomPlayerStatusType {
    Lobby = 0,
    LobbyMaster = 1,
    Ready = 2,
    Playing = 3,
    Done = 4,
    Pause = 5
};

// The card of a tapped lobby player.
struct NetworkMatchPlayerModel {
    std::string PlayerName;
    double Score = 0;
    int DifiicultyLevel = -1;
    int UserLevel = -1;
};

} // namespace zk
