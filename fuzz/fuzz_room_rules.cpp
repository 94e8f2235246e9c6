// The room rules fed the messages of four fake clients. The input is a script, one step a line: the
// first byte names the client (its low two bits) and what happens (the next two bits), the rest of the
// line is the message. In ASCII: '0'..'3' client 0..3 sends the rest of the line, '4'..'7' its
// connection goes, '8' ';' the socket layer's hello timer fires, '<'..'?' the socket layer gives up on
// it. A client whose connection has gone or was closed connects again, under a new id, at its next step.
//
// Besides crashes and sanitizer reports, a broken promise of the rules aborts:
// - nothing is sent to or closed on a client that has gone or was closed;
// - everything sent is a message that the game's client reads (an object with an "op", within the
//   server's depth and size);
// - a client that asked to create or join a room of some name enters a room of that name;
// - the rules count the clients that are connected.
#include "platform/rooms/room_protocol.h"
#include "server/room_rules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {
using zk::server::ClientId;

[[noreturn]] void Broken(const char* what, ClientId client) {
    std::fprintf(stderr, "room rules: %s (client %llu)\n", what, static_cast<unsigned long long>(client));
    std::abort();
}

constexpr std::size_t MaxServerMessageBytes = 1 << 20;

struct Slot {
    ClientId id = 0;                      // 0: not connected
    std::optional<std::string> askedRoom; // the name of the last create or join not yet answered
};

class Harness : public zk::server::RoomOutbox {
public:
    Harness() : rules(*this, Limits(), [](std::string_view) {}) {}

    void Step(std::uint8_t head, std::string_view text) {
        Slot& slot = slots[head & 3];
        const int kind = (head >> 2) & 3;
        if (slot.id == 0) {
            slot.id = ++lastId;
            live.emplace(slot.id, &slot);
            rules.Connected(slot.id);
        }
        const ClientId id = slot.id;
        switch (kind) {
        case 0:
            NoteRequest(slot, text);
            rules.Received(id, text);
            break;
        case 1:
            Forget(id);
            rules.Disconnected(id);
            break;
        case 2:
            rules.DropIfNotGreeted(id, "no hello in time");
            break;
        default:
            rules.Drop(id, "not reading");
            break;
        }
        if (rules.ClientCount() != live.size()) Broken("clients miscounted", id);
    }

private:
    static zk::server::RoomServerLimits Limits() {
        zk::server::RoomServerLimits limits;
        limits.maxPlayers = 3; // four clients: the limits can be reached
        limits.maxRooms = 2;
        return limits;
    }

    void NoteRequest(Slot& slot, std::string_view text) {
        const auto message = zk::platform::ParseRoomMessage(text);
        if (!message) return;
        const std::string& op = (*message)["op"].get_ref<const std::string&>();
        const auto room = message->find("room");
        if ((op == "create" || op == "join") && room != message->end() && room->is_string())
            slot.askedRoom = room->get<std::string>();
    }

    void Forget(ClientId id) {
        const auto it = live.find(id);
        if (it == live.end()) Broken("a client forgotten twice", id);
        *it->second = Slot{};
        live.erase(it);
    }

    void Send(ClientId client, const zk::server::Message& message) override {
        const auto it = live.find(client);
        if (it == live.end()) Broken("a message to a client that has gone", client);
        if (!message || message->size() > MaxServerMessageBytes) Broken("a message too long to read", client);
        const auto parsed =
            zk::platform::ParseRoomMessage(*message, zk::platform::RoomLimit::ServerNestingDepth);
        if (!parsed) Broken("a message the client cannot read", client);
        const std::string& op = (*parsed)["op"].get_ref<const std::string&>();
        Slot& slot = *it->second;
        if (op == "joined") {
            const auto room = parsed->find("room");
            if (!slot.askedRoom || room == parsed->end() || *room != *slot.askedRoom)
                Broken("a room entered that was not asked for", client);
        }
        if (op == "joined" || op == "create_failed" || op == "join_failed") slot.askedRoom.reset();
    }

    void Close(ClientId client, bool) override { Forget(client); }

    std::array<Slot, 4> slots;
    std::unordered_map<ClientId, Slot*> live;
    ClientId lastId = 0;
    zk::server::RoomRules rules; // last: it reports into the members above while it goes
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness harness;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.empty()) continue;
        harness.Step(static_cast<std::uint8_t>(line.front()), line.substr(1));
    }
    return 0;
}
