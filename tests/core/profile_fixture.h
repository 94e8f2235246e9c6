/*
 * Gives each test a world of its own: before it runs, a hand-moved clock and a device record with
 * its own empty data folder are installed process-wide, and afterwards the clock is taken out and
 * the folder deleted. A derived fixture with its own SetUp or TearDown has to call these too. Busy
 * stands apart from that state: it is static and builds the same profile on every call.
 */
#pragma once
// Shared by the profile tests: a manual clock, a scratch folder, and a profile with something in every part.
#include "core/models/player_model.h"
#include "platform/system/clock.h"
#include "platform/system/device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace zk::testing {

// Parts left out are zero, so At(2027, 3, 1) is the midnight that begins 1 March.
inline platform::LocalTicks At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return platform::TicksFromCivil({year, month, day, hour, minute, second});
}

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<platform::ManualClock>(At(2027, 3, 5, 10));
        platform::Clock::Use(clock);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The random number keeps two runs of the same test, perhaps in parallel processes, out of
        // each other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("zk-core-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                  std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        platform::DeviceInfo device;
        device.languageCode = "en";
        device.dataFolder = folder;
        platform::Device::SetInfo(device);
    }
    void TearDown() override {
        platform::Clock::Use(nullptr);
        // With an error code passed in, a folder that can't be deleted doesn't throw and fail a
        // test that has already passed.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Fields away from their defaults everywhere, so that a member lost on the way shows.
    static PlayerModel Busy() {
        PlayerModel m;
        m.Name = "Аня \"A\"";
        m.CountryCode = 0;
        m.UseSound = false;
        m.TimerSpan = 1;
        m.Initialized = true;
        m.Images[3].Solved = true;
        m.Images[3].Counter = 2;
        // 119 and 0 are the two ends of the range a stored cell may have.
        m.Images[3].ViewData = {5, 119, 0};
        m.Images[3].TotalCount = 7;
        m.Images[3].CorrectCount = 5;
        m.Images[3].AchievementCount = 1;
        // The repeated 12 shows a list that was stored without its duplicates.
        m.Images[3].SessionAchievements = {12, 12};
        m.Images[3].ScoreCount = 12.5;
        m.Images[3].PlayedTime = 33.25;
        // 131 is the last of the 132 pictures, so a list cut one short loses this one.
        m.Images[131].ViewData = {1, 2, 3, 4, 5};
        m.Achievements[0] = {0, At(2027, 3, 1), 1, 40};
        m.Achievements[83] = {80, 0, 2, 7};
        for (int d = 0; d < 6; ++d) {
            StatisticsModel row;
            row.Index = d;
            // Adding whole days carries over the month's end: row 0 is 28 February, row 1 is 1
            // March and row 5 is 5 March, the day the clock starts on.
            row.Since = At(2027, 2, 28 + 0) + d * TicksPerDay;
            row.TotalCount = 10 * d;
            row.CorrectCount = 7 * d;
            row.Score = 1.5 * d;
            row.NetworkWinsCount = d % 2;
            row.PlayedTime = 60.0 * d;
            row.UserLevel = d;
            row.DifficultyLevel = 40 + d;
            // The two results differ, so swapping them on the way shows.
            row.TotalUp = StatisticsCompareResult::Bigger;
            row.UserUp = StatisticsCompareResult::Lesser;
            m.Stats.push_back(row);
        }
        m.TutorialComplete = true;
        m.DifficultyLevel = 45;
        m.DifficultyCorrectCount = 3;
        m.DifficultyIncorrectCount = 1;
        m.UserLevel = 5;
        m.Score = 1234.5;
        m.Ticket.IsValid = true;
        // Two minutes before the time SetUp gives the clock.
        m.Ticket.Since = At(2027, 3, 5, 9, 58);
        m.Ticket.IsSinglePlayer = false;
        m.Ticket.PuzzleIndex = 17;
        m.Ticket.Achievements = std::vector<int>{3, 4};
        m.Ticket.RoomNumber = "12345";
        m.Ticket.RoomIsCreate = true;
        m.Ticket.RoomPlayersCount = 3;
        m.Ticket.RoomDifficultyLevel = 60;
        m.Ticket.RoomExamplesCount = 45;
        m.Ticket.AdvertisementStage = 2;
        m.DateFormat = DateFormatType::MonthSlashDay;
        m.SignFormat = SignFormatType::XRange;
        m.Rated = true;
        m.RateSession = 4;
        return m;
    }

    // Shared with platform::Clock, so a test can move the time through this pointer after it has
    // been installed.
    std::shared_ptr<platform::ManualClock> clock;
    std::filesystem::path folder;
};

} // namespace zk::testing
