#pragma once
// The profile file's container: "Zelkorant", a version, a seed, and the profile's stream scrambled with
// the seeded generator. All integers little-endian.
#include "core/models/player_model.h"
#include "core/random/rnd_generator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zk {

class GameSaveModel {
public:
    static constexpr std::array<char, 9> Magic{'Z', 'e', 'l', 'k', 'o', 'r', 'a', 'n', 't'};
    static constexpr std::size_t HeaderSize = 21;

    std::int32_t Version = 0;
    std::array<std::uint8_t, 8> Seed{};
    std::vector<std::uint8_t> Data;

    // Serializes the profile into Data; Version becomes the current one.
    void Set(const PlayerModel& model);
    // Takes the local clock's ticks as the new seed and scrambles Data with it.
    void Encrypt();
    // Unscrambles Data with the stored seed.
    void Decrypt();
    std::vector<std::uint8_t> Save() const;
    // Parses a container; false when the magic is wrong or the header is short.
    bool Load(std::span<const std::uint8_t> bytes);
    // The profile in Data, migrated by Version; nothing when it does not read.
    std::optional<PlayerModel> Get() const;

private:
    void Scramble();
    RndGenerator generator{0};
};

} // namespace zk
