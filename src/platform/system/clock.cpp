/*
 * Answers Clock's calls from one replaceable source held in a function-local static, and converts
 * between civil dates and local ticks. The built-in source measures durations on the steady clock
 * and dates on the system clock shifted to local time. Both date conversions are plain arithmetic
 * on their argument and don't consult the source.
 */
#include "platform/system/clock.h"

#include <ctime>

namespace zk::platform {
namespace {

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t UnixEpochDays = 719162;

class SystemClock final : public ClockSource {
public:
    Seconds Steady() const override {
        return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now() - start);
    }
    LocalTicks Local() const override {
        const auto now = std::chrono::system_clock::now();
        const auto unixNs =
            std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
        const std::time_t seconds = static_cast<std::time_t>(unixNs / 1'000'000'000);
        std::tm local{};
        localtime_r(&seconds, &local);
        // tm_gmtoff is the zone's offset in seconds east of UTC, daylight saving included, so
        // UTC+1 adds 36,000,000,000 ticks.
        const LocalTicks offset = static_cast<LocalTicks>(local.tm_gmtoff) * TicksPerSecond;
        // One tick is 100 ns, hence unixNs / 100.
        return (UnixEpochDays * 86400 * TicksPerSecond) + unixNs / 100 + offset;
    }

private:
    // Taken when the source is built, so Steady() counts from nearly zero.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

std::shared_ptr<ClockSource>& Source() {
    static std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
    return source;
}

} // namespace

Seconds Clock::Now() { return Source()->Steady(); }
LocalTicks Clock::LocalNow() { return Source()->Local(); }
void Clock::Use(std::shared_ptr<ClockSource> source) {
    // Null builds a fresh SystemClock whose Steady() starts over, so a Now() taken before the
    // switch can't be compared with one taken after it.
    Source() = source ? std::move(source) : std::make_shared<SystemClock>();
}

LocalTicks TicksFromCivil(const CivilTime& t) {
    using namespace std::chrono;
    // A day past the end of its month runs on into the next: 30 February 2023 counts as 2 March.
    const sys_days days = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                         day{static_cast<unsigned>(t.day)}};
    const std::int64_t dayCount = days.time_since_epoch().count() + UnixEpochDays;
    const std::int64_t secondsOfDay = t.hour * 3600 + t.minute * 60 + t.second;
    return (dayCount * 86400 + secondsOfDay) * TicksPerSecond;
}

// Expects ticks of zero or more, because the divisions truncate towards zero. Zero gives
// 0001-01-01 00:00:00, and 864,000,000,000 gives midnight one day later.
CivilTime CivilFromTicks(LocalTicks ticks) {
    using namespace std::chrono;
    const std::int64_t totalSeconds = ticks / TicksPerSecond;
    const std::int64_t dayCount = totalSeconds / 86400;
    const std::int64_t secondsOfDay = totalSeconds % 86400;
    const year_month_day ymd{sys_days{days{dayCount - UnixEpochDays}}};
    CivilTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(secondsOfDay / 3600);
    t.minute = static_cast<int>(secondsOfDay / 60 % 60);
    t.second = static_cast<int>(secondsOfDay % 60);
    return t;
}

} // namespace zk::platform
