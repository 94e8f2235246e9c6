#pragma once
// One generated example as the play screens use it: operands, result, how it is asked, the hidden
// member, and four answer options with the index of the right one.
#include <cstdint>
#include <string>
#include <string_view>

namespace zk {

class RndGenerator;

// The operation shape; A, B, C are the operands in printed order.
enum class ExampleRuleMathType : int {
    A_add_B = 0,
    A_add_B_add_C = 1,
    A_add_B_sub_C = 2,
    A_add_B_mul_C = 3,
    A_add_B_div_C = 4,
    A_sub_B = 5,
    A_sub_B_add_C = 6,
    A_sub_B_sub_C = 7,
    A_sub_B_mul_C = 8,
    A_sub_B_div_C = 9,
    A_mul_B = 10,
    A_mul_B_add_C = 11,
    A_mul_B_sub_C = 12,
    A_mul_B_mul_C = 13,
    A_mul_B_div_C = 14,
    A_div_B = 15,
    A_div_B_add_C = 16,
    A_div_B_sub_C = 17,
    A_div_B_div_C = 18,
    A_div_B_mul_C = 19,
};

// Equation: one operand hidden, the result shown. Brackets: the result asked, two operands grouped.
// Question: the result asked.
enum class ExampleResultType : int { Equation = 0, Brackets = 1, Question = 2 };

bool HasTwoOperands(ExampleRuleMathType type);

struct ExampleResult {
    std::int32_t A = 0, B = 0, C = 0;
    std::int32_t Result = 0;
    bool LeftBraced = true; // brackets around the first two operands, else around the last two
    ExampleRuleMathType RuleType = ExampleRuleMathType::A_add_B;
    ExampleResultType ResultType = ExampleResultType::Question;
    std::int32_t Level = 0; // rule-table row; set by the single-player level and the tutorial
    std::uint64_t Seed = 0; // the rule's seeded state after the operand draws
    std::int32_t Min = 0, Max = 0, MaxResult = 0;
    std::int32_t AnswerA = 0, AnswerB = 0, AnswerC = 0, AnswerD = 0;
    std::int32_t CorrectAnswerIndex = 0;
    std::int32_t QuestionAnswerIndex = -1; // the hidden member of an Equation: 0 A, 1 B, 2 C
    double Score = 0.0;

    // Chooses the hidden member (with the seeded half when localRandom is false, so that every device of
    // a match hides the same one) and deals four options from the platform half. False when the hidden
    // member would not be unique and the example must be drawn again.
    bool CreateOptionValues(bool localRandom);
    // Asks the example for its result with fresh options; used when no usable equation came out.
    void AskAsQuestion();

    // The right answer: the hidden member of an Equation, else the result.
    std::int32_t Answer() const;
    std::int32_t Option(int index) const;

    // The printed example with the player's multiplication and division glyphs; letters for numbers when
    // generic.
    std::string ToString(bool generic) const;
    // The same with the given glyphs.
    std::string ToString(bool generic, std::string_view multiplication, std::string_view division) const;

private:
    void DealOptions(std::int32_t answer, RndGenerator& gen);
};

} // namespace zk
