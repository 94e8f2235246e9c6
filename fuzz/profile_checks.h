#pragma once
// What a profile that the reader accepted must hold, whatever the bytes were. A broken promise aborts,
// so that the fuzzer keeps the input.
#include "core/models/player_model.h"

namespace zk::fuzz {

// The values used as indexes or counted on are in range, and writing the profile and reading it back
// gives the same stream again.
void CheckProfile(const PlayerModel& model);

} // namespace zk::fuzz
