#pragma once
// The mix of rules of one level: two pools of rule-table rows (older rules and the newest ones), each
// shuffled into a plan and handed out one by one, the pool chosen by a fixed cyclic pattern.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/random/predef_random.h"

namespace zk {

// Which answers to a rule the single-player level counts.
enum class ExampleRuleCheckType : int { None = 0, IncorrectAnswers = 1, CorrectAnswers = 2, Both = 3 };
// The pool a rule feeds.
enum class ExampleRuleDistributionType : int { None = 0, FromPrevious = 1, FromCurrent = 2 };
// The pool a pattern step draws from.
enum class DistributionItemType : int { None = 0, DistributeFromPrevious = 1, DistributeFromCurrent = 2 };

struct ExampleRule {
    std::int32_t Index = -1; // rule-table row
    ExampleRuleCheckType CheckType = ExampleRuleCheckType::None;
    ExampleRuleDistributionType DistributionType = ExampleRuleDistributionType::None;
    std::int32_t Count = 0; // share, in percent of the pool size
};

struct ExpectedDistributionResult {
    DistributionItemType DistributeFrom = DistributionItemType::None;
    ExampleRuleCheckType CheckFor = ExampleRuleCheckType::None;
    std::int32_t Index = -1; // -1 when no row could be given
    std::uint64_t Seed = 0;  // in a match, the level's seed after this draw
};

// One run of a pattern: the pattern given count times over, then one None.
class DistributionItem {
public:
    // The two flags have no effect on the walk.
    explicit DistributionItem(int total, bool isDefault = false, bool isTail = false);
    DistributionItem(int total, std::vector<DistributionItemType> pattern);
    void AddDistributionType(DistributionItemType type) { types.push_back(type); }
    void Initialize();
    DistributionItemType Next();

private:
    int count;
    std::vector<DistributionItemType> types;
    std::size_t index = 0;
    int currentCount = 0;
};

// The cyclic walk over the items, ending each cycle with one None. Shared by the levels that use it.
class Distribution {
public:
    Distribution() = default;
    Distribution(std::initializer_list<DistributionItem> items) : distributions(items) {}
    void Add(DistributionItem item) { distributions.push_back(std::move(item)); }
    void Initialize();
    DistributionItemType Next();

private:
    std::vector<DistributionItem> distributions;
    std::size_t index = 0;
};

class DifficultyLevel {
public:
    DifficultyLevel() : distribution(std::make_shared<Distribution>()) {}

    void AddRule(const ExampleRule& rule) { rules.push_back(rule); }
    // Null: the level always gives row 0.
    void SetDistribution(std::shared_ptr<Distribution> d) { distribution = std::move(d); }
    const std::vector<ExampleRule>& Rules() const { return rules; }

    std::int32_t TotalIncorrectAnswersCount() const;
    std::int32_t TotalCorrectAnswersCount() const;

    // Fills both pools and shuffles both plans with the platform random.
    void Prepare(int poolCount);
    // Fills both pools and shuffles them with the seeded generator from seed; the seed after both shuffles.
    std::uint64_t PrepareNetworkFlow(int poolCount, std::uint64_t seed);
    ExpectedDistributionResult NextRuleIndex(bool network, std::uint64_t seed);

    const std::vector<std::int32_t>& PreviousFlow() const { return previousFlow; }
    const std::vector<std::int32_t>& CurrentFlow() const { return currentFlow; }
    const std::vector<std::int32_t>& PreviousFlowPlan() const { return previousFlowPlan; }
    const std::vector<std::int32_t>& CurrentFlowPlan() const { return currentFlowPlan; }

private:
    void PrepareFlow(int poolCount);
    std::vector<std::int32_t> GetRandomFlow(const std::vector<std::int32_t>& source, bool localRandom);

    std::vector<ExampleRule> rules;
    std::shared_ptr<Distribution> distribution;
    std::vector<std::int32_t> previousFlow, currentFlow;
    std::vector<std::int32_t> previousFlowPlan, currentFlowPlan; // empty when the pool is empty
    std::size_t previousFlowIndex = 0, currentFlowIndex = 0;
    std::uint64_t lastUsedSeed = PredefRandom::DefaultSeed;
};

} // namespace zk
