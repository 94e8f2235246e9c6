#pragma once
// One calculation rule of the curriculum, and the generator of its examples. Each rule owns its
// generator pair, so its platform sequence runs on for the whole run.
#include <array>
#include <cstdint>
#include <vector>

#include "arithmetic/example_result.h"
#include "core/random/rnd_generator.h"

namespace zk {

// A fixed example of the tutorial's course.
struct TutorialExampleData {
    std::int32_t A = 0, B = 0, C = 0, R = 0;
};

class ExampleRuleMath {
public:
    ExampleRuleMath(ExampleRuleMathType ruleType, ExampleResultType resultType, std::int32_t difficulty,
                    float score, std::int32_t memberMinValue, std::int32_t memberMaxValue,
                    std::int32_t resultMaxValue, bool leftWise, bool useInTutorial);

    std::int32_t Result() const { return maxResult; }
    std::int32_t Min() const { return min; }
    std::int32_t Max() const { return max; }
    bool UseInTutorial() const { return useInTutorial; }
    bool IsLeftWise() const { return ruleIsLeftWise; }
    bool IsBrackets() const { return resultType == ExampleResultType::Brackets; }
    std::int32_t Difficulty() const { return difficulty; }
    float Score() const { return score; }
    ExampleRuleMathType GetRuleType() const { return ruleType; }
    ExampleResultType GetResultType() const { return resultType; }

    // A fresh example; a Brackets rule takes its bracket layout with chance 50 in 101.
    ExampleResult CreateExample(bool localRandom);
    ExampleResult CreateExample(bool defaultLayout, bool localRandom);
    // The example of a match: operands, layout and hidden member depend only on seed and the rule.
    ExampleResult CreateNetworkExample(std::uint64_t seed);
    ExampleResult CreateTutorialExample(const TutorialExampleData& data);

    // All divisors of v that are at most the operand maximum, ascending.
    std::vector<std::int32_t> GetAllDividers(std::int32_t v) const;

private:
    struct Operands {
        std::int32_t a = 0, b = 0, c = 0, result = 0;
    };
    Operands Strategy(bool defaultLayout, bool localRandom);

    // lo..hi inclusive. A seeded draw can land one above hi; it then takes hi.
    std::int32_t Draw(std::int32_t lo, std::int32_t hi, bool localRandom);
    // An entry of the multiples list 0, 1, ... while i <= max and v * i <= limit.
    std::int32_t PickMultiplier(std::int32_t v, std::int32_t limit, bool localRandom);
    // An entry of the divisor list of v.
    std::int32_t PickDivider(std::int32_t v, bool localRandom);
    // The dividend of an entry of the division list v * i, i = 1, 2, ... while i <= max and v * i <= limit.
    std::int32_t PickDividend(std::int32_t v, std::int32_t limit, bool localRandom);
    std::int32_t MultiplierCount(std::int32_t v, std::int32_t limit) const;

    RndGenerator rnd{0};
    ExampleRuleMathType ruleType;
    ExampleResultType resultType;
    std::int32_t maxResult;
    std::int32_t min;
    std::int32_t max;
    bool useInTutorial;
    bool ruleIsLeftWise;
    std::int32_t difficulty;
    float score;
};

} // namespace zk
