#pragma once
// The room client: connects to a room server, enters one room at a time and keeps a copy of it
// (players, their properties, the networked objects) that the game reads on the main thread.
//
// The socket lives on a background thread. Poll() hands what arrived to the listeners, so every
// callback runs on the thread that calls Poll() (once a frame), and Poll() never waits.
//
//     auto client = RoomClient::FromAddress("127.0.0.1:47110");
//     client->AddListener(&room);                 // a RoomListener
//     client->Connect("0.1");                     // OnConnected, OnJoinedLobby, or OnConnectionFail
//     client->CreateRoom("12345", 2, {{"e", 45}}); // OnCreatedRoom + OnJoinedRoom, or OnCreateRoomFailed
//     int me = client->Instantiate("RoomPlayerObject");
//     client->Rpc(me, "RpcPlayerResults", RoomTarget::All, {45, 40, 300.0});
//     client->WriteStream(me, {40, 45});
//     ... each frame: client->Poll();
//
// What the game may rely on:
// - The local player's property update is applied to the copy at once (its callback runs inside
//   SetPlayerProperties) and reaches every other device before any later remote call of this device.
// - Remote calls of one sender reach each device in the order sent.
// - A call to all devices, or to the owner when that is this device, runs here at once, inside Rpc().
// - When a player leaves, its objects are removed on every remaining device; a master switch caused
//   by that is reported first, then the removals, then the player's leaving.
// - A broken or silent connection is reported as OnConnectionFail(RoomCode::ConnectionLost), followed
//   by the removal of every object and OnLeftRoom when a room was entered.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/rooms/room_protocol.h"

namespace zk::platform {

using RoomValue = nlohmann::json;
// A JSON object of custom properties: key to value.
using RoomProperties = nlohmann::json;

enum class RoomTarget { Owner, All };

struct RoomPlayer {
    int number = 0; // given by the server, unique in the room, never reused there
    std::string nickname;
    RoomProperties properties = RoomProperties::object();
};

struct RoomObject {
    int id = 0;
    int owner = 0; // the owner's player number
    std::string resource;
};

// Every callback has an empty default; override the ones wanted.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    virtual void OnConnected() {}
    virtual void OnJoinedLobby() {}
    // Only after Disconnect(); a connection that breaks reports OnConnectionFail instead.
    virtual void OnDisconnected() {}
    // cause: a RoomCode (TooManyUsers, CannotConnect, ConnectionLost, ProtocolError).
    virtual void OnConnectionFail(int /*cause*/) {}
    // The server was full; OnConnectionFail(RoomCode::TooManyUsers) follows.
    virtual void OnTooManyUsers() {}

    virtual void OnCreatedRoom() {} // always followed by OnJoinedRoom
    virtual void OnCreateRoomFailed(int /*code*/, const std::string& /*message*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(int /*code*/, const std::string& /*message*/) {}
    virtual void OnLeftRoom() {}

    virtual void OnPlayerEntered(const RoomPlayer& /*player*/) {}
    virtual void OnPlayerLeft(const RoomPlayer& /*player*/) {}
    virtual void OnMasterClientSwitched(const RoomPlayer& /*newMaster*/) {}
    virtual void OnMaxPlayersChanged(int /*maxPlayers*/) {}
    // changed: only the keys of this update.
    virtual void OnRoomPropertiesChanged(const RoomProperties& /*changed*/) {}
    virtual void OnPlayerPropertiesChanged(const RoomPlayer& /*player*/, const RoomProperties& /*changed*/) {}

    virtual void OnObjectCreated(const RoomObject& /*object*/) {}
    virtual void OnObjectRemoved(const RoomObject& /*object*/) {}
    // sender: the player number that the server stamped on the call (this device's own for local calls).
    virtual void OnRpc(int /*objectId*/, const std::string& /*method*/, int /*sender*/,
                       const std::vector<RoomValue>& /*args*/) {}
    // The owner's latest stream values of an object (on the other devices only).
    virtual void OnStream(int /*objectId*/, const std::vector<RoomValue>& /*values*/) {}
};

class RoomClient {
public:
    RoomClient(std::string host, std::uint16_t port);
    // From "HOST:PORT"; null when the text is not of that form.
    static std::unique_ptr<RoomClient> FromAddress(std::string_view hostAndPort);
    ~RoomClient(); // closes the connection without callbacks; not from inside a callback
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // Listeners are called in the order added; removing one during a callback is safe.
    void AddListener(RoomListener* listener);
    void RemoveListener(RoomListener* listener);

    // Starts connecting; false while connected or connecting. Rooms meet only clients of the same version.
    bool Connect(std::string gameVersion);
    // Closes the connection; OnDisconnected follows in the next Poll.
    void Disconnect();
    // Delivers everything that has arrived since the last call. Never waits.
    void Poll();

    bool IsConnected() const; // welcomed by the server (in the lobby or in a room)
    bool IsConnecting() const;
    bool InRoom() const;

    // Room requests: false when not in the lobby or a request is still open (nothing is sent then).
    // The room is never listed: it is entered by its name only.
    bool CreateRoom(const std::string& name, int maxPlayers, const RoomProperties& properties = {});
    bool JoinRoom(const std::string& name);
    bool LeaveRoom();

    // Only the master, and only lowering (or keeping) the maximum.
    bool SetMaxPlayers(int maxPlayers);
    // The master's: merged into the room's properties.
    bool SetRoomProperties(const RoomProperties& changed);
    // The local player's own: merged, applied here at once, then sent.
    bool SetPlayerProperties(const RoomProperties& changed);
    // Kept for the next rooms too. Cut to the server's 64 bytes at a character's boundary.
    void SetNickname(std::string nickname);

    // A networked object of the local player; its id, or 0 outside a room or past the limit.
    // OnObjectCreated runs at once here, and on every other device of the room, also on late joiners.
    int Instantiate(const std::string& resourceName);
    // false when the object is unknown or not in a room.
    bool Rpc(int objectId, const std::string& method, RoomTarget target, std::vector<RoomValue> args = {});
    // The owner's state of its object; sent only when it differs from the last values sent.
    bool WriteStream(int objectId, std::vector<RoomValue> values);

    // The copy of the room (valid while InRoom()).
    const std::string& RoomName() const;
    int MaxPlayers() const;
    const RoomProperties& RoomProps() const;
    int LocalNumber() const;
    int MasterNumber() const;
    bool IsMaster() const;
    const std::string& Nickname() const;
    const std::vector<RoomPlayer>& Players() const; // in the order they entered, this device's included
    const RoomPlayer* FindPlayer(int number) const;
    const std::vector<RoomObject>& Objects() const; // in the order they were created
    const RoomObject* FindObject(int id) const;

private:
    struct Link;
    struct State;
    std::unique_ptr<State> state;
};

} // namespace zk::platform
