// Matches played by taps alone: one pilot process a device and a real room server, all on loopback.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "match_flows.h"

namespace zk {
namespace {

using testing::Device;
using testing::Player;
using testing::RoomServer;
using namespace testing::flows;

// Plays whole matches through the screens' own buttons and checks what each device shows, then
// what it has saved. The tests share one route: a host creates a room, guests join by its code and
// tap ready, the host starts, and everybody answers the sums. Devices have to be stepped for their
// side to move on, so a message needs a step on the sender and then one on the receiver. Later
// tests break that route with a stop, a refusal, a killed player or a dead server, and look for
// the screen that leads out.
TEST(MatchGame, TwoPlayersSeeTheSameSumsAndPlacesAndBookThem) {
    // Declared before the devices, so it is destroyed after them and its address is there for
    // their constructors.
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "en", 2);
    const std::string code = CreateRoom(host, 2);
    JoinRoom(guest, code);
    ASSERT_TRUE(guest.Tap("UI_StartGame"));
    // The guest's readiness has to reach the host before the host's start tap can succeed.
    host.Step(1);
    // A fatal assertion inside a helper returns only from the helper; the wrapper stops the test
    // as well. The callback gives the guest frames while the host is trying to start.
    ASSERT_NO_FATAL_FAILURE(TapStart(host, [&] { guest.Step(0.5); }));
    // The host's wait has to outlast the countdown, hence 12 here and only 2 for the guest after
    // it.
    ASSERT_TRUE(host.WaitFor("UI_OptionPressed 0", 12)) << "the match did not start";
    ASSERT_TRUE(guest.WaitFor("UI_OptionPressed 0", 2));

    PlayAll(host, 0);  // 45 right
    PlayAll(guest, 5); // 36 right
    // The count comes first because two empty lists would also compare equal.
    EXPECT_EQ(host.shownExamples.size(), 45u);
    EXPECT_EQ(host.shownExamples, guest.shownExamples);
    host.Step(1);
    guest.Step(1);
    EXPECT_EQ(ToResults(host), "1 place");
    EXPECT_EQ(ToResults(guest), "2 place");
    ASSERT_TRUE(host.Tap("UI_BackToLobby"));
    ASSERT_TRUE(guest.Tap("UI_BackToLobby"));
    const auto ann = host.Saved();
    const auto bob = guest.Saved();
    ASSERT_TRUE(ann && bob);
    EXPECT_EQ(ann->Stats.back().NetworkWinsCount, 1);
    EXPECT_EQ(bob->Stats.back().NetworkWinsCount, 0);
    EXPECT_GE(ann->Stats.back().Score, 40); // the first place's points, and the awards'
    EXPECT_GE(bob->Stats.back().Score, 20);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(host.Failures().empty()) << host.Failures().front();
    EXPECT_TRUE(guest.Failures().empty()) << guest.Failures().front();
}

// Seven places from one room, with long names and both languages mixed, to show that the sums and
// the order agree on every device.
TEST(MatchGame, SevenPlayersAllSeeTheSameSumsAndPlaces) {
    RoomServer server;
    // Owns the devices through pointers, so each keeps its address while the vector grows; guests
    // below only borrows them.
    std::vector<std::unique_ptr<Device>> devices;
    for (int i = 0; i < 7; ++i)
        devices.push_back(std::make_unique<Device>(
            server.address, Player("Player number " + std::to_string(i + 1) + " with a long name"),
            i % 2 ? "ru" : "en", i + 1));
    std::vector<Device*> guests;
    for (int i = 1; i < 7; ++i)
        guests.push_back(devices[static_cast<std::size_t>(i)].get());
    // Room size counts the host: one host and six guests make 7.
    StartMatch(*devices[0], guests, 7);
    // Player i gets every (i + 2)th sum wrong, so the places follow the numbers.
    for (int i = 0; i < 7; ++i)
        PlayAll(*devices[static_cast<std::size_t>(i)], i == 0 ? 0 : 9 - i);
    for (auto& d : devices) {
        EXPECT_EQ(d->shownExamples, devices[0]->shownExamples);
        d->Step(1);
    }
    // Places follow the index because the right answers fall with it. The second argument of
    // PlayAll is 0, 8, 7, 6, 5, 4, 3, which over 45 sums leaves 45, 40, 39, 38, 36, 34 and 30
    // right, with no ties.
    for (int i = 0; i < 7; ++i) {
        const std::string place = ToResults(*devices[static_cast<std::size_t>(i)]);
        // Only the digit and the space are compared, since the word after them depends on the
        // device's language.
        EXPECT_EQ(place.substr(0, 2), std::to_string(i + 1) + " ") << place;
        ASSERT_TRUE(devices[static_cast<std::size_t>(i)]->Tap("UI_BackToLobby"));
        const auto saved = devices[static_cast<std::size_t>(i)]->Saved();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->Stats.back().NetworkWinsCount, i == 0 ? 1 : 0);
    }
}

// Ann finishes all her sums while Bob has answered five, then stops the match from her waiting
// screen: she keeps her place, and he gets neither place nor points.
TEST(MatchGame, AStopEndsTheMatchOfThoseStillPlayingWithoutPlacePoints) {
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "en", 2);
    StartMatch(host, {&guest}, 2);
    const std::vector<std::string> annFirst{"Ann", "Bob"}, bobFirst{"Bob", "Ann"};
    // With no answers yet Ann is on top; this fixes the starting order, so that the change after
    // Bob's five right answers is a real move.
    EXPECT_TRUE(host.Wait([&] { return LiveNames(host) == annFirst; }, "the live list Ann, Bob", 0.5));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(guest.Answer(true));
    // The counts arrive, and the row slides up: the live list follows the race.
    EXPECT_TRUE(host.Wait([&] { return LiveNames(host) == bobFirst; }, "the live list Bob, Ann", 0.5));
    PlayAll(host, 0);
    ASSERT_TRUE(host.Tap("UI_AskStopGame"));
    ASSERT_TRUE(host.Tap("UI_ContinueAskedAction"));
    // The order matters: the host sends the stop, the guest takes it, and the host then runs again
    // for whatever came back.
    host.Step(1);
    guest.Step(1);
    host.Step(1);
    EXPECT_EQ(ToResults(host), "1 place");
    EXPECT_EQ(ToResults(guest), "Game stopped") << "a place for a stopped match";
    EXPECT_FALSE(guest.Has("UI_OptionPressed 0"));
    ASSERT_TRUE(guest.Tap("UI_BackToLobby"));
    const auto bob = guest.Saved();
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->Stats.back().NetworkWinsCount, 0);
    EXPECT_DOUBLE_EQ(bob->Stats.back().Score, 0); // no place points, no awards
    // A second match in the same room.
    ASSERT_TRUE(host.Tap("UI_BackToLobby"));
    // Readiness does not carry over from the last match, so the guest has to say yes again.
    ASSERT_TRUE(guest.Tap("UI_StartGame"));
    host.Step(1);
    ASSERT_NO_FATAL_FAILURE(TapStart(host, [&] { guest.Step(0.5); }));
    ASSERT_TRUE(host.WaitFor("UI_OptionPressed 0", 12)) << "no second match";
    ASSERT_TRUE(guest.WaitFor("UI_OptionPressed 0", 2));
}

// Three refusals for joiners: a number with no room, a room with no place left, and a removal by
// the host after joining.
TEST(MatchGame, AWrongCodeAFullRoomAndARemoval) {
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "en", 2);
    Device third(server.address, Player("Cid"), "ru", 3);
    EnterMatch(third, false);
    // No room exists on this server yet, so whatever number is typed here is unknown to it.
    for (char digit : std::string("00000"))
        ASSERT_TRUE(third.Tap(std::string("UI_DigitPressed ") + digit, 0.05));
    ASSERT_TRUE(third.Tap("UI_JoinMatch"));
    EXPECT_TRUE(third.WaitForText("Message", "Игры с таким номером нет.", 2));
    ASSERT_TRUE(third.Tap("UI_CloseJoinError"));
    // Clears the five digits typed before, so that the real code can be entered from an empty
    // field.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(third.Tap("UI_RemoveDigit", 0.05));

    const std::string code = CreateRoom(host, 2);
    JoinRoom(guest, code);
    for (char digit : code)
        ASSERT_TRUE(third.Tap(std::string("UI_DigitPressed ") + digit, 0.05));
    ASSERT_TRUE(third.Tap("UI_JoinMatch"));
    // Ann and Bob fill the room of 2. The text is Russian because it follows the refused device's
    // language, not the host's.
    EXPECT_TRUE(third.WaitForText("Message", "В этой игре уже нет мест.", 2));

    // The host needs frames to show Bob's row, which carries the remove button.
    host.Step(1);
    ASSERT_TRUE(host.Tap("Kick button"));
    ASSERT_TRUE(host.Tap("UI_ContinueAskedAction"));
    host.Step(1);
    EXPECT_TRUE(guest.WaitForText("Message", "The host took you out of the game.", 1));
    EXPECT_TRUE(guest.Has("UI_CloseJoinError"));
}

TEST(MatchGame, NoServerShowsTheErrorAndTheWayBack) {
    Device lonely("127.0.0.1:1", Player("Ann"), "en", 1);
    EnterMatch(lonely, true);
    // The scene connects as it opens: a failure that comes after the help has closed shows at once.
    lonely.Step(2);
    // The connection error may or may not have come up by now. If it has, its panel is closed
    // first, so that the create tap below makes a fresh attempt with its own message.
    if (lonely.Has("UI_CloseCreateError")) {
        ASSERT_TRUE(lonely.Tap("UI_CloseCreateError"));
    }
    ASSERT_TRUE(lonely.Tap("UI_CreateMatch"));
    EXPECT_TRUE(lonely.WaitForText("Message", "The game could not be created. Try again.", 3));
    ASSERT_TRUE(lonely.Tap("UI_CloseCreateError"));
    ASSERT_TRUE(lonely.Tap("UI_ExitMainMenu"));
    EXPECT_TRUE(lonely.WaitForScene("Menu"));
}

// A server that takes no more players: creating and joining say that it is busy, not that they failed.
TEST(MatchGame, AServerFullOfPlayersSaysItIsBusyOnCreateAndOnJoin) {
    RoomServer full({"--max-players", "1"});
    Device first(full.address, Player("Zoë"), "en", 3);
    // The returned code is not needed. The device stays in scope through both cases, so the single
    // place remains taken.
    CreateRoom(first, 2); // it holds the one place: its room is there
    struct Case {
        const char* language;
        bool create;
        const char* message;
    };
    for (const Case c : {Case{"en", true, "The game server is busy. Try again later."},
                         Case{"ru", false, "Игровой сервер занят. Попробуй позже."}}) {
        Device lonely(full.address, Player("Ann"), c.language, 1);
        EnterMatch(lonely, c.create);
        if (c.create) {
            ASSERT_TRUE(lonely.Tap("UI_CreateMatch"));
        } else {
            // The number need not belong to a room: the expected answer is that the server is
            // busy, not that there is no such game.
            for (char digit : std::string("12345"))
                ASSERT_TRUE(lonely.Tap(std::string("UI_DigitPressed ") + digit, 0.05));
            ASSERT_TRUE(lonely.Tap("UI_JoinMatch"));
        }
        const std::string what = std::string(c.create ? "create" : "join") + "-" + c.language;
        EXPECT_TRUE(lonely.WaitForText("Message", c.message, 3)) << what;
        // Pictures are taken only when the variable is set; the first case gives
        // match-server-busy-create-en.png.
        if (const char* folder = std::getenv("ZK_SHOT_DIR")) {
            lonely.Command("shot " +
                           (std::filesystem::path(folder) / ("match-server-busy-" + what + ".png")).string());
        }
        EXPECT_TRUE(lonely.Failures().empty()) << lonely.Failures().front();
    }
}

TEST(MatchGame, TheMasterLeavingDuringTheCountdownSendsTheOthersBackToTheLobby) {
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "en", 2);
    const std::string code = CreateRoom(host, 2);
    JoinRoom(guest, code);
    ASSERT_TRUE(guest.Tap("UI_StartGame"));
    host.Step(1);
    ASSERT_NO_FATAL_FAILURE(TapStart(host, [&] { guest.Step(0.5); }));
    host.Step(2);
    // The guest must be seen on the countdown before the host goes, or finding the lobby button
    // afterwards would prove nothing.
    ASSERT_TRUE(
        guest.Wait([&] { return guest.TextOf("Match Countdown").has_value(); }, "the countdown", 0.5));
    host.Kill();
    EXPECT_TRUE(guest.WaitFor("UI_StartGame", 20)) << "left on the countdown";
}

// Cid answers once and is gone; the two left must still be placed 1 and 2, with no place kept for
// Cid.
TEST(MatchGame, APlayerKilledDuringPlayLeavesTheOthersTheirResults) {
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "en", 2);
    Device third(server.address, Player("Cid"), "en", 3);
    StartMatch(host, {&guest, &third}, 3);
    ASSERT_TRUE(third.Answer(true));
    third.Kill();
    PlayAll(host, 0);
    PlayAll(guest, 4);
    // Both devices are stepped in turn, since the end needs frames on each. The loop gives up
    // after 40 rounds of 0.5, that is 20 seconds of device time, and the checks below then fail.
    for (int i = 0; i < 40 && !host.Has("UI_CloseAchievement") && !host.Has("UI_BackToLobby"); ++i) {
        host.Step(0.5);
        guest.Step(0.5);
    }
    EXPECT_EQ(ToResults(host), "1 place");
    EXPECT_EQ(ToResults(guest), "2 place");
}

// Whoever ran the room is killed after one answer, so another device has to collect the results
// and end the match. Bob has all 45 right against Cid's 30, and his win must be booked although
// the master changed.
TEST(MatchGame, TheMasterKilledDuringPlayLeavesTheNewMasterToEndTheMatch) {
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "en", 2);
    Device third(server.address, Player("Cid"), "en", 3);
    StartMatch(host, {&guest, &third}, 3);
    ASSERT_TRUE(host.Answer(true));
    host.Kill();
    PlayAll(guest, 0);
    PlayAll(third, 3);
    for (int i = 0; i < 40 && !guest.Has("UI_CloseAchievement") && !guest.Has("UI_BackToLobby"); ++i) {
        guest.Step(0.5);
        third.Step(0.5);
    }
    EXPECT_EQ(ToResults(guest), "1 place");
    EXPECT_EQ(ToResults(third), "2 place");
    ASSERT_TRUE(guest.Tap("UI_BackToLobby"));
    const auto bob = guest.Saved();
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->Stats.back().NetworkWinsCount, 1);
}

TEST(MatchGame, AServerGoneDuringPlayShowsTheErrorAndTheWayToTheMenu) {
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "ru", 2);
    StartMatch(host, {&guest}, 2);
    ASSERT_TRUE(host.Answer(true));
    server.Kill();
    // Each device has to find the loss and the way out by itself, as no server is left to carry
    // anything between them.
    for (Device* d : {&host, &guest}) {
        ASSERT_TRUE(d->WaitFor("UI_NetworkErrorReset", 20)) << "no error panel";
        ASSERT_TRUE(d->Tap("UI_NetworkErrorReset"));
        ASSERT_TRUE(d->Tap("UI_ExitMainMenu"));
        EXPECT_TRUE(d->WaitForScene("Menu"));
        const auto saved = d->Saved();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->Stats.back().NetworkWinsCount, 0);
    }
}

// A saved ticket for a room its owner created is offered at launch. The server is new and has no
// such room, so reaching the lobby means the room was made again from the ticket.
TEST(MatchGame, ATicketRejoinRecreatesItsRoom) {
    RoomServer server;
    PlayerModel profile = Player("Ann");
    profile.Ticket.IsValid = true;
    profile.Ticket.IsSinglePlayer = false;
    profile.Ticket.Since = platform::TicksFromCivil({2027, 3, 5, 9, 58, 0});
    profile.Ticket.RoomNumber = "24680";
    profile.Ticket.RoomIsCreate = true;
    profile.Ticket.RoomPlayersCount = 2;
    // Unlike the 45 sums of the matches above, so the 60 shown in the lobby tells that the
    // ticket's own setting was used.
    profile.Ticket.RoomExamplesCount = 60;
    Device host(server.address, profile, "en", 1);
    ASSERT_TRUE(host.WaitFor("UI_RejoinGame", 5)) << "not offered the rejoin";
    EXPECT_EQ(host.Scene(), "PlayNetwork");
    ASSERT_TRUE(host.Tap("UI_RejoinGame"));
    // The lobby opens on its help or, when the own row was ready before the answer, at once.
    EXPECT_TRUE(host.Wait([&] { return host.Has("UI_CloseLobbyError") || host.Has("UI_StartGame"); },
                          "the lobby", 10));
    if (host.Has("UI_CloseLobbyError")) {
        ASSERT_TRUE(host.Tap("UI_CloseLobbyError"));
    }
    ASSERT_TRUE(host.Has("UI_StartGame")) << "no lobby";
    EXPECT_EQ(host.GameNumber(), "Game 24680");
    EXPECT_EQ(host.TextOf("Examples"), "60");
    // The answer shows no sooner than a second after the request; the ticket is spent then.
    EXPECT_TRUE(host.Wait(
        [&] {
            // The profile is read afresh on each try, and a read that yields nothing counts as not
            // yet.
            const auto saved = host.Saved();
            return saved && !saved->Ticket.IsValid;
        },
        "the ticket spent in the saved profile", 2));
    // A friend joins the re-created room by its number.
    Device guest(server.address, Player("Bob"), "en", 2);
    // Joining by the ticket's number shows that the server knows the room under it, not just that
    // the host's header displays it.
    JoinRoom(guest, "24680");
}

} // namespace
} // namespace zk
