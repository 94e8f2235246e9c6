/*
 * Takes an exclusive lock on a file in the data folder and holds it for as long as the object
 * lives, so that a second start on the same folder is turned away. The open descriptor is the
 * lock: moves hand it on, and closing it in the destructor or in move assignment gives the folder
 * up. The caller must therefore keep the returned object until it is done with the folder.
 */
#include "app/instance_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zk {

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataFolder, std::string& error,
                                                  bool* heldByAnother) {
    if (heldByAnother != nullptr) *heldByAnother = false;
    std::error_code made;
    std::filesystem::create_directories(dataFolder, made);
    if (made) {
        error = "cannot use the data folder " + dataFolder.string() + ": " + made.message();
        return std::nullopt;
    }
    const auto path = dataFolder / "zelkorant.lock";
    // A file left by an earlier run is opened again, since the lock on it counts and not its
    // existence. O_CLOEXEC stops a program started from the game from inheriting the descriptor,
    // and with it the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot use the data folder " + dataFolder.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Copied first because close may change errno.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            if (heldByAnother != nullptr) *heldByAnother = true;
            error = "another game is already running on the data folder " + dataFolder.string() +
                    "; start this one with --data-dir and a folder of its own";
        } else {
            error = "cannot lock the data folder " + dataFolder.string() + ": " + std::strerror(reason);
        }
        return std::nullopt;
    }
    return InstanceLock(fd);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd(other.fd) { other.fd = -1; }

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        // Without the self check this would close the very descriptor being kept.
        if (fd >= 0) ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd >= 0) ::close(fd);
}

platform::MessageText AlreadyOpen(Locale locale) {
    static const LocalizedString title("Zelkorant уже открыт", "Zelkorant is already open");
    static const LocalizedString text(
        "Игра уже открыта на этом компьютере, поэтому второй раз она не открывается. Найдите её окно: "
        "оно может быть за другими окнами или свёрнуто на панели у края экрана.",
        "The game is already open on this computer, so it does not open a second time. Look for its "
        "window: it may be behind other windows, or made small in the bar at the edge of the screen.");
    static const LocalizedString button("Хорошо", "OK");
    return {title.GetValue(locale), text.GetValue(locale), button.GetValue(locale)};
}

} // namespace zk
