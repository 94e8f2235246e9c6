/*
 * Draws the operands of one calculation rule so that its divisions come out whole, then wraps them
 * into an example with answer options. The random creators choose a layout and end in the
 * two-argument CreateExample, which takes operands from Strategy and tries again when
 * CreateOptionValues reports failure. Strategy works through Draw and the Pick helpers, whose
 * ranges come from min, max and maxResult. These calls share the rnd member, so the number and
 * order of draws decide what a seed yields.
 */
#include "arithmetic/example_rule_math.h"

#include <algorithm>
#include <stdexcept>

#include "platform/system/debug_log.h"

namespace zk {
namespace {

using T = ExampleRuleMathType;

// Every value whose divisors are asked has its prime factors among these.
constexpr std::array<std::int32_t, 62> primeCollection{
    2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,  67,  71,  73,
    79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, 163, 167, 173, 179, 181,
    191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251, 257, 263, 269, 271, 277, 281, 283, 293};

// Counts the first try too, so operands are drawn at most four times before the fallback.
constexpr int Attempts = 4;

} // namespace

ExampleRuleMath::ExampleRuleMath(ExampleRuleMathType ruleType, ExampleResultType resultType,
                                 std::int32_t difficulty, float score, std::int32_t memberMinValue,
                                 std::int32_t memberMaxValue, std::int32_t resultMaxValue, bool leftWise,
                                 bool useInTutorial)
    : ruleType(ruleType), resultType(resultType), maxResult(resultMaxValue), min(memberMinValue),
      max(memberMaxValue), useInTutorial(useInTutorial), ruleIsLeftWise(leftWise), difficulty(difficulty),
      score(score) {}

ExampleResult ExampleRuleMath::CreateExample(bool localRandom) {
    // The draw is made for rules of other result types too, although they take the default layout
    // whatever u is.
    const std::int32_t u = rnd.Next(101, localRandom);
    const bool defaultLayout = u <= 50 || resultType != ExampleResultType::Brackets;
    return CreateExample(defaultLayout, localRandom);
}

// Seeding first makes the layout and operands independent of what this rule generated before. The
// call passes localRandom as false, so the draws use the sequence just seeded.
ExampleResult ExampleRuleMath::CreateNetworkExample(std::uint64_t seed) {
    rnd.Seed(seed);
    return CreateExample(false);
}

ExampleResult ExampleRuleMath::CreateExample(bool defaultLayout, bool localRandom) {
    ExampleResult example;
    for (int attempt = 1;; ++attempt) {
        const Operands o = Strategy(defaultLayout, localRandom);
        example = ExampleResult{};
        example.A = o.a;
        example.B = o.b;
        example.C = o.c;
        example.Result = o.result;
        example.Min = min;
        example.Max = max;
        example.RuleType = ruleType;
        example.MaxResult = maxResult;
        example.ResultType = resultType;
        // Equivalent to defaultLayout == ruleIsLeftWise: a rule that is not left-wise gives false
        // in the default layout and true in the other.
        example.LeftBraced = defaultLayout != !ruleIsLeftWise;
        // Read after Strategy and before CreateOptionValues, so it reflects the operand draws but
        // not the building of options. NetworkObject continues its seed chain from this value.
        example.Seed = rnd.Seed();
        if (example.CreateOptionValues(localRandom)) return example;
        if (attempt == Attempts) {
            // Only equations whose hidden member is not unique get here; the example is asked for its
            // result instead, which every such example has.
            platform::DebugLog::Line("Bad example, but out of retries!");
            example.AskAsQuestion();
            return example;
        }
    }
}

// Takes the numbers as given, without Strategy or a check against min, max and maxResult. The flag
// from CreateOptionValues is not looked at, so there is no retry here.
ExampleResult ExampleRuleMath::CreateTutorialExample(const TutorialExampleData& data) {
    ExampleResult example;
    example.Min = min;
    example.Max = max;
    example.RuleType = ruleType;
    example.MaxResult = maxResult;
    example.ResultType = resultType;
    example.LeftBraced = ruleIsLeftWise;
    example.A = data.A;
    example.B = data.B;
    example.C = data.C;
    example.Result = data.R;
    example.Seed = 0;
    example.CreateOptionValues(true);
    return example;
}

// The result is at most hi even when hi lies below lo, which happens when a cap leaves less room
// than lo. Upper bounds such as cap - a therefore hold, while lo is not promised in that case.
std::int32_t ExampleRuleMath::Draw(std::int32_t lo, std::int32_t hi, bool localRandom) {
    const std::int32_t v = rnd.Next(lo, hi + 1, localRandom);
    return v > hi ? hi : v;
}

// Counts the factors including 0. For v = 7, limit = 50 and max = 10, 50 / 7 is 7, so the count is
// 8 and the factors are 0 to 7. A zero v must not be divided by; its products are 0, so max alone
// bounds it.
std::int32_t ExampleRuleMath::MultiplierCount(std::int32_t v, std::int32_t limit) const {
    if (limit < 0 || max < 0) return 0;
    // i runs from 0 while i <= max and v * i <= limit.
    const std::int32_t byLimit = v == 0 ? max : limit / v;
    return std::min(max, byLimit) + 1;
}

std::int32_t ExampleRuleMath::PickMultiplier(std::int32_t v, std::int32_t limit, bool localRandom) {
    // The list is 0, 1, ..., count - 1: its entry at an index is the index itself.
    return Draw(0, MultiplierCount(v, limit) - 1, localRandom);
}

// Returns the product, so dividing it by v gives index + 1. For v = 6, limit = 50 and max = 10 the
// count is min(10, 8) = 8, and the dividend is one of 6, 12 and so on up to 48.
std::int32_t ExampleRuleMath::PickDividend(std::int32_t v, std::int32_t limit, bool localRandom) {
    const std::int32_t byLimit = v == 0 ? max : (limit < 0 ? 0 : limit / v);
    const std::int32_t count = std::max(0, std::min(max, byLimit));
    const std::int32_t index = Draw(0, count - 1, localRandom);
    return v * (index + 1);
}

std::int32_t ExampleRuleMath::PickDivider(std::int32_t v, bool localRandom) {
    const std::vector<std::int32_t> dividers = GetAllDividers(v);
    // The draw stands before the empty test, so the generator is called once on both paths.
    const std::int32_t index = Draw(0, static_cast<std::int32_t>(dividers.size()) - 1, localRandom);
    // An empty list is outside what the rows can produce; 1 divides everything.
    if (dividers.empty()) return 1;
    return dividers[static_cast<std::size_t>(
        std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(dividers.size()) - 1))];
}

// Values below 1 give an empty list, which is why Strategy splits off zero dividends before asking
// for a divider. The value 1 is answered without looking at max.
std::vector<std::int32_t> ExampleRuleMath::GetAllDividers(std::int32_t v) const {
    if (v == 1) return {1};
    std::vector<std::int32_t> result;
    if (v < 1) return result;
    // Factor by trial division, then multiply out every combination of prime powers.
    std::vector<std::pair<std::int32_t, int>> factors;
    std::int32_t rest = v;
    for (const std::int32_t p : primeCollection) {
        if (rest == 1) break;
        int exponent = 0;
        while (rest % p == 0) {
            rest /= p;
            ++exponent;
        }
        if (exponent > 0) factors.emplace_back(p, exponent);
    }
    std::vector<std::int32_t> divisors{1};
    for (const auto& [p, exponent] : factors) {
        // Fixing the size first keeps entries made for p from being multiplied by p again. For 12
        // the list grows from 1 to 1, 2, 4 and then to 1, 2, 4, 3, 6, 12.
        const std::size_t existing = divisors.size();
        std::int32_t power = 1;
        for (int e = 1; e <= exponent; ++e) {
            power *= p;
            for (std::size_t i = 0; i < existing; ++i)
                divisors.push_back(divisors[i] * power);
        }
    }
    // The products do not arise in order, and PickDivider picks by index, so sorting affects which
    // divider a seed yields. With max = 10, the value 12 keeps 1, 2, 3, 4 and 6.
    std::sort(divisors.begin(), divisors.end());
    for (const std::int32_t d : divisors)
        if (d <= max) result.push_back(d);
    return result;
}

// Later ranges depend on earlier operands, so swapping two draws changes both the ranges and what
// a seed yields. With d true a formula follows the usual precedence; with d false a case with two
// layouts is built around its bracketed pair. Cases with one layout ignore d.
ExampleRuleMath::Operands ExampleRuleMath::Strategy(bool defaultLayout, bool local) {
    const std::int32_t lo = min, hi = max, cap = maxResult;
    const bool d = defaultLayout;
    std::int32_t a = 0, b = 0, c = 0, r = 0;
    auto draw = [&](std::int32_t from, std::int32_t to) { return Draw(from, to, local); };
    auto m = [&](std::int32_t v) { return PickMultiplier(v, cap, local); };
    auto dv = [&](std::int32_t v) { return PickDivider(v, local); };
    auto u = [&](std::int32_t v) { return PickDividend(v, cap, local); };

    switch (ruleType) {
    case T::A_add_B:
        a = draw(lo, hi);
        b = draw(lo, hi);
        r = a + b;
        break;
    case T::A_add_B_add_C:
        a = draw(lo, hi);
        b = draw(lo, hi);
        c = draw(lo, hi);
        r = a + b + c;
        break;
    case T::A_add_B_sub_C:
        if (d) {
            a = draw(lo, hi);
            b = draw(lo, std::min(hi, cap - a));
            c = draw(lo, std::min(a + b, hi));
        } else {
            // Sorting the two draws keeps b - c from being negative, and a gets the room left
            // under cap. With b = 9, c = 4 and cap = 20, a is at most 20 + 4 - 9 = 15.
            const std::int32_t v = draw(lo, hi), w = draw(lo, hi);
            b = std::max(v, w);
            c = std::min(v, w);
            a = draw(lo, std::min(cap + c - b, hi));
        }
        r = a + b - c;
        break;
    case T::A_add_B_mul_C:
        if (d) {
            a = draw(lo, hi);
            b = draw(lo, hi);
            c = m(b);
            // With cap = 100, b = 8 and c = 7, the product 56 leaves at most 44 for a. This draw
            // replaces the first a, but both belong to the sequence a seed yields.
            a = draw(lo, std::min(cap - c * b, hi));
            r = a + b * c;
        } else {
            a = draw(lo, hi);
            b = draw(lo, hi);
            c = m(a + b);
            r = (a + b) * c;
        }
        break;
    case T::A_add_B_div_C:
        if (d) {
            b = draw(lo, hi);
            // Zero has no divider list, yet 0 / c is 0 for a c from 1 up, so c is drawn freely.
            c = b == 0 ? draw(1, hi) : dv(b);
            a = draw(lo, std::min(cap - b / c, hi));
            r = a + b / c;
        } else {
            a = draw(lo, hi);
            b = draw(lo, std::min(cap - a, hi));
            c = a + b == 0 ? draw(1, hi) : dv(a + b);
            r = (a + b) / c;
        }
        break;
    case T::A_sub_B: {
        const std::int32_t v = draw(lo, hi), w = draw(lo, hi);
        a = std::max(v, w);
        b = std::min(v, w);
        r = a - b;
        break;
    }
    case T::A_sub_B_add_C:
        if (d) {
            a = draw(lo, hi);
            b = draw(lo, a);
            c = draw(lo, std::min(cap + b - a, hi));
        } else {
            const std::int32_t v = draw(lo, hi), w = draw(lo, hi);
            a = std::max(v, w);
            const std::int32_t least = std::min(v, w);
            // b and c share the smaller draw, so b + c cannot exceed a. From draws 9 and 6, b = 4
            // leaves at most 2 for c. When a or least is 0, b and c stay 0 and the result is a.
            if (a != 0 && least != 0) {
                b = draw(lo, least);
                c = draw(lo, least - b);
            }
        }
        r = d ? a - b + c : a - (b + c);
        break;
    case T::A_sub_B_sub_C:
        if (d) {
            a = draw(lo, hi);
            b = draw(lo, a);
            c = draw(lo, a - b);
            r = a - b - c;
        } else {
            const std::int32_t v = draw(lo, hi), w = draw(lo, hi);
            b = std::max(v, w);
            c = std::min(v, w);
            a = draw(b - c, hi);
            r = a - (b - c);
        }
        break;
    case T::A_sub_B_mul_C:
        if (d) {
            b = draw(lo, hi);
            c = m(b);
            a = draw(c * b, hi);
            r = a - b * c;
        } else {
            const std::int32_t v = draw(lo, hi), w = draw(lo, hi);
            a = std::max(v, w);
            b = std::min(v, w);
            c = m(a - b);
            r = (a - b) * c;
        }
        break;
    case T::A_sub_B_div_C:
        if (d) {
            b = draw(lo, hi);
            if (b != 0) {
                c = dv(b);
                a = draw(b / c, hi);
            } else {
                a = draw(lo, hi);
                c = draw(1, hi);
            }
            r = a - b / c;
        } else {
            const std::int32_t v = draw(lo, hi), w = draw(lo, hi);
            a = std::max(v, w);
            b = std::min(v, w);
            c = a == b ? draw(1, hi) : dv(a - b);
            r = (a - b) / c;
        }
        break;
    case T::A_mul_B:
        a = draw(lo, hi);
        b = m(a);
        r = a * b;
        break;
    case T::A_mul_B_add_C:
        if (d) {
            a = draw(lo, hi);
            b = m(a);
            // Starting at 0 rather than lo keeps the range open when a * b already takes up the
            // whole cap.
            c = draw(0, std::min(cap - a * b, hi));
            r = a * b + c;
        } else {
            b = draw(lo, hi);
            c = draw(lo, hi);
            a = m(b + c);
            r = a * (b + c);
        }
        break;
    case T::A_mul_B_sub_C:
        if (d) {
            a = draw(lo, hi);
            b = m(a);
            c = draw(0, std::min(a * b, hi));
            r = a * b - c;
        } else {
            b = draw(lo, hi);
            c = draw(lo, b);
            a = m(b - c);
            r = a * (b - c);
        }
        break;
    case T::A_mul_B_mul_C:
        if (d) {
            a = draw(lo, hi);
            b = m(a);
            c = m(a * b);
        } else {
            b = draw(lo, hi);
            c = m(b);
            a = m(b * c);
        }
        r = a * b * c;
        break;
    case T::A_mul_B_div_C:
        if (d) {
            a = draw(lo, hi);
            b = a == 0 ? draw(lo, hi) : m(a);
            // c divides the product, not necessarily a or b: 4 * 6 = 24 allows c = 8. The product
            // must therefore be formed before the division.
            c = a * b == 0 ? draw(1, hi) : dv(a * b);
            r = a * b / c;
        } else {
            b = draw(lo, hi);
            c = b == 0 ? draw(1, hi) : dv(b);
            a = b == 0 ? draw(lo, hi) : m(b / c);
            r = a * (b / c);
        }
        break;
    case T::A_div_B:
        a = draw(lo, hi);
        b = a != 0 ? dv(a) : draw(lo == 0 ? 1 : lo, hi);
        r = a == 0 ? 0 : a / b;
        break;
    case T::A_div_B_add_C:
        if (d) {
            a = draw(lo, hi);
            b = a == 0 ? draw(1, hi) : dv(a);
            c = draw(lo, std::min(cap - a / b, hi));
            r = a / b + c;
        } else {
            b = draw(lo, hi);
            c = draw(lo, std::min(cap - b, hi));
            // The sum is the divisor, so it must not be 0. PickDividend then returns a multiple of
            // it: b = 3 and c = 4 give 7, 14, 21 and so on, as far as cap and max allow.
            if (b == 0 && c == 0) b = 1;
            a = u(b + c);
            r = a / (b + c);
        }
        break;
    case T::A_div_B_sub_C:
        if (d) {
            a = draw(lo, hi);
            if (a != 0) {
                b = dv(a);
                c = draw(lo, a / b);
            } else {
                b = draw(1, hi);
                // The quotient is 0 here, so a larger c would make the result negative.
                c = 0;
            }
            r = a / b - c;
        } else {
            const std::int32_t v = draw(lo, hi), w = draw(lo, hi);
            b = std::max(v, w);
            c = std::min(v, w);
            // Equal draws would make the divisor 0. With 5 and 5, b becomes 6 and the divisor 1.
            if (b == c) b += 1;
            a = u(b - c);
            r = a / (b - c);
        }
        break;
    case T::A_div_B_div_C:
        if (d) {
            a = draw(lo, hi);
            if (a != 0) {
                b = dv(a);
                // Picking from the dividers of the quotient makes the second division whole too:
                // 24 / 4 leaves 6, so c is among 1, 2, 3 and 6.
                c = dv(a / b);
            } else {
                b = draw(1, hi);
                c = draw(1, hi);
            }
            r = a / b / c;
        } else {
            b = draw(1, hi);
            c = dv(b);
            a = u(b / c);
            r = a / (b / c);
        }
        break;
    case T::A_div_B_mul_C:
        if (d) {
            a = draw(lo, hi);
            if (a != 0) {
                b = dv(a);
                c = m(a / b);
            } else {
                b = draw(1, hi);
                c = draw(lo, hi);
            }
            r = a / b * c;
        } else {
            b = draw(1, hi);
            // Never the leading 0, so that B * C is never 0; the list is limited by the operand maximum.
            c = Draw(1, MultiplierCount(b, hi) - 1, local);
            // The limit is hi rather than cap, so the dividend stays within the operand maximum.
            // With hi = 10 and b = 3, c is 1 to 3; c = 2 makes the divisor 6, and 6 is then the
            // one possible a.
            a = PickDividend(c * b, hi, local);
            r = a / (b * c);
        }
        break;
    default:
        throw std::logic_error("Unknown math rule type detected!");
    }
    return {a, b, c, r};
}

} // namespace zk
