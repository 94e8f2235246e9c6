/*
 * Builds the example sequence of a match from a goal, a level and a seed. Initialize turns the
 * level into a mix of up to ten rules with scaled counts and a distribution pattern, and must run
 * before GenerateNextExample. From then on lastUsedSeed links the steps: it goes into the choice
 * of a rule, that choice supplies the seed of the example, and the example hands back the seed for
 * the next choice. An extra or skipped step therefore shifts what follows.
 */
#include "arithmetic/network_object.h"

#include "arithmetic/rules/rule_data.h"
#include "core/events/game_event_manager.h"

namespace zk {
namespace {

constexpr auto P = DistributionItemType::DistributeFromPrevious;
constexpr auto C = DistributionItemType::DistributeFromCurrent;

constexpr std::array<int, 4> examplesCountReference{45, 60, 75, 90};
// The number of newest rules in a group that feed the current flow. Group 0 has none, so its
// single rule counts as previous.
constexpr std::array<int, 10> currentGroupLength{0, 1, 1, 1, 2, 2, 2, 2, 2, 3};

// The pattern of each group, by match size; -1 for none.
constexpr int exampleDistributionSchema[10][4] = {
    {-1, -1, -1, -1}, // 0
    {0, 3, 6, 9},     // 1
    {1, 4, 7, 10},    // 2
    {1, 4, 7, 10},    // 3
    {0, 3, 6, 9},     // 4
    {0, 3, 6, 9},     // 5
    {0, 3, 6, 9},     // 6
    {2, 5, 8, 11},    // 7
    {2, 5, 8, 11},    // 8
    {2, 5, 8, 11},    // 9
};

// The rules' shares for a 45-example match, oldest rule first; larger matches scale them.
const std::vector<int> counts45[10] = {
    {45},
    {18, 27},
    {9, 18, 18},
    {9, 9, 9, 18},
    {3, 6, 9, 9, 18},
    {3, 3, 3, 9, 9, 18},
    {3, 3, 3, 3, 6, 9, 18},
    {3, 3, 3, 3, 3, 6, 6, 18},
    {3, 3, 3, 3, 3, 3, 3, 6, 18},
    {3, 3, 3, 3, 3, 3, 3, 3, 6, 15},
};

// Multiplying before dividing keeps the integer arithmetic exact: a share of 18 at size index 1
// becomes 18 * 4 / 3 = 24.
int RuleExampleDistributionCount(int sizeIndex, int group, int rule) {
    // 45, 60, 75 and 90 are 45 times 3/3, 4/3, 5/3 and 6/3; every product is whole.
    return counts45[group][static_cast<std::size_t>(rule)] * (sizeIndex + 3) / 3;
}

std::shared_ptr<Distribution> Pattern(std::vector<DistributionItem> items) {
    auto d = std::make_shared<Distribution>();
    for (auto& item : items)
        d->Add(std::move(item));
    return d;
}

// Seven times the pair: n x [P, C]; 1 x [C].
std::shared_ptr<Distribution> SevenPairs(int n) {
    // For n = 5 the seven rounds hold 35 P and 42 C, 77 entries in all; for n = 6 they hold 42 and
    // 49, 91 in all.
    std::vector<DistributionItem> items;
    for (int i = 0; i < 7; ++i) {
        items.emplace_back(n, std::vector{P, C});
        items.emplace_back(1, std::vector{C});
    }
    return Pattern(std::move(items));
}

} // namespace

NetworkObject::NetworkObject() {
    using I = DistributionItem;
    using V = std::vector<DistributionItemType>;
    // exampleDistributionSchema refers to these patterns by position, so their order must match
    // its numbers.
    networkLevelDefaultDistribution = {
        Pattern({I(9, V{P, C}), I(9, V{C, P, C})}),                                                 // N0
        Pattern({I(9, V{P, C}), I(9, V{P, P, C})}),                                                 // N1
        Pattern({I(7, V{P, C}), I(1, V{C}), I(7, V{P, C}), I(1, V{C}), I(7, V{P, C}), I(1, V{C})}), // N2
        Pattern({I(12, V{P, C, P, C, C})}),                                                         // N3
        Pattern({I(12, V{P, P, C, P, C})}),                                                         // N4
        Pattern({I(4, V{P}), I(28, V{P, C})}),                                                      // N5
        Pattern({I(15, V{P, C, P, C, C})}),                                                         // N6
        Pattern({I(15, V{P, P, C, P, C})}),                                                         // N7
        SevenPairs(5),                                                                              // N8
        Pattern({I(18, V{C, P, C, P, C})}),                                                         // N9
        Pattern({I(18, V{P, P, C, P, C})}),                                                         // N10
        SevenPairs(6),                                                                              // N11
    };
}

void NetworkObject::Initialize(std::int32_t goal, std::int32_t level, std::uint64_t seed) {
    lastUsedSeed = seed;
    networkMatchGoalCount = goal;
    currentSolvedCount = 0;

    // The search stops at index 3 without comparing, so a goal other than 45, 60 or 75 gets the
    // counts and patterns for 90.
    int s = 0;
    while (s < 3 && examplesCountReference[static_cast<std::size_t>(s)] != goal)
        ++s;
    const int g = std::min(level, 9);
    const int n = std::min(level + 1, 10);
    const int e = currentGroupLength[static_cast<std::size_t>(g)];

    // A fresh object drops the rules of an earlier match, which AddRule would otherwise add to.
    networkLevel = DifficultyLevel();
    for (int i = 0; i < n; ++i) {
        ExampleRule rule;
        // From level 10 on the window of ten rules slides along the table: level 12 uses rules 3
        // to 12.
        rule.Index = level < 10 ? i : i + level - 9;
        rule.CheckType = ExampleRuleCheckType::None;
        // The last e rules are the current ones. At level 4, n is 5 and e is 2, so i = 3 and i = 4
        // feed the current flow.
        rule.DistributionType =
            e < n - i ? ExampleRuleDistributionType::FromPrevious : ExampleRuleDistributionType::FromCurrent;
        rule.Count = RuleExampleDistributionCount(s, g, i);
        networkLevel.AddRule(rule);
    }
    const int pattern = exampleDistributionSchema[g][s];
    networkLevel.SetDistribution(
        pattern < 0 ? nullptr : networkLevelDefaultDistribution[static_cast<std::size_t>(pattern)]);
    lastUsedSeed = networkLevel.PrepareNetworkFlow(goal, seed);
}

ExampleResult NetworkObject::GenerateNextExample() {
    ExpectedDistributionResult r = networkLevel.NextRuleIndex(true, lastUsedSeed);
    // An index of -1 means the flow has no rule to give. It is prepared again from the seed
    // reached so far, so the refill follows from the same starting seed.
    if (r.Index == -1) {
        lastUsedSeed = networkLevel.PrepareNetworkFlow(networkMatchGoalCount, lastUsedSeed);
        r = networkLevel.NextRuleIndex(true, lastUsedSeed);
    }
    ExampleResult example = RuleData::Data()[static_cast<std::size_t>(r.Index)].CreateNetworkExample(r.Seed);
    lastUsedSeed = example.Seed;
    return example;
}

// Neither argument is read, so a wrong answer counts towards the goal as a right one does.
void NetworkObject::Event_ExampleSolving(AnswerResultType, double) {
    GameEventManager::Event_ExampleComplete();
    ++currentSolvedCount;
    if (currentSolvedCount >= networkMatchGoalCount) GameEventManager::Event_EndGame();
}

// Works on its own NetworkObject, so the seed and count of a running match stay untouched. The
// goal must not be negative, as the cast for reserve would turn it into a huge size.
std::vector<ExampleResult> MatchSequence(int goal, int level, std::uint64_t seed) {
    NetworkObject match;
    match.Initialize(goal, level, seed);
    std::vector<ExampleResult> examples;
    examples.reserve(static_cast<std::size_t>(goal));
    for (int i = 0; i < goal; ++i)
        examples.push_back(match.GenerateNextExample());
    return examples;
}

} // namespace zk
