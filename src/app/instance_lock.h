#pragma once
// One game a data folder: a second game on the same folder would overwrite the first one's progress.
// The lock is an advisory lock on a file in the folder; the system drops it when the process ends,
// however it ends, so a crashed game never leaves the folder locked.
#include "core/text/localized_string.h"
#include "platform/sdl/sdl_backend.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zk {

class InstanceLock {
public:
    // Creates the folder if needed and takes its lock. Nothing when another process (or another lock in
    // this one) holds it, or the folder cannot be used; error then says which, in one line, and
    // heldByAnother, when given, whether it was the other game.
    static std::optional<InstanceLock> Acquire(const std::filesystem::path& dataFolder, std::string& error,
                                               bool* heldByAnother = nullptr);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int descriptor) : fd(descriptor) {}
    int fd = -1;
};

// What a person who opens the game while it is already open on the same folder is told, in a message
// window and in plain words; the developer's advice goes to standard error.
platform::MessageText AlreadyOpen(Locale locale);

} // namespace zk
