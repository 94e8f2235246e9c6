/*
 * Gives each generator its own engine, seeded from one mutex-guarded counter shared by the
 * process. The counter starts from the local clock unless Reseed() sets it first.
 */
#include "platform/system/platform_random.h"

#include <mutex>

#include "platform/system/clock.h"

namespace zk::platform {
namespace {

// The seeds are the outputs of one SplitMix64 stream: its step is a bijection of a counter, so no
// seed is handed out twice before 2^64 of them.
struct SeedSource {
    std::mutex lock;
    // A separate flag, because 0 is a valid state after Reseed(0).
    bool started = false;
    std::uint64_t state = 0;
};

SeedSource& Source() {
    static SeedSource source;
    return source;
}

std::uint64_t Mix(std::uint64_t z) {
    // Each xor-shift and each multiplication by an odd number can be undone, so different inputs
    // give different results.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

PlatformRandom::PlatformRandom(std::uint64_t seed) : engine(seed) {}

PlatformRandom PlatformRandom::FromClock() { return PlatformRandom(NextSeed()); }

std::uint64_t PlatformRandom::NextSeed() {
    SeedSource& source = Source();
    const std::scoped_lock guard(source.lock);
    if (!source.started) {
        source.state = static_cast<std::uint64_t>(Clock::LocalNow());
        source.started = true;
    }
    // The step is odd, so the counter passes through all 2^64 values before it repeats.
    source.state += 0x9E3779B97F4A7C15ull;
    return Mix(source.state);
}

void PlatformRandom::Reseed(std::uint64_t seed) {
    SeedSource& source = Source();
    const std::scoped_lock guard(source.lock);
    // Affects later seeds only; generators already made keep their sequences.
    source.state = seed;
    source.started = true;
}

int PlatformRandom::Next() { return Next(0, 2147483647); }
int PlatformRandom::Next(int max) { return Next(0, max); }
int PlatformRandom::Next(int min, int max) {
    // An empty range returns min and draws nothing from the engine: Next(5, 5) is 5.
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine);
}
double PlatformRandom::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }

} // namespace zk::platform
