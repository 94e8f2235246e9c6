#include "app/instance_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zk {

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataFolder,
                                                  std::string& error) {
    std::error_code made;
    std::filesystem::create_directories(dataFolder, made);
    if (made) {
        error = "cannot use the data folder " + dataFolder.string() + ": " + made.message();
        return std::nullopt;
    }
    const auto path = dataFolder / "zelkorant.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot use the data folder " + dataFolder.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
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
        if (fd >= 0) ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd >= 0) ::close(fd);
}

} // namespace zk
