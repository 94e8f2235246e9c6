#include "arithmetic/network_object.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace zk;

namespace {

using Row = std::tuple<int, int, int, int, int, bool, int>; // type, A, B, C, Result, LeftBraced, hidden

Row Key(const ExampleResult& e) {
    return {static_cast<int>(e.RuleType), e.A, e.B, e.C, e.Result, e.LeftBraced, e.QuestionAnswerIndex};
}

struct CheckCase {
    int goal, level;
    std::uint64_t seed;
    Row first, last;
    long long sum; // A + B + C + Result + QuestionAnswerIndex over the match
};

} // namespace

// Values computed by an independent model of the generator; devices of a match must reproduce them.
TEST(MatchSequence, CheckValues) {
    const CheckCase cases[] = {
        {45, 0, 0x876543210ull, {0, 9, 2, 0, 11, true, -1}, {0, 1, 6, 0, 7, true, -1}, 879},
        {60, 3, 0xFFFFFFF789ABCDF0ull, {0, 13, 17, 0, 30, true, -1}, {5, 16, 12, 0, 4, true, -1}, 1916},
        {75, 65, 0x0123456789ABCDEFull, {10, 6, 8, 0, 48, true, 1}, {10, 7, 5, 0, 35, true, 0}, 3038},
        {90, 190, 0x876543210ull, {14, 51, 8, 24, 17, true, 2}, {15, 228, 114, 0, 2, true, -1}, 32770},
        {45,
         261,
         0xFFFFFFF789ABCDF0ull,
         {3, 66, 2, 60, 186, false, -1},
         {13, 46, 17, 1, 782, true, 0},
         43300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goal << " " << c.level << " " << c.seed);
        const auto examples = MatchSequence(c.goal, c.level, c.seed);
        ASSERT_EQ(examples.size(), static_cast<std::size_t>(c.goal));
        EXPECT_EQ(Key(examples.front()), c.first);
        EXPECT_EQ(Key(examples.back()), c.last);
        long long sum = 0;
        for (const auto& e : examples)
            sum += e.A + e.B + e.C + e.Result + e.QuestionAnswerIndex;
        EXPECT_EQ(sum, c.sum);
    }
}
