/*
 * Turns a level's percentage rules into two pools of rows, shuffles each pool into a plan, and
 * hands rows out one at a time while a cyclic pattern picks the pool. Preparing fills the pools
 * and must come before rows are drawn from them. In a match the seed runs through the shuffles in
 * a fixed order and goes back to the caller, so devices that make the same calls from the same
 * seed stay in step.
 */
#include "arithmetic/difficulty_level.h"

#include "core/random/rnd_generator.h"

namespace zk {

DistributionItem::DistributionItem(int total, bool, bool) : count(total) {}

DistributionItem::DistributionItem(int total, std::vector<DistributionItemType> pattern)
    : count(total), types(std::move(pattern)) {}

void DistributionItem::Initialize() {
    index = 0;
    currentCount = 0;
}

// The pass counter goes up when the pattern wraps: 2 steps with a count of 3 give 6 steps, then
// None, and the call after that starts over. A count below 1 still gives one full pass, because
// the count is checked at the end of a pass.
DistributionItemType DistributionItem::Next() {
    if (index >= types.size()) {
        index = 0;
        if (++currentCount >= count) {
            currentCount = 0;
            return DistributionItemType::None;
        }
    }
    // An item with an empty pattern has nothing to give.
    if (types.empty()) return DistributionItemType::None;
    return types[index++];
}

void Distribution::Initialize() {
    index = 0;
    for (auto& item : distributions)
        item.Initialize();
}

DistributionItemType Distribution::Next() {
    if (index < distributions.size()) {
        const DistributionItemType t = distributions[index].Next();
        if (t != DistributionItemType::None) return t;
        // The item's closing None is swallowed and the next item's step given instead; after the
        // last item the walk rewinds and the None ends the cycle.
        ++index;
        if (index < distributions.size()) return distributions[index].Next();
    }
    index = 0;
    return DistributionItemType::None;
}

// Sums percentages, not answers; a rule marked Both is in neither total.
std::int32_t DifficultyLevel::TotalIncorrectAnswersCount() const {
    std::int32_t total = 0;
    for (const auto& r : rules)
        if (r.CheckType == ExampleRuleCheckType::IncorrectAnswers) total += r.Count;
    return total;
}

std::int32_t DifficultyLevel::TotalCorrectAnswersCount() const {
    std::int32_t total = 0;
    for (const auto& r : rules)
        if (r.CheckType == ExampleRuleCheckType::CorrectAnswers) total += r.Count;
    return total;
}

void DifficultyLevel::PrepareFlow(int poolCount) {
    // This rewinds the pattern for the other levels that share it as well.
    if (distribution) distribution->Initialize();
    previousFlow.clear();
    currentFlow.clear();
    for (const auto& rule : rules) {
        // Single precision, division first, truncated: devices of a match must agree on the pool sizes.
        const float share = static_cast<float>(rule.Count) / 100.0f;
        // With a pool count of 10, a share of 25 percent gives 2.5 and so 2 copies of the row; two
        // such rules give 4 copies in all, not 5.
        const auto n = static_cast<std::int32_t>(share * static_cast<float>(poolCount));
        if (n <= 0) continue;
        if (rule.DistributionType == ExampleRuleDistributionType::FromPrevious) {
            previousFlow.insert(previousFlow.end(), static_cast<std::size_t>(n), rule.Index);
        } else if (rule.DistributionType == ExampleRuleDistributionType::FromCurrent) {
            currentFlow.insert(currentFlow.end(), static_cast<std::size_t>(n), rule.Index);
        }
    }
}

// Draws without replacement, so the plan is a reordering of the source, repeats included. An empty
// source returns before the seed is touched.
std::vector<std::int32_t> DifficultyLevel::GetRandomFlow(const std::vector<std::int32_t>& source,
                                                         bool localRandom) {
    if (source.empty()) return {};
    RndGenerator gen(lastUsedSeed);
    std::vector<std::int32_t> copy = source;
    std::vector<std::int32_t> plan;
    plan.reserve(source.size());
    while (copy.size() > 1) {
        const auto size = static_cast<std::int32_t>(copy.size());
        std::int32_t k = gen.Next(size, localRandom);
        // A seeded draw can land one past the copy; it then takes the last entry.
        if (k >= size) k = size - 1;
        plan.push_back(copy[static_cast<std::size_t>(k)]);
        copy.erase(copy.begin() + k);
    }
    plan.push_back(copy.front());
    lastUsedSeed = gen.Seed();
    return plan;
}

void DifficultyLevel::Prepare(int poolCount) {
    PrepareFlow(poolCount);
    previousFlowIndex = 0;
    currentFlowIndex = 0;
    previousFlowPlan = GetRandomFlow(previousFlow, true);
    currentFlowPlan = GetRandomFlow(currentFlow, true);
}

std::uint64_t DifficultyLevel::PrepareNetworkFlow(int poolCount, std::uint64_t seed) {
    PrepareFlow(poolCount);
    // The seed must be set before the first shuffle. The second shuffle continues from the seed
    // the first one left, so swapping the pools would change the plans.
    lastUsedSeed = seed;
    previousFlowIndex = 0;
    previousFlowPlan = GetRandomFlow(previousFlow, false);
    currentFlowIndex = 0;
    currentFlowPlan = GetRandomFlow(currentFlow, false);
    return lastUsedSeed;
}

ExpectedDistributionResult DifficultyLevel::NextRuleIndex(bool network, std::uint64_t seed) {
    if (!distribution)
        return {DistributionItemType::DistributeFromCurrent, ExampleRuleCheckType::CorrectAnswers, 0, seed};
    // Set before a used-up plan is shuffled again below, so that the reshuffle follows the
    // caller's seed; when no reshuffle is needed, the same seed comes back.
    if (network) lastUsedSeed = seed;

    DistributionItemType t = distribution->Next();
    // The end of a cycle turns into its start.
    if (t == DistributionItemType::None) t = distribution->Next();

    std::vector<std::int32_t>* plan = nullptr;
    std::size_t* position = nullptr;
    if (t == DistributionItemType::DistributeFromCurrent) {
        plan = &currentFlowPlan;
        position = &currentFlowIndex;
        if (*position >= plan->size()) {
            *position = 0;
            *plan = GetRandomFlow(currentFlow, !network);
        }
    } else if (t == DistributionItemType::DistributeFromPrevious) {
        plan = &previousFlowPlan;
        position = &previousFlowIndex;
        if (*position >= plan->size()) {
            *position = 0;
            *plan = GetRandomFlow(previousFlow, !network);
        }
    }
    // No pattern step, or a pool that was never filled: no row.
    if (plan == nullptr || plan->empty()) return {};

    const std::int32_t row = (*plan)[(*position)++];
    ExampleRuleCheckType check = ExampleRuleCheckType::None;
    // If two rules share a row, the check type of the one added first is used.
    for (const auto& rule : rules) {
        if (rule.Index == row) {
            check = rule.CheckType;
            break;
        }
    }
    return {t, check, row, network ? lastUsedSeed : 0};
}

} // namespace zk
