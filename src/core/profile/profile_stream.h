#pragma once
// The profile as a binary object stream, and back.
//
// Reading goes by member name: a member the stream has and the record lacks is dropped, a member the
// record has and the stream lacks keeps its zero value. Records may come in any legal order. Profiles of
// older versions are brought up to date, and stored values that are used as indexes or must be present
// are brought into range, so that one bad value costs that value and not the profile.
#include "core/models/player_model.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zk {

class ProfileStream {
public:
    static constexpr int CurrentVersion = 6;

    static std::vector<std::uint8_t> Write(const PlayerModel& model);
    // Nothing when the stream is malformed, its root is no profile, or an old profile cannot be migrated.
    static std::optional<PlayerModel> Read(std::span<const std::uint8_t> stream, int storedVersion);

    // The two steps after reading, on their own for the tests.
    static bool Migrate(PlayerModel& model, std::vector<std::optional<ImageModel>>& images,
                        int storedVersion);
    static void BringIntoRange(PlayerModel& model);
};

} // namespace zk
