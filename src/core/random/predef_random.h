#pragma once
// The seeded generator. Its sequence must come out bit for bit the same on every device: the devices of a
// match build their examples from one shared seed, and the profile file's scrambler draws from it.
#include <cstdint>

namespace zk {

class PredefRandom {
public:
    // Never change this between builds that are to meet in a match.
    static constexpr std::uint64_t DefaultSeed = 0x5DEECE66u;

    PredefRandom() = default;
    explicit PredefRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Seed() const { return state; }
    // Replaces the whole state; 0 is kept as it is (the generator then gives 0 for ever).
    void Seed(std::uint64_t seed) { state = seed; }

    // One step; the low 31 bits of the new state (0 to 2147483647). Inline: the file scrambler takes
    // one step a byte.
    std::uint64_t Next() {
        state ^= state >> 13;
        state ^= state << 18;
        return state & 0x7FFFFFFFu;
    }
    std::int32_t Next(std::int32_t max) { return Next(0, max); }
    // One step, scaled in single precision. The result can equal max (rarely); for spans above 46,407
    // it can pass max. A max not greater than min gives min (the state still advances).
    std::int32_t Next(std::int32_t min, std::int32_t max);

private:
    std::uint64_t state = DefaultSeed;
};

} // namespace zk
