#include "arithmetic/rules/rule_data.h"
#include "tutorial/rule_tutorial_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace zk;

namespace {

using T = ExampleRuleMathType;

struct Shape {
    char first, second; // '+', '-', '*', '/'; second is 0 for two operands
};

Shape ShapeOf(T type) {
    // by ExampleRuleMathType value
    static constexpr Shape shapes[] = {
        {'+', 0},   {'+', '+'}, {'+', '-'}, {'+', '*'}, {'+', '/'}, {'-', 0},   {'-', '+'},
        {'-', '-'}, {'-', '*'}, {'-', '/'}, {'*', 0},   {'*', '+'}, {'*', '-'}, {'*', '*'},
        {'*', '/'}, {'/', 0},   {'/', '+'}, {'/', '-'}, {'/', '/'}, {'/', '*'},
    };
    return shapes[static_cast<int>(type)];
}

bool Ranks(char op) { return op == '*' || op == '/'; }

// a op b; nothing when a division is not exact or a difference negative.
std::optional<int> Apply(int a, char op, int b) {
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b < 0 ? std::nullopt : std::optional<int>(a - b);
    case '*':
        return a * b;
    default:
        return b == 0 || a % b != 0 ? std::nullopt : std::optional<int>(a / b);
    }
}

// The value as printed, grouped around the first pair (leftFirst) or the last.
std::optional<int> Value(const TutorialDataItem& e, Shape s, bool leftFirst) {
    if (s.second == '\0') return Apply(e.A, s.first, e.B);
    if (leftFirst) {
        const auto ab = Apply(e.A, s.first, e.B);
        return ab ? Apply(*ab, s.second, e.C) : std::nullopt;
    }
    const auto bc = Apply(e.B, s.second, e.C);
    return bc ? Apply(e.A, s.first, *bc) : std::nullopt;
}

// The usual precedence: the pair on the right goes first only when it ranks above the one on the left.
bool PrecedenceGroupsLeft(Shape s) { return !(Ranks(s.second) && !Ranks(s.first)); }

std::string Describe(int step, const TutorialDataItem& e) {
    return "step " + std::to_string(step) + " {" + std::to_string(e.A) + ", " + std::to_string(e.B) + ", " +
           std::to_string(e.C) + ", " + std::to_string(e.R) + "}";
}

} // namespace

TEST(RuleTutorialData, StepsRenderWithTheirRows) {
    // first step, last step, first row; inside a range rows run on with the steps
    struct Range {
        int firstStep, lastStep, firstRow;
    };
    const Range ranges[] = {
        {0, 3, 0},    {4, 19, 6},   {20, 20, 24}, {21, 40, 27}, {41, 51, 48},
        {52, 74, 60}, {75, 77, 84}, {78, 79, 88}, {80, 94, 91}, {95, 103, 107},
    };
    auto& data = RuleTutorialData::Data();
    ASSERT_EQ(data.size(), 104u);
    for (const Range& r : ranges)
        for (int step = r.firstStep; step <= r.lastStep; ++step)
            EXPECT_EQ(data[static_cast<std::size_t>(step)].Index, r.firstRow + step - r.firstStep) << step;
}

TEST(RuleTutorialData, EveryExampleKeepsTheRulesOfItsRow) {
    auto& data = RuleTutorialData::Data();
    int total = 0;
    int zeros = 0;
    for (int step = 0; step < RuleTutorialData::Count; ++step) {
        const TutorialRuleItem& item = data[static_cast<std::size_t>(step)];
        EXPECT_EQ(item.Items.size(), step == 99 ? 7u : 10u) << step;
        ExampleRuleMath& rule = RuleData::Data()[static_cast<std::size_t>(item.Index)];
        const Shape shape = ShapeOf(rule.GetRuleType());
        for (const TutorialDataItem& e : item.Items) {
            ++total;
            const std::string where = Describe(step, e);
            const std::vector<int> operands =
                shape.second == '\0' ? std::vector<int>{e.A, e.B} : std::vector<int>{e.A, e.B, e.C};
            for (int v : operands) {
                EXPECT_GE(v, rule.Min()) << where;
                EXPECT_LE(v, rule.Max()) << where;
            }
            if (shape.second == '\0') {
                EXPECT_EQ(e.C, 0) << where;
            }
            EXPECT_GE(e.R, 0) << where;
            EXPECT_LE(e.R, rule.Result()) << where;

            // Right with the usual precedence, and, for a bracket row, with the brackets where they are
            // printed; every division exact and no step below zero on the way.
            const bool groupsLeft = PrecedenceGroupsLeft(shape);
            EXPECT_EQ(Value(e, shape, groupsLeft), e.R) << where;
            if (rule.IsBrackets()) {
                EXPECT_EQ(rule.IsLeftWise(), groupsLeft) << where;
            }

            // No zero or one that gives the answer away: no zero at all but step 89's, no one as a
            // factor, divisor or dividend.
            for (std::size_t i = 0; i < operands.size(); ++i) {
                if (operands[i] == 0) {
                    ++zeros;
                    EXPECT_TRUE(step == 89 && i == 2) << where;
                }
                const bool multiplicative = (i <= 1 && Ranks(shape.first)) || (i >= 1 && Ranks(shape.second));
                if (multiplicative) {
                    EXPECT_NE(operands[i], 1) << where;
                }
            }

            // The option step takes it, whichever member an equation hides.
            for (int attempt = 0; attempt < 6; ++attempt) {
                ExampleResult example = rule.CreateTutorialExample(e);
                ASSERT_TRUE(example.CreateOptionValues(true)) << where;
                const int answer = example.Answer();
                int matches = 0;
                for (int option = 0; option < 4; ++option)
                    matches += example.Option(option) == answer ? 1 : 0;
                EXPECT_EQ(matches, 1) << where;
                EXPECT_EQ(example.Option(example.CorrectAnswerIndex), answer) << where;
            }
        }
    }
    EXPECT_EQ(total, 1037);
    EXPECT_EQ(zeros, 1);
}

TEST(RuleTutorialData, TellingStepsAreAsGiven) {
    auto rows = [](int step) {
        std::vector<std::vector<int>> out;
        for (const auto& e : RuleTutorialData::Data()[static_cast<std::size_t>(step)].Items)
            out.push_back({e.A, e.B, e.C, e.R});
        return out;
    };
    using V = std::vector<std::vector<int>>;
    EXPECT_EQ(rows(0), (V{{6, 8, 0, 14},
                          {6, 9, 0, 15},
                          {7, 4, 0, 11},
                          {7, 6, 0, 13},
                          {7, 9, 0, 16},
                          {8, 10, 0, 18},
                          {8, 7, 0, 15},
                          {9, 6, 0, 15},
                          {7, 5, 0, 12},
                          {6, 7, 0, 13}}));
    EXPECT_EQ(rows(15), (V{{10, 2, 0, 5},
                           {4, 2, 0, 2},
                           {6, 2, 0, 3},
                           {6, 3, 0, 2},
                           {8, 2, 0, 4},
                           {8, 4, 0, 2},
                           {9, 3, 0, 3},
                           {10, 5, 0, 2},
                           {9, 3, 0, 3},
                           {9, 3, 0, 3}}));
    EXPECT_EQ(rows(99), (V{{10, 2, 5, 1},
                           {10, 5, 2, 1},
                           {6, 2, 3, 1},
                           {6, 3, 2, 1},
                           {8, 2, 2, 2},
                           {8, 4, 2, 1},
                           {9, 3, 3, 1}}));
    EXPECT_EQ(rows(103), (V{{10, 2, 8, 13},
                            {10, 5, 6, 8},
                            {6, 2, 8, 11},
                            {6, 3, 10, 12},
                            {6, 3, 9, 11},
                            {8, 2, 4, 8},
                            {8, 4, 10, 12},
                            {9, 3, 3, 6},
                            {9, 3, 5, 8},
                            {9, 3, 8, 11}}));
}

namespace {
int IndexOf(const TutorialRuleItem& item, const TutorialDataItem& e) {
    return static_cast<int>(&e - item.Items.data());
}
} // namespace

TEST(TutorialRuleItem, EachPassHandsOutEveryExampleOnceAndNeverOneTwiceInARow) {
    std::vector<TutorialDataItem> items;
    for (int i = 0; i < 10; ++i)
        items.push_back({i + 2, 2, 0, i + 4});
    TutorialRuleItem step(0, items);

    std::vector<int> firstPass;
    for (int i = 0; i < 10; ++i)
        firstPass.push_back(IndexOf(step, step.Next()));
    EXPECT_EQ(std::set<int>(firstPass.begin(), firstPass.end()).size(), 10u);

    // Later passes: the nine others, each once, so nothing comes twice in a row.
    int ended = firstPass.back();
    for (int pass = 0; pass < 20; ++pass) {
        std::set<int> seen;
        int index = -1;
        for (int i = 0; i < 9; ++i) {
            index = IndexOf(step, step.Next());
            EXPECT_NE(index, ended);
            EXPECT_TRUE(seen.insert(index).second);
        }
        ended = index;
    }
}

TEST(TutorialRuleItem, ShortStepAndRepeatedListings) {
    // Step 99 runs through its seven before any comes again; step 15 lists 9 / 3 three times, each a
    // separate example of the pass.
    const auto& data = RuleTutorialData::Data();
    TutorialRuleItem seven(data[99].Index, data[99].Items);
    std::set<int> shown;
    for (int i = 0; i < 7; ++i)
        shown.insert(IndexOf(seven, seven.Next()));
    EXPECT_EQ(shown.size(), 7u);

    TutorialRuleItem fresh(data[15].Index, data[15].Items);
    int nineByThree = 0;
    for (int i = 0; i < 10; ++i) {
        const TutorialDataItem& e = fresh.Next();
        nineByThree += e.A == 9 && e.B == 3 ? 1 : 0;
    }
    EXPECT_EQ(nineByThree, 3);
}
