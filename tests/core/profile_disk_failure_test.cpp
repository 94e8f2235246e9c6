// A profile write that the disk refuses part way (full, or failing) leaves the profile written before,
// whole, and says so.
#include "core/profile/player_data_file.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <unistd.h>

namespace zk {
namespace {
namespace fs = std::filesystem;

class ProfileDiskFailureTest : public testing::ProfileTest {
protected:
    void TearDown() override {
        PlayerDataFile::UseDiskCalls({});
        ProfileTest::TearDown();
    }
    fs::path File() const { return folder / PlayerDataFile::FileName; }
    std::string Bytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Only this many bytes fit on the disk; every write beyond them fails as a full disk does.
    void DiskHolds(std::size_t bytes) {
        written = 0;
        PlayerDataFile::UseDiskCalls({[this, bytes](int fd, const void* data, std::size_t count) -> ssize_t {
                                          if (written >= bytes) {
                                              errno = ENOSPC;
                                              return -1;
                                          }
                                          const std::size_t room = std::min(count, bytes - written);
                                          const ssize_t n = ::write(fd, data, room);
                                          if (n > 0) written += static_cast<std::size_t>(n);
                                          return n;
                                      },
                                      [](int) { return 0; }}); // durability is not what is looked at here
    }
    std::size_t written = 0;
};

TEST_F(ProfileDiskFailureTest, AWriteCutAnywhereLeavesTheOldProfile) {
    const PlayerModel old = Busy();
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), old));
    PlayerModel next = old;
    next.Name = "Mia";
    next.Stats.back().TotalCount += 5;

    DiskHolds(SIZE_MAX);
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), next));
    const std::size_t size = written;
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), old));
    const std::string oldBytes = Bytes();

    // Every byte of the header and of the end, and bytes all through the payload between.
    constexpr std::size_t Edge = 256, Stride = 61;
    for (std::size_t room = 0; room < size; room += room < Edge || room + Edge >= size ? 1 : Stride) {
        DiskHolds(room);
        ASSERT_FALSE(PlayerDataFile::SaveData(File(), next)) << "reported written with room for " << room;
        ASSERT_EQ(Bytes(), oldBytes) << "room for " << room;
        ASSERT_FALSE(fs::exists(PlayerDataFile::TemporaryPath(File()))) << "room for " << room;
    }
    EXPECT_EQ(PlayerDataFile::LoadData(File()), old);
    DiskHolds(size); // exactly enough
    EXPECT_TRUE(PlayerDataFile::SaveData(File(), next));
    EXPECT_EQ(PlayerDataFile::LoadData(File()), next);
}

TEST_F(ProfileDiskFailureTest, ShortWritesAreCarriedOnAndAFailedSyncFails) {
    // A disk that takes a few bytes at a time is slow, not full.
    PlayerDataFile::UseDiskCalls({[](int fd, const void* data, std::size_t count) {
                                      return ::write(fd, data, std::min<std::size_t>(count, 7));
                                  },
                                  {}});
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), Busy()));
    EXPECT_EQ(PlayerDataFile::LoadData(File()), Busy());

    // A disk that loses the bytes on their way out reports it only when they are synced.
    PlayerDataFile::UseDiskCalls({{}, [](int) {
                                      errno = EIO;
                                      return -1;
                                  }});
    EXPECT_FALSE(PlayerDataFile::SaveData(File(), PlayerModel{}));
    EXPECT_EQ(PlayerDataFile::LoadData(File()), Busy());
    EXPECT_FALSE(fs::exists(PlayerDataFile::TemporaryPath(File())));
}

TEST_F(ProfileDiskFailureTest, ALeftoverTemporaryFileIsRemovedAndOnlyAFile) {
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), Busy()));
    const fs::path temporary = PlayerDataFile::TemporaryPath(File());
    std::ofstream(temporary, std::ios::binary) << "Zelkorant half a profi";
    EXPECT_EQ(PlayerDataFile::LoadData(File()), Busy()); // the reader never looks at it
    EXPECT_TRUE(PlayerDataFile::RemoveLeftover(File()));
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_FALSE(PlayerDataFile::RemoveLeftover(File()));

    fs::create_directory(temporary); // not the game's: left alone
    EXPECT_FALSE(PlayerDataFile::RemoveLeftover(File()));
    EXPECT_TRUE(fs::is_directory(temporary));
    EXPECT_EQ(PlayerDataFile::LoadData(File()), Busy());
}

} // namespace
} // namespace zk
