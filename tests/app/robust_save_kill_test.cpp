// The real game process killed at random moments around a save: the profile on the disk always reads,
// and holds either what was saved before or what was being saved. The long run is started by hand:
//   ZK_KILLS=200 test_app --gtest_also_run_disabled_tests --gtest_filter='SaveKill.DISABLED_ManyKills'
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "core/profile/player_data_file.h"
#include "match_devices.h"
#include "run_program.h"

namespace zk::testing {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int LongestName = 20;
constexpr int SavesBeforeTheKill = 3; // measured, to aim the kill at the save that follows

// One pilot on a data folder, driven line by line.
class Game : public PilotProcess {
public:
    explicit Game(const fs::path& data, int seed)
        : PilotProcess({"--data-dir", data.string(), "--random-seed", std::to_string(seed), "--now",
                        "2027-03-05T10:00:00"},
                       false) {}

    // Waits in game time for the control, then taps it.
    bool Tap(const std::string& name) { return WaitFor(name, 10) && PilotProcess::Tap(name, 0.5); }
    // Opens the settings and types the name, leaving the save button to be tapped.
    std::optional<std::string> PrepareSave(const std::string& name) {
        if (!Tap("Settings") || !Tap("PlayerName")) return std::nullopt;
        for (int i = 0; i < LongestName; ++i)
            Command("erase");
        Command("type " + name);
        const auto save = Control("SaveSettings");
        if (!save) return std::nullopt;
        return TapLine(*save);
    }
};

struct KillReport {
    int kills = 0, old = 0, fresh = 0, leftovers = 0;
};

// Each round starts the game on the same folder, saves a few times and kills it during the next save.
void KillAroundSaves(int kills, std::uint64_t seed, KillReport& report) {
    pilot::TemporaryFolder data;
    const fs::path file = data.Path() / PlayerDataFile::FileName;
    PlayerModel start = Player("Kid 0");
    start.RateSession = 0;
    ASSERT_TRUE(PlayerDataFile::SaveData(file, start));
    std::mt19937_64 random(seed);
    std::string saved = "Kid 0";
    int number = 0;

    for (int round = 0; round < kills; ++round) {
        Game game(data.Path(), round);
        std::optional<PlayerModel> reference; // this round's profile, but for the name
        std::chrono::nanoseconds saveTime{0};
        for (int s = 0; s < SavesBeforeTheKill; ++s) {
            const std::string name = "Kid " + std::to_string(++number);
            const auto tap = game.PrepareSave(name);
            ASSERT_TRUE(tap) << "round " << round << ": the settings did not open";
            // Started on the folder of a write cut short, the game has removed what was left of it.
            if (s == 0) {
                EXPECT_FALSE(fs::exists(PlayerDataFile::TemporaryPath(file))) << "round " << round;
            }
            const auto sent = Clock::now();
            ASSERT_TRUE(game.Send(*tap) && game.ReadAnswer());
            saveTime += Clock::now() - sent;
            ASSERT_EQ(PlayerDataFile::LoadData(file).value_or(PlayerModel{}).Name, name) << "round " << round;
            saved = name;
            if (s == 0) reference = PlayerDataFile::LoadData(file);
        }

        // The kill: anywhere from the tap being sent to a while after its save would have finished.
        const std::string pending = "Kid " + std::to_string(++number);
        const auto tap = game.PrepareSave(pending);
        ASSERT_TRUE(tap) << "round " << round;
        const auto typical = saveTime / SavesBeforeTheKill;
        const auto delay = std::chrono::nanoseconds(
            static_cast<long long>(static_cast<double>(typical.count()) * 1.3 *
                                   std::uniform_real_distribution<double>(0, 1)(random)));
        const auto sent = Clock::now();
        ASSERT_TRUE(game.Send(*tap));
        while (Clock::now() - sent < delay) {} // a sleep would overshoot by more than a save takes
        game.Kill();
        ++report.kills;
        if (fs::exists(PlayerDataFile::TemporaryPath(file))) ++report.leftovers;

        const auto read = PlayerDataFile::LoadData(file);
        ASSERT_TRUE(read) << "round " << round << ": the profile does not read after the kill";
        if (read->Name == saved) {
            ++report.old;
        } else {
            ASSERT_EQ(read->Name, pending) << "round " << round << ": neither the old nor the new profile";
            ++report.fresh;
            saved = pending;
        }
        PlayerModel unnamed = *read;
        unnamed.Name = reference->Name;
        EXPECT_EQ(unnamed, *reference) << "round " << round << ": more than the name changed";
    }
}

TEST(SaveKill, KilledAroundASaveTheProfileIsTheOldOrTheNew) {
    KillReport report;
    KillAroundSaves(20, 11, report);
    EXPECT_EQ(report.kills, 20);
    std::cout << report.kills << " kills: " << report.old << " old, " << report.fresh << " new, "
              << report.leftovers << " cut mid-write\n";
}

TEST(SaveKill, DISABLED_ManyKills) {
    const char* wanted = std::getenv("ZK_KILLS");
    const int kills = wanted && *wanted ? std::atoi(wanted) : 200;
    KillReport report;
    KillAroundSaves(kills, 23, report);
    std::cout << report.kills << " kills: " << report.old << " old, " << report.fresh << " new, "
              << report.leftovers << " cut mid-write\n";
    // The kills straddle the save, or they prove nothing.
    EXPECT_GT(report.old, 0);
    EXPECT_GT(report.fresh, 0);
}

} // namespace
} // namespace zk::testing
