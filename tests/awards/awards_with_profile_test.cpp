// The tracker with the real profile behaviour in front of it, wired as the game wires them.
#include "awards/achievement_data.h"
#include "awards/achievement_manager.h"
#include "awards/profile_tables.h"
#include "awards/score_data.h"
#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"
#include "platform/system/clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace zk {
namespace {

class AwardsWithProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Clock::Use(clock);
        AchievementData::Use(&table);
        std::filesystem::create_directories(folder);
        PlayerData::UseTables(GameProfileTables());
        player.usePlatformSettings = false;
        player.fixedFolder = folder;
        ASSERT_TRUE(player.TakeCharge());
        player.OnEnable(); // first, as in the start-up scene
        player.CurrentGameType = GameType::Singleplayer;
        player.CurrentPuzzleIndex = 0;
        GameEventManager::OnAchievementReached.Subscribe(this, "record",
                                                         [this](const std::vector<int>& v) { last = v; });
        GameEventManager::OnNoAchievementsReached.Subscribe(this, "none", [this] { last.clear(); });
        manager.OnEnable();
        manager.Initialize(GameType::Singleplayer);
    }
    void TearDown() override {
        manager.OnDisable();
        player.OnDisable();
        player.OnDestroy();
        GameEventManager::ClearAll();
        PlayerData::UseTables({});
        AchievementData::Use(nullptr);
        platform::Clock::Use(nullptr);
        std::filesystem::remove_all(folder);
    }

    std::shared_ptr<platform::ManualClock> clock =
        std::make_shared<platform::ManualClock>(platform::TicksFromCivil({2027, 3, 5, 10, 0, 0}));
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "zk-awards-with-profile";
    AchievementData::Table table = AchievementData::Build();
    PlayerData player;
    AchievementManager manager;
    std::vector<int> last;
};

TEST_F(AwardsWithProfileTest, ProfileBooksTheAnswerBeforeTheCheckAndTheAwardAfterIt) {
    for (int i = 0; i < 49; ++i)
        GameEventManager::Event_ExampleSolving(AnswerResultType::Correct, 20);
    EXPECT_FALSE(table[9].Done);
    GameEventManager::Event_ExampleSolving(AnswerResultType::Correct, 20);
    EXPECT_EQ(player.TotalCorrectCount, 50);
    EXPECT_EQ(last, (std::vector<int>{9, 41})); // the fiftieth correct answer of all time, and in a row
    EXPECT_TRUE(table[9].Done);
    ASSERT_TRUE(player.Model().Achievements.contains(9));
    const int difficulty = GameProfileTables().RuleDifficulty(player.DifficultyLevel());
    EXPECT_EQ(table[9].Score, MedalScore::GetMedalScore(table[9].Level, difficulty));

    // The picture: first picture and the no-errors award; then the profile marks it solved.
    GameEventManager::Event_PuzzleSolved();
    EXPECT_EQ(last, (std::vector<int>{0, 46}));
    GameEventManager::Event_EndGame();
    EXPECT_TRUE(player.Images()[0].Solved);

    // Played again in a new game: the replay earns the error award only.
    manager.Initialize(GameType::Singleplayer);
    for (int i = 0; i < 3; ++i)
        GameEventManager::Event_ExampleSolving(AnswerResultType::Incorrect, 20);
    GameEventManager::Event_PuzzleSolved();
    EXPECT_EQ(last, (std::vector<int>{45})); // at most 5 errors
}

} // namespace
} // namespace zk
