#pragma once
// Time comes through here so that tests and the pilot can run on a virtual clock.
// Durations use the steady clock; only dates use the local one.
#include <chrono>
#include <cstdint>
#include <memory>

namespace zk::platform {

using Seconds = std::chrono::duration<double>;

// 100-nanosecond units since 0001-01-01 00:00 of the local time zone: the tick count stored in dates.
using LocalTicks = std::int64_t;
inline constexpr LocalTicks TicksPerSecond = 10'000'000;

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual Seconds Steady() const = 0;
    virtual LocalTicks Local() const = 0;
};

class Clock {
public:
    // Seconds on a steady clock since an arbitrary start.
    static Seconds Now();
    // The local wall clock.
    static LocalTicks LocalNow();

    // Replaces the source (the system's clock by default). Null restores the system's.
    static void Use(std::shared_ptr<ClockSource> source);
};

// A clock that moves only when told: for the pilot and for tests.
class ManualClock final : public ClockSource {
public:
    explicit ManualClock(LocalTicks localStart) : localStart(localStart) {}
    Seconds Steady() const override { return elapsed; }
    LocalTicks Local() const override {
        return localStart + static_cast<LocalTicks>(elapsed.count() * TicksPerSecond) + localShift;
    }
    void Advance(Seconds by) { elapsed += by; }
    // Moves the wall clock only (a day passing, the clock set back); durations are unaffected.
    void ShiftLocal(LocalTicks by) { localShift += by; }

private:
    LocalTicks localStart;
    LocalTicks localShift = 0;
    Seconds elapsed{0};
};

// Civil date and time <-> local ticks.
struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
LocalTicks TicksFromCivil(const CivilTime& t);
CivilTime CivilFromTicks(LocalTicks ticks);

} // namespace zk::platform
