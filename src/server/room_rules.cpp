/*
 * Decides what each client message does to the server's rooms and who is told about it. Text comes
 * in through Received, is parsed, and is dispatched by Handle on its "op"; until a hello is
 * accepted, no other message is. The maps of clients and rooms own their entries, while rooms and
 * clients point at each other with raw pointers that Enter sets and Leave clears, so a client must
 * leave its room before it is erased. Answers go out through the outbox by client id. A breach of
 * the protocol drops the client; a request that merely cannot be met gets a refusal and the
 * connection stays, except when the server is full at hello.
 */
#include "server/room_rules.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/rooms/room_protocol.h"

namespace zk::server {

using nlohmann::json;
namespace RoomCode = platform::RoomCode;
namespace RoomLimit = platform::RoomLimit;

namespace {
const json* Field(const json& message, const char* key) {
    // The result points into the message and lives no longer than it. A key that is absent gives
    // null, which the checks below accept as input.
    const auto it = message.find(key);
    return it == message.end() ? nullptr : &*it;
}

bool IsName(const json* value) {
    // The limit counts bytes, not letters: a Cyrillic letter takes two in UTF-8. The null and type
    // tests must come first, since get_ref throws on a value that is not a string.
    return value != nullptr && value->is_string() && !value->get_ref<const std::string&>().empty() &&
           value->get_ref<const std::string&>().size() <= RoomLimit::NameBytes;
}

bool IsInt(const json* value) { return value != nullptr && platform::RoomInt(*value).has_value(); }

// Custom properties after an update: within the key count and size, or nothing.
bool FitsProperties(const json& merged) {
    // The size is that of the written text, so it is measured by serializing the whole set.
    return merged.is_object() && merged.size() <= static_cast<std::size_t>(RoomLimit::PropertyKeys) &&
           platform::WriteRoomMessage(merged).size() <= RoomLimit::PropertyBytes;
}

// The version's length leads, so that no version and name run together into another pair's key.
std::string RoomKey(const std::string& version, const std::string& name) {
    // Version "1.0" with name "5x" and version "1.05" with name "x" would both read "1.05x"; with
    // the length they are "3:1.05x" and "4:1.05x".
    return std::to_string(version.size()) + ':' + version + name;
}

json Refusal(const char* op, int code, const char* text) {
    return {{"op", op}, {"code", code}, {"msg", text}};
}
} // namespace

RoomRules::RoomRules(RoomOutbox& outbox, RoomServerLimits limits, Log log)
    : outbox(outbox), limits(limits), log(std::move(log)) {}

RoomRules::~RoomRules() = default;

void RoomRules::Connected(ClientId id) {
    auto client = std::make_unique<Client>();
    client->id = id;
    clients[id] = std::move(client);
}

void RoomRules::Disconnected(ClientId id) {
    const auto it = clients.find(id);
    // An unknown id is ignored, so a client already dropped by Reject may be reported as
    // disconnected again without harm to the counts.
    if (it == clients.end()) return;
    // Leave comes before the erase: the room still holds a pointer to this client, and the
    // remaining members have to be told. Only a greeted client was counted, so only such a one is
    // taken off.
    Leave(*it->second);
    if (it->second->greeted) --greetedCount;
    clients.erase(id);
}

// True only when the client was dropped by this call; an unknown id or a client past its hello
// gives false and is left alone.
bool RoomRules::DropIfNotGreeted(ClientId id, std::string_view why) {
    const auto it = clients.find(id);
    if (it == clients.end() || it->second->greeted) return false;
    Reject(*it->second, why);
    return true;
}

void RoomRules::Drop(ClientId id, std::string_view why) {
    const auto it = clients.find(id);
    if (it != clients.end()) Reject(*it->second, why);
}

void RoomRules::Reject(Client& client, std::string_view why) {
    // The id is copied because Disconnected destroys the client. After Reject the caller's
    // reference is dead, which is why the handlers return along with the call.
    const ClientId id = client.id;
    log(fmt::format("client {} dropped: {}", id, why));
    Disconnected(id);
    outbox.Close(id, false);
}

void RoomRules::Received(ClientId id, std::string_view text) {
    const auto it = clients.find(id);
    if (it == clients.end()) return;
    Client& client = *it->second;
    // Measured before parsing, so an oversized text costs no parse.
    if (text.size() > RoomLimit::MessageBytes) return Reject(client, "message too long");
    const auto message = platform::ParseRoomMessage(text);
    if (!message) return Reject(client, "malformed message");
    Handle(client, *message);
}

void RoomRules::Handle(Client& client, const json& message) {
    // Needs an object with a string under "op": on a const json, [] with an absent key is
    // undefined behaviour. The message must therefore have come through ParseRoomMessage with a
    // result.
    const std::string& op = message["op"].get_ref<const std::string&>();
    if (!client.greeted) {
        if (op != "hello") return Reject(client, "no hello");
        return Hello(client, message);
    }
    if (op == "nick") {
        // Unlike a room name, a nickname may be empty, so IsName is not used.
        const json* nick = Field(message, "nick");
        if (nick == nullptr || !nick->is_string() ||
            nick->get_ref<const std::string&>().size() > RoomLimit::NameBytes)
            return Reject(client, "bad nickname");
        client.nickname = nick->get<std::string>();
        if (client.room != nullptr) {
            SendOthers(*client.room, client,
                       {{"op", "nick"}, {"n", client.number}, {"nick", client.nickname}});
        }
        return;
    }
    if (op == "create") return Create(client, message);
    if (op == "join") return Join(client, message);
    if (op == "leave") {
        if (client.room == nullptr) return; // crossed with the room's end on this client's side: harmless
        Leave(client);
        return Send(client, {{"op", "left"}});
    }

    // Everything else acts in the sender's own room.
    Room* room = client.room;
    if (room == nullptr) return Reject(client, "room message outside a room");
    if (op == "props") {
        const json* changed = Field(message, "props");
        if (changed == nullptr || !changed->is_object()) return Reject(client, "bad properties");
        // The update replaces whole top-level values: {"a":1,"b":2} with {"b":3} gives
        // {"a":1,"b":3}. A null is stored as a value and does not remove its key. The limits apply
        // to the merged set, since many small updates could outgrow them, while the others receive
        // only the change.
        json merged = client.properties;
        merged.update(*changed);
        if (!FitsProperties(merged)) return Reject(client, "properties too large");
        client.properties = std::move(merged);
        return SendOthers(*room, client, {{"op", "props"}, {"n", client.number}, {"props", *changed}});
    }
    if (op == "stream") {
        const json* id = Field(message, "id");
        const json* values = Field(message, "values");
        if (!IsInt(id) || values == nullptr || !values->is_array()) return Reject(client, "bad stream");
        const auto object = std::find_if(room->objects.begin(), room->objects.end(),
                                         [&](const Object& o) { return o.id == id->get<int>(); });
        // Only the owner may stream an object, and unlike a remote call, a stream for an object
        // that is gone also drops the sender: an object disappears only with its owner.
        if (object == room->objects.end() || object->owner != client.number)
            return Reject(client, "stream of an object it does not own");
        // The last values are kept for players who enter later; Enter hands them over with the
        // object.
        object->stream = *values;
        return SendOthers(*room, client, {{"op", "stream"}, {"id", object->id}, {"values", *values}});
    }
    if (op == "rpc") {
        const json* id = Field(message, "id");
        const json* method = Field(message, "method");
        const json* to = Field(message, "to");
        const json* args = Field(message, "args");
        // IsInt has to pass before the get<int> calls further down. Missing args are allowed and
        // go out as an empty array.
        if (!IsInt(id) || !IsName(method) || to == nullptr || !(*to == "owner" || *to == "all") ||
            (args != nullptr && !args->is_array()))
            return Reject(client, "bad remote call");
        const auto object = std::find_if(room->objects.begin(), room->objects.end(),
                                         [&](const Object& o) { return o.id == id->get<int>(); });
        if (object == room->objects.end()) return; // its owner has just left: the call has nobody to reach
        // The sender is the server's to say; whatever the client wrote is not passed on.
        const json call = {{"op", "rpc"},
                           {"id", object->id},
                           {"method", *method},
                           {"from", client.number},
                           {"args", args != nullptr ? *args : json::array()}};
        // The sender is left out here as well, so "all" reaches the other members and the caller
        // gets no echo.
        if (*to == "all") return SendOthers(*room, client, call);
        if (object->owner == client.number) return; // the sender runs its own object's call itself
        for (const Client* member : room->members)
            if (member->number == object->owner) Send(*member, call);
        return;
    }
    if (op == "spawn") {
        const json* id = Field(message, "id");
        const json* resource = Field(message, "res");
        if (!IsInt(id) || !IsName(resource)) return Reject(client, "bad object");
        const int objectId = id->get<int>();
        const auto owned = std::count_if(room->objects.begin(), room->objects.end(),
                                         [&](const Object& o) { return o.owner == client.number; });
        // Each player number has its own block of ids, so two clients can choose ids without
        // asking. With blocks of 1000, say, player 3 may use 3001 to 3999; 3000 fails on the
        // remainder, and so does a negative id.
        const bool ownRange = objectId / RoomLimit::ObjectIdsPerPlayer == client.number &&
                              objectId % RoomLimit::ObjectIdsPerPlayer > 0;
        const bool taken = std::any_of(room->objects.begin(), room->objects.end(),
                                       [&](const Object& o) { return o.id == objectId; });
        if (!ownRange || taken || owned >= RoomLimit::ObjectsPerPlayer)
            return Reject(client, "object id not its own, or too many objects");
        // The stream starts as an empty array, which is what a newcomer receives until the owner
        // first sends values.
        room->objects.push_back({objectId, client.number, resource->get<std::string>(), json::array()});
        return SendOthers(
            *room, client,
            {{"op", "spawned"}, {"id", objectId}, {"owner", client.number}, {"res", *resource}});
    }
    if (op == "max") {
        const json* max = Field(message, "max");
        // The maximum can only go down: from 4 to 2 works, back to 4 does not. It may fall below
        // the number present; nobody is put out, and Join refuses newcomers until enough have
        // left.
        if (client.number != room->master || !IsInt(max) || max->get<int>() < 1 ||
            max->get<int>() > room->maxPlayers)
            return Reject(client, "maximum not lowered by the master");
        room->maxPlayers = max->get<int>();
        return SendOthers(*room, client, {{"op", "max"}, {"max", room->maxPlayers}});
    }
    if (op == "room_props") {
        const json* changed = Field(message, "props");
        if (client.number != room->master || changed == nullptr || !changed->is_object())
            return Reject(client, "room properties not written by the master");
        // Merged in a copy because the room outlives a master who is dropped for an oversized
        // update; its properties must stay as they were.
        json merged = room->properties;
        merged.update(*changed);
        if (!FitsProperties(merged)) return Reject(client, "room properties too large");
        room->properties = std::move(merged);
        return SendOthers(*room, client, {{"op", "room_props"}, {"props", *changed}});
    }
    Reject(client, "unknown message"); // what it was stays out of the log: it is the client's text
}

void RoomRules::Hello(Client& client, const json& message) {
    const json* version = Field(message, "version");
    const json* nick = Field(message, "nick");
    if (!IsName(version) ||
        (nick != nullptr &&
         (!nick->is_string() || nick->get_ref<const std::string&>().size() > RoomLimit::NameBytes)))
        return Reject(client, "bad hello");
    // Checked before the client counts as greeted, so Disconnected takes nothing off greetedCount.
    // The refusal is sent first, while the client still exists, and the id is copied for the Close
    // that follows.
    if (greetedCount >= limits.maxPlayers) {
        const ClientId id = client.id;
        Send(client, Refusal("refused", RoomCode::TooManyUsers, "too many users"));
        Disconnected(id);
        outbox.Close(id, true);
        return;
    }
    client.greeted = true;
    ++greetedCount;
    // Kept for the whole connection: it goes into the room key, so clients of different versions
    // never meet, even under the same room name.
    client.version = version->get<std::string>();
    client.nickname = nick != nullptr ? nick->get<std::string>() : std::string();
    Send(client, {{"op", "welcome"}});
}

void RoomRules::Create(Client& client, const json& message) {
    const json* name = Field(message, "room");
    const json* max = Field(message, "max");
    const json* properties = Field(message, "props");
    // Creating from inside a room is a protocol breach and drops the client; the bad values, taken
    // name and full server below only get a create_failed, and the client may try again.
    if (client.room != nullptr) return Reject(client, "create inside a room");
    if (!IsName(name) || !IsInt(max) || max->get<int>() < 1 || max->get<int>() > RoomLimit::PlayersPerRoom ||
        (properties != nullptr && !FitsProperties(*properties))) {
        return Send(client,
                    Refusal("create_failed", RoomCode::InvalidRequest, "room name, size or properties"));
    }
    std::string key = RoomKey(client.version, name->get_ref<const std::string&>());
    if (rooms.contains(key))
        return Send(client, Refusal("create_failed", RoomCode::RoomExists, "a room of that name exists"));
    if (rooms.size() >= static_cast<std::size_t>(limits.maxRooms))
        return Send(client, Refusal("create_failed", RoomCode::ServerFull, "no more rooms on this server"));
    auto room = std::make_unique<Room>();
    room->key = key;
    room->name = name->get<std::string>();
    room->serial = nextRoomSerial++;
    room->maxPlayers = max->get<int>();
    room->properties = properties != nullptr ? *properties : json::object();
    // The reference is taken before the pointer is moved into the map. Rooms live on the heap, so
    // it and the clients' room pointers stay valid when other rooms are added or removed.
    Room& made = *room;
    rooms.emplace(std::move(key), std::move(room));
    // Logged by serial number, as the name is the client's own text.
    log(fmt::format("room {} opened ({} rooms)", made.serial, rooms.size()));
    Enter(client, made, true);
}

void RoomRules::Join(Client& client, const json& message) {
    const json* name = Field(message, "room");
    if (client.room != nullptr) return Reject(client, "join inside a room");
    if (!IsName(name)) return Reject(client, "bad room name");
    const auto it = rooms.find(RoomKey(client.version, name->get_ref<const std::string&>()));
    if (it == rooms.end())
        return Send(client, Refusal("join_failed", RoomCode::RoomNotFound, "no room of that name"));
    Room& room = *it->second;
    if (room.members.size() >= static_cast<std::size_t>(room.maxPlayers))
        return Send(client, Refusal("join_failed", RoomCode::RoomFull, "the room is full"));
    // Keeps object ids within int. With blocks of 1000, say, the limit is 2147483, so the last
    // number given is 2147482 and its highest id 2147482999.
    if (room.nextNumber >= std::numeric_limits<int>::max() / RoomLimit::ObjectIdsPerPlayer)
        return Send(client, Refusal("join_failed", RoomCode::RoomClosed, "the room takes no more players"));
    Enter(client, room, false);
}

void RoomRules::Enter(Client& client, Room& room, bool created) {
    client.room = &room;
    // Numbers only count up and are not given out again in the same room, so a late message about
    // a player who left cannot mean a newcomer.
    client.number = room.nextNumber++;
    client.properties = json::object();
    // True only for the creator, since Leave erases a room as soon as it is empty.
    if (room.members.empty()) room.master = client.number;
    SendOthers(
        room, client,
        {{"op", "entered"}, {"n", client.number}, {"nick", client.nickname}, {"props", client.properties}});
    // Added at the end, which keeps the members in order of entry; Leave relies on that to choose
    // a master. It also comes before the lists are built, so the newcomer finds itself among the
    // players.
    room.members.push_back(&client);

    json players = json::array();
    for (const Client* member : room.members)
        players.push_back({{"n", member->number}, {"nick", member->nickname}, {"props", member->properties}});
    json objects = json::array();
    for (const Object& object : room.objects) {
        objects.push_back({{"id", object.id},
                           {"owner", object.owner},
                           {"res", object.resource},
                           {"stream", object.stream}});
    }
    Send(client, {{"op", "joined"},
                  {"created", created},
                  {"room", room.name},
                  {"me", client.number},
                  {"master", room.master},
                  {"max", room.maxPlayers},
                  {"props", room.properties},
                  {"players", std::move(players)},
                  {"objects", std::move(objects)}});
}

void RoomRules::Leave(Client& client) {
    Room* room = client.room;
    if (room == nullptr) return;
    // Saved before the fields are cleared, because the objects, the master check and the message
    // below still need it.
    const int number = client.number;
    client.room = nullptr;
    client.number = 0;
    client.properties = json::object();
    // Removed before the message goes out, so the leaver is not told of its own going; Handle
    // answers a "leave" with "left" instead.
    std::erase(room->members, &client);
    std::erase_if(room->objects, [&](const Object& o) { return o.owner == number; });
    if (room->members.empty()) {
        // Logged while the room still exists, hence the count less one. After the erase the room
        // pointer is dead, so nothing may follow but the return.
        log(fmt::format("room {} closed ({} rooms)", room->serial, rooms.size() - 1));
        rooms.erase(room->key);
        return;
    }
    // With members 2, 5 and 7, when master 2 leaves, 5 takes over; when 7 leaves, 2 stays master.
    if (room->master == number) room->master = room->members.front()->number; // the longest present
    // One message: the others learn the new master, then lose the leaver's objects, then the leaver.
    const json gone = {{"op", "gone"}, {"n", number}, {"master", room->master}};
    for (const Client* member : room->members)
        Send(*member, gone);
}

void RoomRules::Send(const Client& client, const json& message) {
    outbox.Send(client.id, std::make_shared<const std::string>(platform::WriteRoomMessage(message)));
}

void RoomRules::SendOthers(const Room& room, const Client& except, const json& message) {
    Message text;
    for (const Client* member : room.members) {
        if (member == &except) continue;
        // Written once, on the first receiver, and shared by the rest; a player alone in a room
        // costs no serializing. The text is const because several sends may hold it at once.
        if (!text) text = std::make_shared<const std::string>(platform::WriteRoomMessage(message));
        outbox.Send(member->id, text);
    }
}

} // namespace zk::server
