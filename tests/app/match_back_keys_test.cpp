// The back key through two whole matches, in every screen and over every dialog, also when the match
// moves on under an open dialog or pause: after each key the device shows one whole screen with its way on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>

#include "match_flows.h"
#include "multiplayer/match_screens.h"

namespace zk {
namespace {

using testing::Device;
using testing::Player;
using testing::RoomServer;
using namespace testing::flows;

using M = MultiplayerMenuModeType;

// Start: the host's start, tapped again while the room is not yet ready (the guest's readiness comes
// by the clock).
enum class Do { Back, Tap, Start, Play, Answer3, Wait, BackUntil };

// Where the tests of this file press the back key, by the modes of the match's table of screens: every
// mode is in one of these lists, so that a mode given a row is given its test too.
const std::set<M> PressedThroughTwoMatches{
    M::Join,         M::MainAsked, M::Lobby,       M::LobbyInfo,      M::LobbyAsked,
    M::LobbyReady,   M::Countdown, M::Playing,     M::PlayingWaiting, M::PlayingWaitingMaster,
    M::PlayingAsked, M::Pause,     M::Achievement, M::GameOver};
const std::set<M> PressedOnTheWayIn{M::CreateHelp, M::Creating, M::LobbyHelp,
                                    M::JoinHelp,   M::Joining,  M::JoinError};
// AnErrorBehindTheLeaveAskClosesAfterIt and MatchLostBackKeys.
const std::set<M> PressedAroundALostConnection{M::Create, M::CreateError, M::LobbyError, M::CountdownError,
                                               M::PlayError};
// Not pressed here: leaving (the scene goes in 1.5 s, menu tests press the key then), a ticket's lobby
// before and while it rejoins (the rejoin tests), a lobby left alone after a match (the match tests),
// and the three modes that nothing enters.
const std::set<M> NotPressedHere{M::Unknown,       M::LobbyRoomLeft, M::LobbyRejoining, M::LobbyNoPlayers,
                                 M::LobbyNotReady, M::PauseAsked,    M::GameOverAdvert};

TEST(MatchBackKeys, EveryModeOfTheScreensTableHasItsKeyPressed) {
    for (const auto& row : MatchScreens::Rows) {
        const int lists =
            static_cast<int>(PressedThroughTwoMatches.count(row.mode) + PressedOnTheWayIn.count(row.mode) +
                             PressedAroundALostConnection.count(row.mode) + NotPressedHere.count(row.mode));
        EXPECT_EQ(lists, 1) << "mode " << static_cast<int>(row.mode);
    }
}

struct Step {
    char who; // 'A' the host, 'B' the guest
    Do action;
    const char* control; // tapped; "" for none
    const char* expect;  // a control (or "text:NAME") shown afterwards; "a|b" for either
};

bool Shows(Device& device, const std::string& expect) {
    std::stringstream alternatives(expect);
    for (std::string one; std::getline(alternatives, one, '|');) {
        if (one.rfind("text:", 0) == 0 ? device.TextOf(one.substr(5)).has_value() : device.Has(one))
            return true;
    }
    return false;
}

MultiplayerMenuModeType ModeOf(Device& device) {
    return static_cast<MultiplayerMenuModeType>(
        device.Look().value("driver", nlohmann::json::object()).value("mode", -1));
}

std::string Shown(Device& device) {
    std::string names;
    for (const auto& n : device.Controls())
        names += " " + n;
    return names;
}

TEST(MatchBackKeys, EveryOrderOfKeysLeavesOneWholeScreenWithAWayOn) {
    RoomServer server;
    Device ann(server.address, Player("Ann"), "en", 1);
    Device bob(server.address, Player("Bob"), "en", 2);
    JoinRoom(bob, CreateRoom(ann, 2));

    const std::vector<Step> steps{
        // The lobby: the leave ask, the card, readiness, the remove ask.
        {'B', Do::Back, "", "UI_CloseAsk"},
        {'B', Do::Back, "", "UI_StartGame"},
        {'B', Do::Tap, "Lobby Row", "UI_CloseInfo"},
        {'B', Do::Back, "", "UI_StartGame"},
        {'B', Do::Tap, "UI_StartGame", "UI_NotReady"},
        {'B', Do::Back, "", "UI_StartGame"},
        {'B', Do::Tap, "UI_StartGame", "UI_NotReady"},
        {'A', Do::Tap, "Kick button", "UI_CloseAsk"},
        {'A', Do::Back, "", "UI_StartGame"},
        {'A', Do::Back, "", "UI_CloseAsk"},
        {'A', Do::Back, "", "UI_StartGame"},
        // The countdown begins while the guest looks at a card: the key takes it to the countdown,
        // where it does nothing.
        {'B', Do::Tap, "Lobby Row", "UI_CloseInfo"},
        {'A', Do::Start, "", "text:Match Countdown"},
        {'B', Do::Wait, "", ""},
        {'B', Do::Back, "", "text:Match Countdown"},
        {'B', Do::Back, "", "text:Match Countdown"},
        {'B', Do::Wait, "", "UI_OptionPressed 0"},
        // Play, pause, the leave ask over the pause.
        {'B', Do::Back, "", "UI_ContinueGame"},
        {'B', Do::Back, "", "UI_OptionPressed 0"},
        {'B', Do::Back, "", "UI_ContinueGame"},
        {'B', Do::Tap, "UI_AskLeaveGame", "UI_CloseAsk"},
        {'B', Do::Back, "", "UI_ContinueGame"},
        {'B', Do::Back, "", "UI_OptionPressed 0"},
        // The guest finishes and opens the leave ask; the match ends under it.
        {'B', Do::Play, "", "UI_AskLeaveGame"},
        {'B', Do::Back, "", "UI_CloseAsk"},
        {'A', Do::Back, "", "UI_ContinueGame"},
        {'A', Do::Back, "", "UI_OptionPressed 0"},
        {'A', Do::Play, "", "UI_CloseAchievement|UI_BackToLobby"},
        {'B', Do::Wait, "", "UI_CloseAsk"},
        {'B', Do::Back, "", "UI_CloseAchievement|UI_BackToLobby"},
        {'B', Do::BackUntil, "", "UI_BackToLobby"},
        {'B', Do::Back, "", "UI_StartGame"},
        {'A', Do::BackUntil, "", "UI_BackToLobby"},
        {'A', Do::Back, "", "UI_StartGame"},
        // A second match, stopped by the host while the guest has paused.
        {'B', Do::Tap, "UI_StartGame", "UI_NotReady"},
        {'A', Do::Start, "", "text:Match Countdown"},
        {'A', Do::Wait, "", "UI_OptionPressed 0"},
        {'B', Do::Wait, "", "UI_OptionPressed 0"},
        {'B', Do::Answer3, "", "UI_OptionPressed 0"},
        {'B', Do::Back, "", "UI_ContinueGame"},
        {'A', Do::Play, "", "UI_AskStopGame"},
        {'A', Do::Back, "", "UI_AskStopGame"}, // the finished host waits: the key does nothing
        {'A', Do::Tap, "UI_AskStopGame", "UI_ContinueAskedAction"},
        {'A', Do::Tap, "UI_ContinueAskedAction", ""},
        {'B', Do::Wait, "", "UI_ContinueGame"},
        {'B', Do::Back, "", "UI_BackToLobby"},
        {'B', Do::Back, "", "UI_StartGame"},
        {'A', Do::BackUntil, "", "UI_BackToLobby"},
        {'A', Do::Back, "", "UI_StartGame"},
        // Out of the room and the scene.
        {'B', Do::Back, "", "UI_CloseAsk"},
        {'B', Do::Tap, "UI_ContinueAskedAction", "UI_ExitMainMenu"},
        {'B', Do::Back, "", "UI_CloseAsk"},
        {'B', Do::Back, "", "UI_ExitMainMenu"},
    };

    auto both = [&](double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            const double step = std::min(0.25, seconds - t);
            ann.Step(step);
            bob.Step(step);
        }
    };
    std::set<M> pressedIn;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        Device& d = s.who == 'A' ? ann : bob;
        switch (s.action) {
        case Do::Back:
            pressedIn.insert(ModeOf(d));
            d.Command("back");
            break;
        case Do::Tap:
            ASSERT_TRUE(d.Tap(s.control, 0)) << "step " << i;
            break;
        case Do::Start:
            ASSERT_NO_FATAL_FAILURE(TapStart(
                d, [&] { (&d == &ann ? bob : ann).Step(0.5); }, 0))
                << "step " << i;
            break;
        case Do::Play:
            PlayAll(d, 4);
            break;
        case Do::Answer3:
            for (int n = 0; n < 3; ++n)
                ASSERT_TRUE(d.Answer(true)) << "step " << i;
            break;
        case Do::Wait: // long enough for the other device's news, then until the control shows
            both(1.5);
            for (int n = 0; n < 60 && *s.expect && !Shows(d, s.expect); ++n)
                both(0.25);
            break;
        case Do::BackUntil:
            for (int n = 0; n < 12 && !Shows(d, s.expect); ++n) {
                pressedIn.insert(ModeOf(d));
                d.Command("back");
                both(0.75);
            }
            break;
        }
        both(0.5);
        if (*s.expect) {
            // What the other device sent comes by the clock: both run on until it shows.
            ASSERT_TRUE(testing::WaitInRealTime(
                both, [&] { return Shows(d, s.expect); }, [&] { return d.ScreenLine(); },
                std::string(s.expect) + " after step " + std::to_string(i), 0, 0.25));
        }
        // Only the countdown has nothing to tap: it goes on by itself.
        ASSERT_TRUE(!d.Controls().empty() || d.TextOf("Match Countdown"))
            << "step " << i << ": nothing to tap";
    }
    for (const M mode : PressedThroughTwoMatches)
        EXPECT_TRUE(pressedIn.count(mode)) << "no key in mode " << static_cast<int>(mode);
    ASSERT_TRUE(bob.Tap("UI_ExitMainMenu", 0));
    EXPECT_TRUE(bob.WaitForScene("Menu"));
    for (Device* d : {&ann, &bob})
        EXPECT_TRUE(d->Failures().empty()) << d->Failures().front();
}

// The way into a room, with the key in each mode of it: helps, requests on their way, the lobby's help,
// a failed join.
TEST(MatchBackKeys, OnTheWayInEachKeyLeadsToItsNextMode) {
    RoomServer server;
    Device ann(server.address, Player("Ann"), "en", 1);
    Device bob(server.address, Player("Bob"), "en", 2);
    std::set<M> pressedIn;
    auto key = [&](Device& d, M in, M after, double settle = 0.5) {
        ASSERT_EQ(ModeOf(d), in);
        pressedIn.insert(in);
        d.Command("back");
        d.Step(settle);
        EXPECT_TRUE(d.Wait([&] { return ModeOf(d) == after; },
                           "the mode " + std::to_string(static_cast<int>(after)) + " after the key in " +
                               std::to_string(static_cast<int>(in))));
    };
    ASSERT_TRUE(ann.WaitFor("Play", 5));
    ASSERT_TRUE(ann.Tap("Play"));
    ASSERT_TRUE(ann.Tap("PlayNet 1"));
    ASSERT_TRUE(ann.WaitFor("UI_CloseCreateError", 5));
    key(ann, M::CreateHelp, M::Create);
    ASSERT_TRUE(ann.Tap("UI_CreateMatch", 0.1));
    key(ann, M::Creating, M::Creating, 0.1);
    ASSERT_TRUE(ann.WaitFor("UI_CloseLobbyError", 5));
    key(ann, M::LobbyHelp, M::Lobby);

    ASSERT_TRUE(bob.WaitFor("Play", 5));
    ASSERT_TRUE(bob.Tap("Play"));
    ASSERT_TRUE(bob.Tap("PlayNet 0"));
    ASSERT_TRUE(bob.WaitFor("UI_CloseJoinError", 5));
    key(bob, M::JoinHelp, M::Join);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(bob.Tap("UI_DigitPressed 0", 0.05)); // a room that is not there
    ASSERT_TRUE(bob.Tap("UI_JoinMatch", 0.1));
    key(bob, M::Joining, M::Joining, 0.1);
    ASSERT_TRUE(bob.Wait([&] { return ModeOf(bob) != M::Joining; }, "the answer to the join", 3));
    key(bob, M::JoinError, M::Join);
    key(ann, M::Lobby, M::LobbyAsked);
    key(ann, M::LobbyAsked, M::Lobby);
    key(ann, M::Lobby, M::LobbyAsked);
    ASSERT_TRUE(ann.Tap("UI_CloseAsk"));
    for (const M mode : PressedOnTheWayIn)
        EXPECT_TRUE(pressedIn.count(mode)) << "no key in mode " << static_cast<int>(mode);
    for (Device* d : {&ann, &bob})
        EXPECT_TRUE(d->Failures().empty()) << d->Failures().front();
}

// The server goes while the leave ask is open: the ask stays, and the keys close it, then the error.
TEST(MatchBackKeys, AnErrorBehindTheLeaveAskClosesAfterIt) {
    RoomServer server;
    Device ann(server.address, Player("Ann"), "ru", 1);
    EnterMatch(ann, true);
    ann.Step(1); // connected
    ann.Command("back");
    ASSERT_TRUE(ann.WaitFor("UI_CloseAsk", 0.5));
    server.Kill();
    // The error comes by the clock, behind the ask: its message is drawn under it.
    EXPECT_TRUE(ann.Wait([&] { return ann.TextOf("Message").has_value(); }, "the error behind the ask", 2));
    EXPECT_TRUE(ann.Has("UI_CloseAsk")) << "the ask closed by itself";
    ann.Command("back");
    ann.Step(0.5);
    EXPECT_TRUE(ann.Has("UI_CloseCreateError")) << "no error behind the ask";
    ann.Command("back");
    ann.Step(0.5);
    EXPECT_TRUE(ann.Has("UI_CreateMatch")) << "the error panel did not close";
    EXPECT_TRUE(ann.Failures().empty()) << ann.Failures().front();
}

// The server goes at some moment of a match; the host's back key then leaves the room as the error
// panel's button does, never into a lobby that no longer has a room behind it.
enum class LostIn { Lobby, Countdown, Play, AwardCards, Results };

class MatchLostBackKeys : public ::testing::TestWithParam<LostIn> {};

TEST_P(MatchLostBackKeys, TheBackKeyLeavesTheLostRoomLikeTheErrorButton) {
    const LostIn moment = GetParam();
    RoomServer server;
    Device ann(server.address, Player("Ann"), "en", 1);
    Device bob(server.address, Player("Bob"), "en", 2);
    if (moment == LostIn::Lobby) {
        JoinRoom(bob, CreateRoom(ann, 2));
    } else if (moment == LostIn::Countdown) {
        JoinRoom(bob, CreateRoom(ann, 2));
        ASSERT_TRUE(bob.Tap("UI_StartGame"));
        ann.Step(1);
        ASSERT_NO_FATAL_FAILURE(TapStart(ann, [&] { bob.Step(0.5); }));
        ann.Step(1.6);
        ASSERT_TRUE(ann.TextOf("Match Countdown").has_value());
    } else {
        StartMatch(ann, {&bob}, 2);
        if (moment != LostIn::Play) {
            PlayAll(bob, 4);
            PlayAll(ann, 0);
            ASSERT_TRUE(testing::WaitOnAll(
                {&ann, &bob}, [&] { return ann.Has("UI_CloseAchievement"); }, "the winner's place card", 20,
                0.5));
            if (moment == LostIn::Results) ToResults(ann);
        }
    }

    server.Kill();
    // The loss comes by the clock; the keys are pressed once the device has it. The lobby, the countdown
    // and play show it; an award card and the results cover it, and there the device runs by the clock
    // for a second, many times what a closed loopback connection takes to be read.
    const auto lostAt = std::chrono::steady_clock::now();
    const bool covered = moment == LostIn::AwardCards || moment == LostIn::Results;
    ASSERT_TRUE(ann.Wait(
        [&] {
            if (covered) return std::chrono::steady_clock::now() - lostAt > std::chrono::seconds(1);
            for (const auto& t : ann.Look().value("texts", nlohmann::json::array()))
                if (t.value("text", "") == "The connection to the game server was lost.") return true;
            return false;
        },
        "the connection lost", 2));
    bool deadLobby = false;
    for (int i = 0; i < 12 && !ann.Has("UI_CreateMatch"); ++i) {
        ann.Command("back");
        ann.Step(0.75);
        deadLobby = deadLobby || ann.Has("UI_StartGame");
    }
    EXPECT_FALSE(deadLobby) << "the back key showed the lobby of a lost room";
    EXPECT_TRUE(ann.Has("UI_CreateMatch")) << "the back key did not leave the lost room:" << Shown(ann);
    EXPECT_TRUE(ann.Failures().empty()) << ann.Failures().front();
}

std::string MomentName(const ::testing::TestParamInfo<LostIn>& info) {
    static const char* const names[] = {"Lobby", "Countdown", "Play", "AwardCards", "Results"};
    return names[static_cast<int>(info.param)];
}
void PrintTo(LostIn moment, std::ostream* out) { *out << MomentName({moment, 0}); }

INSTANTIATE_TEST_SUITE_P(Moments, MatchLostBackKeys,
                         ::testing::Values(LostIn::Lobby, LostIn::Countdown, LostIn::Play, LostIn::AwardCards,
                                           LostIn::Results),
                         MomentName);

// The host's start in a room with a place free shows the not-ready card; the back key closes that card,
// as its button does, instead of asking to leave over it.
TEST(MatchBackKeys, TheBackKeyClosesTheNotReadyCard) {
    RoomServer server;
    Device ann(server.address, Player("Ann"), "ru", 1);
    CreateRoom(ann, 2);
    ASSERT_TRUE(ann.Tap("UI_StartGame"));
    ASSERT_TRUE(ann.Has("UI_CloseLobbyError")) << "no not-ready card";
    ann.Command("back");
    ann.Step(0.5);
    EXPECT_FALSE(ann.Has("UI_CloseAsk")) << "the back key asked to leave over the card";
    EXPECT_FALSE(ann.Has("UI_CloseLobbyError")) << "the card stayed";
    EXPECT_TRUE(ann.Has("UI_StartGame"));
    EXPECT_TRUE(ann.Failures().empty()) << ann.Failures().front();
}

} // namespace
} // namespace zk
