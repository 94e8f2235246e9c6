// A client made from docs/rooms-protocol.md alone: it speaks plain WebSocket and the page's JSON, with
// none of the game's client, and holds the server to what the page promises.
#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace zk::testing {
namespace {

using nlohmann::json;

// One device as the page describes it: a text frame a message, answers read one by one.
class PageClient {
public:
    explicit PageClient(std::uint16_t port) : socket(port) {}
    void Say(const json& message) { socket.Write(message.dump()); }
    void SayRaw(const std::string& text) { socket.Write(text); }
    void SayAsBinary(const json& message) {
        socket.ws.binary(true);
        socket.Write(message.dump());
        socket.ws.text(true);
    }
    // The next message; "closed" or "timeout" in "op" when there is none.
    json Hear() {
        const std::string text = socket.Read(std::chrono::seconds(5));
        if (text == "<closed>") return {{"op", "closed"}};
        if (text == "<timeout>") return {{"op", "timeout"}};
        return json::parse(text);
    }
    bool ClosedByServer() { return socket.ClosedByServer(); }
    // hello, welcome, and then the room: created when `max` is given, joined otherwise. Gives "me".
    int Enter(const std::string& room, int max = 0) {
        Say({{"op", "hello"}, {"version", "0.1"}});
        EXPECT_EQ(Hear()["op"], "welcome");
        if (max > 0)
            Say({{"op", "create"}, {"room", room}, {"max", max}, {"props", json::object()}});
        else
            Say({{"op", "join"}, {"room", room}});
        const json joined = Hear();
        EXPECT_EQ(joined["op"], "joined") << joined.dump();
        return joined.value("me", 0);
    }

private:
    RawSocket socket;
};

using RoomPageClientTest = ServerFixture;

// Levels of arrays and objects, the message itself the first: `levels` of them, a 1 in the innermost.
std::string PropsOfLevels(int levels) {
    const int arrays = levels - 2; // the message and its "props"
    return R"({"op":"props","props":{"k":)" + std::string(static_cast<std::size_t>(arrays), '[') + "1" +
           std::string(static_cast<std::size_t>(arrays), ']') + "}}";
}

TEST_F(RoomPageClientTest, EightLevelsAreTakenAndANinthClosesTheSender) {
    PageClient ann(Port());
    PageClient bob(Port());
    ann.Enter("r", 3);
    const int bobNumber = bob.Enter("r");
    ASSERT_EQ(ann.Hear()["op"], "entered");

    // Properties, and a call's arguments, as deep as a message may go; both reach the others whole.
    bob.SayRaw(PropsOfLevels(8));
    const json props = ann.Hear();
    EXPECT_EQ(props, json::parse(R"({"op":"props","n":)" + std::to_string(bobNumber) +
                                 R"(,"props":{"k":[[[[[[1]]]]]]}})"));
    bob.Say({{"op", "spawn"}, {"id", bobNumber * 1000 + 1}, {"res", "RoomPlayerObject"}});
    EXPECT_EQ(ann.Hear()["op"], "spawned");
    const json deepArgs = json::parse("[[[[[[[1]]]]]]]"); // the args and six more inside them
    bob.Say(
        {{"op", "rpc"}, {"id", bobNumber * 1000 + 1}, {"method", "Deep"}, {"to", "all"}, {"args", deepArgs}});
    const json call = ann.Hear();
    EXPECT_EQ(call.value("method", ""), "Deep") << call.dump();
    EXPECT_EQ(call["args"], deepArgs);

    // A late joiner's snapshot holds the properties two levels deeper: it is sent whole.
    PageClient cid(Port());
    cid.Say({{"op", "hello"}, {"version", "0.1"}});
    ASSERT_EQ(cid.Hear()["op"], "welcome");
    cid.Say({{"op", "join"}, {"room", "r"}});
    const json snapshot = cid.Hear();
    ASSERT_EQ(snapshot["op"], "joined");
    EXPECT_EQ(snapshot["players"][1]["props"]["k"], json::parse("[[[[[[1]]]]]]"));
    EXPECT_EQ(ann.Hear()["op"], "entered");

    // One level more is not the protocol: the sender goes, and the room sees an ordinary departure.
    bob.SayRaw(PropsOfLevels(9));
    EXPECT_TRUE(bob.ClosedByServer());
    const json gone = ann.Hear();
    EXPECT_EQ(gone["op"], "gone") << gone.dump();
    EXPECT_EQ(gone.value("n", 0), bobNumber);
}

TEST_F(RoomPageClientTest, ABinaryFrameClosesItsSenderAsAMessageThatBreaksTheRules) {
    PageClient ann(Port());
    PageClient bob(Port());
    ann.Enter("r", 2);
    const int bobNumber = bob.Enter("r");
    ASSERT_EQ(ann.Hear()["op"], "entered");

    // The same update in a text frame goes through; in a binary frame it is not taken.
    bob.Say({{"op", "props"}, {"props", {{"t", 2}}}});
    EXPECT_EQ(ann.Hear()["props"], (json{{"t", 2}}));
    bob.SayAsBinary({{"op", "props"}, {"props", {{"t", 3}}}});
    EXPECT_TRUE(bob.ClosedByServer());
    const json next = ann.Hear();
    EXPECT_EQ(next["op"], "gone") << "the binary update was passed on: " << next.dump();
    EXPECT_EQ(next.value("n", 0), bobNumber);
    const auto log = Log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](auto& l) { return l.find("dropped: binary frame") != std::string::npos; }));

    // Before the hello as well.
    PageClient early(Port());
    early.SayAsBinary({{"op", "hello"}, {"version", "0.1"}});
    EXPECT_TRUE(early.ClosedByServer());
}

// A nickname is 64 bytes of UTF-8 at most, counted as the server reads it; the game's client cuts a
// longer one before the character that crosses the limit.
TEST_F(RoomPageClientTest, NicknamesAreCountedInBytesOfUtf8) {
    std::string emoji;
    for (int i = 0; i < 16; ++i)
        emoji += "\xF0\x9F\x98\x80"; // 4 bytes each
    PageClient ann(Port());
    ann.Enter("r", 3);
    ann.Say({{"op", "nick"}, {"nick", emoji}}); // 64 bytes: a name
    ann.Say({{"op", "leave"}});
    EXPECT_EQ(ann.Hear()["op"], "left");

    PageClient longer(Port());
    longer.Say({{"op", "hello"}, {"version", "0.1"}, {"nick", emoji + "a"}});
    EXPECT_TRUE(longer.ClosedByServer());
    PageClient escaped(Port()); // 32 escapes of two bytes each, then one more: 66 bytes as read
    std::string text = R"({"op":"hello","version":"0.1","nick":")";
    for (int i = 0; i < 33; ++i)
        text += "\\u00e9";
    escaped.SayRaw(text + "\"}");
    EXPECT_TRUE(escaped.ClosedByServer());

    // 15 emoji, "abc" and a Cyrillic letter: 65 bytes, cut to 63 at the boundary, not inside the letter.
    std::string name;
    for (int i = 0; i < 15; ++i)
        name += "\xF0\x9F\x98\x80";
    name += "abc\xD1\x8F";
    ASSERT_EQ(name.size(), 65u);
    Player game = Enter("s", 2);
    PageClient bob(Port());
    bob.Enter("s");
    ASSERT_TRUE(PollUntil({game.client.get()}, [&] { return game->Players().size() == 2; }));
    game->SetNickname(name);
    const json nick = bob.Hear();
    EXPECT_EQ(nick.value("nick", ""), name.substr(0, 63)) << nick.dump();
    EXPECT_EQ(game->FindPlayer(game->LocalNumber())->nickname, name.substr(0, 63));
    game->Poll();
    EXPECT_TRUE(game->InRoom());
}

} // namespace
} // namespace zk::testing
