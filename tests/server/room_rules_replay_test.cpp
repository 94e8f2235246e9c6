// Scripts of several clients' steps replayed through the room rules, with the promises that hold for
// any input checked after every step. The scripts are inputs that once broke one of them.
//
// One step a line: the first byte names the client (its low two bits) and what happens (the next two
// bits), the rest of the line is the message. In ASCII: '0'..'3' client 0..3 sends the rest of the
// line, '4'..'7' its connection goes, '8'..';' its hello timer fires, '<'..'?' the socket layer gives up
// on it. A client that has gone connects again, under a new id, at its next step.
#include "platform/rooms/room_protocol.h"
#include "server/room_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace zk::server {
namespace {
namespace fs = std::filesystem;

class ScriptPlayer : public RoomOutbox {
public:
    ScriptPlayer() : rules(*this, Limits(), [](std::string_view) {}) {}

    void Step(std::uint8_t head, std::string_view text) {
        Slot& slot = slots[head & 3];
        if (slot.id == 0) {
            slot.id = ++lastId;
            live[slot.id] = &slot;
            rules.Connected(slot.id);
        }
        const ClientId id = slot.id;
        switch ((head >> 2) & 3) {
        case 0:
            if (const auto message = platform::ParseRoomMessage(text)) {
                const auto room = message->find("room");
                const std::string& op = (*message)["op"].get_ref<const std::string&>();
                if ((op == "create" || op == "join") && room != message->end() && room->is_string())
                    slot.askedRoom = room->get<std::string>();
            }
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
        EXPECT_EQ(rules.ClientCount(), live.size());
    }

    std::vector<std::string> answers; // every message sent, in order, as "client: text"

private:
    struct Slot {
        ClientId id = 0;
        std::optional<std::string> askedRoom;
    };
    static RoomServerLimits Limits() {
        RoomServerLimits limits;
        limits.maxPlayers = 3;
        limits.maxRooms = 2;
        return limits;
    }
    void Forget(ClientId id) {
        ASSERT_EQ(live.count(id), 1u) << "client " << id << " forgotten twice";
        *live[id] = Slot{};
        live.erase(id);
    }
    void Send(ClientId client, const Message& message) override {
        answers.push_back(std::to_string(client) + ": " + *message);
        ASSERT_EQ(live.count(client), 1u) << "sent to a client that has gone: " << answers.back();
        const auto parsed = platform::ParseRoomMessage(*message, platform::RoomLimit::ServerNestingDepth);
        ASSERT_TRUE(parsed) << "the client cannot read " << answers.back();
        Slot& slot = *live[client];
        const std::string& op = (*parsed)["op"].get_ref<const std::string&>();
        if (op == "joined") {
            EXPECT_TRUE(slot.askedRoom && (*parsed)["room"] == *slot.askedRoom)
                << "a room entered that was not asked for: " << answers.back();
        }
        if (op == "joined" || op == "create_failed" || op == "join_failed") slot.askedRoom.reset();
    }
    void Close(ClientId client, bool) override { Forget(client); }

    std::array<Slot, 4> slots;
    std::map<ClientId, Slot*> live;
    ClientId lastId = 0;
    RoomRules rules;
};

TEST(RoomRulesReplay, ScriptsThatOnceBrokeTheRulesKeepEveryPromise) {
    const fs::path folder = fs::path(ZK_TEST_DATA_DIR) / "rules-fuzz";
    int scripts = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++scripts;
        std::ifstream in(entry.path(), std::ios::binary);
        ScriptPlayer player;
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                player.Step(static_cast<std::uint8_t>(line.front()), std::string_view(line).substr(1));
    }
    EXPECT_GT(scripts, 0);
}

// Versions and names that would run together into one another's room.
TEST(RoomRulesReplay, VersionAndNameNeverRunTogether) {
    ScriptPlayer player;
    for (const std::string_view line :
         {R"(0{"op":"hello","version":"a\nb"})", R"(1{"op":"hello","version":"a"})",
          R"(0{"op":"create","room":"c","max":2})", R"(1{"op":"join","room":"b\nc"})"})
        player.Step(static_cast<std::uint8_t>(line.front()), line.substr(1));
    ASSERT_FALSE(player.answers.empty());
    EXPECT_EQ(player.answers.back(), R"(2: {"code":32758,"msg":"no room of that name","op":"join_failed"})");
}

// A room size past what an int holds is refused, not cut short to a size in range (2^32 + 2 reads as 2).
TEST(RoomRulesReplay, SizesPastAnIntAreRefused) {
    for (const std::string_view size : {"4294967298", "18446744073709551615", "-4294967294"}) {
        SCOPED_TRACE(std::string(size));
        ScriptPlayer player;
        const std::string create =
            std::string(R"(0{"op":"create","room":"c","max":)") + std::string(size) + "}";
        for (const std::string_view line :
             {std::string_view(R"(0{"op":"hello","version":"a"})"), std::string_view(create)})
            player.Step(static_cast<std::uint8_t>(line.front()), line.substr(1));
        ASSERT_FALSE(player.answers.empty());
        EXPECT_NE(player.answers.back().find("create_failed"), std::string::npos) << player.answers.back();
    }
}

} // namespace
} // namespace zk::server
