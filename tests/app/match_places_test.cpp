// Who takes part in a match and what every device shows of it at the end: the results in place order
// whoever left and when, the rows of those who played and of nobody else, a device held in the background
// that was started all the same, a countdown that loses its players, and the time against the clock.
// Real devices and a real room server, as in the match game tests; every wait has a real-time deadline.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "match_flows.h"

namespace zk {
namespace {

using testing::Device;
using testing::Player;
using testing::RoomServer;
using namespace testing::flows;

constexpr double Frame = 0.016; // one frame of 1/60 s: the pilot rounds a step up to whole frames

// Steps the devices in turn until `done` holds; false once `seconds` of real time have passed.
bool Until(const std::vector<Device*>& devices, const std::function<bool()>& done, double seconds = 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        for (Device* d : devices)
            d->Step(0.25);
    }
    return true;
}

bool AtTheEnd(Device& d) { return d.Has("UI_CloseAchievement") || d.Has("UI_BackToLobby"); }

// Every device's way to its results, each waited for in real time.
void AllToResults(const std::vector<Device*>& devices) {
    ASSERT_TRUE(Until(devices, [&] {
        for (Device* d : devices)
            if (!AtTheEnd(*d)) return false;
        return true;
    })) << "not every device reached the end of the match";
    for (Device* d : devices)
        ToResults(*d);
}

// The results list as it stands on screen, from the top: "1 Dan", "2 Cid", ...
std::vector<std::string> ResultRows(Device& device) {
    struct Cell {
        int middle;
        std::string name, text;
    };
    std::vector<Cell> cells;
    for (const auto& t : device.Look().value("texts", nlohmann::json::array())) {
        if (t.value("path", "").find("/Players final place list/") == std::string::npos) continue;
        const auto& r = t["rect"];
        cells.push_back({r[1].get<int>() + r[3].get<int>() / 2, t.value("name", ""), t.value("text", "")});
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.middle < b.middle; });
    // The texts of one row stand at one height; the next row is a row's height lower.
    std::vector<std::map<std::string, std::string>> rows;
    int rowMiddle = -1000;
    for (const Cell& cell : cells) {
        if (cell.middle - rowMiddle > 12) {
            rows.emplace_back();
            rowMiddle = cell.middle;
        }
        rows.back()[cell.name] = cell.text;
    }
    std::vector<std::string> shown;
    for (auto& texts : rows)
        shown.push_back(texts["Place"] + " " + texts["Name"]);
    return shown;
}

// A room of the host and the guests, every guest ready and the host's start tapped: the countdown runs.
std::string Countdown(Device& host, const std::vector<Device*>& guests) {
    const std::string code = CreateRoom(host, static_cast<int>(guests.size()) + 1);
    for (Device* guest : guests) {
        JoinRoom(*guest, code);
        EXPECT_TRUE(guest->Tap("UI_StartGame"));
    }
    host.Step(1);
    TapStart(host, [&guests] {
        for (Device* guest : guests)
            guest->Step(0.5);
    });
    return code;
}

// Answers `count` sums, every `wrongEvery`th wrong (0: none).
void Answer(Device& device, int count, int wrongEvery) {
    for (int n = 1; n <= count; ++n)
        ASSERT_TRUE(device.Answer(wrongEvery == 0 || n % wrongEvery != 0)) << "answer " << n;
}

// ----- departures

enum class Departure { Guest, TwoGuests, MasterPlaying, MasterWaiting, MasterBetweenPlacesAndEnds };

struct DepartureCase {
    const char* name;
    Departure departure;
    std::vector<std::string> rows; // on every device left
};
void PrintTo(const DepartureCase& c, std::ostream* out) { *out << c.name; }

class MatchDepartures : public ::testing::TestWithParam<DepartureCase> {};

// Four players whose places are the reverse of the order they came in (Dan, who came last, wins), so that
// no device's list is in place order by the order its rows were made.
TEST_P(MatchDepartures, EveryDeviceLeftListsTheResultsInPlaceOrder) {
    const DepartureCase c = GetParam();
    RoomServer server;
    Device ann(server.address, Player("Ann"), "en", 1);
    Device bob(server.address, Player("Bob"), "ru", 2);
    Device cid(server.address, Player("Cid"), "en", 3);
    Device dan(server.address, Player("Dan"), "ru", 4);
    StartMatch(ann, {&bob, &cid, &dan}, 4);
    const std::map<Device*, int> wrongEvery{{&ann, 2}, {&bob, 3}, {&cid, 5}, {&dan, 0}};
    auto play = [&](std::vector<Device*> devices) {
        for (Device* d : devices)
            PlayAll(*d, wrongEvery.at(d));
    };

    std::vector<Device*> left;
    switch (c.departure) {
    case Departure::Guest:
        Answer(bob, 5, 3);
        bob.Kill();
        left = {&ann, &cid, &dan};
        play(left);
        break;
    case Departure::TwoGuests:
        Answer(bob, 5, 3);
        Answer(cid, 5, 5);
        bob.Kill();
        cid.Kill();
        left = {&ann, &dan};
        play(left);
        break;
    case Departure::MasterPlaying:
        Answer(ann, 5, 2);
        ann.Kill();
        left = {&bob, &cid, &dan};
        play(left);
        break;
    case Departure::MasterWaiting:
        play({&ann});
        ann.Step(1);
        ann.Kill();
        left = {&bob, &cid, &dan};
        play(left);
        break;
    case Departure::MasterBetweenPlacesAndEnds: {
        left = {&bob, &cid, &dan};
        play(left);
        Answer(ann, 44, 2);
        // Everybody else's results reach the master; its last answer then ends the match, and the
        // places go out one a frame from that frame on, the ends after them.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ann.Step(0.25);
        ASSERT_TRUE(ann.Tap("UI_OptionPressed 0", 0));
        for (int frame = 0; frame < 60 && ann.TextOf("Examples Count") != "45 / 45"; ++frame)
            ann.Step(Frame);
        ASSERT_EQ(ann.TextOf("Examples Count"), "45 / 45");
        ann.Step(3 * Frame); // the places of the other three
        // What those frames sent leaves the master's link, which writes on a thread of its own, before
        // the master is gone; the master runs no more frames meanwhile, so no end goes out.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ann.Kill();
        break;
    }
    }

    ASSERT_NO_FATAL_FAILURE(AllToResults(left));
    for (Device* d : left) {
        EXPECT_EQ(ResultRows(*d), c.rows) << d->TextOf("Place").value_or("");
        EXPECT_TRUE(d->Failures().empty()) << d->Failures().front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Phases, MatchDepartures,
    ::testing::Values(
        DepartureCase{"AGuestPlaying", Departure::Guest, {"1 Dan", "2 Cid", "3 Ann"}},
        DepartureCase{"TwoGuestsAtOnce", Departure::TwoGuests, {"1 Dan", "2 Ann"}},
        DepartureCase{"TheMasterPlaying", Departure::MasterPlaying, {"1 Dan", "2 Cid", "3 Bob"}},
        DepartureCase{"TheMasterWaiting", Departure::MasterWaiting, {"1 Dan", "2 Cid", "3 Bob"}},
        // The master had its place: its row stays.
        DepartureCase{"TheMasterBetweenThePlacesAndTheEnds",
                      Departure::MasterBetweenPlacesAndEnds,
                      {"1 Dan", "2 Cid", "3 Bob", "4 Ann"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Alice wins the room's first match, Bob its second: both devices list the second match's places.
TEST(MatchPlaces, ASecondMatchWithOtherPlacesIsListedInItsOwnOrder) {
    RoomServer server;
    Device alice(server.address, Player("Alice"), "en", 1);
    Device bob(server.address, Player("Bob"), "ru", 2);
    StartMatch(alice, {&bob}, 2);
    PlayAll(alice, 0);
    PlayAll(bob, 3);
    ASSERT_NO_FATAL_FAILURE(AllToResults({&alice, &bob}));
    for (Device* d : {&alice, &bob})
        EXPECT_EQ(ResultRows(*d), (std::vector<std::string>{"1 Alice", "2 Bob"}));

    ASSERT_TRUE(alice.Tap("UI_BackToLobby"));
    ASSERT_TRUE(bob.Tap("UI_BackToLobby"));
    ASSERT_TRUE(bob.Tap("UI_StartGame"));
    alice.Step(1);
    ASSERT_NO_FATAL_FAILURE(TapStart(alice, [&bob] { bob.Step(0.5); }));
    ASSERT_TRUE(Until({&alice, &bob}, [&] {
        return alice.Has("UI_OptionPressed 0") && bob.Has("UI_OptionPressed 0");
    })) << "no second match";
    PlayAll(alice, 3);
    PlayAll(bob, 0);
    ASSERT_NO_FATAL_FAILURE(AllToResults({&alice, &bob}));
    for (Device* d : {&alice, &bob}) {
        EXPECT_EQ(ResultRows(*d), (std::vector<std::string>{"1 Bob", "2 Alice"}));
        EXPECT_TRUE(d->Failures().empty()) << d->Failures().front();
    }
}

// Bob leaves when the places are out but before the others' ends: his row stays on their results, in its
// place, until the next match.
TEST(MatchPlaces, APlayerWhoLeavesAfterItsPlaceKeepsItsRow) {
    RoomServer server;
    Device ann(server.address, Player("Ann"), "en", 1);
    Device bob(server.address, Player("Bob"), "en", 2);
    Device cid(server.address, Player("Cid"), "ru", 3);
    StartMatch(ann, {&bob, &cid}, 3);
    PlayAll(bob, 5);
    PlayAll(cid, 3);
    Answer(ann, 44, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ann.Step(0.25);
    ASSERT_TRUE(ann.Tap("UI_OptionPressed 0", 0));
    for (int frame = 0; frame < 60 && ann.TextOf("Examples Count") != "45 / 45"; ++frame)
        ann.Step(Frame);
    ASSERT_EQ(ann.TextOf("Examples Count"), "45 / 45");
    // Ann's place went out in that frame, Bob's and Cid's in the next two; the ends follow.
    ann.Step(2 * Frame);
    bob.Kill();
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the room hears of it
    ASSERT_NO_FATAL_FAILURE(AllToResults({&ann, &cid}));
    for (Device* d : {&ann, &cid}) {
        EXPECT_EQ(ResultRows(*d), (std::vector<std::string>{"1 Ann", "2 Bob", "3 Cid"}));
        EXPECT_TRUE(d->Failures().empty()) << d->Failures().front();
    }
    EXPECT_EQ(cid.TextOf("Place"), "3 место");

    // The room is of two now: Bob's row goes with the next match.
    ASSERT_TRUE(ann.Tap("UI_BackToLobby"));
    ASSERT_TRUE(cid.Tap("UI_BackToLobby"));
    ASSERT_TRUE(cid.Tap("UI_StartGame"));
    ann.Step(1);
    ASSERT_NO_FATAL_FAILURE(TapStart(ann, [&cid] { cid.Step(0.5); }));
    ASSERT_TRUE(Until({&ann, &cid}, [&] { return cid.Has("UI_OptionPressed 0"); })) << "no next match";
    PlayAll(cid, 0);
    PlayAll(ann, 4);
    ASSERT_NO_FATAL_FAILURE(AllToResults({&ann, &cid}));
    for (Device* d : {&ann, &cid})
        EXPECT_EQ(ResultRows(*d), (std::vector<std::string>{"1 Cid", "2 Ann"}));
}

// ----- who takes part

// Bob's device goes into the background from the countdown on: its frames are held and its connection
// lives. He was started, so the master waits for him and books nothing; once he is back he plays and is
// placed, or the master has stopped him meanwhile and he is stopped as he starts.
class MatchInTheBackground : public ::testing::TestWithParam<bool> {};

TEST_P(MatchInTheBackground, AStartedPlayerHeldInTheBackgroundIsWaitedFor) {
    const bool stopped = GetParam();
    RoomServer server;
    Device ann(server.address, Player("Ann"), "en", 1);
    Device bob(server.address, Player("Bob"), "ru", 2);
    ASSERT_NO_FATAL_FAILURE(Countdown(ann, {&bob}));
    ASSERT_TRUE(Until({&ann}, [&] { return ann.Has("UI_OptionPressed 0"); })) << "the match did not start";
    PlayAll(ann, 0);
    Until(
        {&ann}, [] { return false; }, 5); // 5 s of real time for whatever the room would do
    EXPECT_TRUE(ann.Has("UI_AskStopGame")) << "the master does not wait for Bob";
    EXPECT_FALSE(AtTheEnd(ann)) << "the master ended the match without Bob";
    if (stopped) {
        ASSERT_TRUE(ann.Tap("UI_AskStopGame"));
        ASSERT_TRUE(ann.Tap("UI_ContinueAskedAction"));
    } else {
        ASSERT_TRUE(Until({&bob}, [&] { return bob.Has("UI_OptionPressed 0"); })) << "Bob does not play";
        PlayAll(bob, 3);
    }
    ASSERT_NO_FATAL_FAILURE(AllToResults({&ann, &bob}));
    EXPECT_EQ(ann.TextOf("Place"), "1 place");
    EXPECT_EQ(bob.TextOf("Place"), stopped ? "Игра остановлена" : "2 место");
    for (Device* d : {&ann, &bob}) {
        EXPECT_EQ(ResultRows(*d), (std::vector<std::string>{"1 Ann", "2 Bob"}));
        ASSERT_TRUE(d->Tap("UI_BackToLobby"));
        EXPECT_TRUE(d->Failures().empty()) << d->Failures().front();
    }
    const auto annSaved = ann.Saved();
    const auto bobSaved = bob.Saved();
    ASSERT_TRUE(annSaved && bobSaved);
    EXPECT_EQ(annSaved->Stats.back().NetworkWinsCount, 1) << "one match, one win";
    EXPECT_EQ(bobSaved->Stats.back().NetworkWinsCount, 0);
    if (stopped) {
        EXPECT_DOUBLE_EQ(bobSaved->Stats.back().Score, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, MatchInTheBackground, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Stopped" : "Placed"); });

// Cid goes in a room of three's countdown and Dan takes the freed place before the start: the match is
// Ann's and Bob's, and only they have rows, live or in the results.
TEST(MatchPlaces, ANewcomerInTheCountdownHasNoRows) {
    RoomServer server;
    Device ann(server.address, Player("Ann"), "en", 1);
    Device bob(server.address, Player("Bob"), "en", 2);
    Device cid(server.address, Player("Cid"), "en", 3);
    std::string code;
    ASSERT_NO_FATAL_FAILURE(code = Countdown(ann, {&bob, &cid}));
    ann.Step(1);
    cid.Kill();
    Device dan(server.address, Player("Dan"), "en", 4);
    JoinRoom(dan, code);
    ASSERT_TRUE(ann.TextOf("Match Countdown").has_value()) << "the countdown is over already";
    ASSERT_TRUE(Until({&ann, &bob, &dan}, [&] {
        return ann.Has("UI_OptionPressed 0") && bob.Has("UI_OptionPressed 0");
    })) << "the match did not start";
    ann.Step(0.5);
    bob.Step(0.5);
    for (Device* d : {&ann, &bob}) {
        auto names = LiveNames(*d);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob"}));
    }
    PlayAll(ann, 0);
    PlayAll(bob, 3);
    ASSERT_NO_FATAL_FAILURE(AllToResults({&ann, &bob}));
    for (Device* d : {&ann, &bob})
        EXPECT_EQ(ResultRows(*d), (std::vector<std::string>{"1 Ann", "2 Bob"}));
    EXPECT_TRUE(dan.Has("UI_StartGame")) << "the newcomer is not in the lobby";
    for (Device* d : {&ann, &bob, &dan})
        EXPECT_TRUE(d->Failures().empty()) << d->Failures().front();
}

// The master goes in the countdown: the others are back in the plain lobby and no longer ready, as after
// a match, so that a newcomer and the new master cannot pull them into a match they have not said yes to.
TEST(MatchPlaces, AfterTheMasterLeavesTheCountdownTheOthersAreNotReady) {
    RoomServer server;
    Device ann(server.address, Player("Ann"), "en", 1);
    Device bob(server.address, Player("Bob"), "en", 2);
    Device cid(server.address, Player("Cid"), "ru", 3);
    std::string code;
    ASSERT_NO_FATAL_FAILURE(code = Countdown(ann, {&bob, &cid}));
    ASSERT_TRUE(Until({&ann, &bob, &cid}, [&] {
        return bob.TextOf("Match Countdown").has_value() && cid.TextOf("Match Countdown").has_value();
    })) << "no countdown";
    ann.Kill();
    // Back in the plain lobby, and one of the two runs the room: its rows have the remove buttons.
    ASSERT_TRUE(Until({&bob, &cid}, [&] {
        for (Device* d : {&bob, &cid})
            if (!d->Has("UI_StartGame") || d->Has("UI_NotReady")) return false;
        return bob.Has("Kick button") != cid.Has("Kick button");
    })) << "not both in the plain lobby with one master";
    Device& master = bob.Has("Kick button") ? bob : cid;
    Device& other = &master == &bob ? cid : bob;

    Device dan(server.address, Player("Dan"), "en", 4);
    JoinRoom(dan, code);
    ASSERT_TRUE(dan.Tap("UI_StartGame"));
    Until(
        {&master, &other, &dan}, [] { return false; }, 2); // Dan's yes reaches the master
    ASSERT_TRUE(master.Tap("UI_StartGame"));
    EXPECT_TRUE(master.Has("UI_CloseLobbyError")) << "the room started with a player who is not ready";
    Until(
        {&master, &other, &dan}, [] { return false; }, 2);
    EXPECT_FALSE(other.TextOf("Match Countdown").has_value()) << "pulled into a match";

    // Once the other says yes again, the match starts for the three.
    ASSERT_TRUE(master.Tap("UI_CloseLobbyError"));
    ASSERT_TRUE(other.Tap("UI_StartGame"));
    EXPECT_TRUE(other.Has("UI_NotReady"));
    master.Step(1);
    ASSERT_NO_FATAL_FAILURE(TapStart(master, [&] {
        other.Step(0.5);
        dan.Step(0.5);
    }));
    EXPECT_TRUE(Until({&master, &other, &dan}, [&] {
        return master.Has("UI_OptionPressed 0") && other.Has("UI_OptionPressed 0") &&
               dan.Has("UI_OptionPressed 0");
    })) << "no match of the three";
    for (Device* d : {&master, &other, &dan})
        EXPECT_TRUE(d->Failures().empty()) << d->Failures().front();
}

// The guest goes in the countdown: a match is never one player's, so the host is back in its lobby with
// nothing booked. The room keeps its size, and a newcomer who takes the place plays the next match.
TEST(MatchPlaces, TheOnlyOtherPlayerLeavingTheCountdownTakesTheHostBackToTheLobby) {
    RoomServer server;
    Device ann(server.address, Player("Ann"), "en", 1);
    Device bob(server.address, Player("Bob"), "en", 2);
    Device cid(server.address, Player("Cid"), "ru", 3);
    std::string code;
    ASSERT_NO_FATAL_FAILURE(code = Countdown(ann, {&bob}));
    ASSERT_TRUE(Until({&ann}, [&] { return ann.TextOf("Match Countdown").has_value(); })) << "no countdown";
    bob.Kill();
    ASSERT_TRUE(Until({&ann}, [&] { return ann.Has("UI_StartGame"); })) << "left on the countdown";
    ann.Step(10); // past the countdown's end: nothing starts
    EXPECT_FALSE(ann.Has("UI_OptionPressed 0")) << "a match of one";
    EXPECT_TRUE(ann.Has("UI_StartGame"));
    EXPECT_EQ(ann.TextOf("Players"), "1 / 2");

    JoinRoom(cid, code);
    ASSERT_TRUE(cid.Tap("UI_StartGame"));
    ann.Step(1);
    ASSERT_NO_FATAL_FAILURE(TapStart(ann, [&cid] { cid.Step(0.5); }));
    ASSERT_TRUE(Until({&ann, &cid}, [&] {
        return ann.Has("UI_OptionPressed 0") && cid.Has("UI_OptionPressed 0");
    })) << "no match with the newcomer";
    PlayAll(ann, 0);
    PlayAll(cid, 3);
    ASSERT_NO_FATAL_FAILURE(AllToResults({&ann, &cid}));
    EXPECT_EQ(ann.TextOf("Place"), "1 place");
    ASSERT_TRUE(ann.Tap("UI_BackToLobby"));
    const auto saved = ann.Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Stats.back().NetworkWinsCount, 1) << "the countdown booked a win";
    for (Device* d : {&ann, &cid})
        EXPECT_TRUE(d->Failures().empty()) << d->Failures().front();
}

} // namespace
} // namespace zk
