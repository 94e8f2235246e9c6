// The room server and the game's client together, over real loopback sockets.
#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace zk::testing {
namespace {

using nlohmann::json;
using platform::RoomTarget;

using RoomServerTest = ServerFixture;

// Two players build up state before the third enters, so what the third finds in its first look at
// the room can only be what the server kept for it.
TEST_F(RoomServerTest, LateJoinerFindsRoomPlayersObjectsAndLastStream) {
    Player a = Enter("12345", 3, {{"c", "Ann"}, {"d", 1}, {"e", 45}});
    // The list is compared whole: the creator hears of the room's making and then of its own
    // joining, in that order and with nothing in between.
    EXPECT_EQ(a.record->events, (std::vector<std::string>{"connected", "lobby", "created", "joined"}));
    EXPECT_TRUE(a->IsMaster());
    a->SetNickname("Ann");
    const int aObject = a->Instantiate("RoomPlayerObject");
    a->SetPlayerProperties({{"n", "Ann"}, {"s", 1000.0}, {"i", 1}});
    a->WriteStream(aObject, {3, 5});

    Player b = Enter("12345");
    const int bObject = b->Instantiate("RoomPlayerObject");
    // As deep as a message may go; the late joiner's snapshot holds it two levels deeper still.
    const json deepest = json::parse("[[[[[[]]]]]]");
    b->SetPlayerProperties({{"n", "Bob"}, {"deep", deepest}});
    // The second object shows up at the first player only after the server has passed it on.
    // Waiting for it makes sure both objects are known to the server before the late joiner
    // enters.
    ASSERT_TRUE(PollUntil({a.client.get(), b.client.get()}, [&] { return a->Objects().size() == 2; }));

    Player c = Enter("12345");
    EXPECT_EQ(c->MaxPlayers(), 3);
    EXPECT_EQ(c->RoomProps(), (json{{"c", "Ann"}, {"d", 1}, {"e", 45}}));
    EXPECT_EQ(c->MasterNumber(), a->LocalNumber());
    ASSERT_EQ(c->Players().size(), 3u);
    const platform::RoomPlayer* ann = c->FindPlayer(a->LocalNumber());
    // Asserted, not just expected, because the pointer is read on the lines below.
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->nickname, "Ann");
    EXPECT_EQ(ann->properties, (json{{"n", "Ann"}, {"s", 1000.0}, {"i", 1}}));
    EXPECT_TRUE(ann->properties["s"].is_number_float()); // a score stays a floating-point number
    EXPECT_EQ(c->FindPlayer(b->LocalNumber())->properties, (json{{"n", "Bob"}, {"deep", deepest}}));
    // Joined first, then the objects that were there, each with its owner's last stream.
    EXPECT_EQ(c.record->Matching("joined").size(), 1u);
    // Compared as an ordered list: the first player's object was made first and must be announced
    // first.
    EXPECT_EQ(c.record->Matching("object"),
              (std::vector<std::string>{"object " + std::to_string(aObject) + " RoomPlayerObject",
                                        "object " + std::to_string(bObject) + " RoomPlayerObject"}));
    EXPECT_TRUE(c.record->Has("stream " + std::to_string(aObject) + " [3,5]"));
    EXPECT_NE(a->LocalNumber(), b->LocalNumber());
    EXPECT_NE(b->LocalNumber(), c->LocalNumber());

    // The earlier players hear of the late one and of its object.
    c->Instantiate("RoomPlayerObject");
    // A player's own object counts in its list too, so three means one from each player.
    ASSERT_TRUE(PollUntil({a.client.get(), b.client.get(), c.client.get()},
                          [&] { return a->Objects().size() == 3 && b->Objects().size() == 3; }));
    EXPECT_TRUE(a.record->Has("entered " + std::to_string(c->LocalNumber())));
}

// The receiver's record is compared as one list at the end. That checks the order between
// properties, a call to all and calls to the owner, not only the order within each kind.
TEST_F(RoomServerTest, PropertiesComeBeforeLaterCallsAndCallsKeepTheirOrder) {
    Player a = Enter("1", 2);
    Player b = Enter("1");
    const int aObject = a->Instantiate("RoomPlayerObject");
    const int bObject = b->Instantiate("RoomPlayerObject");
    // Both sides must hold both objects before the records are cleared. Otherwise an object
    // announced late would land in the lists that are compared below.
    ASSERT_TRUE(PollUntil({a.client.get(), b.client.get()},
                          [&] { return a->Objects().size() == 2 && b->Objects().size() == 2; }));
    a.record->events.clear();
    b.record->events.clear();

    const std::string me = std::to_string(a->LocalNumber());
    a->SetPlayerProperties({{"t", 4}});
    // Applied here at once, inside the call.
    EXPECT_EQ(a.record->events, (std::vector<std::string>{"props " + me + " {\"t\":4}"}));
    EXPECT_EQ(a->FindPlayer(a->LocalNumber())->properties["t"], 4);
    a->Rpc(aObject, "RpcPlayerResults", RoomTarget::All, {45, 40, 300.5});
    // A call to all runs on the sender at once.
    EXPECT_EQ(a.record->events.back(),
              "rpc " + std::to_string(aObject) + " RpcPlayerResults from " + me + " [45,40,300.5]");
    // Numbered arguments make a swapped or lost call visible. With the properties, the call to all
    // and the closing call this makes 43 messages, below the fixture's queue limit of 64.
    for (int place = 1; place <= 40; ++place)
        a->Rpc(bObject, "RpcMatchResults", RoomTarget::Owner, {place});
    a->Rpc(bObject, "RpcMatchEnd", RoomTarget::Owner);
    // A call to the owner does not run on the sender.
    EXPECT_TRUE(a.record->Matching("rpc " + std::to_string(bObject)).empty());

    // 42 is one call to all, 40 numbered results and one closing call. The property change is
    // recorded under "props" and is not counted here.
    ASSERT_TRUE(
        PollUntil({a.client.get(), b.client.get()}, [&] { return b.record->Matching("rpc").size() == 42; }));
    // The receiver records the same text as the sender did for the properties and the call to all,
    // with the sender's number in both.
    std::vector<std::string> expected = {"props " + me + " {\"t\":4}", "rpc " + std::to_string(aObject) +
                                                                           " RpcPlayerResults from " + me +
                                                                           " [45,40,300.5]"};
    for (int place = 1; place <= 40; ++place)
        expected.push_back("rpc " + std::to_string(bObject) + " RpcMatchResults from " + me + " [" +
                           std::to_string(place) + "]");
    // A call made without arguments is recorded with an empty list, not with the list left out.
    expected.push_back("rpc " + std::to_string(bObject) + " RpcMatchEnd from " + me + " []");
    EXPECT_EQ(b.record->events, expected);
}

TEST_F(RoomServerTest, OwnerCallToItselfRunsAtOnceAndStreamGoesOutOnlyWhenChanged) {
    Player a = Enter("1", 2);
    Player b = Enter("1");
    const int aObject = a->Instantiate("RoomPlayerObject");
    // Nothing is polled between this call and the check, so the call must have run before Rpc
    // returned.
    a->Rpc(aObject, "RpcMatchCountdown", RoomTarget::Owner, {8, 2});
    EXPECT_EQ(a.record->events.back(), "rpc " + std::to_string(aObject) + " RpcMatchCountdown from " +
                                           std::to_string(a->LocalNumber()) + " [8,2]");
    // Four writes with two distinct values: the first [0,1] goes out, its repeat does not, [1,1]
    // goes out, its repeat does not. The other player should therefore record two streams.
    for (const auto& values :
         {json::array({0, 1}), json::array({0, 1}), json::array({1, 1}), json::array({1, 1})})
        a->WriteStream(aObject, std::vector<platform::RoomValue>(values.begin(), values.end()));
    // A call sent after the streams marks their end. Messages keep their order, so once the marker
    // arrives, a repeat that is absent from the record was not sent, rather than still under way.
    a->Rpc(aObject, "Marker", RoomTarget::All);
    ASSERT_TRUE(
        PollUntil({a.client.get(), b.client.get()}, [&] { return !b.record->Matching("rpc").empty(); }));
    EXPECT_EQ(b.record->Matching("stream"),
              (std::vector<std::string>{"stream " + std::to_string(aObject) + " [0,1]",
                                        "stream " + std::to_string(aObject) + " [1,1]"}));
    EXPECT_EQ(b.record->Matching("rpc").size(), 1u); // the owner's call to itself never left its device
}

// The order matters to whoever reacts to the removal: by the time the old master's object goes,
// the room already has its new master.
TEST_F(RoomServerTest, MasterLeavingIsSwitchedBeforeItsObjectGoes) {
    Player a = Enter("7", 3);
    Player b = Enter("7");
    Player c = Enter("7");
    const int aObject = a->Instantiate("RoomPlayerObject");
    b->Instantiate("RoomPlayerObject");
    // Wait for the objects on both remaining sides before clearing, so that their announcements do
    // not mix with the events of the leaving.
    ASSERT_TRUE(PollUntil({a.client.get(), b.client.get(), c.client.get()},
                          [&] { return c->Objects().size() == 2 && b->Objects().size() == 2; }));
    b.record->events.clear();
    c.record->events.clear();

    ASSERT_TRUE(a->LeaveRoom());
    // The literal 1 is the creator's number, as numbering in a new room starts there. All three
    // conditions are needed: the leaver is out, and each remaining player has heard of it.
    ASSERT_TRUE(PollUntil({a.client.get(), b.client.get(), c.client.get()}, [&] {
        return !a->InRoom() && c.record->Has("gone 1") && b.record->Has("gone 1");
    }));
    // The new master is the player who entered second, the earliest of those left. Both remaining
    // players must record the same three events in the same order.
    const std::vector<std::string> expected = {"master " + std::to_string(b->LocalNumber()),
                                               "removed " + std::to_string(aObject), "gone 1"};
    EXPECT_EQ(b.record->events, expected);
    EXPECT_EQ(c.record->events, expected);
    EXPECT_TRUE(b->IsMaster());
    EXPECT_FALSE(c->IsMaster());
    EXPECT_EQ(a.record->events.back(), "left");
    EXPECT_TRUE(a->Objects().empty());
    EXPECT_TRUE(a.record->Has("removed " + std::to_string(aObject))); // the leaver's copies go too

    // Only the new master lowers the maximum; nobody raises it.
    EXPECT_FALSE(c->SetMaxPlayers(2));
    // The room was made for 3, so 4 would raise the maximum. The next call lowers it to 2, just
    // enough for the two players still inside.
    EXPECT_FALSE(b->SetMaxPlayers(4));
    EXPECT_TRUE(b->SetMaxPlayers(2));
    // The other player learns the new maximum from the server, so it needs polling, while the
    // caller had its answer as a return value.
    ASSERT_TRUE(PollUntil({b.client.get(), c.client.get()}, [&] { return c->MaxPlayers() == 2; }));
    EXPECT_TRUE(c.record->Has("max 2"));

    // The room is freed once empty: its name can be created again.
    b->LeaveRoom();
    c->LeaveRoom();
    // Both must be out before the name is used again. While the old room stands, creating it would
    // fail with the code for a taken name, 32766.
    ASSERT_TRUE(PollUntil({b.client.get(), c.client.get()}, [&] {
        return b.record->events.back() == "left" && c.record->events.back() == "left";
    }));
    ASSERT_TRUE(b->CreateRoom("7", 2));
    ASSERT_TRUE(PollUntil({b.client.get()}, [&] { return b->InRoom(); }));
    // The same client was number 2 in the old room. Getting 1 shows that this is a new room with
    // its own numbering.
    EXPECT_EQ(b->LocalNumber(), 1);
    const auto log = Log();
    // Only the first room has been closed so far. The second one, with the same name, still has
    // its creator inside.
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](auto& l) { return l.find("closed") != std::string::npos; }),
        1);
}

TEST_F(RoomServerTest, RaceForTheLastPlaceLetsExactlyOneIn) {
    // The creator takes one of the two places, which leaves one for four racers.
    Player a = Enter("race", 2);
    std::vector<Player> racers;
    for (int i = 0; i < 4; ++i)
        racers.push_back(Connect());
    // All four ask before any of them is polled, so no racer has seen its answer when the next one
    // asks.
    for (auto& r : racers)
        r->JoinRoom("race");
    std::vector<platform::RoomClient*> all;
    for (auto& r : racers)
        all.push_back(r.client.get());
    // A racer has its answer when it is either inside or refused. Waiting for all four keeps an
    // answer still under way from being taken for a refusal below.
    auto answered = [&] {
        return std::all_of(racers.begin(), racers.end(),
                           [](auto& r) { return r->InRoom() || !r.record->Matching("join failed").empty(); });
    };
    ASSERT_TRUE(PollUntil(all, answered));
    int inside = 0;
    // Each loser must have been refused exactly once, and with 32765, the code for a full room.
    for (auto& r : racers) {
        if (r->InRoom())
            ++inside;
        else
            EXPECT_EQ(r.record->Matching("join failed"), (std::vector<std::string>{"join failed 32765"}));
    }
    EXPECT_EQ(inside, 1);
}

TEST_F(RoomServerTest, RefusalsCarryTheirCodes) {
    // A room for one is full as soon as its creator is in it, so one room serves the cases of a
    // full room, a taken name and another game version.
    Player a = Enter("taken", 1);
    Player b = Connect();
    Player other = Connect("0.2");
    // The player named in a case must be the one its request acts on, because the loop clears,
    // polls and checks that player's record. The requests capture the players by reference and run
    // while those are still in scope.
    struct Case {
        const char* what;
        std::function<void()> request;
        Player* who;
        std::string event;
    };
    // A room of another game version answers with the same 32758 as a room that does not exist: to
    // that client the room is simply not there. The two oversized requests share the code -2.
    const std::vector<Case> cases = {
        {"no such room", [&] { b->JoinRoom("nothing"); }, &b, "join failed 32758"},
        {"room full", [&] { b->JoinRoom("taken"); }, &b, "join failed 32765"},
        {"name taken", [&] { b->CreateRoom("taken", 2); }, &b, "create failed 32766"},
        {"other game version", [&] { other->JoinRoom("taken"); }, &other, "join failed 32758"},
        {"room too large", [&] { b->CreateRoom("big", 33); }, &b, "create failed -2"},
        {"properties too large",
         [&] {
             b->CreateRoom("p", 2, {{"x", std::string(1100, 'x')}});
         },
         &b, "create failed -2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The events of connecting, or of the case before, would satisfy the wait below at once.
        c.who->record->events.clear();
        c.request();
        ASSERT_TRUE(PollUntil({c.who->client.get()}, [&] { return !c.who->record->events.empty(); }));
        EXPECT_EQ(c.who->record->events, std::vector<std::string>{c.event});
        // A refusal costs the request and not the connection, so the same client can serve several
        // cases in a row.
        EXPECT_TRUE(c.who->client->IsConnected());
    }
    // A request is refused on the device while another is open, and outside the lobby.
    EXPECT_TRUE(b->JoinRoom("nothing"));
    // The join just above has not been polled, so its answer is still open and a second request is
    // turned down.
    EXPECT_FALSE(b->CreateRoom("x", 2));
    // This client is inside a room, not in the lobby.
    EXPECT_FALSE(a->JoinRoom("taken"));
}

TEST_F(RoomServerTest, FullServerRefusesPlayersAndRooms) {
    // SetUp has already started a server with the default limits. It must be stopped first:
    // assigning a new thread to one that is still joinable would end the whole program.
    StopServer();
    StartServer({.maxPlayers = 2, .maxRooms = 1});
    Player a = Enter("one", 2);
    Player b = Connect();
    // The second client still fits among the two players, but the only room allowed is already
    // open. This reaches the limit on rooms without touching the limit on players.
    b->CreateRoom("two", 2);
    ASSERT_TRUE(PollUntil({b.client.get()}, [&] { return !b.record->Matching("create failed").empty(); }));
    EXPECT_EQ(b.record->Matching("create failed"), std::vector<std::string>{"create failed 32762"});

    // Built by hand because the fixture's Connect expects the client to be welcomed, and this one
    // must be turned away.
    platform::RoomClient third("127.0.0.1", Port());
    RoomRecorder record(third);
    third.Connect("0.1");
    ASSERT_TRUE(PollUntil({&third}, [&] { return !record.Matching("fail").empty(); }));
    EXPECT_EQ(record.events, (std::vector<std::string>{"too many users", "fail 32757"}));
    EXPECT_FALSE(third.IsConnected());
    EXPECT_TRUE(third.Connect("0.1")); // a later try is possible
}

// Joins a room through a bare socket; answers the number it was given.
int RawEnter(RawSocket& raw, const std::string& room) {
    // The server expects the greeting first and the join after it. Reading the welcome in between
    // also keeps the next read for the answer to the join.
    raw.Write(R"({"op":"hello","version":"0.1"})");
    EXPECT_EQ(raw.Read(), R"({"op":"welcome"})");
    // The room's name is pasted into the JSON as it is, so it must not contain quotes or
    // backslashes.
    raw.Write(R"({"op":"join","room":")" + room + R"("})");
    const json joined = json::parse(raw.Read());
    EXPECT_EQ(joined["op"], "joined");
    return joined.value("me", 0);
}

TEST_F(RoomServerTest, SenderIsStampedByTheServer) {
    Player a = Enter("r", 3);
    const int aObject = a->Instantiate("RoomPlayerObject");
    RawSocket raw(Port());
    const int rawNumber = RawEnter(raw, "r");
    ASSERT_TRUE(PollUntil({a.client.get()}, [&] { return a->Players().size() == 2; }));
    // The message claims to come from player 1, the room's creator, under two different keys. The
    // record must show the number the server gave this socket instead, as the claim is not what
    // the receiver gets.
    raw.Write(R"({"op":"rpc","id":)" + std::to_string(aObject) +
              R"(,"method":"RpcMatchStart","to":"owner","from":1,"sender":1,"args":[1,2]})");
    ASSERT_TRUE(PollUntil({a.client.get()}, [&] { return !a.record->Matching("rpc").empty(); }));
    EXPECT_EQ(a.record->Matching("rpc"),
              std::vector<std::string>{"rpc " + std::to_string(aObject) + " RpcMatchStart from " +
                                       std::to_string(rawNumber) + " [1,2]"});
}

// Each case joins with a fresh socket, sends one bad message and must be cut off, while two
// ordinary players stay in the room and see no change but the coming and going.
TEST_F(RoomServerTest, NonsenseDropsOnlyItsSender) {
    Player a = Enter("r", 8);
    Player b = Enter("r");
    const int aObject = a->Instantiate("RoomPlayerObject");
    ASSERT_TRUE(PollUntil({a.client.get(), b.client.get()}, [&] { return b->Objects().size() == 1; }));
    const std::string other = std::to_string(aObject);
    std::string deep = R"({"op":"props","props":{"k":)";
    // The message object and its props object are two levels and the seven arrays make nine. Six
    // arrays, as in the late joiner's test, come to eight and pass.
    deep += std::string(7, '[') + std::string(7, ']') + "}}"; // one level past the limit
    // Each text should break one rule. The 1100 letters stay well below 4 KB, so they meet only
    // the limit on properties, while the 4100 letters exceed the message size itself. The last
    // four are well-formed but ask for something this sender may not do.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{op: props"},
        {"no op", R"({"props":{}})"},
        {"unknown op", R"({"op":"kick","n":1})"},
        {"nested too deep", deep},
        {"longer than 4 KB", R"({"op":"props","props":{"k":")" + std::string(4100, 'x') + "\"}}"},
        {"properties too large", R"({"op":"props","props":{"k":")" + std::string(1100, 'x') + "\"}}"},
        {"wrong type", R"({"op":"rpc","id":"one","method":"M","to":"all"})"},
        {"stream of another's object", R"({"op":"stream","id":)" + other + R"(,"values":[1,2]})"},
        {"object id of another player", R"({"op":"spawn","id":)" + other + R"(,"res":"RoomPlayerObject"})"},
        {"maximum by a non-master", R"({"op":"max","max":1})"},
        {"room properties by a non-master", R"({"op":"room_props","props":{"d":2}})"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        RawSocket raw(Port());
        const int number = RawEnter(raw, "r");
        // The newcomer must be seen first. Without this wait the check below for its absence could
        // pass before it had even arrived.
        ASSERT_TRUE(PollUntil({a.client.get(), b.client.get()},
                              [&] { return a->FindPlayer(number) && b->FindPlayer(number); }));
        raw.Write(text);
        // Messages the server sent before closing may still be waiting, and they are read past
        // until the close shows.
        EXPECT_TRUE(raw.ClosedByServer());
        ASSERT_TRUE(PollUntil({a.client.get(), b.client.get()},
                              [&] { return !a->FindPlayer(number) && !b->FindPlayer(number); }));
        EXPECT_EQ(a->FindPlayer(a->LocalNumber())->properties, json::object()); // nothing it sent took hold
        EXPECT_EQ(a->RoomProps(), json::object());
        EXPECT_EQ(a->MaxPlayers(), 8);
    }
    // The others carry on as before.
    a->Rpc(aObject, "Still", RoomTarget::All);
    ASSERT_TRUE(
        PollUntil({a.client.get(), b.client.get()}, [&] { return !b.record->Matching("rpc").empty(); }));
    EXPECT_TRUE(a->InRoom() && b->InRoom());
    const auto log = Log();
    // At least one line for each case, eleven in all. More lines would not fail the test.
    EXPECT_GE(
        std::count_if(log.begin(), log.end(), [](auto& l) { return l.find("dropped") != std::string::npos; }),
        static_cast<long>(cases.size()));
}

TEST_F(RoomServerTest, AJoinWithANameOutOfBoundsClosesItsSender) {
    Player a = Enter("r", 2);
    // The second part is finished JSON, quotes included. That is how 12345 reaches the server as a
    // number and not as a name.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", R"("")"},
        {"65 bytes", "\"" + std::string(65, '7') + "\""},
        {"a number", "12345"},
    };
    for (const auto& [what, room] : cases) {
        SCOPED_TRACE(what);
        RawSocket raw(Port());
        raw.Write(R"({"op":"hello","version":"0.1"})");
        // Checking the welcome first shows that the greeting was accepted, so the close that
        // follows belongs to the join.
        ASSERT_EQ(raw.Read(), R"({"op":"welcome"})");
        raw.Write(R"({"op":"join","room":)" + room + "}");
        EXPECT_TRUE(raw.ClosedByServer());
    }
    // A name of 64 bytes is a name: no such room.
    RawSocket raw(Port());
    raw.Write(R"({"op":"hello","version":"0.1"})");
    ASSERT_EQ(raw.Read(), R"({"op":"welcome"})");
    raw.Write(R"({"op":"join","room":")" + std::string(64, '7') + R"("})");
    // A reply without a code reads as 0 and fails the comparison.
    EXPECT_EQ(json::parse(raw.Read()).value("code", 0), 32758);
    EXPECT_TRUE(a->InRoom());
}

// Looks for the text anywhere in any line. The log grows through the whole test, so a match may
// come from an earlier step.
bool Logged(const std::vector<std::string>& log, const std::string& text) {
    return std::any_of(log.begin(), log.end(), [&](auto& l) { return l.find(text) != std::string::npos; });
}

TEST_F(RoomServerTest, SilentPeersAreDropped) {
    Player a = Enter("r", 8);
    // No hello at all: closed after the handshake time.
    RawSocket mute(Port());
    // The fixture allows half a second for the greeting, while one read waits up to five. The
    // close therefore shows well before the read would give up.
    EXPECT_TRUE(mute.ClosedByServer());
    EXPECT_TRUE(Logged(Log(), "no hello in time"));

    // In the room, then silent: never reads, so never answers a ping.
    RawSocket silent(Port());
    const int silentNumber = RawEnter(silent, "r");
    // Seen first, then gone: the pair of waits tells a dropped player from one that had not yet
    // arrived.
    ASSERT_TRUE(PollUntil({a.client.get()}, [&] { return a->FindPlayer(silentNumber) != nullptr; }));
    // The drop is watched through the other player. Reading from the silent socket would make the
    // WebSocket library answer pings, and it would no longer be silent.
    ASSERT_TRUE(PollUntil({a.client.get()}, [&] { return a->FindPlayer(silentNumber) == nullptr; }));
    EXPECT_TRUE(Logged(Log(), "silent"));
    EXPECT_TRUE(a->InRoom());
}

TEST_F(RoomServerTest, PeerThatStopsReadingIsDroppedWhenItsQueueIsFull) {
    StopServer();
    StartServer({}, 60.0); // long enough not to count as silent first
    Player a = Enter("r", 8);
    const int aObject = a->Instantiate("RoomPlayerObject");
    RawSocket slow(Port());
    const int slowNumber = RawEnter(slow, "r");
    ASSERT_TRUE(PollUntil({a.client.get()}, [&] { return a->FindPlayer(slowNumber) != nullptr; }));
    // Each message stays under the 4 KB limit, so the sender is not dropped for its size.
    const std::string filler(3000, 'x');
    // The system's socket buffers fill before the server's own queue of 64 does, so far more than
    // 64 messages may be needed. The bound, about 30 MB of filler, ends the loop if the drop never
    // comes.
    for (int i = 0; i < 10000 && a->FindPlayer(slowNumber) != nullptr; ++i) {
        a->Rpc(aObject, "Fill", RoomTarget::All, {i, filler});
        // Polling inside the loop lets the sender hear that the slow player is gone, which is what
        // ends the loop early.
        a->Poll();
        if (i % 100 == 0)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(1)); // let the server keep up with the sender
    }
    ASSERT_TRUE(PollUntil({a.client.get()}, [&] { return a->FindPlayer(slowNumber) == nullptr; }));
    EXPECT_TRUE(Logged(Log(), "not reading"));
    EXPECT_TRUE(a->InRoom());
}

TEST_F(RoomServerTest, LogNamesNoPlayer) {
    // The same name goes into the room's properties, the nickname and the player's properties, the
    // three places a player's name is given here.
    Player a = Enter("12345", 2, {{"c", "Alexandra"}});
    a->SetNickname("Alexandra");
    a->SetPlayerProperties({{"n", "Alexandra"}});
    RawSocket raw(Port());
    RawEnter(raw, "12345");
    // Text that is not JSON gets this socket dropped, which puts a line about a dropped peer into
    // the log.
    raw.Write("nonsense");
    EXPECT_TRUE(raw.ClosedByServer());
    a->LeaveRoom();
    ASSERT_TRUE(PollUntil({a.client.get()}, [&] { return a.record->events.back() == "left"; }));
    const auto log = Log();
    // Without a minimum, an empty log would pass the search below without proving anything.
    ASSERT_GE(log.size(), 3u); // opened, dropped, closed
    for (const auto& line : log)
        EXPECT_EQ(line.find("Alexandra"), std::string::npos) << line;
}

} // namespace
} // namespace zk::testing
