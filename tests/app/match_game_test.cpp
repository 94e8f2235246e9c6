// Matches played by taps alone: one pilot process a device and a real room server, all on loopback.
#include <gtest/gtest.h>

#include <regex>

#include "match_devices.h"

namespace zk {
namespace {

using testing::Device;
using testing::Player;
using testing::RoomServer;

// From the menu into the match scene, past its help.
void EnterMatch(Device& device, bool create) {
    ASSERT_TRUE(device.WaitFor("Play", 5));
    ASSERT_TRUE(device.Tap("Play"));
    ASSERT_TRUE(device.Tap(create ? "PlayNet 1" : "PlayNet 0"));
    ASSERT_TRUE(device.WaitFor(create ? "UI_CloseCreateError" : "UI_CloseJoinError", 5));
    ASSERT_EQ(device.Scene(), "PlayNetwork");
    ASSERT_TRUE(device.Tap(create ? "UI_CloseCreateError" : "UI_CloseJoinError"));
}

// Creates a room of `players`, and gives its code as the lobby shows it.
std::string CreateRoom(Device& host, int players, int examples = 45) {
    EnterMatch(host, true);
    EXPECT_TRUE(host.Tap("UI_SetMatchPlayersNumber " + std::to_string(players)));
    EXPECT_TRUE(host.Tap("UI_SetMatchExamplesCount " + std::to_string(examples)));
    EXPECT_TRUE(host.Tap("UI_CreateMatch"));
    EXPECT_TRUE(host.WaitFor("UI_CloseLobbyError", 5)) << "no lobby help";

    const std::string number = host.Text("Game Number").value_or("");
    std::smatch m;
    const bool found = std::regex_search(number, m, std::regex("([0-9]{5})"));
    EXPECT_TRUE(found) << number;
    EXPECT_TRUE(host.Tap("UI_CloseLobbyError"));
    return found ? m[1].str() : std::string{};
}

void JoinRoom(Device& guest, const std::string& code) {
    EnterMatch(guest, false);
    for (char digit : code)
        ASSERT_TRUE(guest.Tap(std::string("UI_DigitPressed ") + digit, 0.05));
    ASSERT_EQ(guest.Text("Match Number"), code);
    ASSERT_TRUE(guest.Tap("UI_JoinMatch"));
    ASSERT_TRUE(guest.WaitFor("UI_StartGame", 5)) << "not in the lobby";
}

// Plays every sum on screen until the device waits for the others; `wrongEvery`: every so many answers
// one is wrong (0: none).
void PlayAll(Device& device, int wrongEvery) {
    for (int n = 1; n <= 100 && device.Has("UI_OptionPressed 0"); ++n)
        ASSERT_TRUE(device.Answer(wrongEvery == 0 || n % wrongEvery != 0)) << "answer " << n;
}

// Closes every popup of the end of the match; gives the results' place line.
std::string ToResults(Device& device) {
    for (int i = 0; i < 20 && !device.Has("UI_BackToLobby"); ++i) {
        if (device.Has("UI_CloseAchievement"))
            device.Tap("UI_CloseAchievement", 0.6);
        else
            device.Step(0.5);
    }
    EXPECT_TRUE(device.Has("UI_BackToLobby"));
    return device.Text("Place").value_or("");
}

TEST(MatchGame, TwoPlayersSeeTheSameSumsAndPlacesAndBookThem) {
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "en", 2);
    const std::string code = CreateRoom(host, 2);
    JoinRoom(guest, code);
    ASSERT_TRUE(guest.Tap("UI_StartGame"));
    host.Step(1);
    ASSERT_TRUE(host.Tap("UI_StartGame"));
    ASSERT_TRUE(host.WaitFor("UI_OptionPressed 0", 12)) << "the match did not start";
    ASSERT_TRUE(guest.WaitFor("UI_OptionPressed 0", 2));

    PlayAll(host, 0);  // 45 right
    PlayAll(guest, 5); // 36 right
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
    EXPECT_TRUE(host.Failures().empty()) << host.Failures().front();
    EXPECT_TRUE(guest.Failures().empty()) << guest.Failures().front();
}

} // namespace
} // namespace zk
