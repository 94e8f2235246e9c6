// A device or the room server killed in the lobby, while the places go out and on the results: every
// device left reaches the lobby, the results or an error panel, finds its way back to the menu by taps,
// and has booked its match at most once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "match_flows.h"

namespace zk {
namespace {

using testing::Device;
using testing::Player;
using testing::RoomServer;
using namespace testing::flows;

enum class Phase { Lobby, PlacesGoingOut, Results };
enum class Victim { Player, Master, Server };

struct Case {
    const char* name;
    Phase phase;
    Victim victim;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The numbers of a results line ("+ 1 234 points" gives 1234).
int Number(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::stoi(digits);
}

// Steps every device together until each shows one of `ends`: `seconds` of game time, then on by the
// clock until the wait's deadline.
::testing::AssertionResult SettleOn(const std::vector<Device*>& devices, const std::vector<std::string>& ends,
                                    double seconds) {
    return testing::WaitOnAll(
        devices,
        [&] {
            return std::all_of(devices.begin(), devices.end(), [&](Device* d) {
                return std::any_of(ends.begin(), ends.end(),
                                   [&](const std::string& end) { return d->Has(end); });
            });
        },
        "every device on one of " + ends.front() + "...", seconds, 0.5);
}

// From wherever the device is, the way a child would take back to the menu.
void BackToMenu(Device& device) {
    EXPECT_TRUE(device.Wait(
        [&] {
            if (device.Scene() == "Menu") return true;
            if (device.Has("UI_CloseAchievement"))
                device.Tap("UI_CloseAchievement", 0.6);
            else if (device.Has("UI_BackToLobby"))
                device.Tap("UI_BackToLobby");
            else if (device.Has("UI_NetworkErrorReset"))
                device.Tap("UI_NetworkErrorReset");
            else if (device.Has("UI_CloseLobbyError"))
                device.Tap("UI_CloseLobbyError");
            else if (device.Has("UI_NotReady"))
                device.Tap("UI_NotReady");
            else if (device.Has("UI_ContinueAskedAction"))
                device.Tap("UI_ContinueAskedAction");
            else if (device.Has("UI_AskLeaveLobby"))
                device.Tap("UI_AskLeaveLobby");
            else if (device.Has("UI_ExitMainMenu"))
                device.Tap("UI_ExitMainMenu", 3);
            return false;
        },
        "the way back to the menu", 15, 0.5));
}

class MatchKills : public ::testing::TestWithParam<Case> {};

TEST_P(MatchKills, EveryDeviceLeftFindsAWayOutAndBooksItsMatchOnce) {
    const Case c = GetParam();
    RoomServer server;
    Device ann(server.address, Player("Ann"), "en", 1);
    Device bob(server.address, Player("Bob"), "ru", 2);
    Device cid(server.address, Player("Cid"), "en", 3);
    if (c.phase == Phase::Lobby) {
        const std::string code = CreateRoom(ann, 3);
        JoinRoom(bob, code);
        JoinRoom(cid, code);
        ASSERT_TRUE(bob.Tap("UI_StartGame"));
        ASSERT_TRUE(cid.Tap("UI_StartGame"));
        ann.Step(1);
    } else {
        StartMatch(ann, {&bob, &cid}, 3);
        PlayAll(ann, 0); // 45 right
        PlayAll(bob, 5); // 36 right
        PlayAll(cid, 3); // 30 right, the last to finish
        if (c.phase == Phase::PlacesGoingOut) {
            // The last results reach the master, which sends the first places in its next frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ann.Step(1.0 / 30);
        } else {
            EXPECT_TRUE(SettleOn({&ann, &bob, &cid}, {"UI_CloseAchievement", "UI_BackToLobby"}, 20));
            for (Device* d : {&ann, &bob, &cid})
                ToResults(*d);
        }
    }

    std::vector<Device*> left{&ann, &bob, &cid};
    switch (c.victim) {
    case Victim::Player:
        cid.Kill();
        left = {&ann, &bob};
        break;
    case Victim::Master:
        ann.Kill();
        left = {&bob, &cid};
        break;
    case Victim::Server:
        server.Kill();
        break;
    }

    for (Device* d : left)
        d->Step(2); // the room hears of the loss
    if (c.phase == Phase::Lobby) {
        // A ready guest's leave button is under its ready banner.
        const std::vector<std::string> ends =
            c.victim == Victim::Server ? std::vector<std::string>{"UI_NetworkErrorReset"}
                                       : std::vector<std::string>{"UI_AskLeaveLobby", "UI_NotReady"};
        EXPECT_TRUE(SettleOn(left, ends, 20));
        for (Device* d : left)
            EXPECT_TRUE(d->Has(ends.front()) || d->Has(ends.back())) << "not in the lobby";
        if (c.victim == Victim::Master) {
            // The new master runs the room: no longer a ready guest, it may start, and the room waits
            // for its third player.
            // The room's word of the new master may take a moment on a busy machine.
            bool bobRuns = false, cidRuns = false;
            EXPECT_TRUE(testing::WaitOnAll(
                {&bob, &cid},
                [&] {
                    bobRuns = !bob.Has("UI_NotReady");
                    cidRuns = !cid.Has("UI_NotReady");
                    return bobRuns != cidRuns;
                },
                "one device running the room", 10));
            ASSERT_NE(bobRuns, cidRuns) << "not one device runs the room";
            Device& master = bobRuns ? bob : cid;
            // Its back key asks to leave the room; it takes back no readiness that it no longer has.
            master.Command("back");
            master.Step(0.4);
            ASSERT_TRUE(master.Tap("UI_CloseAsk")) << "the back key did not ask to leave";
            ASSERT_TRUE(master.Tap("UI_StartGame"));
            EXPECT_TRUE(master.Has("UI_CloseLobbyError")) << "the room started with a place free";
            master.Tap("UI_CloseLobbyError");
        }
    } else {
        EXPECT_TRUE(SettleOn(left, {"UI_CloseAchievement", "UI_BackToLobby", "UI_NetworkErrorReset"}, 30));
    }

    std::vector<int> places;
    for (Device* d : left) {
        int place = -1, points = -1;
        if (d->Has("UI_CloseAchievement") || d->Has("UI_BackToLobby")) {
            place = Number(ToResults(*d));
            points = Number(d->TextOf("Score").value_or(""));
            places.push_back(place);
        } else if (c.phase != Phase::Lobby) {
            EXPECT_TRUE(d->Has("UI_NetworkErrorReset") && c.victim == Victim::Server)
                << "neither the results nor an error panel";
        }
        BackToMenu(*d);
        const auto saved = d->Saved();
        ASSERT_TRUE(saved);
        const auto& today = saved->Stats.back();
        if (place > 0) {
            EXPECT_EQ(today.NetworkWinsCount, place == 1 ? 1 : 0) << "place " << place;
            EXPECT_EQ(today.Score, points) << "the points of the results line, once";
        } else {
            EXPECT_LE(today.NetworkWinsCount, 1);
        }
        EXPECT_TRUE(d->Failures().empty()) << d->Failures().front();
    }
    // The places of one match never repeat, and none is out of the match.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end());
    for (int place : places)
        EXPECT_TRUE(place >= 1 && place <= 3) << place;
    if (c.phase != Phase::Lobby && c.victim != Victim::Server) {
        EXPECT_EQ(places.size(), 2u) << "a device left without its results";
    }
}

// The other player gone during play: the one left gets its results, and the room it goes back to is
// empty: it says so for good, and the back key leaves it. The one left is the host, or the guest that
// became the master when the host went.
class MatchKillsAlone : public ::testing::TestWithParam<bool> {};

TEST_P(MatchKillsAlone, TheLastPlayerLeftFindsAnEmptyRoomAndLeavesIt) {
    const bool hostStays = GetParam();
    RoomServer server;
    Device ann(server.address, Player("Ann"), "en", 1);
    Device bob(server.address, Player("Bob"), "en", 2);
    StartMatch(ann, {&bob}, 2);
    Device& gone = hostStays ? bob : ann;
    Device& left = hostStays ? ann : bob;
    ASSERT_TRUE(gone.Answer(true));
    gone.Kill();
    PlayAll(left, 0);
    EXPECT_TRUE(SettleOn({&left}, {"UI_CloseAchievement", "UI_BackToLobby"}, 10));
    EXPECT_EQ(ToResults(left), "1 place");
    ASSERT_TRUE(left.Tap("UI_BackToLobby"));
    EXPECT_TRUE(left.Has("UI_LeaveLobby")) << "no word of the empty room";
    left.Step(1.5);
    EXPECT_TRUE(left.Has("UI_LeaveLobby")) << "the word of the empty room went:" << left.Look()["controls"];
    if (const char* folder = std::getenv("ZK_SHOT_DIR")) {
        left.Command("shot " + (std::filesystem::path(folder) / (std::string("match-en-lobby-no-players-") +
                                                                 (hostStays ? "host" : "guest") + ".png"))
                                   .string());
    }
    left.Command("back");
    EXPECT_TRUE(left.WaitFor(hostStays ? "UI_CreateMatch" : "UI_JoinMatch", 0.5))
        << "the back key did not leave the room";
    EXPECT_TRUE(left.Failures().empty()) << left.Failures().front();
}

INSTANTIATE_TEST_SUITE_P(WhoStays, MatchKillsAlone, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Host" : "NewMaster"); });

INSTANTIATE_TEST_SUITE_P(
    Kills, MatchKills,
    ::testing::Values(Case{"PlayerInTheLobby", Phase::Lobby, Victim::Player},
                      Case{"MasterInTheLobby", Phase::Lobby, Victim::Master},
                      Case{"ServerInTheLobby", Phase::Lobby, Victim::Server},
                      Case{"PlayerWhileThePlacesGoOut", Phase::PlacesGoingOut, Victim::Player},
                      Case{"MasterWhileThePlacesGoOut", Phase::PlacesGoingOut, Victim::Master},
                      Case{"ServerWhileThePlacesGoOut", Phase::PlacesGoingOut, Victim::Server},
                      Case{"PlayerOnTheResults", Phase::Results, Victim::Player},
                      Case{"MasterOnTheResults", Phase::Results, Victim::Master},
                      Case{"ServerOnTheResults", Phase::Results, Victim::Server}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zk
