#pragma once
// Reads and writes the profile file whole.
#include "core/models/player_model.h"

#include <filesystem>
#include <optional>

namespace zk {

class PlayerDataFile {
public:
    static constexpr const char* FileName = "player.data";

    // Writes a temporary file beside the profile, flushes it to the disk and renames it over the old one,
    // so that a failed or interrupted write leaves the previous profile. True when the file was replaced.
    static bool SaveData(const std::filesystem::path& path, const PlayerModel& model);
    // The stored profile, brought up to date; nothing when there is no file or it does not read.
    static std::optional<PlayerModel> LoadData(const std::filesystem::path& path);

    // Moves a file that could not be read aside, as "player.data.unreadable" (then ".2", ".3", ...), so that
    // the fresh profile written over it loses nothing. Gives the new path, or nothing when it stays.
    static std::optional<std::filesystem::path> KeepUnreadable(const std::filesystem::path& path);
};

} // namespace zk
