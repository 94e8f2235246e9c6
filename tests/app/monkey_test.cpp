// The game played at random by a seeded monkey: taps, the back key, typing, waits, restarts and a wall clock
// that jumps. A short run belongs to every test run; the long one is started by hand:
//   ZK_MONKEY_FRAMES=2000000 ZK_MONKEY_SEED=3 test_app --gtest_also_run_disabled_tests
//       --gtest_filter='Monkey.DISABLED_LongRun'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "monkey.h"
#include "run_program.h"

namespace zk::testing {
namespace {

long long FromEnvironment(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoll(value) : fallback;
}

TEST(Monkey, ShortSeededRuns) {
    // A few thousand frames each, in both languages.
    for (const auto& [seed, language] : {std::pair{1ULL, "en"}, std::pair{2ULL, "ru"}}) {
        pilot::TemporaryFolder data;
        Monkey monkey({.dataFolder = data.Path(), .seed = seed, .deviceLanguage = language});
        const MonkeyReport report = monkey.Run(400, 4000);
        EXPECT_TRUE(report.faults.empty()) << "seed " << seed << ": " << report.Describe();
    }
}

TEST(Monkey, ASeedPlaysTheSameRunAgain) {
    // What makes a fault found at some step of a seed come back when that seed is run again.
    const auto play = [] {
        pilot::TemporaryFolder data;
        std::ostringstream steps;
        Monkey monkey({.dataFolder = data.Path(), .seed = 9, .trace = &steps});
        monkey.Run(150, 3000);
        return steps.str();
    };
    const std::string first = play();
    EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 10);
    EXPECT_EQ(first, play());
}

TEST(Monkey, DISABLED_LongRun) {
    const auto seed = static_cast<std::uint64_t>(FromEnvironment("ZK_MONKEY_SEED", 1));
    const long long frames = FromEnvironment("ZK_MONKEY_FRAMES", 2'000'000);
    std::ofstream trace;
    if (const char* file = std::getenv("ZK_MONKEY_TRACE")) trace.open(file);
    pilot::TemporaryFolder data;
    Monkey monkey({.dataFolder = data.Path(),
                   .seed = seed,
                   .deviceLanguage = seed % 2 == 0 ? "ru" : "en",
                   .trace = trace.is_open() ? &trace : nullptr,
                   .maxFaults = 200});
    const MonkeyReport report = monkey.Run(frames, frames);
    EXPECT_TRUE(report.faults.empty()) << "seed " << seed << ": " << report.Describe();
    std::cout << report.steps << " steps, " << report.frames << " frames, " << report.restarts
              << " restarts\n";
}

} // namespace
} // namespace zk::testing
