#pragma once
// The catalogue of the 84 awards. A row's position is its award index, the number every other part uses
// for an award. The rows also carry the awards' live state (reached, times reached, last day, points),
// which only the profile writes.
#include "core/models/achievement_model.h"

#include <array>

namespace zk {

class AchievementData {
public:
    static constexpr int Count = 84;
    static constexpr int AllIndex = 83; // reached when every other award is
    using Table = std::array<AchievementModel, Count>;

    // The run's table: the one installed by Use, else one built on first use that lives for the run.
    static Table& Data();
    // A freshly built table with its live state cleared.
    static Table Build();
    // Installs the table that the run's owner keeps (a new game gets fresh live state); null goes back to
    // the built-in one. The caller keeps the table alive while it is installed.
    static void Use(Table* table);

    // Every row is reached, award 83 included.
    static bool AllDone();
    // A randomly chosen award not yet reached, or -1 when there is none. A fresh clock-seeded platform
    // random serves each call; with one candidate it draws nothing.
    static int GetNextRandom();
};

} // namespace zk
