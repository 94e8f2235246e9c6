/*
 * Keeps a local copy of one room in step with a server, through JSON messages that carry an "op".
 * Requests check the phase, change the phase or the copy, send a message and, where the effect is
 * local too, call the listeners at once. Replies and other devices' changes come in through Poll,
 * which parses each text event and gives it to Handle; that updates the copy first and then calls
 * the listeners. Callbacks may call back into the client, so code that runs after one must expect
 * the phase, the link and the lists to have changed.
 */
#include "platform/rooms/room_client.h"

#include <algorithm>

#include "platform/rooms/room_link.h"

namespace zk::platform {

using nlohmann::json;

namespace {
// The order matters: IsConnected tests for Lobby or later, and SetNickname for Connecting or
// later. Entering and Leaving last from a request until the server's reply, and block further room
// requests meanwhile.
enum class Phase { Offline, Connecting, Lobby, Entering, InRoom, Leaving };

// The fallback covers both a missing key and a value that RoomInt does not accept, so callers need
// no checks of their own.
int IntOr(const json& message, const char* key, int fallback) {
    const auto it = message.find(key);
    if (it == message.end()) return fallback;
    return RoomInt(*it).value_or(fallback);
}

std::string TextOr(const json& message, const char* key) {
    const auto it = message.find(key);
    return it != message.end() && it->is_string() ? it->get<std::string>() : std::string();
}

json ObjectOr(const json& message, const char* key) {
    const auto it = message.find(key);
    return it != message.end() && it->is_object() ? *it : json::object();
}

std::vector<RoomValue> ArrayOr(const json& message, const char* key) {
    const auto it = message.find(key);
    if (it == message.end() || !it->is_array()) return {};
    return std::vector<RoomValue>(it->begin(), it->end());
}
} // namespace

struct RoomClient::State {
    std::string host;
    std::uint16_t port = 0;
    std::unique_ptr<RoomLink> link;
    Phase phase = Phase::Offline;
    std::string gameVersion;
    std::string nickname;
    bool disconnectPending = false; // OnDisconnected is due in the next Poll
    bool polling = false;

    // A null entry is a listener that was removed; Poll sweeps these out at its end.
    std::vector<RoomListener*> listeners;
    bool listenersRemoved = false;

    // The copy of the room.
    std::string roomName;
    int maxPlayers = 0;
    RoomProperties roomProps = RoomProperties::object();
    int me = 0;
    int master = 0;
    std::vector<RoomPlayer> players;
    std::vector<RoomObject> objects;
    std::vector<std::pair<int, std::vector<RoomValue>>> lastStreams; // what this device sent
    // Counts up for the whole stay in a room and goes back to 1 in ClearRoom, so an id is not
    // given out twice in one stay.
    int nextObject = 1;

    template <class F>
    void Each(F&& call) {
        const std::size_t count = listeners.size(); // listeners added now hear from the next event on
        // Goes by index because a callback may add a listener, and the growing vector would
        // invalidate iterators.
        for (std::size_t i = 0; i < count; ++i)
            if (listeners[i] != nullptr) call(*listeners[i]);
    }

    void Send(const json& message) {
        if (link) link->Send(WriteRoomMessage(message));
    }

    // The pointer holds until the player list changes. Code that goes on to call listeners copies
    // the player first, since a callback may disconnect and clear the list.
    RoomPlayer* Player(int number) {
        const auto it =
            std::find_if(players.begin(), players.end(), [&](auto& p) { return p.number == number; });
        return it == players.end() ? nullptr : &*it;
    }

    void ClearRoom() {
        roomName.clear();
        maxPlayers = 0;
        roomProps = RoomProperties::object();
        me = master = 0;
        players.clear();
        objects.clear();
        lastStreams.clear();
        nextObject = 1;
    }

    // Takes every object away (newest first), then the room.
    void EmptyRoom() {
        while (!objects.empty()) {
            const RoomObject gone = objects.back();
            // Taken off before the callback, so a listener that reads Objects() no longer finds
            // it. The loop tests the list afresh on each turn, so it also ends when a callback has
            // cleared it.
            objects.pop_back();
            Each([&](RoomListener& l) { l.OnObjectRemoved(gone); });
        }
        ClearRoom();
    }

    // Ends the connection after an error. A device that was in a room, or waiting to leave one,
    // gets the object removals and OnLeftRoom after OnConnectionFail; one still connecting, in the
    // lobby or entering gets no room callbacks.
    void Fail(int cause) {
        // Noted before the phase is overwritten below.
        const bool hadRoom = phase == Phase::InRoom || phase == Phase::Leaving;
        link.reset();
        // Set before the callbacks, so a listener sees the client as offline and may call Connect
        // from OnConnectionFail.
        phase = Phase::Offline;
        if (cause == RoomCode::TooManyUsers) Each([&](RoomListener& l) { l.OnTooManyUsers(); });
        Each([&](RoomListener& l) { l.OnConnectionFail(cause); });
        if (hadRoom) {
            EmptyRoom();
            Each([&](RoomListener& l) { l.OnLeftRoom(); });
        } else {
            ClearRoom();
        }
    }

    void LoadPlayer(const json& entry) {
        RoomPlayer player;
        player.number = IntOr(entry, "n", 0);
        player.nickname = TextOr(entry, "nick");
        player.properties = ObjectOr(entry, "props");
        players.push_back(std::move(player));
    }

    void Handle(const json& message);
    void OnJoined(const json& message);
    void OnGone(const json& message);
};

// Applies one server message. The message must hold a string under "op"; an op that is not listed
// here changes nothing. Replies to a request count only in the phase that waits for them, so a
// late or repeated one is dropped.
void RoomClient::State::Handle(const json& message) {
    const std::string op = message["op"].get<std::string>();
    if (op == "welcome") {
        if (phase != Phase::Connecting) return;
        phase = Phase::Lobby;
        Each([](RoomListener& l) { l.OnConnected(); });
        Each([](RoomListener& l) { l.OnJoinedLobby(); });
    } else if (op == "refused") {
        Fail(IntOr(message, "code", RoomCode::ProtocolError));
    } else if (op == "joined") {
        OnJoined(message);
    } else if (op == "create_failed" || op == "join_failed") {
        if (phase != Phase::Entering) return;
        // Back in the lobby before the callback, so a listener can try another room from inside
        // it.
        phase = Phase::Lobby;
        const int code = IntOr(message, "code", RoomCode::InvalidRequest);
        const std::string text = TextOr(message, "msg");
        if (op == "create_failed") {
            Each([&](RoomListener& l) { l.OnCreateRoomFailed(code, text); });
        } else {
            Each([&](RoomListener& l) { l.OnJoinRoomFailed(code, text); });
        }
    } else if (op == "left") {
        if (phase != Phase::Leaving) return;
        // The copy of the room stays filled until this reply. The phase changes first, so the
        // removal callbacks already see InRoom() as false, and OnLeftRoom may enter the next room.
        phase = Phase::Lobby;
        EmptyRoom();
        Each([](RoomListener& l) { l.OnLeftRoom(); });
    } else if (phase != Phase::InRoom && phase != Phase::Leaving) {
        return; // the rest concerns a room that this device is in
    } else if (op == "entered") {
        LoadPlayer(message);
        const RoomPlayer copy = players.back();
        Each([&](RoomListener& l) { l.OnPlayerEntered(copy); });
    } else if (op == "gone") {
        OnGone(message);
    } else if (op == "nick") {
        // No callback reports a new nickname; listeners find it in Players(). An unknown number is
        // ignored.
        if (RoomPlayer* p = Player(IntOr(message, "n", 0))) p->nickname = TextOr(message, "nick");
    } else if (op == "max") {
        maxPlayers = IntOr(message, "max", maxPlayers);
        Each([&](RoomListener& l) { l.OnMaxPlayersChanged(maxPlayers); });
    } else if (op == "room_props") {
        const json changed = ObjectOr(message, "props");
        // Merges by top-level key: {"a": 1, "b": 2} updated with {"b": 3} becomes {"a": 1, "b":
        // 3}. A null is stored as a value and does not remove the key.
        roomProps.update(changed);
        Each([&](RoomListener& l) { l.OnRoomPropertiesChanged(changed); });
    } else if (op == "props") {
        RoomPlayer* p = Player(IntOr(message, "n", 0));
        if (p == nullptr) return;
        const json changed = ObjectOr(message, "props");
        p->properties.update(changed);
        const RoomPlayer copy = *p;
        Each([&](RoomListener& l) { l.OnPlayerPropertiesChanged(copy, changed); });
    } else if (op == "spawned") {
        RoomObject object{IntOr(message, "id", 0), IntOr(message, "owner", 0), TextOr(message, "res")};
        objects.push_back(object);
        Each([&](RoomListener& l) { l.OnObjectCreated(object); });
    } else if (op == "rpc") {
        const int id = IntOr(message, "id", 0);
        const std::string method = TextOr(message, "method");
        const int sender = IntOr(message, "from", 0);
        const auto args = ArrayOr(message, "args");
        Each([&](RoomListener& l) { l.OnRpc(id, method, sender, args); });
    } else if (op == "stream") {
        const int id = IntOr(message, "id", 0);
        const auto values = ArrayOr(message, "values");
        Each([&](RoomListener& l) { l.OnStream(id, values); });
    }
}

// Fills the copy from the server's snapshot, then reports the room and afterwards its objects. The
// room's name, numbers, properties and players are complete before the first callback runs.
void RoomClient::State::OnJoined(const json& message) {
    if (phase != Phase::Entering) return;
    phase = Phase::InRoom;
    ClearRoom();
    roomName = TextOr(message, "room");
    me = IntOr(message, "me", 0);
    master = IntOr(message, "master", 0);
    maxPlayers = IntOr(message, "max", 0);
    roomProps = ObjectOr(message, "props");
    if (const auto list = message.find("players"); list != message.end() && list->is_array()) {
        for (const json& entry : *list)
            if (entry.is_object()) LoadPlayer(entry);
    }
    // Held aside so that objects enter the copy one at a time, just before their own
    // OnObjectCreated. During OnJoinedRoom, Objects() does not list them yet.
    std::vector<std::pair<RoomObject, std::vector<RoomValue>>> present;
    if (const auto list = message.find("objects"); list != message.end() && list->is_array()) {
        for (const json& entry : *list) {
            if (entry.is_object()) {
                present.push_back({{IntOr(entry, "id", 0), IntOr(entry, "owner", 0), TextOr(entry, "res")},
                                   ArrayOr(entry, "stream")});
            }
        }
    }
    if (message.value("created", false)) Each([](RoomListener& l) { l.OnCreatedRoom(); });
    Each([](RoomListener& l) { l.OnJoinedRoom(); });
    // The objects that were there before this device came, each with its owner's last stream.
    for (const auto& entry : present) {
        if (phase != Phase::InRoom) return; // a callback left the room or disconnected
        const RoomObject& object = entry.first;
        const std::vector<RoomValue>& stream = entry.second;
        objects.push_back(object);
        Each([&](RoomListener& l) { l.OnObjectCreated(object); });
        // An object whose owner has sent no values gets no OnStream.
        if (!stream.empty()) Each([&](RoomListener& l) { l.OnStream(object.id, stream); });
    }
}

// Handles a player's departure in a fixed order: master switch, object removals, then the player.
// The player is still in Players() during the first two, so listeners can look up the owner of an
// object being removed.
void RoomClient::State::OnGone(const json& message) {
    const int number = IntOr(message, "n", 0);
    // Without a "master" in the message the current one stays.
    const int newMaster = IntOr(message, "master", master);
    if (newMaster != master) {
        master = newMaster;
        // The number is taken over even when no such player is in the copy; then there is nobody
        // to report.
        if (RoomPlayer* p = Player(master)) {
            const RoomPlayer copy = *p;
            Each([&](RoomListener& l) { l.OnMasterClientSwitched(copy); });
        }
    }
    // Runs from the newest object down, so erasing one does not shift those still to be checked.
    // With owners 2, 3, 2 and player 2 gone, index 2 is removed, 1 is passed over and 0 is
    // removed.
    for (std::size_t i = objects.size(); i-- > 0;) {
        // The bounds are checked again because a callback may have shortened the list, for
        // instance by disconnecting.
        if (i >= objects.size() || objects[i].owner != number) continue;
        const RoomObject gone = objects[i];
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        Each([&](RoomListener& l) { l.OnObjectRemoved(gone); });
    }
    // Searched for after the callbacks above, since they may have changed the list and left an
    // earlier iterator invalid.
    const auto it = std::find_if(players.begin(), players.end(), [&](auto& p) { return p.number == number; });
    if (it == players.end()) return;
    const RoomPlayer gone = *it;
    players.erase(it);
    Each([&](RoomListener& l) { l.OnPlayerLeft(gone); });
}

RoomClient::RoomClient(std::string host, std::uint16_t port) : state(std::make_unique<State>()) {
    state->host = std::move(host);
    state->port = port;
}

std::unique_ptr<RoomClient> RoomClient::FromAddress(std::string_view hostAndPort) {
    const auto address = ParseRoomServerAddress(hostAndPort);
    if (!address) return nullptr;
    return std::make_unique<RoomClient>(address->host, address->port);
}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares that type.
RoomClient::~RoomClient() = default;

// Null and a listener already in the list are ignored, so nobody is called twice for one event.
void RoomClient::AddListener(RoomListener* listener) {
    if (listener != nullptr &&
        std::find(state->listeners.begin(), state->listeners.end(), listener) == state->listeners.end())
        state->listeners.push_back(listener);
}

void RoomClient::RemoveListener(RoomListener* listener) {
    // Emptied rather than erased, so that a delivery in progress keeps its place in the list.
    for (auto& l : state->listeners) {
        if (l == listener) {
            l = nullptr;
            state->listenersRemoved = true;
        }
    }
}

// True means that the attempt has begun; the outcome arrives through Poll. An empty version, or
// one longer than NameBytes, is turned down before anything changes.
bool RoomClient::Connect(std::string gameVersion) {
    if (state->phase != Phase::Offline || gameVersion.empty() || gameVersion.size() > RoomLimit::NameBytes)
        return false;
    state->gameVersion = std::move(gameVersion);
    // Connecting again before the next Poll cancels the OnDisconnected that was still due.
    state->disconnectPending = false;
    state->link = std::make_unique<RoomLink>(state->host, state->port);
    state->phase = Phase::Connecting;
    state->Send({{"op", "hello"}, {"version", state->gameVersion}, {"nick", state->nickname}});
    return true;
}

// The copy is cleared at once and without OnObjectRemoved or OnLeftRoom; the one callback for this
// is OnDisconnected. It waits for Poll, so the caller is not called back from inside Disconnect.
void RoomClient::Disconnect() {
    if (state->phase == Phase::Offline) return;
    state->link.reset();
    state->phase = Phase::Offline;
    state->ClearRoom();
    state->disconnectPending = true;
}

void RoomClient::Poll() {
    // A Poll from inside one of Poll's own callbacks returns at once, so events are not delivered
    // nested or out of order.
    if (state->polling) return;
    state->polling = true;
    if (state->disconnectPending) {
        state->disconnectPending = false;
        state->Each([](RoomListener& l) { l.OnDisconnected(); });
    }
    if (state->link) {
        const RoomLink* link = state->link.get();
        for (RoomLink::Event& event : state->link->Take()) {
            if (state->link.get() != link)
                break; // a callback disconnected or connected anew: the rest belongs to the old link
            if (event.kind == RoomLink::Event::Kind::Failed) {
                state->Fail(event.cause);
            } else if (event.kind == RoomLink::Event::Kind::Text) {
                const auto message = ParseRoomMessage(event.text, RoomLimit::ServerNestingDepth);
                if (!message) {
                    // A message that cannot be parsed ends the connection rather than being
                    // skipped, because the copy could otherwise drift from the server's room.
                    state->Fail(RoomCode::ProtocolError);
                } else {
                    state->Handle(*message);
                }
            }
        }
    }
    // Done after the event loop, when no delivery of this Poll still counts on places in the list.
    if (state->listenersRemoved) {
        std::erase(state->listeners, nullptr);
        state->listenersRemoved = false;
    }
    state->polling = false;
}

// Also true while a request to enter or leave is open.
bool RoomClient::IsConnected() const { return state->phase >= Phase::Lobby; }
bool RoomClient::IsConnecting() const { return state->phase == Phase::Connecting; }
// False from LeaveRoom on, although the copy stays filled until the server's reply.
bool RoomClient::InRoom() const { return state->phase == Phase::InRoom; }

bool RoomClient::CreateRoom(const std::string& name, int maxPlayers, const RoomProperties& properties) {
    if (state->phase != Phase::Lobby) return false;
    // Makes a second request return false until the server has answered this one.
    state->phase = Phase::Entering;
    state->Send({{"op", "create"},
                 {"room", name},
                 {"max", maxPlayers},
                 {"props", properties.is_object() ? properties : json::object()}});
    return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
    if (state->phase != Phase::Lobby) return false;
    state->phase = Phase::Entering;
    state->Send({{"op", "join"}, {"room", name}});
    return true;
}

bool RoomClient::LeaveRoom() {
    if (state->phase != Phase::InRoom) return false;
    state->phase = Phase::Leaving;
    state->Send({{"op", "leave"}});
    return true;
}

// With a maximum of 4, asking for 2 is applied and sent, 4 returns true without sending, and 5
// returns false.
bool RoomClient::SetMaxPlayers(int maxPlayers) {
    if (!InRoom() || !IsMaster() || maxPlayers < 1 || maxPlayers > state->maxPlayers) return false;
    if (maxPlayers == state->maxPlayers) return true;
    state->maxPlayers = maxPlayers;
    state->Send({{"op", "max"}, {"max", maxPlayers}});
    state->Each([&](RoomListener& l) { l.OnMaxPlayersChanged(maxPlayers); });
    return true;
}

bool RoomClient::SetRoomProperties(const RoomProperties& changed) {
    if (!InRoom() || !IsMaster() || !changed.is_object()) return false;
    state->roomProps.update(changed);
    state->Send({{"op", "room_props"}, {"props", changed}});
    state->Each([&](RoomListener& l) { l.OnRoomPropertiesChanged(changed); });
    return true;
}

bool RoomClient::SetPlayerProperties(const RoomProperties& changed) {
    RoomPlayer* self = InRoom() ? state->Player(state->me) : nullptr;
    if (self == nullptr || !changed.is_object()) return false;
    self->properties.update(changed);
    // The callbacks get a copy, because one of them may disconnect and so clear the list that self
    // points into.
    const RoomPlayer copy = *self;
    // Sent before the local callbacks run, so that whatever they send goes out after it.
    state->Send({{"op", "props"}, {"props", changed}});
    state->Each([&](RoomListener& l) { l.OnPlayerPropertiesChanged(copy, changed); });
    return true;
}

void RoomClient::SetNickname(std::string nickname) {
    if (nickname.size() > RoomLimit::NameBytes) {
        // Cut before the character that crosses the limit, never inside it: a broken character would be
        // written out as a replacement of three bytes, and the name would pass the server's limit.
        std::size_t end = RoomLimit::NameBytes;
        // nickname[end] is the first byte to be cut. While it is a UTF-8 continuation byte
        // (10xxxxxx), the cut moves back to the character's first byte. With 63 letters and a
        // two-byte character, byte 64 is a continuation byte, so the cut moves to 63 and the whole
        // character goes.
        while (end > 0 && (static_cast<unsigned char>(nickname[end]) & 0xC0) == 0x80)
            --end;
        nickname.resize(end);
    }
    state->nickname = nickname;
    // Offline nothing is sent, as the next hello carries the name. While connecting it must be
    // sent, because the hello went out with the earlier one.
    if (state->phase >= Phase::Connecting) state->Send({{"op", "nick"}, {"nick", nickname}});
    if (RoomPlayer* self = InRoom() ? state->Player(state->me) : nullptr)
        self->nickname = std::move(nickname);
}

int RoomClient::Instantiate(const std::string& resourceName) {
    if (!InRoom() || resourceName.empty() || resourceName.size() > RoomLimit::NameBytes) return 0;
    const auto owned = std::count_if(state->objects.begin(), state->objects.end(),
                                     [&](const RoomObject& o) { return o.owner == state->me; });
    // Two limits apply: the objects owned now, and the ids used during this stay. The second keeps
    // an id inside its player's own range.
    if (owned >= RoomLimit::ObjectsPerPlayer || state->nextObject >= RoomLimit::ObjectIdsPerPlayer) return 0;
    // Each player number has its own block of ids, so devices can number objects without asking
    // the server. If a block held 1000 ids, player 2's first object would be 2001. Counting from 1
    // keeps the block's first number unused.
    const RoomObject object{state->me * RoomLimit::ObjectIdsPerPlayer + state->nextObject++, state->me,
                            resourceName};
    // In the copy before the callback runs, so a listener can already call Rpc or WriteStream on
    // the new object.
    state->objects.push_back(object);
    state->Send({{"op", "spawn"}, {"id", object.id}, {"res", resourceName}});
    state->Each([&](RoomListener& l) { l.OnObjectCreated(object); });
    return object.id;
}

// A call to the owner runs here alone when this device owns the object, and is otherwise only
// sent. A call to all is sent and also runs here. Sending comes first, so calls made by the local
// callback go out after this one.
bool RoomClient::Rpc(int objectId, const std::string& method, RoomTarget target,
                     std::vector<RoomValue> args) {
    const RoomObject* object = InRoom() ? FindObject(objectId) : nullptr;
    if (object == nullptr || method.empty() || method.size() > RoomLimit::NameBytes) return false;
    const bool toSelfOnly = target == RoomTarget::Owner && object->owner == state->me;
    if (!toSelfOnly) {
        state->Send({{"op", "rpc"},
                     {"id", objectId},
                     {"method", method},
                     {"to", target == RoomTarget::All ? "all" : "owner"},
                     {"args", args}});
    }
    if (target == RoomTarget::All || toSelfOnly) {
        // Copied because a callback may disconnect, which sets state->me to 0 while later
        // listeners still need the sender.
        const int me = state->me;
        state->Each([&](RoomListener& l) { l.OnRpc(objectId, method, me, args); });
    }
    return true;
}

// Writing {40, 45} twice sends it once, and {41, 45} is then sent again. An unchanged write still
// returns true; false means not in a room, an unknown object or another player's.
bool RoomClient::WriteStream(int objectId, std::vector<RoomValue> values) {
    const RoomObject* object = InRoom() ? FindObject(objectId) : nullptr;
    if (object == nullptr || object->owner != state->me) return false;
    auto last = std::find_if(state->lastStreams.begin(), state->lastStreams.end(),
                             [&](auto& entry) { return entry.first == objectId; });
    if (last != state->lastStreams.end() && last->second == values) return true;
    // Must come before the moves below, which empty values.
    state->Send({{"op", "stream"}, {"id", objectId}, {"values", values}});
    if (last == state->lastStreams.end()) {
        state->lastStreams.emplace_back(objectId, std::move(values));
    } else {
        last->second = std::move(values);
    }
    return true;
}

// The references returned here and below point into the live copy, so their contents change with
// Poll, local updates and Disconnect.
const std::string& RoomClient::RoomName() const { return state->roomName; }
int RoomClient::MaxPlayers() const { return state->maxPlayers; }
const RoomProperties& RoomClient::RoomProps() const { return state->roomProps; }
int RoomClient::LocalNumber() const { return state->me; }
int RoomClient::MasterNumber() const { return state->master; }
// Outside a room both numbers are 0 and would match, hence the test for 0.
bool RoomClient::IsMaster() const { return InRoom() && state->me != 0 && state->me == state->master; }
const std::string& RoomClient::Nickname() const { return state->nickname; }
const std::vector<RoomPlayer>& RoomClient::Players() const { return state->players; }

// Null when no player has the number. The pointer is good until the list changes, so it should not
// be kept across a Poll.
const RoomPlayer* RoomClient::FindPlayer(int number) const {
    for (const RoomPlayer& p : state->players)
        if (p.number == number) return &p;
    return nullptr;
}

const std::vector<RoomObject>& RoomClient::Objects() const { return state->objects; }

// Null for an unknown id. Adding or removing an object can invalidate the pointer, so keep the id
// instead.
const RoomObject* RoomClient::FindObject(int id) const {
    for (const RoomObject& o : state->objects)
        if (o.id == id) return &o;
    return nullptr;
}

} // namespace zk::platform
