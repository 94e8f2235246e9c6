/*
 * Decides what a generated example asks the player, deals four answer options and prints the text.
 * For an equation a member is drawn, then changed where zeros would let more than one number fit;
 * if no member will do, the caller learns that the example is unusable as an equation. The hidden
 * member is settled first because the right answer, the options and the printed X all follow from
 * it. Options come from the platform random even in a match, so they may differ between devices.
 */
#include "arithmetic/example_result.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/random/rnd_generator.h"
#include "core/text/local_separator.h"

namespace zk {
namespace {

using T = ExampleRuleMathType;

// A hidden-member draw from gen. A seeded draw can land one above its range; it then takes the top.
std::int32_t DrawMember(RndGenerator& gen, std::int32_t min, std::int32_t max, bool localRandom) {
    // With a range of 0 to 3, the top excluded, a seeded draw of 3 becomes 2.
    const std::int32_t v = gen.Next(min, max, localRandom);
    return v >= max ? max - 1 : v;
}

// The answer to a rejected example's hidden-member choice: none, the example is drawn again.
constexpr int Rejected = -2;

// Which member is hidden, given the first draw h; may draw once more from gen.
int HiddenMember(const ExampleResult& e, int h, RndGenerator& gen, bool localRandom) {
    // A member that multiplies zero or divides zero cannot be hidden, as any number would fit: in
    // 5 + 0 * 4 = 5 the 4 could be anything, so A or B is hidden instead. The extra draws come
    // from the same generator as h, so their conditions and order must be the same on the devices
    // of a match.
    const std::int32_t a = e.A, b = e.B, c = e.C;
    switch (e.RuleType) {
    case T::A_add_B_mul_C:
    case T::A_sub_B_mul_C:
        if ((b == 0 && c == 0) || (a == 0 && b * c == 0)) return 0;
        if (b == 0) return DrawMember(gen, 0, 2, localRandom) == 0 ? 0 : 1;
        if (c == 0) return DrawMember(gen, 0, 2, localRandom) == 0 ? 0 : 2;
        return h;
    case T::A_add_B_div_C:
    case T::A_sub_B_div_C:
        if (b == 0 && (a == 0 || h == 2)) return DrawMember(gen, 0, 2, localRandom) == 0 ? 0 : 1;
        return h;
    case T::A_mul_B:
    case T::A_mul_B_div_C:
        // In 0 * 0 = 0 either factor could be any number, so no choice is left.
        if (a == 0 && b == 0) return Rejected;
        if (a == 0) return 0;
        if (b == 0) return 1;
        return h;
    case T::A_mul_B_add_C:
    case T::A_mul_B_sub_C:
        if (a == 0 && b == 0) return 2;
        if (a == 0) return DrawMember(gen, 0, 2, localRandom) == 0 ? 0 : 2;
        if (b == 0) return DrawMember(gen, 1, 3, localRandom) == 1 ? 1 : 2;
        return h;
    case T::A_mul_B_mul_C: {
        const int zeros = (a == 0) + (b == 0) + (c == 0);
        if (zeros >= 2) return Rejected;
        if (zeros == 1) return a == 0 ? 0 : (b == 0 ? 1 : 2);
        return h;
    }
    case T::A_div_B:
        if (h == 1 && a == 0) return 0;
        return h;
    case T::A_div_B_add_C:
    case T::A_div_B_sub_C:
        if (a == 0 && c == 0) return 2;
        if (a == 0 && h == 1) return DrawMember(gen, 0, 2, localRandom) == 0 ? 0 : 2;
        return h;
    case T::A_div_B_div_C:
        if (a == 0) return 0;
        return h;
    case T::A_div_B_mul_C:
        if (a == 0 && c == 0) return Rejected;
        if (a == 0) return 0;
        if (c == 0) return 2;
        return h;
    default:
        return h;
    }
}

std::int32_t MemberValue(const ExampleResult& e, int index) {
    return index == 0 ? e.A : (index == 1 ? e.B : e.C);
}

} // namespace

bool HasTwoOperands(ExampleRuleMathType type) {
    return type == T::A_add_B || type == T::A_sub_B || type == T::A_mul_B || type == T::A_div_B;
}

bool ExampleResult::CreateOptionValues(bool localRandom) {
    RndGenerator gen(Seed);
    QuestionAnswerIndex = -1;
    if (ResultType == ExampleResultType::Equation) {
        // A shape with two operands has no C, so its draw covers members 0 and 1.
        const int h = DrawMember(gen, 0, HasTwoOperands(RuleType) ? 2 : 3, localRandom);
        QuestionAnswerIndex = h;
        const int hidden = HiddenMember(*this, h, gen, localRandom);
        if (hidden == Rejected) {
            // The options are cleared but the first drawn index stays in QuestionAnswerIndex, so
            // the example is not ready to show until it is drawn again or AskAsQuestion has dealt
            // new options.
            AnswerA = AnswerB = AnswerC = AnswerD = 0;
            CorrectAnswerIndex = 0;
            return false;
        }
        QuestionAnswerIndex = hidden;
    }
    // Answer reads QuestionAnswerIndex, so the final member has to be stored by now.
    DealOptions(Answer(), gen);
    return true;
}

void ExampleResult::AskAsQuestion() {
    // Resetting the type and the hidden index makes Answer return the result and ToString print no
    // X.
    ResultType = ExampleResultType::Question;
    QuestionAnswerIndex = -1;
    RndGenerator gen(Seed);
    DealOptions(Result, gen);
}

void ExampleResult::DealOptions(std::int32_t answer, RndGenerator& gen) {
    // Wrong options lie near the answer: 0..10 for small answers, else within 20 % either side.
    const std::int32_t low = answer <= 10 ? 0 : static_cast<std::int32_t>(answer * 0.8);
    const std::int32_t high = answer <= 10 ? 10 : static_cast<std::int32_t>(answer * 1.2);
    std::vector<std::int32_t> values;
    values.reserve(4);
    // An answer of 50 draws from 40 to 60. Even 11, whose range is 8 to 13, leaves five wrong
    // numbers for three places, so the redraws can come to an end.
    for (int i = 0; i < 3; ++i) {
        std::int32_t g;
        do {
            g = gen.Next(low, high + 1, true);
        } while (g == answer || std::find(values.begin(), values.end(), g) != values.end());
        values.push_back(g);
    }
    values.push_back(answer);

    std::array<std::int32_t*, 4> slots{&AnswerA, &AnswerB, &AnswerC, &AnswerD};
    // Each slot takes a random value out of those left, which can put the answer in any of the
    // four; the last slot needs no draw.
    for (int slot = 0; slot < 4; ++slot) {
        const int remaining = static_cast<int>(values.size());
        const int k = remaining > 1 ? gen.Next(remaining, true) : 0;
        *slots[slot] = values[k];
        values.erase(values.begin() + k);
    }
    // The four values differ from one another, so exactly one slot matches.
    for (int slot = 0; slot < 4; ++slot) {
        if (*slots[slot] == answer) CorrectAnswerIndex = slot;
    }
}

std::int32_t ExampleResult::Answer() const {
    // An equation with no hidden member chosen falls back to the result.
    if (ResultType == ExampleResultType::Equation && QuestionAnswerIndex >= 0)
        return MemberValue(*this, QuestionAnswerIndex);
    return Result;
}

std::int32_t ExampleResult::Option(int index) const {
    // Any index other than 0, 1 or 2 gives the fourth option.
    switch (index) {
    case 0:
        return AnswerA;
    case 1:
        return AnswerB;
    case 2:
        return AnswerC;
    default:
        return AnswerD;
    }
}

std::string ExampleResult::ToString(bool generic) const {
    return ToString(generic, LocalSeparator::GetSign(SignType::Multiplication),
                    LocalSeparator::GetSign(SignType::Division));
}

std::string ExampleResult::ToString(bool generic, std::string_view multiplication,
                                    std::string_view division) const {
    struct Shape {
        char first, second; // '*' and '/' stand for the player's glyphs; 0 for no second operator
    };
    // Indexed by the numeric value of ExampleRuleMathType, so the order must follow the enum: 12,
    // A_mul_B_sub_C, finds '*' and then '-'. A new shape needs its entry here and a higher bound
    // in the check below.
    static constexpr std::array<Shape, 20> shapes{{
        {'+', 0},   {'+', '+'}, {'+', '-'}, {'+', '*'}, {'+', '/'}, {'-', 0},   {'-', '+'},
        {'-', '-'}, {'-', '*'}, {'-', '/'}, {'*', 0},   {'*', '+'}, {'*', '-'}, {'*', '*'},
        {'*', '/'}, {'/', 0},   {'/', '+'}, {'/', '-'}, {'/', '/'}, {'/', '*'},
    }};
    const int type = static_cast<int>(RuleType);
    if (type < 0 || type >= 20) return "X + Y - Z = ?";
    const Shape shape = shapes[static_cast<std::size_t>(type)];

    auto op = [&](char c) -> std::string_view {
        if (c == '*') return multiplication;
        if (c == '/') return division;
        return c == '+' ? "+" : "-";
    };
    const bool equation = ResultType == ExampleResultType::Equation;
    // The X is tested before the letters, so a generic equation with B hidden prints a + X * c =
    // d; with 2, 3 and 4 as numbers it prints 2 + X * 4 = 14.
    auto member = [&](int index) -> std::string {
        if (equation && QuestionAnswerIndex == index) return "X";
        if (generic) return std::string(1, static_cast<char>('a' + index));
        return std::to_string(MemberValue(*this, index));
    };
    const bool brackets = ResultType == ExampleResultType::Brackets;

    std::string text;
    if (brackets && LeftBraced) text += "( ";
    text += member(0);
    text.append(" ").append(op(shape.first)).append(" ");
    if (brackets && !LeftBraced) text += "( ";
    text += member(1);
    if (brackets && LeftBraced) text += " )";
    if (shape.second != 0) {
        text.append(" ").append(op(shape.second)).append(" ").append(member(2));
        if (brackets && !LeftBraced) text += " )";
    }
    text += " = ";
    if (equation) {
        text += generic ? "d" : std::to_string(Result);
    } else {
        text += " ? ";
    }
    return text;
}

} // namespace zk
