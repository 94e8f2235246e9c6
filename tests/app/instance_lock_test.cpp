/*
 * Tests the per-folder game lock on temporary folders, and the wording of the notice that the game
 * is already open. All holders live in this one process, so keeping, moving or destroying a lock
 * object stands in for games starting and ending. A refused Acquire gives an empty result and
 * leaves its reason in `error`.
 */
#include "app/instance_lock.h"
#include "core/text/locale_info.h"

#include <gtest/gtest.h>

#include <fstream>

#include "run_program.h"

namespace zk {
namespace {

TEST(InstanceLock, OneGameAFolder) {
    pilot::TemporaryFolder folder;
    // Neither level exists yet, so Acquire has to create both.
    const auto data = folder.Path() / "new" / "data";
    std::string error;
    auto first = InstanceLock::Acquire(data, error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(std::filesystem::is_directory(data));

    auto second = InstanceLock::Acquire(data, error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;

    // Another folder is another game.
    auto other = InstanceLock::Acquire(folder.Path() / "other", error);
    EXPECT_TRUE(other) << error;

    // Moving keeps the lock; ending the holder frees it.
    auto moved = std::move(*first);
    // `first` now holds only a moved-from lock; destroying it must not free the folder that
    // `moved` still holds.
    first.reset();
    EXPECT_FALSE(InstanceLock::Acquire(data, error));
    { auto dropped = std::move(moved); }
    EXPECT_TRUE(InstanceLock::Acquire(data, error)) << error;
}

TEST(InstanceLock, AFileInTheWayIsReported) {
    pilot::TemporaryFolder folder;
    const auto file = folder.Path() / "taken";
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // Acquire meets it.
    std::ofstream(file) << "not a folder";
    std::string error;
    EXPECT_FALSE(InstanceLock::Acquire(file, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
}

TEST(InstanceLock, TheOtherGameIsToldApartFromAFolderThatCannotBeUsed) {
    pilot::TemporaryFolder folder;
    std::string error;
    // Starting from true shows that a successful Acquire itself writes false.
    bool heldByAnother = true;
    auto first = InstanceLock::Acquire(folder.Path() / "data", error, &heldByAnother);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(heldByAnother);
    EXPECT_FALSE(InstanceLock::Acquire(folder.Path() / "data", error, &heldByAnother));
    EXPECT_TRUE(heldByAnother);
    std::ofstream(folder.Path() / "taken") << "not a folder";
    // The flag is still true from the refusal above, so this failure must reset it.
    EXPECT_FALSE(InstanceLock::Acquire(folder.Path() / "taken", error, &heldByAnother));
    EXPECT_FALSE(heldByAnother);
}

TEST(InstanceLock, ThePersonIsToldInTheDevicesLanguage) {
    // As the start-up chooses when no choice of the player's can be read: Russian for these six.
    for (const char* code : {"ru", "be", "uk", "et", "lv", "lt"}) {
        const auto notice = AlreadyOpen(LocaleInfo::OfDevice(code));
        EXPECT_EQ(notice.title, "Zelkorant уже открыт") << code;
        EXPECT_EQ(notice.button, "Хорошо") << code;
    }
    for (const char* code : {"en", "de", "kk", ""}) {
        const auto notice = AlreadyOpen(LocaleInfo::OfDevice(code));
        EXPECT_EQ(notice.title, "Zelkorant is already open") << code;
        // Only part of the text is matched, so the wording around it may change.
        EXPECT_NE(notice.text.find("already open on this computer"), std::string::npos) << code;
    }
}

} // namespace
} // namespace zk
