/*
 * Checks the conversion between calendar dates and ticks, and a clock that tests move by hand.
 */
#include "platform/system/clock.h"

#include <gtest/gtest.h>

using namespace zk::platform;

TEST(Clock, CivilTicksRoundTrip) {
    // The first day of the calendar, the last second of a leap day, and an ordinary date.
    const CivilTime cases[] = {{1, 1, 1, 0, 0, 0}, {2000, 2, 29, 23, 59, 59}, {2027, 3, 5, 10, 0, 0}};
    for (const auto& c : cases) {
        const CivilTime back = CivilFromTicks(TicksFromCivil(c));
        EXPECT_EQ(back.year, c.year);
        EXPECT_EQ(back.month, c.month);
        EXPECT_EQ(back.day, c.day);
        EXPECT_EQ(back.hour, c.hour);
        EXPECT_EQ(back.second, c.second);
    }
    // 0001-01-01 is tick 0; 1970-01-01 is 621355968000000000 ticks later.
    EXPECT_EQ(TicksFromCivil({1, 1, 1}), 0);
    // 719162 days of 86400 seconds, at ten million ticks a second.
    EXPECT_EQ(TicksFromCivil({1970, 1, 1}), 621355968000000000LL);
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    auto clock = std::make_shared<ManualClock>(TicksFromCivil({2027, 3, 5, 10}));
    Clock::Use(clock);
    const auto t0 = Clock::Now();
    clock->Advance(Seconds(2.5));
    EXPECT_DOUBLE_EQ((Clock::Now() - t0).count(), 2.5);
    // A day's shift takes local time from the 5th to the 6th.
    clock->ShiftLocal(24LL * 3600 * TicksPerSecond);
    EXPECT_EQ(CivilFromTicks(Clock::LocalNow()).day, 6);
    // The clock in use is shared by the whole process, so the manual one is not left for later
    // tests.
    Clock::Use(nullptr);
}
