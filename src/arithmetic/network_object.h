#pragma once
// The examples of a match. Every device builds the same sequence of rules, operands, layouts and hidden
// members from the goal, the match difficulty and the master's seed; only the wrong options and the
// order of the options are drawn on each device by itself.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "arithmetic/difficulty_level.h"
#include "arithmetic/example_result.h"
#include "core/models/game_type.h"

namespace zk {

class NetworkObject {
public:
    NetworkObject();

    // goal: 45, 60, 75 or 90 examples; level: the match difficulty, a rule-table row.
    void Initialize(std::int32_t networkMatchTotalCount, std::int32_t playersDifficultyLevel,
                    std::uint64_t seed);
    ExampleResult GenerateNextExample();
    // Raises ExampleComplete for every answer, then EndGame once the goal is reached (and after it).
    void Event_ExampleSolving(AnswerResultType result, double seconds);

    std::uint64_t RndSeed() const { return lastUsedSeed; }
    void RndSeed(std::uint64_t seed) { lastUsedSeed = seed; }
    const DifficultyLevel& Level() const { return networkLevel; }

private:
    std::int32_t networkMatchGoalCount = 0;
    std::int32_t currentSolvedCount = 0;
    std::uint64_t lastUsedSeed = PredefRandom::DefaultSeed;
    std::vector<std::shared_ptr<Distribution>> networkLevelDefaultDistribution;
    DifficultyLevel networkLevel;
};

// The whole sequence of a match as one device builds it.
std::vector<ExampleResult> MatchSequence(int goal, int level, std::uint64_t seed);

} // namespace zk
