#pragma once
// The steps of a match that every match test takes, by taps as a child would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "match_devices.h"

namespace zk::testing::flows {

// From the menu into the match scene, past its help.
inline void EnterMatch(Device& device, bool create) {
    ASSERT_TRUE(device.WaitFor("Play", 5));
    ASSERT_TRUE(device.Tap("Play"));
    ASSERT_TRUE(device.Tap(create ? "PlayNet 1" : "PlayNet 0"));
    ASSERT_TRUE(device.WaitFor(create ? "UI_CloseCreateError" : "UI_CloseJoinError", 5));
    ASSERT_EQ(device.Scene(), "PlayNetwork");
    ASSERT_TRUE(device.Tap(create ? "UI_CloseCreateError" : "UI_CloseJoinError"));
}

// Creates a room of `players`, and gives its code as the lobby shows it.
inline std::string CreateRoom(Device& host, int players, int examples = 45) {
    EnterMatch(host, true);
    EXPECT_TRUE(host.Tap("UI_SetMatchPlayersNumber " + std::to_string(players)));
    EXPECT_TRUE(host.Tap("UI_SetMatchExamplesCount " + std::to_string(examples)));
    EXPECT_TRUE(host.Tap("UI_CreateMatch"));
    EXPECT_TRUE(host.WaitFor("UI_CloseLobbyError", 5)) << "no lobby help";

    const std::string number = host.GameNumber().value_or("");
    std::smatch m;
    const bool found = std::regex_search(number, m, std::regex("([0-9]{5})"));
    EXPECT_TRUE(found) << number;
    EXPECT_TRUE(host.Tap("UI_CloseLobbyError"));
    return found ? m[1].str() : std::string{};
}

inline void JoinRoom(Device& guest, const std::string& code) {
    EnterMatch(guest, false);
    for (char digit : code)
        ASSERT_TRUE(guest.Tap(std::string("UI_DigitPressed ") + digit, 0.05));
    ASSERT_EQ(guest.TextOf("Match Number"), code);
    ASSERT_TRUE(guest.Tap("UI_JoinMatch"));
    ASSERT_TRUE(guest.WaitFor("UI_StartGame", 5)) << "not in the lobby";
}

// Plays every sum on screen until the device waits for the others; `wrongEvery`: every so many answers
// one is wrong (0: none).
inline void PlayAll(Device& device, int wrongEvery) {
    for (int n = 1; n <= 100 && device.Has("UI_OptionPressed 0"); ++n)
        ASSERT_TRUE(device.Answer(wrongEvery == 0 || n % wrongEvery != 0)) << "answer " << n;
}

// Closes every popup of the end of the match as it comes, until the results show (the master's end
// comes over the network: waited for by the clock as well); gives the results' place line.
inline std::string ToResults(Device& device) {
    EXPECT_TRUE(device.Wait(
        [&] {
            if (device.Has("UI_BackToLobby")) return true;
            if (device.Has("UI_CloseAchievement")) device.Tap("UI_CloseAchievement", 0.6);
            return false;
        },
        "the results", 10, 0.5));
    return device.TextOf("Place").value_or("");
}

// The host's start. On a busy machine the guests' readiness may reach the host after its tap: it is told
// the room is not ready, and taps again a moment later, as a child would, until the room takes the start
// or the wait's deadline passes; `letGuestsRun` gives the guests their time meanwhile. `settleSeconds`:
// the game time after each tap on start.
inline void TapStart(Device& host, const std::function<void()>& letGuestsRun, double settleSeconds = 0.4) {
    ASSERT_TRUE(host.Tap("UI_StartGame", settleSeconds));
    ASSERT_TRUE(host.Wait(
        [&] {
            if (!host.Has("UI_CloseLobbyError")) return true;
            host.Tap("UI_CloseLobbyError");
            letGuestsRun();
            host.Step(1);
            host.Tap("UI_StartGame", settleSeconds);
            return false;
        },
        "a start that the room takes", 0));
}

// Host and guests in one ready lobby; the host has pressed start.
inline void StartMatch(Device& host, std::vector<Device*> guests, int players) {
    const std::string code = CreateRoom(host, players);
    for (Device* guest : guests) {
        JoinRoom(*guest, code);
        ASSERT_TRUE(guest->Tap("UI_StartGame"));
    }
    host.Step(1);
    ASSERT_NO_FATAL_FAILURE(TapStart(host, [&guests] {
        for (Device* guest : guests)
            guest->Step(0.5);
    }));
    ASSERT_TRUE(host.WaitFor("UI_OptionPressed 0", 12)) << "the match did not start";
    for (Device* guest : guests)
        ASSERT_TRUE(guest->WaitFor("UI_OptionPressed 0", 2));
}

// The names of the live list, from the top.
inline std::vector<std::string> LiveNames(Device& device) {
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& t : device.Look().value("texts", nlohmann::json::array()))
        if (t.value("name", "") == "Name" && t.value("path", "").find("/Place field/") != std::string::npos)
            rows.emplace_back(t["rect"][1].get<double>(), t.value("text", ""));
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.second);
    return names;
}

} // namespace zk::testing::flows
