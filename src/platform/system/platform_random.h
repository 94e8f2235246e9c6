#pragma once
// The platform's general-purpose random generator. Its sequences are never shared between devices;
// the seeded generator that a match relies on lives in core/random.
#include <cstdint>
#include <random>

namespace zk::platform {

class PlatformRandom {
public:
    explicit PlatformRandom(std::int32_t seed);
    // A generator seeded from the low 32 bits of the local clock's ticks (plus the run's seed offset).
    static PlatformRandom FromClock();
    // The seed FromClock would use now: for generators that keep a lighter engine of their own.
    static std::int32_t ClockSeed();

    int Next();                 // 0 to 2147483646
    int Next(int max);          // 0 up to max, max excluded
    int Next(int min, int max); // min up to max, max excluded
    double NextDouble();        // 0 up to 1, 1 excluded

    // Added to every clock seed, so that a run with --random-seed repeats while the clock moves.
    static void SetSeedOffset(std::int32_t offset);

private:
    std::mt19937 engine;
};

} // namespace zk::platform
