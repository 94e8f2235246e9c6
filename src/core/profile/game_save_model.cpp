/*
 * Turns a profile into the bytes of its file and back. Saving runs Set, Encrypt, Save; loading
 * runs Load, Decrypt, Get. Data is shared by all the steps and is plain or scrambled depending on
 * the last one, so the order matters: Get before Decrypt would parse scrambled bytes.
 */
#include "core/profile/game_save_model.h"

#include "core/profile/profile_stream.h"
#include "platform/system/clock.h"

#include <algorithm>

namespace zk {

void GameSaveModel::Set(const PlayerModel& model) {
    Data = ProfileStream::Write(model);
    Version = ProfileStream::CurrentVersion;
}

void GameSaveModel::Encrypt() {
    generator.Seed(static_cast<std::uint64_t>(platform::Clock::LocalNow()));
    // Read back from the generator, by the same call that Scramble starts from, so the stored seed
    // matches the stream used.
    const std::uint64_t seed = generator.Seed();
    for (std::size_t i = 0; i < Seed.size(); ++i)
        Seed[i] = static_cast<std::uint8_t>(seed >> (8 * i));
    Scramble();
}

void GameSaveModel::Decrypt() {
    std::uint64_t seed = 0;
    for (std::size_t i = 0; i < Seed.size(); ++i)
        seed |= std::uint64_t{Seed[i]} << (8 * i);
    generator.Seed(seed);
    Scramble();
}

// XOR with the same stream undoes itself, so one routine serves both directions. Both callers must
// seed the generator first.
void GameSaveModel::Scramble() {
    // The generator's seeded half, drawn from directly: the same outputs, without the per-byte choice.
    PredefRandom stream(generator.Seed());
    for (auto& byte : Data)
        byte ^= static_cast<std::uint8_t>(stream.Next() & 0xFF);
    generator.Seed(stream.Seed());
}

std::vector<std::uint8_t> GameSaveModel::Save() const {
    std::vector<std::uint8_t> bytes(Magic.begin(), Magic.end());
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(Version) >> (8 * i)));
    bytes.insert(bytes.end(), Seed.begin(), Seed.end());
    bytes.insert(bytes.end(), Data.begin(), Data.end());
    return bytes;
}

// Both checks come before the first write, so a refused input leaves the members as they were. A
// bare header of 21 bytes is accepted and gives empty Data.
bool GameSaveModel::Load(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < HeaderSize) return false;
    if (!std::equal(Magic.begin(), Magic.end(), bytes.begin(),
                    [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; }))
        return false;
    std::uint32_t version = 0;
    for (int i = 0; i < 4; ++i)
        version |= std::uint32_t{bytes[9 + static_cast<std::size_t>(i)]} << (8 * i);
    Version = static_cast<std::int32_t>(version);
    // The seed follows 9 bytes of magic and 4 of version.
    std::copy_n(bytes.begin() + 13, Seed.size(), Seed.begin());
    Data.assign(bytes.begin() + HeaderSize, bytes.end());
    return true;
}

std::optional<PlayerModel> GameSaveModel::Get() const { return ProfileStream::Read(Data, Version); }

} // namespace zk
