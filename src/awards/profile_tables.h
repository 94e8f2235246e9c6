#pragma once
// The tables the profile is given by whoever composes the game:
//     PlayerData::UseTables(GameProfileTables());
// before the profile takes charge, so that restoring the saved awards finds their rows.
#include "core/profile/player_data.h"

namespace zk {

// The awards table of the run (AchievementData::Data()), the rule difficulties of the rule table, and the
// medal points.
ProfileTables GameProfileTables();

} // namespace zk
