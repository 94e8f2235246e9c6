/*
 * Checks how examples get their options, hide a member, print themselves and are drawn from rules.
 * Results built by hand with Make go to CreateOptionValues or ToString, while rules, taken from
 * the shared RuleData table or built in place, go through CreateExample and CreateNetworkExample.
 * Platform draws do not follow an example's seed, so those tests loop and judge the set of
 * outcomes or a bound; seeded draws are compared field by field. Several tests name table rows by
 * number, so reordering the table breaks them.
 */
#include "arithmetic/example_result.h"
#include "arithmetic/rules/rule_data.h"
#include "platform/system/debug_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace zk;
using T = ExampleRuleMathType;

namespace {

// The result is stored as given, not computed from the operands, so each caller must pass a sum
// that holds in the layout it tests. Seed, options and indices keep their defaults until the
// caller or CreateOptionValues sets them.
ExampleResult Make(T type, ExampleResultType asked, int a, int b, int c, int result) {
    ExampleResult e;
    e.RuleType = type;
    e.ResultType = asked;
    e.A = a;
    e.B = b;
    e.C = c;
    e.Result = result;
    return e;
}

} // namespace

TEST(ExampleOptions, WrongOptionsLieNearTheAnswer) {
    struct Case {
        int answer;
        std::set<int> range; // every wrong option the answer allows
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {11, {8, 9, 10, 12, 13}},
        {100,
         [] {
             // Only wrong options are compared with this set, so 100 itself is left out and 40
             // values remain.
             std::set<int> s;
             for (int v = 80; v <= 120; ++v)
                 if (v != 100) s.insert(v);
             return s;
         }()},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        // The final comparison needs each allowed value to turn up at least once: 400 rounds give
        // 1200 wrong options for at most 40 values. Far fewer rounds would make the test fail by
        // chance.
        for (int i = 0; i < 400; ++i) {
            ExampleResult e = Make(T::A_add_B, ExampleResultType::Question, 0, c.answer, 0, c.answer);
            e.Seed = static_cast<std::uint64_t>(i);
            ASSERT_TRUE(e.CreateOptionValues(true));
            EXPECT_EQ(e.QuestionAnswerIndex, -1);
            EXPECT_EQ(e.Option(e.CorrectAnswerIndex), c.answer);
            std::set<int> options;
            for (int k = 0; k < 4; ++k) {
                options.insert(e.Option(k));
                if (k != e.CorrectAnswerIndex) seen.insert(e.Option(k));
            }
            // The set drops duplicates, so options such as 11, 12, 12, 9 would leave three entries
            // here.
            EXPECT_EQ(options.size(), 4u);
        }
        // Equality works both ways: a value outside the range fails, and so does an allowed value
        // that never came out.
        EXPECT_EQ(seen, c.range) << "answer " << c.answer;
    }
}

TEST(ExampleOptions, CorrectSlotIsSpreadOverAllFour) {
    std::set<int> slots;
    // All 200 examples are alike, so a changing slot can only come from the draws themselves. With
    // even odds, the chance of missing a slot is about 4 * 0.75^200, which is negligible.
    for (int i = 0; i < 200; ++i) {
        ExampleResult e = Make(T::A_add_B, ExampleResultType::Question, 3, 4, 0, 7);
        e.CreateOptionValues(true);
        slots.insert(e.CorrectAnswerIndex);
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3}));
}

// The hidden member of an equation must be the only value that makes it true.
TEST(ExampleOptions, HiddenMemberFixUps) {
    // Must stay apart from the member indices 0 to 2 and from -1, which means nothing is hidden,
    // because it shares a set with them.
    constexpr int rejected = -9;
    struct Case {
        T type;
        int a, b, c, result;
        std::set<int> hidden; // members that may be hidden; {rejected} when the example is unusable
    };
    // In 0 * 7 = 0, hiding the 7 gives 0 * X = 0, true for any X, so only index 0 is allowed. In 0
    // / 3 * 0 = 0 each member has that problem and the example is rejected. A set lists the
    // members that may be picked, which can be fewer than those with a single solution: 0 / 3 - 0
    // = 0 allows only C.
    const Case cases[] = {
        {T::A_mul_B, 0, 7, 0, 0, {0}},
        {T::A_mul_B, 4, 0, 0, 0, {1}},
        {T::A_mul_B, 0, 0, 0, 0, {rejected}},
        {T::A_mul_B_div_C, 0, 5, 5, 0, {0}},
        {T::A_mul_B_mul_C, 3, 0, 4, 0, {1}},
        {T::A_mul_B_mul_C, 0, 0, 4, 0, {rejected}},
        {T::A_mul_B_mul_C, 2, 3, 4, 24, {0, 1, 2}},
        {T::A_div_B, 0, 5, 0, 0, {0}},
        {T::A_div_B, 10, 5, 0, 2, {0, 1}},
        {T::A_add_B_mul_C, 5, 0, 0, 5, {0}},
        {T::A_add_B_mul_C, 5, 0, 3, 5, {0, 1}},
        {T::A_add_B_mul_C, 5, 2, 0, 5, {0, 2}},
        {T::A_add_B_div_C, 0, 0, 3, 0, {0, 1}},
        {T::A_mul_B_add_C, 0, 0, 5, 5, {2}},
        {T::A_mul_B_add_C, 0, 3, 5, 5, {0, 2}},
        {T::A_mul_B_add_C, 3, 0, 5, 5, {1, 2}},
        {T::A_div_B_sub_C, 0, 3, 0, 0, {2}},
        {T::A_div_B_div_C, 0, 3, 2, 0, {0}},
        {T::A_div_B_mul_C, 0, 3, 0, 0, {rejected}},
        {T::A_div_B_mul_C, 6, 3, 0, 0, {2}},
    };
    for (const auto& c : cases) {
        for (const bool local : {false, true}) {
            std::set<int> hidden;
            for (std::uint64_t seed = 1; seed <= 200; ++seed) {
                ExampleResult e = Make(c.type, ExampleResultType::Equation, c.a, c.b, c.c, c.result);
                // Multiplying by an odd constant modulo 2^64 keeps the 200 seeds distinct and
                // nonzero while spreading them over the high bits; 1 to 200 alone would differ
                // only in the lowest eight.
                e.Seed = seed * 0x9E3779B97F4A7C15ull;
                if (!e.CreateOptionValues(local)) {
                    hidden.insert(rejected);
                    // The OR is zero only if all five fields are zero, so a rejected example must
                    // carry no leftover options. There is no hidden index to record, hence the
                    // continue.
                    EXPECT_EQ(e.AnswerA | e.AnswerB | e.AnswerC | e.AnswerD | e.CorrectAnswerIndex, 0);
                    continue;
                }
                hidden.insert(e.QuestionAnswerIndex);
                EXPECT_EQ(e.Option(e.CorrectAnswerIndex), e.Answer());
            }
            // The seeded draws cover every choice; the platform ones must at least stay among them.
            const bool allowed =
                std::includes(c.hidden.begin(), c.hidden.end(), hidden.begin(), hidden.end());
            // std::includes needs sorted ranges, which std::set provides. For an expected {0, 2},
            // platform draws that gave only {0} pass, while seeded draws must give both.
            EXPECT_TRUE(local ? allowed : hidden == c.hidden)
                << static_cast<int>(c.type) << ": " << c.a << " " << c.b << " " << c.c
                << (local ? " platform" : " seeded");
        }
    }
}

TEST(ExampleOptions, SeededHiddenMemberDependsOnlyOnSeed) {
    // The seeds cover small values, a zero low byte and bits above the lower 32. No member of 2 +
    // 3 + 4 = 9 is ambiguous when hidden, so the seed has a real choice to decide.
    for (std::uint64_t seed : {1ull, 256ull, 0x876543210ull, 0xFFFFFFF789ABCDF0ull}) {
        ExampleResult first = Make(T::A_add_B_add_C, ExampleResultType::Equation, 2, 3, 4, 9);
        ExampleResult second = first;
        first.Seed = second.Seed = seed;
        first.CreateOptionValues(false);
        second.CreateOptionValues(false);
        EXPECT_EQ(first.QuestionAnswerIndex, second.QuestionAnswerIndex);
    }
}

TEST(ExampleText, Printing) {
    struct Case {
        ExampleResult e;
        bool generic;
        std::string text;
    };
    // CreateOptionValues is not called here, so the hidden index is set by hand: index 1 turns 7 +
    // 5 = 12 into 7 + X = 12.
    auto equation = [](T type, int a, int b, int c, int r, int hidden) {
        ExampleResult e = Make(type, ExampleResultType::Equation, a, b, c, r);
        e.QuestionAnswerIndex = hidden;
        return e;
    };
    // The layout changes the value: with 9, 6, 2 the left form gives 3 - 2 = 1 and the right form
    // 9 - 4 = 5.
    auto brackets = [](T type, int a, int b, int c, int r, bool left) {
        ExampleResult e = Make(type, ExampleResultType::Brackets, a, b, c, r);
        e.LeftBraced = left;
        return e;
    };
    ExampleResult unknownShape = Make(T::A_add_B, ExampleResultType::Question, 1, 2, 0, 3);
    // This type value prints a fixed text that ignores the operands 1 and 2, and has no space
    // after the question mark, unlike ordinary questions.
    unknownShape.RuleType = static_cast<T>(25);
    const Case cases[] = {
        {equation(T::A_add_B, 7, 5, 0, 12, 1), false, "7 + X = 12"},
        {equation(T::A_add_B, 7, 5, 0, 12, 1), true, "a + X = d"},
        {Make(T::A_add_B, ExampleResultType::Question, 7, 5, 0, 12), false, "7 + 5 =  ? "},
        {Make(T::A_add_B, ExampleResultType::Question, 7, 5, 0, 12), true, "a + b =  ? "},
        {brackets(T::A_sub_B_sub_C, 9, 6, 2, 1, true), false, "( 9 - 6 ) - 2 =  ? "},
        {brackets(T::A_sub_B_sub_C, 9, 6, 2, 5, false), false, "9 - ( 6 - 2 ) =  ? "},
        {brackets(T::A_sub_B_sub_C, 9, 6, 2, 5, false), true, "a - ( b - c ) =  ? "},
        {equation(T::A_mul_B, 0, 7, 0, 0, 0), false, "X \u00d7 7 = 0"},
        {Make(T::A_mul_B_div_C, ExampleResultType::Question, 6, 4, 3, 8), false, "6 \u00d7 4 \u00f7 3 =  ? "},
        {equation(T::A_div_B_mul_C, 8, 2, 3, 12, 2), false, "8 \u00f7 2 \u00d7 X = 12"},
        {unknownShape, false, "X + Y - Z = ?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.e.ToString(c.generic, "\u00d7", "\u00f7"), c.text);
}

TEST(ExampleText, UsesThePlayersSignStyle) {
    ExampleResult e = Make(T::A_mul_B_div_C, ExampleResultType::Equation, 6, 4, 3, 8);
    e.QuestionAnswerIndex = 2;
    // Without a profile the first style draws.
    EXPECT_EQ(e.ToString(false), "6 \u00d7 4 \u00f7 X = 8");
    // In generic form the result prints as d, while the unknown and the signs stay as they were.
    EXPECT_EQ(e.ToString(true), "a \u00d7 b \u00f7 X = d");
}

// After four unusable equations the child is asked the last example's result, with proper options.
TEST(ExampleRule, OutOfRetriesAsksTheResult) {
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it must be removed before the vector dies. It is
    // removed right after the first draw, so the repeat draw further down adds no line.
    platform::DebugLog::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    // The test relies on seed 256 using up every attempt on this row. A change to the row's range
    // or to the order of draws may call for another seed.
    auto& rule = RuleData::Data()[226]; // A x B x C equation, operands 0 to 10
    const ExampleResult e = rule.CreateNetworkExample(256);
    platform::DebugLog::SetSink(nullptr);

    EXPECT_EQ(lines, std::vector<std::string>{"Bad example, but out of retries!"});
    EXPECT_EQ(e.ResultType, ExampleResultType::Question);
    EXPECT_EQ(e.QuestionAnswerIndex, -1);
    EXPECT_EQ(e.Result, e.A * e.B * e.C);
    EXPECT_EQ(e.Option(e.CorrectAnswerIndex), e.Result);
    const std::set<int> options{e.AnswerA, e.AnswerB, e.AnswerC, e.AnswerD};
    EXPECT_EQ(options.size(), 4u);
    // A question ends with a space after its question mark, whereas an equation ends with its
    // result, so the last character shows which form was printed.
    EXPECT_EQ(e.ToString(false, "*", "/").back(), ' ');

    // The operands and the seed chain are those of the last attempt, the same on every device.
    const ExampleResult again = rule.CreateNetworkExample(256);
    EXPECT_EQ(again.Seed, e.Seed);
    EXPECT_EQ(again.A, e.A);
    EXPECT_EQ(again.B, e.B);
    EXPECT_EQ(again.C, e.C);
}

TEST(ExampleRule, NetworkExampleDependsOnlyOnSeedAndRule) {
    for (int row : {49, 63, 121, 190, 226, 261}) {
        auto& rule = RuleData::Data()[static_cast<std::size_t>(row)];
        const ExampleResult first = rule.CreateNetworkExample(0xDEADBEEFull);
        // These draws would disturb any generator state kept in the shared rule; the second seeded
        // example must not notice them.
        for (int i = 0; i < 5; ++i)
            rule.CreateExample(i % 2 == 0);
        const ExampleResult second = rule.CreateNetworkExample(0xDEADBEEFull);
        EXPECT_EQ(first.A, second.A);
        EXPECT_EQ(first.B, second.B);
        EXPECT_EQ(first.C, second.C);
        EXPECT_EQ(first.Result, second.Result);
        EXPECT_EQ(first.LeftBraced, second.LeftBraced);
        EXPECT_EQ(first.QuestionAnswerIndex, second.QuestionAnswerIndex);
        EXPECT_EQ(first.Seed, second.Seed);
    }
}

TEST(ExampleRule, BracketRulesTakeBothLayouts) {
    for (int row : {49, 63, 114, 121}) {
        auto& rule = RuleData::Data()[static_cast<std::size_t>(row)];
        std::set<bool> layouts;
        // If both layouts are equally likely, 100 draws show only one of them with a chance of
        // 2^-99.
        for (int i = 0; i < 100; ++i)
            layouts.insert(rule.CreateExample(true).LeftBraced);
        EXPECT_EQ(layouts.size(), 2u) << row;
    }
    // Other rules keep the default layout, brackets left.
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(RuleData::Data()[95].CreateExample(true).LeftBraced);
}

TEST(ExampleRule, DivisorLists) {
    const ExampleRuleMath five(T::A_div_B, ExampleResultType::Question, 1, 1.0f, 1, 5, 5, true, true);
    EXPECT_EQ(five.GetAllDividers(1), std::vector<int>{1});
    // 12 also has the divisors 6 and 12, but the rule's limit of 5 cuts them off.
    EXPECT_EQ(five.GetAllDividers(12), (std::vector<int>{1, 2, 3, 4}));
    const ExampleRuleMath hundred(T::A_div_B, ExampleResultType::Question, 1, 1.0f, 1, 300, 300, true, true);
    EXPECT_EQ(hundred.GetAllDividers(360), (std::vector<int>{1,  2,  3,  4,  5,  6,  8,  9,  10, 12,  15, 18,
                                                             20, 24, 30, 36, 40, 45, 60, 72, 90, 120, 180}));
    // 293 is prime and below the limit of 300, so the number itself is listed; 360 above is over
    // the limit and is not.
    EXPECT_EQ(hundred.GetAllDividers(293), (std::vector<int>{1, 293}));
}

TEST(RuleTable, Shape) {
    const auto& rows = RuleData::Data();
    // Must stop the test on a mismatch, since the loop below indexes 262 rows.
    ASSERT_EQ(rows.size(), 262u);
    int questions = 0, equations = 0, brackets = 0;
    std::vector<int> rightWise;
    for (int i = 0; i < 262; ++i) {
        const auto& r = rows[static_cast<std::size_t>(i)];
        // Rows 0 to 237 form 14 blocks of 17: row 16 gives 1, row 17 gives 2, row 237 gives 14.
        // The last 24 rows are all 15.
        const int difficulty = i < 238 ? 1 + i / 17 : 15;
        EXPECT_EQ(r.Difficulty(), difficulty) << i;
        // Scores are whole or half numbers, 1.0 for difficulty 1 and 8.0 for 15, which floats hold
        // exactly, so plain equality works.
        EXPECT_EQ(r.Score(), static_cast<float>(difficulty + 1) / 2.0f) << i;
        EXPECT_TRUE(r.UseInTutorial());
        questions += r.GetResultType() == ExampleResultType::Question;
        equations += r.GetResultType() == ExampleResultType::Equation;
        brackets += r.IsBrackets();
        if (!r.IsLeftWise()) rightWise.push_back(i);
        if (!HasTwoOperands(r.GetRuleType())) {
            EXPECT_EQ(r.Min(), 0) << i;
        }
        EXPECT_NE(r.GetRuleType(), T::A_sub_B_mul_C);
    }
    // The three counts add up to the 262 rows, so a rule changed from one kind to another shows up
    // here.
    EXPECT_EQ(questions, 101);
    EXPECT_EQ(equations, 101);
    EXPECT_EQ(brackets, 60);
    EXPECT_EQ(rightWise, (std::vector<int>{63, 114, 116, 117, 119, 120, 145, 174, 177, 208, 227, 258}));
    EXPECT_EQ(rows[16].GetRuleType(), T::A_mul_B);
    EXPECT_EQ(rows[17].GetRuleType(), T::A_div_B);
    EXPECT_EQ(rows[261].GetRuleType(), T::A_mul_B_mul_C);
    EXPECT_EQ(rows[261].Max(), 50);
    EXPECT_EQ(rows[261].Result(), 2000);
    EXPECT_EQ(rows[236].Min(), 1001);
    EXPECT_EQ(rows[236].Max(), 1500);
}

// Zero operands take their own branches; tight ranges make them common.
TEST(ExampleRule, ZeroBranches) {
    struct Case {
        T type;
        bool defaultLayout;
        int min, max, cap;
        bool (*holds)(const ExampleResult&); // what every example must satisfy
    };
    // In the conditions with a division or remainder, the divisor is tested first: with B and C
    // both 0, B + C >= 1 fails before A % 0 could run.
    const Case cases[] = {
        {T::A_div_B, true, 0, 3, 3, [](const ExampleResult& e) { return e.B >= 1 && e.A / e.B == e.Result; }},
        {T::A_div_B_sub_C, true, 0, 2, 2, [](const ExampleResult& e) { return e.A != 0 || e.C == 0; }},
        {T::A_div_B_add_C, false, 0, 1, 2,
         [](const ExampleResult& e) { return e.B + e.C >= 1 && e.A % (e.B + e.C) == 0; }},
        {T::A_div_B_sub_C, false, 0, 1, 4,
         [](const ExampleResult& e) { return e.B > e.C && e.A % (e.B - e.C) == 0; }},
        {T::A_sub_B_add_C, false, 0, 2, 2,
         [](const ExampleResult& e) { return (e.A != 0 && e.B + e.C <= e.A) || (e.B == 0 && e.C == 0); }},
        {T::A_div_B_mul_C, false, 0, 4, 8, [](const ExampleResult& e) { return e.C >= 1 && e.A <= 4; }},
    };
    for (const auto& c : cases) {
        ExampleRuleMath rule(c.type, ExampleResultType::Brackets, 1, 1.0f, c.min, c.max, c.cap, true, true);
        for (int i = 0; i < 300; ++i) {
            const ExampleResult e = rule.CreateExample(c.defaultLayout, i % 2 == 0);
            // ASSERT ends the whole test at the first bad example, so later cases do not run.
            ASSERT_TRUE(c.holds(e)) << static_cast<int>(c.type) << ": " << e.ToString(false, "*", "/");
            ASSERT_GE(e.Result, 0);
            ASSERT_LE(e.Result, c.cap);
            ASSERT_EQ(e.LeftBraced, c.defaultLayout);
        }
    }
}
