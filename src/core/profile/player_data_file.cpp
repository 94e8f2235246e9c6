/*
 * Stores a profile as one encoded block and reads it back, reporting failure by false or an empty
 * result instead of an exception from the encoding or decoding. Saving encodes everything in
 * memory, writes a temporary file, syncs it, renames it over the profile and then syncs the
 * folder; each step relies on the one before it. Loading checks the file's kind and size before
 * reading, then loads, decrypts and unpacks it. All writes share one replaceable pair of disk
 * calls.
 */
#include "core/profile/player_data_file.h"

#include "core/profile/game_save_model.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace zk {
namespace {
namespace fs = std::filesystem;

PlayerDataFile::DiskCalls& Calls() {
    // Built on first use and shared by every later write, so a replacement stays in force until
    // UseDiskCalls is called again.
    static PlayerDataFile::DiskCalls calls;
    return calls;
}

ssize_t WriteCall(int fd, const void* bytes, std::size_t count) {
    return Calls().write ? Calls().write(fd, bytes, count) : ::write(fd, bytes, count);
}

int SyncCall(int fd) { return Calls().sync ? Calls().sync(fd) : ::fsync(fd); }

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = WriteCall(fd, bytes.data() + done, bytes.size() - done);
        // A signal that arrives before anything was written is no failure: the same bytes are
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since a call that makes no progress would keep this loop
        // running forever. A short count is normal: with 100 bytes to go and 60 written, the next
        // round offers the last 40.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced only loses that guarantee.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the working folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

bool PlayerDataFile::SaveData(const fs::path& path, const PlayerModel& model) {
    std::vector<std::uint8_t> bytes;
    // Encoding ends before any file is opened, so a failure here leaves the disk untouched.
    try {
        GameSaveModel save;
        save.Set(model);
        save.Encrypt();
        bytes = save.Save();
    } catch (const std::exception&) {
        return false;
    }

    const fs::path temporary = TemporaryPath(path);
    // With O_NOFOLLOW a symbolic link under the temporary name makes the open fail instead of
    // sending the bytes to the link's target.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    // The sync must come before the rename; otherwise a power cut could leave the profile's name
    // on a file whose contents had not reached the disk.
    const bool written = WriteAll(fd, bytes) && SyncCall(fd) == 0;
    // Closed whether or not the write succeeded, so the descriptor is not leaked.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::optional<PlayerModel> PlayerDataFile::LoadData(const fs::path& path) {
    try {
        std::error_code error;
        if (!fs::is_regular_file(path, error)) return std::nullopt;
        // Checked before the buffer is allocated, so an oversized file costs no memory.
        const auto size = fs::file_size(path, error);
        if (error || size > MaxFileBytes) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A file that became shorter after its size was taken counts as unreadable.
        if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;

        GameSaveModel save;
        if (!save.Load(bytes)) return std::nullopt;
        save.Decrypt();
        return save.Get();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<fs::path> PlayerDataFile::KeepUnreadable(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    fs::path kept = path;
    kept += ".unreadable";
    // Looks for a free name first, because a rename would replace a file kept earlier. After
    // 10,000 numbers it gives up and the file stays where it is.
    for (int number = 2; fs::exists(kept, error); ++number) {
        if (number > 10'000) return std::nullopt;
        kept = path;
        kept += ".unreadable." + std::to_string(number);
    }
    fs::rename(path, kept, error);
    if (error) return std::nullopt;
    return kept;
}

fs::path PlayerDataFile::TemporaryPath(const fs::path& path) {
    fs::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool PlayerDataFile::RemoveLeftover(const fs::path& path) {
    std::error_code error;
    // The link itself is examined, not its target, so a symbolic link under this name is left in
    // place.
    const fs::path temporary = TemporaryPath(path);
    // Only a file: anything else under that name was not made by a write.
    if (!fs::is_regular_file(fs::symlink_status(temporary, error))) return false;
    return fs::remove(temporary, error);
}

void PlayerDataFile::UseDiskCalls(DiskCalls calls) { Calls() = std::move(calls); }

} // namespace zk
