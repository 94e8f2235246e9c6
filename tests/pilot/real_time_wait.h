#pragma once
// Waiting as a child waits, for tests whose devices talk over real sockets: the game's frames run far
// faster than the clock, the sockets by the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace zk::testing {

// The longest a wait may take by the clock, whatever game time it was given: room for a machine with
// every core busy, and a failure still comes within the minute.
inline constexpr std::chrono::seconds WaitDeadline{30};

// Waits as a child waits, for a device whose sockets run by the clock: steps the game until `holds`.
// First `gameSeconds` of game time go by in steps of `step`, far faster than the clock, as the scene's
// own timing needs; then the game runs at the clock's pace, frame by frame, until the expectation holds
// or WaitDeadline has passed since the wait began. The failure names what was awaited and what was on
// screen at the deadline.
inline ::testing::AssertionResult WaitInRealTime(const std::function<void(double)>& stepGame,
                                                 const std::function<bool()>& holds,
                                                 const std::function<std::string()>& screen,
                                                 const std::string& what, double gameSeconds, double step) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    double gameTime = 0;
    for (; gameTime < gameSeconds; gameTime += step) {
        if (holds()) return ::testing::AssertionSuccess();
        stepGame(step);
        std::this_thread::sleep_for(std::chrono::milliseconds(10)); // more real time while waiting
    }
    auto last = Clock::now();
    while (true) {
        if (holds()) return ::testing::AssertionSuccess();
        if (Clock::now() - start > WaitDeadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        const auto now = Clock::now();
        const double elapsed = std::clamp(std::chrono::duration<double>(now - last).count(), 1.0 / 60, 0.25);
        last = now;
        stepGame(elapsed);
        gameTime += elapsed;
    }
    return ::testing::AssertionFailure()
           << "waited for " << what << " through " << gameTime << " s of game time and "
           << std::chrono::duration<double>(Clock::now() - start).count()
           << " s by the clock; on screen: " << screen();
}

} // namespace zk::testing
