// The profile's views over the awards table and the statistics rows.
#include "core/profile/player_data.h"
#include "core/text/formatter.h"

namespace zk {
namespace {
// Orders a against b: Compare(3, 5) gives Lesser, Compare(5, 3) gives Bigger.
StatisticsCompareResult Compare(int a, int b) {
    return a < b   ? StatisticsCompareResult::Lesser
           : a > b ? StatisticsCompareResult::Bigger
                   : StatisticsCompareResult::Equal;
}
} // namespace

// Copies the stored awards into the live table, then rebuilds the lists that depend on it. Rows
// without a stored entry are not touched, so this does not reset a table that already has reached
// awards.
void PlayerData::UpdateAchievements() {
    const auto& tables = Tables();
    const std::span<AchievementModel> rows =
        tables.Achievements ? tables.Achievements() : std::span<AchievementModel>{};
    for (const auto& [key, saved] : model.Achievements) {
        if (key < 0 || static_cast<std::size_t>(key) >= rows.size()) continue; // the load keeps keys in range
        AchievementModel& row = rows[static_cast<std::size_t>(key)];
        row.Done = true;
        row.LastCount = saved.LastCount;
        row.LastRestrictionDate = saved.LastRestrictionDate;
        row.Score = saved.Score;
    }
    InvalidateAchievements();
}

void PlayerData::InvalidateAchievements() {
    const auto& tables = Tables();
    const std::span<AchievementModel> rows =
        tables.Achievements ? tables.Achievements() : std::span<AchievementModel>{};
    Achievements.clear();
    AchievementsResults.clear();
    AchievmentsCount.fill(0);
    AchievementsMaxCount.fill(0);
    // Two passes put the reached awards first and keep table order within each group: if rows 1
    // and 3 of four are done, Achievements becomes 1, 3, 0, 2. AchievementsResults is filled in
    // step, so the same place in both lists means the same award.
    for (const bool done : {true, false}) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].Done != done) continue;
            Achievements.push_back(static_cast<int>(i));
            AchievementsResults.push_back(rows[i].Index);
        }
    }
    AchievementsMaxCount[0] = static_cast<int>(rows.size());
    for (const auto& row : rows) {
        if (row.Done) AchievmentsCount[0] += 1;
        // A row outside the four classes still counts in the totals at [0], so [1..4] need not add
        // up to [0].
        if (row.Category < 1 || row.Category > 4) continue;
        AchievementsMaxCount[static_cast<std::size_t>(row.Category)] += 1;
        if (row.Done) AchievmentsCount[static_cast<std::size_t>(row.Category)] += 1;
    }
}

void PlayerData::InvalidateStatistics() {
    const auto& tables = Tables();
    // Without a rule table every level gives 0, and all rows then compare as Equal in difficulty.
    auto difficulty = [&](int level) { return tables.RuleDifficulty ? tables.RuleDifficulty(level) : 0; };
    auto& stats = model.Stats;
    // The first row has no day before it and keeps its stored marks; with no rows or one, nothing
    // happens.
    for (std::size_t k = 1; k < stats.size(); ++k) {
        const StatisticsModel& before = stats[k - 1];
        StatisticsModel& row = stats[k];
        row.TotalUp = Compare(row.TotalCount, before.TotalCount);
        row.CorrectUp = Compare(row.CorrectPercent(), before.CorrectPercent());
        // Compares the rule difficulties, not the levels, so moving to another level of the same
        // difficulty shows Equal.
        row.DifficultyUp = Compare(difficulty(row.DifficultyLevel), difficulty(before.DifficultyLevel));
        // Shown the other way round: a higher user level is marked Lesser.
        row.UserUp = Compare(before.UserLevel, row.UserLevel);
    }
}

std::array<std::string, 4> PlayerData::StatsText() const {
    const auto& tables = Tables();
    std::string percent = "0";
    // The second test also guards the division below against a zero total.
    if (TotalCorrectCount != 0 && TotalCount > 0) {
        // Whole-number arithmetic, truncated: 53 of 100 is 53 %.
        const auto p = static_cast<long long>(TotalCorrectCount) * 100 / TotalCount;
        // A share under one percent truncates to 0 and keeps the plain "0" without a sign: 1 of
        // 200 gives 100 / 200 = 0.
        if (p != 0) percent = std::to_string(p) + "%";
    }
    const int difficulty = tables.RuleDifficulty ? tables.RuleDifficulty(model.DifficultyLevel) : 0;
    return {Formatter::ToString(TotalCount), percent, std::to_string(difficulty),
            Formatter::ToString(TotalScore)};
}

} // namespace zk
