/*
 * Stands in for the player's profile with plain public fields that a test fills and the overrides
 * hand back, computing just the day check and the category counts.
 */
#pragma once
#include "awards/awards_profile.h"
#include "platform/system/clock.h"

namespace zk {

// A profile whose counters the tests book as the profile behaviour would, before the tracker runs.
class FakeProfile final : public AwardsProfile {
public:
    std::vector<StatisticsModel> stats;
    std::vector<ImageModel> images;
    int current = 0;
    int totalCorrect = 0;
    double totalScore = 0;
    int userLevel = 0;

    std::vector<StatisticsModel>& Stats() override { return stats; }
    // Looks at the last row alone, so stats must be in time order; an empty list counts as not
    // today.
    bool IsToday() const override {
        return !stats.empty() && DayOf(stats.back().Since) == DayOf(platform::Clock::LocalNow());
    }
    const std::vector<ImageModel>& Images() const override { return images; }
    // There is no range check: current must be a valid index into images.
    const ImageModel& CurrentPuzzle() const override { return images[static_cast<std::size_t>(current)]; }
    void GetCategoryStat(int code, int& solved, int& total) const override {
        // Zeroed first, so a code without images reports 0 of 0.
        solved = total = 0;
        for (const auto& image : images) {
            if (image.BundleCode != code) continue;
            ++total;
            if (image.Solved) ++solved;
        }
    }
    int TotalCorrectCount() const override { return totalCorrect; }
    double TotalScore() const override { return totalScore; }
    int UserLevel() const override { return userLevel; }
};

} // namespace zk
