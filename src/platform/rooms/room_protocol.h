#pragma once
// What the room client and the room server agree on: the refusal codes, the limits, and the bounded
// reading of one message. The messages themselves are described in docs/rooms-protocol.md.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zk::platform {

// Codes of refusals and connection failures, as the listener receives them.
namespace RoomCode {
inline constexpr int TooManyUsers = 32757; // the server has as many players as it takes
inline constexpr int RoomNotFound = 32758; // no room of that name (for this game version)
inline constexpr int ServerFull = 32762;   // the server has as many rooms as it takes
inline constexpr int RoomClosed = 32764;   // the room no longer takes players
inline constexpr int RoomFull = 32765;     // the room has its maximum of players
inline constexpr int RoomExists = 32766;   // a room of that name exists already
inline constexpr int InvalidRequest = -2;  // a request out of range (room size, name, property size)
inline constexpr int CannotConnect = 1;    // no server answered, or the handshake did not finish
inline constexpr int ConnectionLost = 2;   // the connection broke, or the peer fell silent
inline constexpr int ProtocolError = 3;    // the server sent something that is not this protocol
} // namespace RoomCode

namespace RoomLimit {
inline constexpr std::size_t MessageBytes = 4096; // one message from a client, as sent
inline constexpr int NestingDepth = 8;            // levels of arrays and objects in one message
// The server's snapshot of a room holds the players' values two levels deeper than they were sent.
inline constexpr int ServerNestingDepth = NestingDepth + 2;
inline constexpr std::size_t NameBytes = 64;       // room name, nickname, game version, resource, method
inline constexpr int PropertyKeys = 32;            // custom properties of one player or one room
inline constexpr std::size_t PropertyBytes = 1024; // those properties, written out as JSON
inline constexpr int ObjectsPerPlayer = 4;
inline constexpr int PlayersPerRoom = 32;
inline constexpr int ObjectIdsPerPlayer = 1000; // object ids of player n are n * 1000 + 1 ...
} // namespace RoomLimit

inline constexpr std::uint16_t DefaultRoomPort = 47110;
inline constexpr double HandshakeSeconds = 5.0; // from the TCP connection to the server's welcome
inline constexpr double IdleSeconds = 10.0;     // silence after which a peer counts as gone (pinged halfway)

// Parses one message: null when it is not JSON, holds more than maxDepth levels of arrays and objects
// (the message itself is the first), or is not an object with a string "op".
std::optional<nlohmann::json> ParseRoomMessage(std::string_view text, int maxDepth = RoomLimit::NestingDepth);

// The value as an int when it is a whole number that an int holds; null otherwise (get<int>() would cut a
// larger one short, past every range check made afterwards).
std::optional<int> RoomInt(const nlohmann::json& value);

// Writes a value as compact JSON; text that is not UTF-8 is replaced rather than refused.
std::string WriteRoomMessage(const nlohmann::json& message);

// "HOST:PORT" (an IPv6 host in brackets); null when the text is not of that form.
struct RoomServerAddress {
    std::string host;
    std::uint16_t port = 0;
};
std::optional<RoomServerAddress> ParseRoomServerAddress(std::string_view text);

} // namespace zk::platform
