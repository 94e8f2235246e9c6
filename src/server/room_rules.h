#pragma once
// The rules of the room server, apart from any socket: which client is in which room, who is master,
// what a client may write, and what each message turns into for the others. The socket layer hands in
// every message of a client in order and carries out the sends and closes that come back.
//
// The server trusts no client: it alone gives out player numbers and stamps each call's sender; a
// client writes only its own properties and stream, only in its own room, and only the master lowers
// the maximum or writes the room's properties. A client that breaks the protocol is closed at once and
// leaves its room as if it had gone; the others see an ordinary departure.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace zk::server {

using ClientId = std::uint64_t;
using Message = std::shared_ptr<const std::string>; // one text, shared by every recipient

class RoomOutbox {
public:
    virtual ~RoomOutbox() = default;
    virtual void Send(ClientId client, const Message& message) = 0;
    // Ends a connection: after what is queued for it has gone out, or at once. The rules have
    // forgotten the client already; it need not be reported back.
    virtual void Close(ClientId client, bool flushFirst) = 0;
};

struct RoomServerLimits {
    int maxPlayers = 20000; // clients past their hello; more are refused as too many users
    int maxRooms = 10000;
};

class RoomRules {
public:
    using Log = std::function<void(std::string_view line)>;

    RoomRules(RoomOutbox& outbox, RoomServerLimits limits, Log log);
    ~RoomRules();
    RoomRules(const RoomRules&) = delete;
    RoomRules& operator=(const RoomRules&) = delete;

    void Connected(ClientId client);
    void Received(ClientId client, std::string_view text);
    // The connection has gone (closed by the peer, broken, silent, or too slow to read).
    void Disconnected(ClientId client);
    // Closes a client that has not said hello yet; true when it was closed.
    bool DropIfNotGreeted(ClientId client, std::string_view why);
    // Closes a client that the socket layer gave up on, with a log line; it leaves its room.
    void Drop(ClientId client, std::string_view why);

    std::size_t ClientCount() const { return clients.size(); }
    std::size_t RoomCount() const { return rooms.size(); }

private:
    struct Object {
        int id = 0;
        int owner = 0;
        std::string resource;
        nlohmann::json stream; // the owner's last values, for players who come later
    };
    struct Room;
    struct Client {
        ClientId id = 0;
        bool greeted = false;
        std::string version;
        std::string nickname;
        Room* room = nullptr;
        int number = 0;
        nlohmann::json properties;
    };
    struct Room {
        std::string key; // version and name: different game versions never meet
        std::string name;
        std::uint64_t serial = 0;
        int maxPlayers = 0;
        nlohmann::json properties;
        int nextNumber = 1;
        int master = 0;
        std::vector<Client*> members; // in the order they entered
        std::vector<Object> objects;  // in the order they were made
    };

    void Handle(Client& client, const nlohmann::json& message);
    void Hello(Client& client, const nlohmann::json& message);
    void Create(Client& client, const nlohmann::json& message);
    void Join(Client& client, const nlohmann::json& message);
    void Enter(Client& client, Room& room, bool created);
    void Leave(Client& client);
    void Reject(Client& client, std::string_view why);

    void Send(const Client& client, const nlohmann::json& message);
    void SendOthers(const Room& room, const Client& except, const nlohmann::json& message);

    RoomOutbox& outbox;
    RoomServerLimits limits;
    Log log;
    std::unordered_map<ClientId, std::unique_ptr<Client>> clients;
    std::unordered_map<std::string, std::unique_ptr<Room>> rooms;
    int greetedCount = 0;
    std::uint64_t nextRoomSerial = 1;
};

} // namespace zk::server
