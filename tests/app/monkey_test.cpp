// The game played at random by a seeded monkey: taps, the back key, typing, waits, restarts, a wall clock
// that jumps, and quick fingers: bursts of inputs a few frames apart, screens left and entered again, the
// language switched between visits. A short run belongs to every test run; the long one is started by
// hand:
//   ZK_MONKEY_FRAMES=2000000 ZK_MONKEY_SEED=3 test_app --gtest_also_run_disabled_tests
//       --gtest_filter='Monkey.DISABLED_LongRun'
// (ZK_MONKEY_PLAYED=1 starts it from a well played profile, ZK_MONKEY_PLAYED=lessons from one that has the
// lessons still to do, ZK_MONKEY_PLAYED=picture from one with a picture to go back to at the start;
// ZK_MONKEY_SCENE=PlayLocal, PlayTutorial or PlayNetwork spends the run in that scene as far as taps
// lead there; ZK_MONKEY_TRACE=FILE writes its steps.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "core/profile/player_data_file.h"
#include "monkey.h"
#include "platform/scene/game_object.h"
#include "run_program.h"
#include "test_game.h"

namespace zk::testing {
namespace {

long long FromEnvironment(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoll(value) : fallback;
}

// Weeks of play: pictures solved and started, days of answers and points, awards, a higher level.
PlayerModel Played() {
    PlayerModel model;
    model.Name = "Аня {0} 100%";
    model.CountryCode = 0;
    model.Initialized = true;
    model.TutorialComplete = true;
    for (int i = 0; i < 12; ++i) {
        auto& image = model.Images[static_cast<std::size_t>(i * 7)];
        image.Solved = true;
        image.Counter = 1;
    }
    for (int i = 0; i < 4; ++i) {
        auto& image = model.Images[static_cast<std::size_t>(i * 7 + 2)];
        image.TotalCount = 10 + i;
        image.CorrectCount = 8;
        image.ViewData = {0, 1, 2, 11, 12, 30 + i};
    }
    for (int a = 0; a < 10; ++a)
        model.Achievements[a * 3] = {a * 3, 0, 1, 40};
    const auto today = DayOf(*pilot::ParseLocalTime("2027-03-05T10:00:00"));
    model.Stats.clear();
    for (int d = 10; d >= 1; --d) {
        StatisticsModel row;
        row.Index = 10 - d;
        row.Since = today - d * TicksPerDay;
        row.TotalCount = 20 + d * 3;
        row.CorrectCount = row.TotalCount * 3 / 4;
        row.Score = row.CorrectCount * 12.5;
        row.UserLevel = 3;
        row.DifficultyLevel = 30;
        model.Stats.push_back(row);
    }
    model.UserLevel = 3;
    model.DifficultyLevel = 30;
    return model;
}

// The profile a long run starts from, by name.
std::optional<PlayerModel> StartingProfile(const char* name) {
    if (name == nullptr || *name == '\0') return std::nullopt;
    PlayerModel model = Played();
    const std::string kind = name;
    if (kind == "lessons") {
        model.TutorialComplete = false;
    } else if (kind == "picture") {
        model.Ticket.IsValid = true;
        model.Ticket.IsSinglePlayer = true;
        model.Ticket.PuzzleIndex = 2;
        model.Ticket.Since = *pilot::ParseLocalTime("2027-03-05T10:00:00");
    }
    return model;
}

TEST(Monkey, ShortSeededRuns) {
    // A few thousand frames each: a first run in either language, and a well played profile.
    struct Run {
        std::uint64_t seed;
        const char* language;
        bool played;
    };
    for (const Run run : {Run{1, "en", false}, Run{2, "ru", false}, Run{4, "ru", true}}) {
        pilot::TemporaryFolder data;
        Monkey monkey({.dataFolder = data.Path(),
                       .seed = run.seed,
                       .deviceLanguage = run.language,
                       .profile = run.played ? std::optional(Played()) : std::nullopt});
        const MonkeyReport report = monkey.Run(400, 4000);
        EXPECT_TRUE(report.faults.empty()) << "seed " << run.seed << ": " << report.Describe();
    }
}

TEST(Monkey, ASeedPlaysTheSameRunAgain) {
    // What makes a fault found at some step of a seed come back when that seed is run again.
    const auto play = [] {
        pilot::TemporaryFolder data;
        std::ostringstream steps;
        Monkey monkey({.dataFolder = data.Path(), .seed = 9, .trace = &steps});
        monkey.Run(150, 3000);
        return steps.str();
    };
    const std::string first = play();
    EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 10);
    EXPECT_EQ(first, play());
}

TEST(Monkey, NoticesAProfileThatLostItsProgress) {
    pilot::TemporaryFolder data;
    Monkey monkey({.dataFolder = data.Path(), .seed = 3, .profile = Played()});
    ASSERT_TRUE(monkey.Run(20, 600).faults.empty());
    // Something other than the game writes a fresh profile over the played one.
    ASSERT_TRUE(PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, PlayerModel()));
    const MonkeyReport report = monkey.Run(0, 0);
    ASSERT_EQ(report.faults.size(), 1u) << report.Describe();
    EXPECT_EQ(report.faults[0].kind, "progress lost");
}

TEST(Monkey, NoticesADriverThatDisagreesWithItsScreen) {
    pilot::TemporaryFolder data;
    PlayerModel model = Played();
    ASSERT_TRUE(PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, model));
    pilot::DriverOptions options;
    options.dataFolder = data.Path();
    options.now = pilot::ParseLocalTime("2027-03-05T10:00:00");
    pilot::TestGame game(options);
    game.Wait(platform::Seconds(3));
    ASSERT_EQ(game.Screen().scene, "Menu");
    ASSERT_TRUE(game.Tap("Settings"));
    game.Wait(platform::Seconds(1));
    EXPECT_EQ(Disagreement(nlohmann::json::parse(game.Look().dump())), "");
    // The settings drawn away under a menu that still thinks them shown.
    auto* settings = platform::GameObject::Find("Menu Cameras/Main Camera/Menu/Screens/Settings");
    ASSERT_NE(settings, nullptr);
    settings->SetActive(false);
    EXPECT_NE(Disagreement(nlohmann::json::parse(game.Look().dump())), "");
    settings->SetActive(true);
    EXPECT_EQ(Disagreement(nlohmann::json::parse(game.Look().dump())), "");
}

TEST(Monkey, DISABLED_LongRun) {
    const auto seed = static_cast<std::uint64_t>(FromEnvironment("ZK_MONKEY_SEED", 1));
    const long long frames = FromEnvironment("ZK_MONKEY_FRAMES", 2'000'000);
    std::ofstream trace;
    if (const char* file = std::getenv("ZK_MONKEY_TRACE")) trace.open(file);
    pilot::TemporaryFolder data;
    Monkey monkey({.dataFolder = data.Path(),
                   .seed = seed,
                   .deviceLanguage = seed % 2 == 0 ? "ru" : "en",
                   .profile = StartingProfile(std::getenv("ZK_MONKEY_PLAYED")),
                   .trace = trace.is_open() ? &trace : nullptr,
                   .maxFaults = 200,
                   .focusScene = std::getenv("ZK_MONKEY_SCENE") ? std::getenv("ZK_MONKEY_SCENE") : ""});
    const MonkeyReport report = monkey.Run(frames, frames);
    EXPECT_TRUE(report.faults.empty()) << "seed " << seed << ": " << report.Describe();
    std::cout << report.Describe();
}

} // namespace
} // namespace zk::testing
