#include "app/instance_lock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "run_program.h"

namespace zk {
namespace {

TEST(InstanceLock, OneGameAFolder) {
    pilot::TemporaryFolder folder;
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
    first.reset();
    EXPECT_FALSE(InstanceLock::Acquire(data, error));
    { auto dropped = std::move(moved); }
    EXPECT_TRUE(InstanceLock::Acquire(data, error)) << error;
}

TEST(InstanceLock, AFileInTheWayIsReported) {
    pilot::TemporaryFolder folder;
    const auto file = folder.Path() / "taken";
    std::ofstream(file) << "not a folder";
    std::string error;
    EXPECT_FALSE(InstanceLock::Acquire(file, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
}

} // namespace
} // namespace zk
