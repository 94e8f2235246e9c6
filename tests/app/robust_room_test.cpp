// Room moments found by playing at random, replayed by taps on real processes and a real room server.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>

#include "match_flows.h"

namespace zk::testing {
namespace {

// Waits for the control in game time, then by the clock, since the server answers in real time however
// fast the game's frames run on a busy machine; a control that does not come is a failure that shows
// the screen.
bool WaitFor(Device& device, const std::string& name, double gameSeconds) {
    const auto came = device.WaitFor(name, gameSeconds, 0.1);
    EXPECT_TRUE(came);
    return static_cast<bool>(came);
}

// Into the match scene past its help; true when there.
bool EnterMatch(Device& device, bool create) {
    const std::string help = create ? "UI_CloseCreateError" : "UI_CloseJoinError";
    return WaitFor(device, "Play", 5) && device.Tap("Play") &&
           device.Tap(create ? "PlayNet 1" : "PlayNet 0") && WaitFor(device, help, 5) && device.Tap(help);
}

// A room of two, the guest in its lobby; the room's code.
std::string TwoInALobby(Device& host, Device& guest) {
    if (!EnterMatch(host, true) || !host.Tap("UI_SetMatchPlayersNumber 2") || !host.Tap("UI_CreateMatch") ||
        !WaitFor(host, "UI_CloseLobbyError", 5))
        return "";
    std::smatch found;
    const std::string text = host.GameNumber().value_or("");
    if (!std::regex_search(text, found, std::regex("([0-9]{5})")) || !host.Tap("UI_CloseLobbyError"))
        return "";
    const std::string code = found[1].str();
    if (!EnterMatch(guest, false)) return "";
    for (const char digit : code)
        if (!guest.Tap(std::string("UI_DigitPressed ") + digit, 0.05)) return "";
    if (!guest.Tap("UI_JoinMatch") || !WaitFor(guest, "UI_StartGame", 5)) return "";
    return code;
}

TEST(RoomMoments, ReadinessTakenBackAsTheCountdownBeginsLeavesNobodyOnTheCountdownScreen) {
    // The guest's "not ready" crosses the host's start on the way: the guest is counted down either
    // way, and the match must then start for it as for the host, not leave it on the countdown for good.
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "ru", 2);
    ASSERT_FALSE(TwoInALobby(host, guest).empty());
    ASSERT_TRUE(guest.Tap("UI_StartGame", 0));
    host.Step(1);
    ASSERT_NO_FATAL_FAILURE(flows::TapStart(
        host, [&] { guest.Step(0.5); }, 0));
    guest.Step(0.1);
    ASSERT_TRUE(guest.Tap("UI_NotReady", 0));

    ASSERT_TRUE(WaitFor(host, "UI_OptionPressed 0", 15)) << "the match did not start for the host";
    EXPECT_TRUE(WaitFor(guest, "UI_OptionPressed 0", 5)) << "the guest is left in " << guest.Look().dump();
    EXPECT_TRUE(host.Failures().empty());
    EXPECT_TRUE(guest.Failures().empty());
}

} // namespace
} // namespace zk::testing
