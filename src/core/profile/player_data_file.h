#pragma once
// Reads and writes the profile file whole.
#include "core/models/player_model.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace zk {

class PlayerDataFile {
public:
    static constexpr const char* FileName = "player.data";
    // No profile comes near this size: one with every picture finished and played again with all but one
    // cell open, every award, the longest name and a hundred years of daily rows takes 4.5 MB (real ones
    // take tens to hundreds of KB). A larger file is damaged; it is set aside unread, since reading
    // takes a few times its size in memory.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{32} << 20;

    // Writes a temporary file beside the profile, flushes it to the disk and renames it over the old one,
    // so that a failed or interrupted write leaves the previous profile. True when the file was replaced.
    static bool SaveData(const std::filesystem::path& path, const PlayerModel& model);
    // The stored profile, brought up to date; nothing when there is no file, it is larger than
    // MaxFileBytes or it does not read.
    static std::optional<PlayerModel> LoadData(const std::filesystem::path& path);

    // Moves a file that could not be read aside, as "player.data.unreadable" (then ".2", ".3", ...), so that
    // the fresh profile written over it loses nothing. Gives the new path, or nothing when it stays.
    static std::optional<std::filesystem::path> KeepUnreadable(const std::filesystem::path& path);
    // Removes the temporary file that a write cut short (a crash, a power cut) left beside the profile.
    // Only while no other game runs on the folder. True when one was there and is gone.
    static bool RemoveLeftover(const std::filesystem::path& path);
    // The temporary file of a write to `path`.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

    // The two calls through which a write reaches the disk, as the system's `write` and `fsync` behave
    // (a count or 0, else -1 with errno set). Replaced in tests to fail at any byte, as a full disk does.
    struct DiskCalls {
        std::function<ssize_t(int fd, const void* bytes, std::size_t count)> write;
        std::function<int(int fd)> sync;
    };
    // Empty calls: the system's.
    static void UseDiskCalls(DiskCalls calls);
};

} // namespace zk
