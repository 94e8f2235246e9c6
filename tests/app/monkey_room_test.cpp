// Three devices in a room with a real room server, played at random by one seeded monkey. A short run
// belongs to every test run; the long one is started by hand:
//   ZK_ROOM_MONKEY_STEPS=20000 ZK_MONKEY_SEED=3 test_app --gtest_also_run_disabled_tests
//       --gtest_filter='RoomMonkey.DISABLED_LongRun'
// (ZK_MONKEY_TRACE=FILE writes its steps; the devices' logs are kept in ZK_ROOM_MONKEY_FOLDER when set.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "monkey_room.h"
#include "run_program.h"

namespace zk::testing {
namespace {

long long FromEnvironment(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoll(value) : fallback;
}

TEST(RoomMonkey, ShortSeededRun) {
    pilot::TemporaryFolder folder;
    RoomMonkey monkey({.folder = folder.Path(), .seed = 5});
    const RoomMonkeyReport report = monkey.Run(250, 40000);
    EXPECT_TRUE(report.faults.empty()) << report.Describe();
    EXPECT_EQ(report.restarts >= 3, true); // every device closed at the end at least
}

TEST(RoomMonkey, DISABLED_LongRun) {
    const auto seed = static_cast<std::uint64_t>(FromEnvironment("ZK_MONKEY_SEED", 1));
    const long long steps = FromEnvironment("ZK_ROOM_MONKEY_STEPS", 20'000);
    std::ofstream trace;
    if (const char* file = std::getenv("ZK_MONKEY_TRACE")) trace.open(file);
    pilot::TemporaryFolder scratch;
    const char* kept = std::getenv("ZK_ROOM_MONKEY_FOLDER");
    const std::filesystem::path folder = kept && *kept ? std::filesystem::path(kept) : scratch.Path();
    std::filesystem::create_directories(folder);
    RoomMonkey monkey(
        {.folder = folder, .seed = seed, .trace = trace.is_open() ? &trace : nullptr, .maxFaults = 50});
    const RoomMonkeyReport report = monkey.Run(steps, steps * 1000);
    EXPECT_TRUE(report.faults.empty()) << "seed " << seed << ": " << report.Describe();
    std::cout << report.Describe();
}

} // namespace
} // namespace zk::testing
