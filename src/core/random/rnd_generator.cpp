#include "core/random/rnd_generator.h"

namespace zk {

RndGenerator::RndGenerator(std::uint64_t seed) : platform(platform::PlatformRandom::FromClock()) {
    if (seed != 0) predef.Seed(seed);
}

std::int32_t RndGenerator::Next(bool localRandom) {
    if (localRandom) return platform.Next();
    return static_cast<std::int32_t>(predef.Next());
}

std::int32_t RndGenerator::Next(std::int32_t max, bool localRandom) {
    if (localRandom) return platform.Next(max);
    return predef.Next(0, max);
}

std::int32_t RndGenerator::Next(std::int32_t min, std::int32_t max, bool localRandom) {
    if (localRandom) return platform.Next(min, max);
    return predef.Next(min, max);
}

} // namespace zk
