// The game on a small filesystem that fills up: a save that does not fit leaves the profile saved before,
// the game goes on, and the next save after space is freed keeps what was played. The filesystem is a
// memory one mounted for the test, which needs the right to mount; without it the test is skipped (the
// profile writer's own tests fail the disk at every byte through its seam).
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "menu_fixture.h"

namespace zk::menutest {
namespace {
namespace fs = std::filesystem;

// A memory filesystem of a few hundred kilobytes on a fresh folder, unmounted with the object.
class SmallDisk {
public:
    SmallDisk() {
        if (mount("zk-small-disk", folder.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") == 0)
            mounted = true;
    }
    ~SmallDisk() {
        if (mounted) umount(folder.Path().c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return mounted; }
    const fs::path& Path() const { return folder.Path(); }
    // Writes a filler file until the disk refuses a single byte more.
    void Fill() {
        std::ofstream filler(Path() / "filler", std::ios::binary);
        const std::vector<char> block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
        filler.clear();
        while (filler.put('x') && filler.flush()) {}
    }
    void Free() { fs::remove(Path() / "filler"); }

private:
    pilot::TemporaryFolder folder;
    bool mounted = false;
};

// Opens the settings, names the player and saves; back on the main screen after.
void SaveName(TestGame& game, const std::string& name) {
    ASSERT_TRUE(Go(game, "Settings"));
    ASSERT_TRUE(Go(game, "PlayerName"));
    for (int i = 0; i < 20; ++i)
        (void)game.Erase();
    ASSERT_EQ(game.Type(name), "");
    ASSERT_TRUE(Go(game, "SaveSettings"));
    ASSERT_EQ(ModeOf(), MainMenuModeType::Main);
}

TEST(FullDisk, AFailedSaveKeepsTheOldProfileAndTheGameGoesOn) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small filesystem here";
    const fs::path file = ProfileFile(disk.Path());
    const PlayerModel old = WellPlayed();
    ASSERT_TRUE(PlayerDataFile::SaveData(file, old));
    const auto before = PlayerDataFile::LoadData(file);
    ASSERT_TRUE(before);

    std::vector<std::string> log;
    platform::DebugLog::SetSink([&](std::string_view line) { log.emplace_back(line); });
    {
        TestGame game(Options(disk.Path()));
        ReachMenu(game);
        disk.Fill();
        SaveName(game, "Full Disk");
        EXPECT_EQ(PlayerDataFile::LoadData(file), before) << "the profile changed on a full disk";
        EXPECT_FALSE(fs::exists(PlayerDataFile::TemporaryPath(file)));
        EXPECT_NE(
            std::find(log.begin(), log.end(), "The profile could not be written; the one saved before stays"),
            log.end());
        // The game goes on as if nothing happened: the player's name is the new one, the menu works.
        EXPECT_EQ(game.Text("Player Name"), "Full Disk");
        ASSERT_TRUE(Go(game, "Play"));
        Back(game);
        EXPECT_EQ(ModeOf(), MainMenuModeType::Main);
        EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});

        // With room again, the next save point keeps what was changed in between.
        disk.Free();
        SaveName(game, "Room Again");
        const auto saved = PlayerDataFile::LoadData(file);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->Name, "Room Again");
        EXPECT_EQ(saved->Images, before->Images);
        EXPECT_EQ(saved->Achievements, before->Achievements);
    }
    platform::DebugLog::SetSink(nullptr);
}

} // namespace
} // namespace zk::menutest
