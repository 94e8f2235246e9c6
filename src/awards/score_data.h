#pragma once
// The player's progress tables: user levels by score, rank names, star rows, and award points by medal level
// and rule difficulty. A lookup given -1 (or a negative score) takes the player's own value from the profile.
#include "core/text/localized_string.h"

#include <array>
#include <string>

namespace zk {

class ScoreData {
public:
    static constexpr int Levels = 15;
    // The score at which each user level begins.
    // clang-format off
    static constexpr std::array<double, Levels> scores{
        0, 1500, 3000, 6000, 15000, 35000, 65000, 150000, 300000, 600000, 750000, 1000000, 1500000, 2000000, 3000000};
    // clang-format on

    // The user level 0..14 of a score; a negative score stands for the player's total.
    static int GetUserLevel(double score);
    // The threshold of a user level; a negative level stands for the player's next one. Levels above 14 give
    // the last threshold.
    static double GetNextScore(int userLevel);
};

struct RankModel {
    LocalizedString Name;
    int Level = 0; // 15 minus the user level

    std::string Rank() const { return "A-" + std::to_string(Level); }
    std::string Fullrank() const { return Name.GetValue() + " (" + Rank() + ")"; }
};

class RankData {
public:
    // Indexed by user level 0..14.
    static const std::array<RankModel, ScoreData::Levels>& Data();

    // Index -1 stands for the player's stored user level; other indexes outside 0..14 take the nearest row.
    static std::string Name(int index);
    static std::string Rank(int index);
    static std::string Fullrank(int index);
    // The player is at the last user level.
    static bool IsLast();
};

class StarData {
public:
    // Per user level, three slots of the star sheet: the picture number from 1, 0 an empty slot.
    // clang-format off
    static constexpr std::array<std::array<int, 3>, ScoreData::Levels> Data{{
        {0, 0, 1},  // 0
        {0, 1, 1},  // 1
        {1, 1, 1},  // 2
        {5, 5, 5},  // 3
        {3, 3, 3},  // 4
        {0, 4, 4},  // 5
        {0, 3, 3},  // 6
        {0, 6, 6},  // 7
        {0, 8, 8},  // 8
        {0, 5, 5},  // 9
        {0, 0, 5},  // 10
        {0, 0, 3},  // 11
        {0, 0, 9},  // 12
        {0, 0, 10}, // 13
        {0, 0, 11}, // 14
    }};
    // clang-format on
};

class MedalScore {
public:
    static constexpr int MedalLevels = 7;
    static constexpr int Difficulties = 15;
    // Rows: medal level 1..7; columns: rule difficulty 1..15. Each is f x (difficulty + 1) rounded half up,
    // f = 2.5, 5, 7.5, 10, 15, 20, 25.
    // clang-format off
    static constexpr std::array<std::array<int, Difficulties>, MedalLevels> medalScores{{
        {5,  8,  10,  13,  15,  18,  20,  23,  25,  28,  30,  33,  35,  38,  40},
        {10, 15, 20,  25,  30,  35,  40,  45,  50,  55,  60,  65,  70,  75,  80},
        {15, 23, 30,  38,  45,  53,  60,  68,  75,  83,  90,  98,  105, 113, 120},
        {20, 30, 40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140, 150, 160},
        {30, 45, 60,  75,  90,  105, 120, 135, 150, 165, 180, 195, 210, 225, 240},
        {40, 60, 80,  100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320},
        {50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300, 325, 350, 375, 400},
    }};
    // clang-format on

    // The points of an award of a medal level 1..7 reached at a rule difficulty 1..15; 0 outside those.
    static constexpr int GetMedalScore(int medalLevel, int difficultyLevel) {
        if (medalLevel < 1 || medalLevel > MedalLevels || difficultyLevel < 1 ||
            difficultyLevel > Difficulties)
            return 0;
        return medalScores[static_cast<std::size_t>(medalLevel - 1)]
                          [static_cast<std::size_t>(difficultyLevel - 1)];
    }
};

} // namespace zk
