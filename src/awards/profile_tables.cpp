/*
 * Bundles lookups over the award, rule and medal tables for the profile; each reads its table when
 * called, not when the bundle is built.
 */
#include "awards/profile_tables.h"

#include "arithmetic/rules/rule_data.h"
#include "awards/achievement_data.h"
#include "awards/score_data.h"

#include <algorithm>

namespace zk {

ProfileTables GameProfileTables() {
    ProfileTables tables;
    tables.Achievements = [] { return std::span<AchievementModel>(AchievementData::Data()); };
    tables.RuleDifficulty = [](int level) {
        // Levels count from zero here, and one outside the table takes the nearest row: -1 reads
        // row 0.
        const int row = std::clamp(level, 0, RuleData::Count - 1);
        return static_cast<int>(RuleData::Data()[static_cast<std::size_t>(row)].Difficulty());
    };
    tables.MedalScore = [](int medalLevel, int ruleDifficulty) {
        return MedalScore::GetMedalScore(medalLevel, ruleDifficulty);
    };
    return tables;
}

} // namespace zk
