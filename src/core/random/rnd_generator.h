#pragma once
// Every random draw names its source: the platform's clock-seeded generator (localRandom true), never
// shared, or the seeded generator (localRandom false), used where devices or a stored sequence must agree.
#include <cstdint>

#include "core/random/predef_random.h"

namespace zk {

class RndGenerator {
public:
    // A seed of 0 leaves the seeded half at its default seed; any other seed becomes its whole state.
    explicit RndGenerator(std::uint64_t seed = 0);

    std::uint64_t Seed() const { return predef.Seed(); }
    void Seed(std::uint64_t seed) { predef.Seed(seed); }

    // Platform: 0 to 2147483646. Seeded: PredefRandom::Next as a signed value.
    std::int32_t Next(bool localRandom);
    // Platform: 0 up to max, max excluded. Seeded: PredefRandom::Next(0, max).
    std::int32_t Next(std::int32_t max, bool localRandom);
    // Platform: min up to max, max excluded. Seeded: PredefRandom::Next(min, max).
    std::int32_t Next(std::int32_t min, std::int32_t max, bool localRandom);

private:
    // The platform half: a small engine seeded from the platform's one seed source, so no two generators
    // share a sequence. A rule's options build a generator for every example, so seeding must cost next
    // to nothing.
    class ClockEngine {
    public:
        using result_type = std::uint64_t;
        explicit ClockEngine(std::uint64_t seed) : state(seed) {}
        static constexpr result_type min() { return 0; }
        static constexpr result_type max() { return ~result_type{0}; }
        result_type operator()();

    private:
        std::uint64_t state;
    };

    ClockEngine platform;
    PredefRandom predef;
};

} // namespace zk
