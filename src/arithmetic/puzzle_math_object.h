#pragma once
// The examples of the single-player picture game, and the level that adapts to the answers: level i
// mixes rule-table row i with up to nine older rows; right answers to the newest rule push the level up,
// wrong answers to the older ones push it down.
#include <cstdint>
#include <memory>
#include <vector>

#include "arithmetic/difficulty_level.h"
#include "arithmetic/example_result.h"

namespace zk {

class PuzzleMathObject {
public:
    static constexpr int POOL_SIZE = 120; // examples in one pool
    static constexpr int WIN_PERCENT = 90;
    static constexpr int LOOSE_PERCENT = 40;
    static constexpr int LevelCount = 262;

    PuzzleMathObject();

    std::int32_t Level() const { return levelIndex; }
    // Starts a fresh pool at the given level (0 to 261).
    void Level(std::int32_t index);

    ExampleResult NextExample();
    // One answer, or false when the answer time ran out. May raise GameDifficultyStatistics and then
    // GameDifficultyChanged.
    void ProcessExample(bool result);
    double Score() const { return currentMathExampleResult.Score; }

    const DifficultyLevel& LevelMix(int index) const { return level[static_cast<std::size_t>(index)]; }
    std::int32_t CorrectCount() const { return correctCount; }
    std::int32_t IncorrectCount() const { return incorrectCount; }
    // The counts of the current level carried over from the profile when a game starts.
    void CorrectCount(std::int32_t count) { correctCount = count; }
    void IncorrectCount(std::int32_t count) { incorrectCount = count; }
    // The example last handed out began a new pool: both counts went back to 0.
    bool StartedPool() const { return startedPool; }
    std::int32_t TotalCorrectPoolCount() const { return totalCorrectPoolCount; }
    std::int32_t TotalIncorrectPoolCount() const { return totalIncorrectPoolCount; }

private:
    void InitializeLevel(std::int32_t lastKnownIndex);
    DifficultyLevel& Current() { return level[static_cast<std::size_t>(levelIndex)]; }

    std::vector<DifficultyLevel> level;
    std::int32_t levelIndex = 0;
    ExampleResult currentMathExampleResult;
    DistributionItemType currentMathDistributionType = DistributionItemType::None;
    ExampleRuleCheckType currentAnswerCheckType = ExampleRuleCheckType::None;
    std::int32_t totalCorrectPoolCount = 0;
    std::int32_t totalIncorrectPoolCount = 0;
    std::int32_t correctCount = 0;
    std::int32_t incorrectCount = 0;
    std::int32_t currentPoolIndex = 0;
    bool startedPool = false;
};

} // namespace zk
