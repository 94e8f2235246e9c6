#pragma once
// The points that a match place earns, by the number of players who started the match.
#include <array>

namespace zk {

class MultiplayerScoreData {
public:
    static constexpr int MaxPlayers = 7;
    static constexpr int PaidPlaces = 3; // places from the fourth on earn nothing

    // Row i holds places 1 to 3 of a match of i + 1 players.
    // clang-format off
    static constexpr std::array<std::array<int, PaidPlaces>, MaxPlayers> Data{{
        {0,   0,  0},  // 1 player
        {40,  20, 0},  // 2 players
        {60,  30, 15}, // 3
        {80,  40, 20}, // 4
        {100, 50, 25}, // 5
        {120, 60, 30}, // 6
        {140, 70, 35}, // 7
    }};
    // clang-format on

    // -1 when the question has no row: one player or fewer, more than seven, or a place outside 1..3.
    static constexpr int GetScore(int players, int place) {
        if (players <= 1 || players > MaxPlayers || place < 1 || place > PaidPlaces) return -1;
        return Data[static_cast<std::size_t>(players - 1)][static_cast<std::size_t>(place - 1)];
    }
};

} // namespace zk
