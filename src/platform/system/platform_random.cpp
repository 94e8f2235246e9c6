#include "platform/system/platform_random.h"

#include "platform/system/clock.h"

namespace zk::platform {
namespace {
std::int32_t seedOffset = 0;
}

PlatformRandom::PlatformRandom(std::int32_t seed) : engine(static_cast<std::uint32_t>(seed)) {}

PlatformRandom PlatformRandom::FromClock() { return PlatformRandom(ClockSeed()); }

std::int32_t PlatformRandom::ClockSeed() {
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(Clock::LocalNow()) & 0xFFFFFFFFu);
    return static_cast<std::int32_t>(low + static_cast<std::uint32_t>(seedOffset));
}

void PlatformRandom::SetSeedOffset(std::int32_t offset) { seedOffset = offset; }

int PlatformRandom::Next() { return Next(0, 2147483647); }
int PlatformRandom::Next(int max) { return Next(0, max); }
int PlatformRandom::Next(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine);
}
double PlatformRandom::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }

} // namespace zk::platform
