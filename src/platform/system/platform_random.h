#pragma once
// The platform's general-purpose random generator. Its sequences are never shared between devices;
// the seeded generator that a match relies on lives in core/random.
#include <cstdint>
#include <random>

namespace zk::platform {

class PlatformRandom {
public:
    // A generator of its own, seeded from the process's one source (below).
    static PlatformRandom FromClock();

    // The source of every platform generator's seed: each call gives a seed that no other call of the
    // process gives, so generators made together, within one tick of the clock, never share a sequence.
    // It starts from the local clock's ticks at its first use.
    static std::uint64_t NextSeed();
    // Starts the source over from a fixed seed, so that a whole run (--random-seed) repeats.
    static void Reseed(std::uint64_t seed);

    int Next();                 // 0 to 2147483646
    int Next(int max);          // 0 up to max, max excluded
    int Next(int min, int max); // min up to max, max excluded
    double NextDouble();        // 0 up to 1, 1 excluded

private:
    explicit PlatformRandom(std::uint64_t seed);
    // 64-bit seeding: every distinct seed of the source gives a distinct engine state.
    std::mt19937_64 engine;
};

} // namespace zk::platform
