#include "core/random/rnd_generator.h"

#include <random>

#include "platform/system/platform_random.h"

namespace zk {
namespace {

// min up to max, max excluded; min when the range is empty.
template <typename Engine>
std::int32_t Uniform(Engine& engine, std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<std::int32_t>(min, max - 1)(engine);
}

} // namespace

// SplitMix64: one add and a mix a draw; any seed gives a full-quality sequence.
RndGenerator::ClockEngine::result_type RndGenerator::ClockEngine::operator()() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

RndGenerator::RndGenerator(std::uint64_t seed) : platform(platform::PlatformRandom::NextSeed()) {
    if (seed != 0) predef.Seed(seed);
}

std::int32_t RndGenerator::Next(bool localRandom) {
    if (localRandom) return Uniform(platform, 0, 2147483647);
    return static_cast<std::int32_t>(predef.Next());
}

std::int32_t RndGenerator::Next(std::int32_t max, bool localRandom) {
    if (localRandom) return Uniform(platform, 0, max);
    return predef.Next(0, max);
}

std::int32_t RndGenerator::Next(std::int32_t min, std::int32_t max, bool localRandom) {
    if (localRandom) return Uniform(platform, min, max);
    return predef.Next(min, max);
}

} // namespace zk
