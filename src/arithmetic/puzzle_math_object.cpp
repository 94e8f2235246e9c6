/*
 * Serves single-player examples in pools of 120 and moves the level by the answers. The
 * constructor prepares a rule mix for each level; Level selects one and starts its pool.
 * NextExample then remembers how the example it hands out is to be checked, and ProcessExample
 * applies that to the answer, so the two calls must alternate. A level change or a used-up pool
 * goes through InitializeLevel, which clears both answer counts.
 */
#include "arithmetic/puzzle_math_object.h"

#include <algorithm>
#include <array>

#include "arithmetic/rules/rule_data.h"
#include "core/events/game_event_manager.h"

namespace zk {
namespace {

constexpr auto P = DistributionItemType::DistributeFromPrevious;
constexpr auto C = DistributionItemType::DistributeFromCurrent;

struct Group {
    std::vector<int> shares; // percent, oldest rule first
    int distribution;        // -1 for none
    int currentRules;        // the newest rules that feed the current flow
};

// The shares of a row add up to 100, and row g holds g + 1 of them, because the constructor reads
// entries 0 to g.
const std::array<Group, 10> groups{{
    {{100}, -1, 0},
    {{50, 50}, 2, 1},
    {{30, 30, 40}, 4, 1},
    {{20, 20, 20, 40}, 4, 1},
    {{10, 10, 20, 20, 40}, 0, 2},
    {{10, 10, 10, 20, 20, 30}, 2, 2},
    {{10, 10, 10, 10, 10, 20, 30}, 2, 2},
    {{5, 5, 10, 10, 10, 10, 20, 30}, 2, 2},
    {{5, 5, 5, 5, 10, 10, 10, 20, 30}, 2, 2},
    {{5, 5, 5, 5, 5, 10, 10, 15, 20, 20}, 1, 3},
}};

std::shared_ptr<Distribution> Pattern(std::initializer_list<DistributionItem> items) {
    auto d = std::make_shared<Distribution>();
    for (const auto& item : items)
        d->Add(item);
    return d;
}

// Single precision, as the thresholds have always been computed.
bool Reaches(std::int32_t count, std::int32_t target, int percent) {
    // The division needs a target other than 0; ProcessExample tests for that first. For a target
    // of 48 and 90 percent, 43 gives about 89.6 and fails, while 44 passes.
    return static_cast<float>(count) / static_cast<float>(target) * 100.0f >= static_cast<float>(percent);
}

} // namespace

PuzzleMathObject::PuzzleMathObject() {
    using I = DistributionItem;
    using V = std::vector<DistributionItemType>;
    const std::array<std::shared_ptr<Distribution>, 5> distributions{
        Pattern({I(1, V{P, C}), I(1, V{P, C, C})}),             // D0
        Pattern({I(4, V{P, C}), I(1, V{P, C, C}), I(1, V{C})}), // D1
        Pattern({I(1, V{P, C})}),                               // D2
        Pattern({I(4, V{P, C}), I(1, V{P, P, C}), I(1, V{P})}), // D3
        Pattern({I(1, V{P, C}), I(1, V{P, P, C})}),             // D4
    };
    level.resize(LevelCount);
    for (int i = 0; i < LevelCount; ++i) {
        const int g = std::min(i, 9);
        const Group& group = groups[static_cast<std::size_t>(g)];
        DifficultyLevel& mix = level[static_cast<std::size_t>(i)];
        for (int j = 0; j <= g; ++j) {
            ExampleRule rule;
            // Levels from 10 on keep ten rules and slide the window: level 12 uses rules 3 to 12,
            // and the last level, 261, uses 252 to 261.
            rule.Index = i < 10 ? j : j + i - 9;
            rule.CheckType =
                j == g ? ExampleRuleCheckType::CorrectAnswers : ExampleRuleCheckType::IncorrectAnswers;
            // With g = 4 and two current rules, j = 3 and j = 4 feed the current flow.
            rule.DistributionType = j > g - group.currentRules ? ExampleRuleDistributionType::FromCurrent
                                                               : ExampleRuleDistributionType::FromPrevious;
            rule.Count = group.shares[static_cast<std::size_t>(j)];
            mix.AddRule(rule);
        }
        mix.SetDistribution(
            group.distribution < 0 ? nullptr : distributions[static_cast<std::size_t>(group.distribution)]);
    }
}

// Counts carried over from a profile must be set after this call, since starting the pool zeroes
// them.
void PuzzleMathObject::Level(std::int32_t index) {
    levelIndex = index;
    InitializeLevel(0);
}

void PuzzleMathObject::InitializeLevel(std::int32_t lastKnownIndex) {
    DifficultyLevel& mix = Current();
    mix.Prepare(POOL_SIZE);
    // Scales a percentage to the pool and cuts off the fraction: 40 percent of 120 gives 48
    // examples.
    totalIncorrectPoolCount = static_cast<std::int32_t>(static_cast<float>(mix.TotalIncorrectAnswersCount()) /
                                                        100.0f * static_cast<float>(POOL_SIZE));
    totalCorrectPoolCount = static_cast<std::int32_t>(static_cast<float>(mix.TotalCorrectAnswersCount()) /
                                                      100.0f * static_cast<float>(POOL_SIZE));
    correctCount = 0;
    incorrectCount = 0;
    currentPoolIndex = lastKnownIndex;
}

ExampleResult PuzzleMathObject::NextExample() {
    ExpectedDistributionResult r = Current().NextRuleIndex(false, 0);
    // The index before the increment is compared, so a pool begun at 0 gives 120 examples and the
    // next call starts a new one. The rule already fetched is then dropped and chosen again from
    // the new pool. Starting at 1 counts that first example, so later pools also hold 120.
    startedPool = r.Index == -1 || currentPoolIndex++ == POOL_SIZE;
    if (startedPool) {
        // This example is the first of the new pool.
        InitializeLevel(1);
        r = Current().NextRuleIndex(false, 0);
    }
    auto& rule = RuleData::Data()[static_cast<std::size_t>(r.Index)];
    ExampleResult example = rule.CreateExample(true);
    // Level carries the index of the rule in the table, not levelIndex.
    example.Level = r.Index;
    example.Score = rule.Score();
    currentMathExampleResult = example;
    currentMathDistributionType = r.DistributeFrom;
    currentAnswerCheckType = r.CheckFor;
    return example;
}

// Only a wrong answer to an older rule or a right answer to the newest one counts; other answers
// change nothing.
void PuzzleMathObject::ProcessExample(bool result) {
    if (currentAnswerCheckType == ExampleRuleCheckType::IncorrectAnswers && !result) {
        ++incorrectCount;
        GameEventManager::Event_GameDifficultyStatistics(false);
        if (totalIncorrectPoolCount > 0 && Reaches(incorrectCount, totalIncorrectPoolCount, LOOSE_PERCENT) &&
            levelIndex > 0) {
            --levelIndex;
            // The new pool is ready before the change is announced, so a handler that reads this
            // object finds the new level with both counts at 0.
            InitializeLevel(0);
            GameEventManager::Event_GameDifficultyChanged(levelIndex);
        }
    }
    if (currentAnswerCheckType == ExampleRuleCheckType::CorrectAnswers && result) {
        ++correctCount;
        GameEventManager::Event_GameDifficultyStatistics(true);
        // At the top level the test on levelIndex fails, so the count simply runs on until the
        // pool ends.
        if (totalCorrectPoolCount > 0 && Reaches(correctCount, totalCorrectPoolCount, WIN_PERCENT) &&
            levelIndex < LevelCount - 1) {
            ++levelIndex;
            InitializeLevel(0);
            GameEventManager::Event_GameDifficultyChanged(levelIndex);
        }
    }
}

} // namespace zk
