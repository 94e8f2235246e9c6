/*
 * Turns a compile-time table of plain rows into the live array of ExampleRuleMath objects that the
 * rest of the program shares. Control starts in RuleData::Data(), whose first call runs Build over
 * the indices 0 to Count - 1; Build reads one row per index and passes its nine fields to one
 * constructor call. After that the rows are not read again here, and callers keep getting the same
 * mutable array. A rule is known by its position alone, so row order is part of the data:
 * inserting or moving a row shifts the level of the rows behind it.
 */
#include "arithmetic/rules/rule_data.h"

#include <utility>

namespace zk {
namespace {

using T = ExampleRuleMathType;
using R = ExampleResultType;

// One line of the table, kept as a plain aggregate so that the whole table can be constexpr and
// needs no constructor of its own. The initialisers are positional, so the field order here must
// match the columns. Excess rows fail to compile, but too few do not: the tail would be
// zero-initialised, giving rules with range 0 to 0 and difficulty 0. The index comments at the row
// ends help to check that the last one is Count - 1, here 261.
struct RuleRow {
    // Says which operators join the operands. The two-operand shapes have a range that starts at 1
    // or higher, while the three-operand shapes all start at 0. A shape does not identify a rule:
    // rows 0, 2 and 4 are all A_add_B asked as a Question and differ in their ranges, 1 to 10, 11
    // to 20 and 1 to 20. Code that needs a particular rule has to go by its index.
    T shape;
    // The form in which the sum is put. Brackets occurs only with three-operand shapes and first
    // appears at row 49; two-operand rows use Question or Equation. The form also affects the
    // result bound, so it cannot be switched on its own: A_add_B_sub_C over 0 to 10 has the bound
    // 20 as a Question (row 11) and as an Equation (row 36), but 10 as Brackets (row 50).
    R asked;
    // Runs from 1 to 15 and never falls from one row to the next. The steps are regular: 17 rows
    // for each of the difficulties 1 to 14, and the remaining 24 rows at 15. So row i has
    // difficulty min(15, i / 17 + 1) in integer division: row 16 gives 1, row 17 gives 2, row 237
    // gives 14 and row 261 would give 16 but is held at 15. Inserting a row breaks this pattern
    // unless the borders are moved along with it.
    std::int32_t difficulty;
    // Follows from the difficulty in all rows as 1 + (difficulty - 1) * 0.5, so difficulty 1
    // scores 1.0, difficulty 4 scores 2.5 and difficulty 15 scores 8.0. It is stored, not
    // computed, so a row whose difficulty is edited needs its score edited too. Steps of one half
    // are exact in a float, which means sums of these scores pick up no rounding error at ordinary
    // sizes.
    float score;
    // The bound follows the shape in many rows: twice max for A_add_B (11 to 20 gives 40), max -
    // min for A_sub_B (21 to 50 gives 29), max for A_div_B, three times max for A_add_B_add_C. It
    // is not always the largest reachable value: row 124 multiplies 11 to 20 with the bound 200,
    // although 20 * 20 is 400, and rows 182 and 186 differ only in 300 against 1000. Treat it as a
    // limit of its own and do not recompute it from the range.
    std::int32_t min, max, maxResult;
    // leftWise is false in exactly the Brackets rows whose shape adds or subtracts first and then
    // multiplies or divides: A_add_B_mul_C, A_add_B_div_C and A_sub_B_div_C. The same shapes asked
    // as Question or Equation have true, as row 68 against row 63 shows. useInTutorial is true in
    // all rows. As both are bool and stand side by side, swapping the two columns in a new row
    // would compile without a warning and change both settings.
    bool leftWise, useInTutorial;
};

// shape, asked form, difficulty, score, operand min, operand max, result bound, left-wise, in tutorial
constexpr RuleRow rows[RuleData::Count] = {
    {T::A_add_B, R::Question, 1, 1.0f, 1, 10, 20, true, true},            // 0
    {T::A_sub_B, R::Question, 1, 1.0f, 1, 10, 9, true, true},             // 1
    {T::A_add_B, R::Question, 1, 1.0f, 11, 20, 40, true, true},           // 2
    {T::A_sub_B, R::Question, 1, 1.0f, 11, 20, 9, true, true},            // 3
    {T::A_add_B, R::Question, 1, 1.0f, 1, 20, 40, true, true},            // 4
    {T::A_sub_B, R::Question, 1, 1.0f, 1, 20, 19, true, true},            // 5
    {T::A_add_B, R::Equation, 1, 1.0f, 1, 10, 20, true, true},            // 6
    {T::A_sub_B, R::Equation, 1, 1.0f, 1, 10, 9, true, true},             // 7
    {T::A_add_B, R::Equation, 1, 1.0f, 11, 20, 40, true, true},           // 8
    {T::A_sub_B, R::Equation, 1, 1.0f, 11, 20, 9, true, true},            // 9
    {T::A_add_B_add_C, R::Question, 1, 1.0f, 0, 10, 30, true, true},      // 10
    {T::A_add_B_sub_C, R::Question, 1, 1.0f, 0, 10, 20, true, true},      // 11
    {T::A_sub_B_add_C, R::Question, 1, 1.0f, 0, 10, 20, true, true},      // 12
    {T::A_sub_B_sub_C, R::Question, 1, 1.0f, 0, 10, 10, true, true},      // 13
    {T::A_add_B, R::Question, 1, 1.0f, 21, 50, 100, true, true},          // 14
    {T::A_sub_B, R::Question, 1, 1.0f, 21, 50, 29, true, true},           // 15
    {T::A_mul_B, R::Question, 1, 1.0f, 1, 5, 25, true, true},             // 16
    {T::A_div_B, R::Question, 2, 1.5f, 1, 10, 10, true, true},            // 17
    {T::A_add_B_add_C, R::Question, 2, 1.5f, 0, 20, 60, true, true},      // 18
    {T::A_add_B_sub_C, R::Question, 2, 1.5f, 0, 20, 40, true, true},      // 19
    {T::A_sub_B_add_C, R::Question, 2, 1.5f, 0, 20, 40, true, true},      // 20
    {T::A_sub_B_sub_C, R::Question, 2, 1.5f, 0, 20, 20, true, true},      // 21
    {T::A_add_B, R::Question, 2, 1.5f, 1, 50, 100, true, true},           // 22
    {T::A_sub_B, R::Question, 2, 1.5f, 1, 50, 49, true, true},            // 23
    {T::A_add_B, R::Equation, 2, 1.5f, 1, 20, 40, true, true},            // 24
    {T::A_sub_B, R::Equation, 2, 1.5f, 1, 20, 19, true, true},            // 25
    {T::A_div_B, R::Question, 2, 1.5f, 1, 40, 40, true, true},            // 26
    {T::A_mul_B, R::Question, 2, 1.5f, 6, 10, 100, true, true},           // 27
    {T::A_add_B, R::Question, 2, 1.5f, 51, 100, 200, true, true},         // 28
    {T::A_sub_B, R::Question, 2, 1.5f, 51, 100, 49, true, true},          // 29
    {T::A_add_B, R::Equation, 2, 1.5f, 21, 50, 100, true, true},          // 30
    {T::A_sub_B, R::Equation, 2, 1.5f, 21, 50, 29, true, true},           // 31
    {T::A_add_B_sub_C, R::Question, 2, 1.5f, 0, 50, 100, true, true},     // 32
    {T::A_sub_B_add_C, R::Question, 2, 1.5f, 0, 50, 100, true, true},     // 33
    {T::A_sub_B_sub_C, R::Question, 3, 2.0f, 0, 50, 50, true, true},      // 34
    {T::A_add_B_add_C, R::Equation, 3, 2.0f, 0, 10, 30, true, true},      // 35
    {T::A_add_B_sub_C, R::Equation, 3, 2.0f, 0, 10, 20, true, true},      // 36
    {T::A_sub_B_add_C, R::Equation, 3, 2.0f, 0, 10, 20, true, true},      // 37
    {T::A_sub_B_sub_C, R::Equation, 3, 2.0f, 0, 10, 10, true, true},      // 38
    {T::A_add_B_add_C, R::Equation, 3, 2.0f, 0, 20, 60, true, true},      // 39
    {T::A_add_B_sub_C, R::Equation, 3, 2.0f, 0, 20, 40, true, true},      // 40
    {T::A_sub_B_add_C, R::Equation, 3, 2.0f, 0, 20, 40, true, true},      // 41
    {T::A_sub_B_sub_C, R::Equation, 3, 2.0f, 0, 20, 20, true, true},      // 42
    {T::A_add_B_sub_C, R::Equation, 3, 2.0f, 0, 50, 100, true, true},     // 43
    {T::A_sub_B_add_C, R::Equation, 3, 2.0f, 0, 50, 100, true, true},     // 44
    {T::A_sub_B_sub_C, R::Equation, 3, 2.0f, 0, 50, 50, true, true},      // 45
    {T::A_mul_B, R::Equation, 3, 2.0f, 6, 10, 100, true, true},           // 46
    {T::A_add_B, R::Question, 3, 2.0f, 1, 100, 200, true, true},          // 47
    {T::A_sub_B, R::Question, 3, 2.0f, 1, 100, 99, true, true},           // 48
    {T::A_add_B_add_C, R::Brackets, 3, 2.0f, 0, 10, 30, true, true},      // 49
    {T::A_add_B_sub_C, R::Brackets, 3, 2.0f, 0, 10, 10, true, true},      // 50
    {T::A_sub_B_add_C, R::Brackets, 4, 2.5f, 0, 10, 20, true, true},      // 51
    {T::A_sub_B_sub_C, R::Brackets, 4, 2.5f, 0, 10, 10, true, true},      // 52
    {T::A_add_B_add_C, R::Brackets, 4, 2.5f, 0, 20, 60, true, true},      // 53
    {T::A_add_B_sub_C, R::Brackets, 4, 2.5f, 0, 20, 20, true, true},      // 54
    {T::A_sub_B_add_C, R::Brackets, 4, 2.5f, 0, 20, 40, true, true},      // 55
    {T::A_sub_B_sub_C, R::Brackets, 4, 2.5f, 0, 20, 20, true, true},      // 56
    {T::A_mul_B, R::Equation, 4, 2.5f, 1, 10, 100, true, true},           // 57
    {T::A_sub_B, R::Equation, 4, 2.5f, 1, 50, 49, true, true},            // 58
    {T::A_add_B, R::Equation, 4, 2.5f, 1, 50, 100, true, true},           // 59
    {T::A_add_B_sub_C, R::Brackets, 4, 2.5f, 0, 50, 50, true, true},      // 60
    {T::A_sub_B_add_C, R::Brackets, 4, 2.5f, 0, 50, 100, true, true},     // 61
    {T::A_sub_B_sub_C, R::Brackets, 4, 2.5f, 0, 50, 50, true, true},      // 62
    {T::A_add_B_mul_C, R::Brackets, 4, 2.5f, 0, 10, 110, false, true},    // 63
    {T::A_mul_B_add_C, R::Brackets, 4, 2.5f, 0, 10, 110, true, true},     // 64
    {T::A_mul_B_sub_C, R::Brackets, 4, 2.5f, 0, 10, 100, true, true},     // 65
    {T::A_mul_B_sub_C, R::Brackets, 4, 2.5f, 0, 100, 400, true, true},    // 66
    {T::A_div_B, R::Question, 4, 2.5f, 1, 50, 50, true, true},            // 67
    {T::A_add_B_mul_C, R::Equation, 5, 3.0f, 0, 10, 110, true, true},     // 68
    {T::A_mul_B_add_C, R::Equation, 5, 3.0f, 0, 10, 110, true, true},     // 69
    {T::A_mul_B_sub_C, R::Equation, 5, 3.0f, 0, 10, 100, true, true},     // 70
    {T::A_add_B_div_C, R::Equation, 5, 3.0f, 0, 10, 20, true, true},      // 71
    {T::A_div_B_add_C, R::Equation, 5, 3.0f, 0, 10, 20, true, true},      // 72
    {T::A_sub_B_div_C, R::Equation, 5, 3.0f, 0, 10, 10, true, true},      // 73
    {T::A_div_B_sub_C, R::Equation, 5, 3.0f, 0, 10, 10, true, true},      // 74
    {T::A_add_B_div_C, R::Equation, 5, 3.0f, 0, 20, 40, true, true},      // 75
    {T::A_div_B_add_C, R::Equation, 5, 3.0f, 0, 20, 40, true, true},      // 76
    {T::A_sub_B_div_C, R::Equation, 5, 3.0f, 0, 20, 20, true, true},      // 77
    {T::A_div_B_sub_C, R::Equation, 5, 3.0f, 0, 20, 20, true, true},      // 78
    {T::A_div_B_div_C, R::Brackets, 5, 3.0f, 0, 10, 10, true, true},      // 79
    {T::A_div_B_div_C, R::Brackets, 5, 3.0f, 0, 20, 20, true, true},      // 80
    {T::A_div_B_mul_C, R::Brackets, 5, 3.0f, 0, 10, 100, true, true},     // 81
    {T::A_div_B_mul_C, R::Brackets, 5, 3.0f, 0, 20, 400, true, true},     // 82
    {T::A_mul_B, R::Question, 5, 3.0f, 1, 10, 100, true, true},           // 83
    {T::A_add_B, R::Equation, 5, 3.0f, 51, 100, 200, true, true},         // 84
    {T::A_sub_B, R::Equation, 6, 3.5f, 51, 100, 49, true, true},          // 85
    {T::A_sub_B, R::Question, 6, 3.5f, 101, 300, 199, true, true},        // 86
    {T::A_add_B, R::Equation, 6, 3.5f, 1, 100, 200, true, true},          // 87
    {T::A_div_B, R::Question, 6, 3.5f, 1, 100, 100, true, true},          // 88
    {T::A_add_B, R::Equation, 6, 3.5f, 101, 300, 600, true, true},        // 89
    {T::A_sub_B, R::Equation, 6, 3.5f, 1, 100, 99, true, true},           // 90
    {T::A_add_B_add_C, R::Question, 6, 3.5f, 0, 50, 150, true, true},     // 91
    {T::A_add_B_sub_C, R::Question, 6, 3.5f, 0, 100, 200, true, true},    // 92
    {T::A_sub_B_add_C, R::Question, 6, 3.5f, 0, 100, 200, true, true},    // 93
    {T::A_sub_B_sub_C, R::Question, 6, 3.5f, 0, 100, 100, true, true},    // 94
    {T::A_add_B_mul_C, R::Question, 6, 3.5f, 0, 10, 110, true, true},     // 95
    {T::A_mul_B_add_C, R::Question, 6, 3.5f, 0, 10, 110, true, true},     // 96
    {T::A_mul_B_sub_C, R::Question, 6, 3.5f, 0, 10, 100, true, true},     // 97
    {T::A_add_B_div_C, R::Question, 6, 3.5f, 0, 10, 20, true, true},      // 98
    {T::A_add_B_div_C, R::Question, 6, 3.5f, 0, 20, 40, true, true},      // 99
    {T::A_div_B_mul_C, R::Question, 6, 3.5f, 0, 10, 100, true, true},     // 100
    {T::A_div_B_mul_C, R::Question, 6, 3.5f, 0, 20, 400, true, true},     // 101
    {T::A_sub_B_div_C, R::Question, 7, 4.0f, 0, 10, 10, true, true},      // 102
    {T::A_sub_B_div_C, R::Question, 7, 4.0f, 0, 20, 20, true, true},      // 103
    {T::A_div_B_sub_C, R::Question, 7, 4.0f, 0, 10, 10, true, true},      // 104
    {T::A_div_B_sub_C, R::Question, 7, 4.0f, 0, 20, 20, true, true},      // 105
    {T::A_mul_B, R::Equation, 7, 4.0f, 1, 5, 25, true, true},             // 106
    {T::A_mul_B_div_C, R::Question, 7, 4.0f, 0, 10, 100, true, true},     // 107
    {T::A_mul_B_div_C, R::Question, 7, 4.0f, 0, 20, 200, true, true},     // 108
    {T::A_div_B_mul_C, R::Question, 7, 4.0f, 0, 10, 100, true, true},     // 109
    {T::A_div_B_mul_C, R::Question, 7, 4.0f, 0, 20, 400, true, true},     // 110
    {T::A_div_B_div_C, R::Question, 7, 4.0f, 0, 10, 10, true, true},      // 111
    {T::A_div_B_div_C, R::Question, 7, 4.0f, 0, 20, 20, true, true},      // 112
    {T::A_add_B_div_C, R::Equation, 7, 4.0f, 0, 50, 100, true, true},     // 113
    {T::A_add_B_div_C, R::Brackets, 7, 4.0f, 0, 10, 20, false, true},     // 114
    {T::A_div_B_add_C, R::Brackets, 7, 4.0f, 0, 10, 20, true, true},      // 115
    {T::A_sub_B_div_C, R::Brackets, 7, 4.0f, 0, 10, 10, false, true},     // 116
    {T::A_add_B_div_C, R::Brackets, 7, 4.0f, 0, 20, 40, false, true},     // 117
    {T::A_div_B_add_C, R::Brackets, 7, 4.0f, 0, 20, 40, true, true},      // 118
    {T::A_sub_B_div_C, R::Brackets, 8, 4.5f, 0, 20, 20, false, true},     // 119
    {T::A_sub_B_div_C, R::Brackets, 8, 4.5f, 0, 50, 50, false, true},     // 120
    {T::A_mul_B_div_C, R::Brackets, 8, 4.5f, 0, 10, 100, true, true},     // 121
    {T::A_mul_B_div_C, R::Brackets, 8, 4.5f, 0, 20, 400, true, true},     // 122
    {T::A_sub_B, R::Question, 8, 4.5f, 1, 300, 299, true, true},          // 123
    {T::A_mul_B, R::Question, 8, 4.5f, 11, 20, 200, true, true},          // 124
    {T::A_sub_B, R::Equation, 8, 4.5f, 101, 300, 199, true, true},        // 125
    {T::A_div_B, R::Question, 8, 4.5f, 1, 200, 200, true, true},          // 126
    {T::A_sub_B, R::Equation, 8, 4.5f, 1, 300, 299, true, true},          // 127
    {T::A_div_B, R::Equation, 8, 4.5f, 1, 10, 10, true, true},            // 128
    {T::A_div_B, R::Equation, 8, 4.5f, 1, 40, 40, true, true},            // 129
    {T::A_div_B, R::Equation, 8, 4.5f, 1, 50, 50, true, true},            // 130
    {T::A_add_B_add_C, R::Question, 8, 4.5f, 0, 100, 300, true, true},    // 131
    {T::A_div_B_div_C, R::Question, 8, 4.5f, 0, 50, 50, true, true},      // 132
    {T::A_add_B_add_C, R::Equation, 8, 4.5f, 0, 50, 150, true, true},     // 133
    {T::A_add_B_sub_C, R::Equation, 8, 4.5f, 0, 100, 200, true, true},    // 134
    {T::A_sub_B_add_C, R::Equation, 8, 4.5f, 0, 100, 200, true, true},    // 135
    {T::A_sub_B_sub_C, R::Equation, 9, 5.0f, 0, 100, 100, true, true},    // 136
    {T::A_mul_B_sub_C, R::Equation, 9, 5.0f, 0, 20, 400, true, true},     // 137
    {T::A_div_B_sub_C, R::Equation, 9, 5.0f, 0, 50, 50, true, true},      // 138
    {T::A_sub_B_div_C, R::Equation, 9, 5.0f, 0, 50, 50, true, true},      // 139
    {T::A_mul_B_div_C, R::Equation, 9, 5.0f, 0, 10, 100, true, true},     // 140
    {T::A_mul_B_div_C, R::Equation, 9, 5.0f, 0, 20, 400, true, true},     // 141
    {T::A_div_B_mul_C, R::Equation, 9, 5.0f, 0, 10, 100, true, true},     // 142
    {T::A_div_B_div_C, R::Equation, 9, 5.0f, 0, 10, 10, true, true},      // 143
    {T::A_div_B_div_C, R::Equation, 9, 5.0f, 0, 20, 20, true, true},      // 144
    {T::A_add_B_div_C, R::Brackets, 9, 5.0f, 0, 50, 100, false, true},    // 145
    {T::A_div_B_div_C, R::Brackets, 9, 5.0f, 0, 50, 50, true, true},      // 146
    {T::A_add_B, R::Question, 9, 5.0f, 101, 300, 600, true, true},        // 147
    {T::A_sub_B, R::Question, 9, 5.0f, 301, 500, 199, true, true},        // 148
    {T::A_add_B, R::Equation, 9, 5.0f, 1, 300, 600, true, true},          // 149
    {T::A_sub_B, R::Equation, 9, 5.0f, 301, 500, 199, true, true},        // 150
    {T::A_mul_B, R::Equation, 9, 5.0f, 11, 20, 200, true, true},          // 151
    {T::A_div_B, R::Equation, 9, 5.0f, 1, 100, 100, true, true},          // 152
    {T::A_sub_B, R::Equation, 10, 5.5f, 1, 500, 499, true, true},         // 153
    {T::A_add_B, R::Question, 10, 5.5f, 1, 300, 600, true, true},         // 154
    {T::A_div_B_div_C, R::Equation, 10, 5.5f, 0, 50, 50, true, true},     // 155
    {T::A_add_B_add_C, R::Brackets, 10, 5.5f, 0, 50, 150, true, true},    // 156
    {T::A_add_B_add_C, R::Brackets, 10, 5.5f, 0, 100, 300, true, true},   // 157
    {T::A_add_B_sub_C, R::Brackets, 10, 5.5f, 0, 100, 100, true, true},   // 158
    {T::A_sub_B_sub_C, R::Brackets, 10, 5.5f, 0, 100, 100, true, true},   // 159
    {T::A_sub_B_add_C, R::Brackets, 10, 5.5f, 0, 100, 200, true, true},   // 160
    {T::A_mul_B, R::Question, 10, 5.5f, 1, 20, 400, true, true},          // 161
    {T::A_sub_B, R::Question, 10, 5.5f, 1, 500, 499, true, true},         // 162
    {T::A_mul_B, R::Equation, 10, 5.5f, 1, 20, 400, true, true},          // 163
    {T::A_add_B_mul_C, R::Question, 10, 5.5f, 0, 20, 420, true, true},    // 164
    {T::A_mul_B_add_C, R::Question, 10, 5.5f, 0, 20, 420, true, true},    // 165
    {T::A_mul_B_sub_C, R::Question, 10, 5.5f, 0, 20, 400, true, true},    // 166
    {T::A_add_B_div_C, R::Question, 10, 5.5f, 0, 50, 100, true, true},    // 167
    {T::A_div_B_mul_C, R::Question, 10, 5.5f, 0, 50, 300, true, true},    // 168
    {T::A_add_B_add_C, R::Equation, 10, 5.5f, 0, 100, 300, true, true},   // 169
    {T::A_sub_B_div_C, R::Equation, 11, 6.0f, 0, 100, 100, true, true},   // 170
    {T::A_div_B_sub_C, R::Equation, 11, 6.0f, 0, 100, 100, true, true},   // 171
    {T::A_div_B_mul_C, R::Equation, 11, 6.0f, 0, 20, 400, true, true},    // 172
    {T::A_div_B_div_C, R::Equation, 11, 6.0f, 0, 100, 100, true, true},   // 173
    {T::A_add_B_mul_C, R::Brackets, 11, 6.0f, 0, 20, 420, false, true},   // 174
    {T::A_mul_B_add_C, R::Brackets, 11, 6.0f, 0, 20, 420, true, true},    // 175
    {T::A_mul_B_sub_C, R::Brackets, 11, 6.0f, 0, 20, 400, true, true},    // 176
    {T::A_add_B_div_C, R::Brackets, 11, 6.0f, 0, 100, 200, false, true},  // 177
    {T::A_div_B_add_C, R::Brackets, 11, 6.0f, 0, 50, 100, true, true},    // 178
    {T::A_div_B_div_C, R::Brackets, 11, 6.0f, 0, 100, 100, true, true},   // 179
    {T::A_div_B_mul_C, R::Brackets, 11, 6.0f, 0, 50, 1000, true, true},   // 180
    {T::A_add_B, R::Question, 11, 6.0f, 301, 500, 1000, true, true},      // 181
    {T::A_div_B_mul_C, R::Equation, 11, 6.0f, 0, 50, 300, true, true},    // 182
    {T::A_mul_B_div_C, R::Equation, 11, 6.0f, 0, 50, 1000, true, true},   // 183
    {T::A_div_B, R::Equation, 11, 6.0f, 1, 200, 200, true, true},         // 184
    {T::A_div_B, R::Equation, 11, 6.0f, 1, 300, 300, true, true},         // 185
    {T::A_div_B_mul_C, R::Equation, 11, 6.0f, 0, 50, 1000, true, true},   // 186
    {T::A_mul_B_div_C, R::Equation, 12, 6.5f, 0, 100, 2000, true, true},  // 187
    {T::A_div_B_mul_C, R::Equation, 12, 6.5f, 0, 100, 1000, true, true},  // 188
    {T::A_div_B_mul_C, R::Equation, 12, 6.5f, 0, 100, 2000, true, true},  // 189
    {T::A_div_B, R::Question, 12, 6.5f, 1, 300, 300, true, true},         // 190
    {T::A_div_B_div_C, R::Question, 12, 6.5f, 0, 100, 100, true, true},   // 191
    {T::A_add_B_mul_C, R::Equation, 12, 6.5f, 0, 20, 420, true, true},    // 192
    {T::A_add_B_div_C, R::Question, 12, 6.5f, 0, 100, 200, true, true},   // 193
    {T::A_div_B_mul_C, R::Question, 12, 6.5f, 0, 100, 2000, true, true},  // 194
    {T::A_sub_B_div_C, R::Question, 12, 6.5f, 0, 100, 100, true, true},   // 195
    {T::A_div_B_sub_C, R::Question, 12, 6.5f, 0, 50, 50, true, true},     // 196
    {T::A_sub_B_div_C, R::Question, 12, 6.5f, 0, 50, 50, true, true},     // 197
    {T::A_div_B_sub_C, R::Question, 12, 6.5f, 0, 100, 100, true, true},   // 198
    {T::A_mul_B_div_C, R::Question, 12, 6.5f, 0, 100, 2000, true, true},  // 199
    {T::A_div_B_mul_C, R::Question, 12, 6.5f, 0, 50, 1000, true, true},   // 200
    {T::A_add_B, R::Question, 12, 6.5f, 1, 500, 1000, true, true},        // 201
    {T::A_sub_B, R::Question, 12, 6.5f, 501, 1000, 499, true, true},      // 202
    {T::A_add_B, R::Equation, 12, 6.5f, 301, 500, 1000, true, true},      // 203
    {T::A_mul_B, R::Equation, 13, 7.0f, 21, 30, 900, true, true},         // 204
    {T::A_div_B_mul_C, R::Question, 13, 7.0f, 0, 100, 2000, true, true},  // 205
    {T::A_add_B_div_C, R::Equation, 13, 7.0f, 0, 100, 200, true, true},   // 206
    {T::A_div_B_add_C, R::Brackets, 13, 7.0f, 0, 100, 200, true, true},   // 207
    {T::A_sub_B_div_C, R::Brackets, 13, 7.0f, 0, 100, 100, false, true},  // 208
    {T::A_div_B_sub_C, R::Brackets, 13, 7.0f, 0, 10, 10, true, true},     // 209
    {T::A_div_B_sub_C, R::Brackets, 13, 7.0f, 0, 100, 100, true, true},   // 210
    {T::A_add_B, R::Question, 13, 7.0f, 501, 1000, 2000, true, true},     // 211
    {T::A_sub_B, R::Question, 13, 7.0f, 1, 1000, 999, true, true},        // 212
    {T::A_mul_B_div_C, R::Brackets, 13, 7.0f, 0, 100, 2000, true, true},  // 213
    {T::A_div_B_mul_C, R::Brackets, 13, 7.0f, 0, 100, 2000, true, true},  // 214
    {T::A_mul_B_div_C, R::Question, 13, 7.0f, 0, 50, 1000, true, true},   // 215
    {T::A_mul_B_add_C, R::Equation, 13, 7.0f, 0, 20, 420, true, true},    // 216
    {T::A_add_B, R::Equation, 13, 7.0f, 1, 500, 1000, true, true},        // 217
    {T::A_div_B_sub_C, R::Brackets, 13, 7.0f, 0, 20, 20, true, true},     // 218
    {T::A_div_B_sub_C, R::Brackets, 13, 7.0f, 0, 50, 50, true, true},     // 219
    {T::A_add_B_mul_C, R::Question, 13, 7.0f, 0, 50, 1000, true, true},   // 220
    {T::A_sub_B, R::Equation, 14, 7.5f, 1, 1000, 999, true, true},        // 221
    {T::A_mul_B_mul_C, R::Question, 14, 7.5f, 0, 10, 1000, true, true},   // 222
    {T::A_add_B_mul_C, R::Equation, 14, 7.5f, 0, 50, 1000, true, true},   // 223
    {T::A_mul_B_add_C, R::Equation, 14, 7.5f, 0, 50, 1000, true, true},   // 224
    {T::A_mul_B_sub_C, R::Equation, 14, 7.5f, 0, 50, 1000, true, true},   // 225
    {T::A_mul_B_mul_C, R::Equation, 14, 7.5f, 0, 10, 1000, true, true},   // 226
    {T::A_add_B_mul_C, R::Brackets, 14, 7.5f, 0, 50, 1000, false, true},  // 227
    {T::A_mul_B_add_C, R::Brackets, 14, 7.5f, 0, 50, 1000, true, true},   // 228
    {T::A_mul_B_div_C, R::Brackets, 14, 7.5f, 0, 50, 1000, true, true},   // 229
    {T::A_mul_B_add_C, R::Question, 14, 7.5f, 0, 50, 1000, true, true},   // 230
    {T::A_mul_B_sub_C, R::Question, 14, 7.5f, 0, 50, 1000, true, true},   // 231
    {T::A_mul_B_mul_C, R::Question, 14, 7.5f, 0, 20, 1000, true, true},   // 232
    {T::A_mul_B_mul_C, R::Equation, 14, 7.5f, 0, 20, 1000, true, true},   // 233
    {T::A_add_B, R::Question, 14, 7.5f, 1, 1000, 2000, true, true},       // 234
    {T::A_add_B, R::Equation, 14, 7.5f, 1, 1000, 2000, true, true},       // 235
    {T::A_sub_B, R::Equation, 14, 7.5f, 1001, 1500, 499, true, true},     // 236
    {T::A_mul_B, R::Question, 14, 7.5f, 21, 30, 900, true, true},         // 237
    {T::A_sub_B, R::Question, 15, 8.0f, 1, 1500, 1499, true, true},       // 238
    {T::A_mul_B, R::Question, 15, 8.0f, 1, 30, 900, true, true},          // 239
    {T::A_add_B_mul_C, R::Question, 15, 8.0f, 0, 100, 2000, true, true},  // 240
    {T::A_mul_B_add_C, R::Question, 15, 8.0f, 0, 100, 2000, true, true},  // 241
    {T::A_mul_B_sub_C, R::Question, 15, 8.0f, 0, 100, 2000, true, true},  // 242
    {T::A_add_B_mul_C, R::Equation, 15, 8.0f, 0, 100, 2000, true, true},  // 243
    {T::A_mul_B_sub_C, R::Brackets, 15, 8.0f, 0, 50, 1000, true, true},   // 244
    {T::A_mul_B_mul_C, R::Brackets, 15, 8.0f, 0, 10, 1000, true, true},   // 245
    {T::A_mul_B_mul_C, R::Equation, 15, 8.0f, 0, 100, 2000, true, true},  // 246
    {T::A_mul_B_sub_C, R::Equation, 15, 8.0f, 0, 100, 2000, true, true},  // 247
    {T::A_add_B, R::Equation, 15, 8.0f, 501, 1000, 2000, true, true},     // 248
    {T::A_sub_B, R::Question, 15, 8.0f, 1001, 1500, 499, true, true},     // 249
    {T::A_mul_B_add_C, R::Equation, 15, 8.0f, 0, 100, 2000, true, true},  // 250
    {T::A_sub_B, R::Equation, 15, 8.0f, 501, 1000, 499, true, true},      // 251
    {T::A_mul_B_add_C, R::Brackets, 15, 8.0f, 0, 100, 2000, true, true},  // 252
    {T::A_sub_B, R::Equation, 15, 8.0f, 1, 1500, 1499, true, true},       // 253
    {T::A_mul_B_mul_C, R::Brackets, 15, 8.0f, 0, 20, 1000, true, true},   // 254
    {T::A_mul_B, R::Equation, 15, 8.0f, 1, 30, 900, true, true},          // 255
    {T::A_mul_B_mul_C, R::Question, 15, 8.0f, 0, 50, 2000, true, true},   // 256
    {T::A_mul_B_mul_C, R::Question, 15, 8.0f, 0, 100, 2000, true, true},  // 257
    {T::A_add_B_mul_C, R::Brackets, 15, 8.0f, 0, 100, 2000, false, true}, // 258
    {T::A_mul_B_mul_C, R::Brackets, 15, 8.0f, 0, 50, 2000, true, true},   // 259
    {T::A_mul_B_mul_C, R::Brackets, 15, 8.0f, 0, 100, 2000, true, true},  // 260
    {T::A_mul_B_mul_C, R::Equation, 15, 8.0f, 0, 50, 2000, true, true},   // 261
};

template <std::size_t... I>
std::array<ExampleRuleMath, RuleData::Count> Build(std::index_sequence<I...>) {
    return {ExampleRuleMath(rows[I].shape, rows[I].asked, rows[I].difficulty, rows[I].score, rows[I].min,
                            rows[I].max, rows[I].maxResult, rows[I].leftWise, rows[I].useInTutorial)...};
}

} // namespace

// The result is a non-const reference, so what one caller changes in a rule is seen by the others.
// To keep working on the shared generators a caller must bind the result to a reference; storing
// it in a plain auto variable would copy all 262 objects, and those copies would then advance
// separately from the shared ones. The index into the array is the level, starting at 0, and
// operator[] does not check it.
std::array<ExampleRuleMath, RuleData::Count>& RuleData::Data() {
    // A function-local static is initialised when control first gets here, which avoids depending
    // on the initialisation order of globals in other source files. Since C++11 the language also
    // makes concurrent first calls wait until the one initialisation has finished. That covers
    // construction only; later use of the elements gets no locking from it. Should a constructor
    // throw, the static counts as not initialised and the next call tries again. Count is an int,
    // converted to std::size_t at compile time, so a negative value would not compile.
    static std::array<ExampleRuleMath, Count> data = Build(std::make_index_sequence<Count>{});
    // Returning the reference is sound because a static outlives the call; it lasts until static
    // destruction at program exit. Elements do not move, as a std::array never reallocates, so
    // pointers to single rules stay valid for the same time. Destructors of other statics should
    // not rely on it, since the order then depends on which object was completed first.
    return data;
}

} // namespace zk
