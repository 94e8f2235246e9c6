#include "core/random/predef_random.h"
#include "core/random/rnd_generator.h"
#include "platform/system/clock.h"
#include "platform/system/platform_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace zk;

TEST(PredefRandom, CheckValues) {
    PredefRandom one(1);
    std::vector<std::uint64_t> steps;
    for (int i = 0; i < 5; ++i)
        steps.push_back(one.Next());
    EXPECT_EQ(steps, (std::vector<std::uint64_t>{262145, 8388641, 277087265, 268468225, 262149}));

    PredefRandom r(0x0123456789ABCDEFull);
    std::vector<int> scaled;
    for (int i = 0; i < 10; ++i)
        scaled.push_back(r.Next(0, 10));
    EXPECT_EQ(scaled, (std::vector<int>{2, 2, 0, 7, 8, 0, 1, 8, 8, 5}));
}

TEST(PredefRandom, UpperBitsStayInState) {
    PredefRandom r(1);
    r.Next();
    r.Next();
    r.Next();
    // The output is only the low 31 bits; the state keeps the rest.
    EXPECT_NE(r.Seed(), 277087265u);
    EXPECT_EQ(r.Seed() & 0x7FFFFFFFu, 277087265u);
}

TEST(PredefRandom, ZeroStateIsStuck) {
    PredefRandom r(0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.Next(), 0u);
        EXPECT_EQ(r.Next(5, 9), 5);
    }
    EXPECT_EQ(r.Seed(), 0u);
}

// A state whose next output is the given 31-bit value: the step is invertible, so walk it back.
static std::uint64_t StateBefore(std::uint64_t after) {
    std::uint64_t s = after;
    // Undo s ^= s << 18.
    std::uint64_t x = s;
    for (int i = 0; i < 4; ++i)
        x = s ^ (x << 18);
    // Undo s ^= s >> 13.
    std::uint64_t y = x;
    for (int i = 0; i < 5; ++i)
        y = x ^ (y >> 13);
    return y;
}

TEST(PredefRandom, ScalingAtTheTop) {
    struct Case {
        std::uint64_t output;
        int min, max, expected;
    };
    const Case cases[] = {
        {2147483647, 0, 10, 10},     // the largest output reaches max
        {2147483647 - 64, 0, 10, 9}, // 64 below it does not
        {2147483647, 100, 110, 110}, // max shifts with min
        {2147483647, 0, 7, 6},       // for a span of 7 max never comes out
        {0x40000000, -5, 5, 0},      // the middle of the outputs lands in the middle
    };
    for (const auto& c : cases) {
        PredefRandom r(StateBefore(c.output));
        EXPECT_EQ(r.Next(c.min, c.max), c.expected) << c.output << " " << c.min << ".." << c.max;
        EXPECT_EQ(r.Seed() & 0x7FFFFFFFu, c.output);
    }
}

TEST(PredefRandom, EmptyRangeGivesMinAndStillSteps) {
    PredefRandom r(1);
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(9, 2), 9);
    EXPECT_EQ(r.Seed() & 0x7FFFFFFFu, 8388641u); // two steps taken
}

TEST(PredefRandom, OneArgumentFormMatchesZeroBased) {
    PredefRandom a(0xFFFFFFF789ABCDF0ull), b(0xFFFFFFF789ABCDF0ull);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(a.Next(37), b.Next(0, 37));
        ASSERT_EQ(a.Seed(), b.Seed());
    }
}

TEST(PredefRandom, StaysWithinSpanForSmallSpans) {
    PredefRandom r(0x876543210ull);
    for (int span : {1, 2, 3, 10, 95, 1000, 46407}) {
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Next(-3, -3 + span);
            ASSERT_GE(v, -3);
            ASSERT_LE(v, -3 + span);
        }
    }
}

TEST(RndGenerator, SeededHalf) {
    RndGenerator fresh(0);
    PredefRandom plain;
    EXPECT_EQ(fresh.Seed(), PredefRandom::DefaultSeed);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fresh.Next(3, 20, false), plain.Next(3, 20));
    EXPECT_EQ(fresh.Next(false), static_cast<std::int32_t>(plain.Next()));
    EXPECT_EQ(fresh.Next(9, false), plain.Next(0, 9));

    RndGenerator seeded(1);
    EXPECT_EQ(seeded.Next(false), 262145);

    // Writing 0 stores 0, with no default in its place.
    seeded.Seed(0);
    EXPECT_EQ(seeded.Seed(), 0u);
    EXPECT_EQ(seeded.Next(4, 8, false), 4);
}

TEST(RndGenerator, PlatformHalfExcludesMaxAndLeavesSeedAlone) {
    RndGenerator g(77);
    for (int i = 0; i < 500; ++i) {
        const int v = g.Next(2, 5, true);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        ASSERT_LT(g.Next(3, true), 3);
        ASSERT_LE(g.Next(true), 2147483646);
    }
    EXPECT_EQ(g.Seed(), 77u);
}

// Generators made together, as the rule table makes its 262 while the clock stands still (it always
// does on the pilot's clock, and often does within one tick of a real one), each draw a sequence of
// their own; starting the seed source over from one seed repeats them all, as --random-seed does.
TEST(PlatformRandom, GeneratorsMadeWithinOneTickDrawApartAndAReseedRepeatsThem) {
    auto clock = std::make_shared<platform::ManualClock>(638000000000000000);
    platform::Clock::Use(clock);
    const auto draws = [](auto next) {
        std::vector<int> v(16);
        std::generate(v.begin(), v.end(), next);
        return v;
    };
    // The first of each kind made, then a second made at once.
    const auto run = [&] {
        RndGenerator a, b;
        auto c = platform::PlatformRandom::FromClock();
        auto d = platform::PlatformRandom::FromClock();
        return std::vector{draws([&] { return a.Next(0, 1000, true); }),
                           draws([&] { return b.Next(0, 1000, true); }), draws([&] { return c.Next(1000); }),
                           draws([&] { return d.Next(1000); })};
    };
    const auto first = run();
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[2], first[3]);

    platform::PlatformRandom::Reseed(5);
    const auto seeded = run();
    EXPECT_NE(seeded[0], seeded[1]);
    EXPECT_NE(seeded[2], seeded[3]);
    platform::PlatformRandom::Reseed(5);
    EXPECT_EQ(run(), seeded);
    platform::Clock::Use(nullptr);
}
