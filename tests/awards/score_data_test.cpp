/*
 * Pins down the arithmetic of user levels, ranks, medal points and multiplayer places with tables
 * of inputs and expected results. The functions are static and take plain numbers, except that a
 * negative argument makes the level and rank functions ask the installed AwardsProfile, which one
 * test supplies as a FakeProfile.
 */
#include "awards/multiplayer_score_data.h"
#include "awards/score_data.h"
#include "fake_profile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zk {
namespace {

TEST(ScoreDataTest, UserLevelBoundsAreInclusiveBelow) {
    const std::pair<double, int> cases[] = {
        {0, 0},      {1499.9, 0},   {1500, 1},     {2999.99, 1},  {3000, 2},  {599999, 8},
        {600000, 9}, {749999.5, 9}, {2999999, 13}, {3000000, 14}, {1e12, 14},
    };
    for (auto [score, level] : cases)
        EXPECT_EQ(ScoreData::GetUserLevel(score), level) << score;
    for (int level = 0; level < ScoreData::Levels; ++level) {
        // For a level from 0 up, GetNextScore gives the score at which that level begins, so
        // feeding it back returns the same level.
        EXPECT_EQ(ScoreData::GetUserLevel(ScoreData::GetNextScore(level)), level);
        if (level > 0) {
            // Just under the bound the level below still holds: 1500 gives level 1, 1499.99 gives
            // 0.
            EXPECT_EQ(ScoreData::GetUserLevel(ScoreData::GetNextScore(level) - 0.01), level - 1);
        }
    }
}

TEST(ScoreDataTest, RanksCountDownFromFifteen) {
    EXPECT_EQ(RankData::Rank(0), "A-15");
    EXPECT_EQ(RankData::Rank(14), "A-1");
    EXPECT_EQ(RankData::Data()[0].Name.GetValue(Locale::English), "Beginner");
    EXPECT_EQ(RankData::Data()[12].Name.GetValue(Locale::English), "Talent");
    EXPECT_EQ(RankData::Data()[12].Name.GetValue(Locale::Russian), "Академик");
    EXPECT_EQ(RankData::Data()[14].Name.GetValue(Locale::Russian), "Гений");
    for (int level = 0; level < ScoreData::Levels; ++level)
        EXPECT_EQ(RankData::Data()[static_cast<std::size_t>(level)].Level, 15 - level);
}

// Each row sets a level and a total score that agree, because the rank follows the player's level
// while GetUserLevel(-1) works from points.
TEST(ScoreDataTest, NegativeArgumentsStandForThePlayer) {
    FakeProfile player;
    AwardsProfile::Use(&player);
    const struct {
        int userLevel;
        double totalScore;
        int levelOfScore;
        double next;
        std::string rank;
        bool last;
    } cases[] = {
        {0, 0, 0, 1500, "A-15", false},
        {1, 1500, 1, 3000, "A-14", false},
        {13, 2999999, 13, 3000000, "A-2", false},
        {14, 5000000, 14, 3000000, "A-1", true},
    };
    for (const auto& c : cases) {
        player.userLevel = c.userLevel;
        player.totalScore = c.totalScore;
        EXPECT_EQ(ScoreData::GetUserLevel(-1), c.levelOfScore);
        EXPECT_EQ(RankData::Rank(-1), c.rank);
        EXPECT_EQ(RankData::IsLast(), c.last);
        // With -1 the result is the bound of the level after the player's, so level 0 gives 1500.
        // The top level has no such bound, and its row is not compared.
        if (!c.last) {
            EXPECT_EQ(ScoreData::GetNextScore(-1), c.next);
        }
    }
    player.userLevel = 14;
    CurrentLocale::SetSource([] { return Locale::English; });
    EXPECT_EQ(RankData::Fullrank(-1), "Genius (A-1)");
    EXPECT_EQ(RankData::Fullrank(0), "Beginner (A-15)");
    CurrentLocale::SetSource([] { return Locale::Russian; });
    EXPECT_EQ(RankData::Name(-1), "Гений");
    // Both sources are process-wide, and player is a local object, so they are reset before the
    // test returns.
    CurrentLocale::SetSource(nullptr);
    AwardsProfile::Use(nullptr);
}

TEST(ScoreDataTest, MedalPointsAreRoundedHalfUp) {
    const double factor[] = {2.5, 5, 7.5, 10, 15, 20, 25};
    for (int medal = 1; medal <= MedalScore::MedalLevels; ++medal) {
        for (int difficulty = 1; difficulty <= MedalScore::Difficulties; ++difficulty) {
            // The factors are whole or half numbers, which a double holds exactly, so a half stays
            // a true half and floor(exact + 0.5) rounds it up.
            const double exact = factor[medal - 1] * (difficulty + 1);
            EXPECT_EQ(MedalScore::GetMedalScore(medal, difficulty), static_cast<int>(std::floor(exact + 0.5)))
                << medal << "/" << difficulty;
        }
    }
    // 2.5 * 5 is 12.5 and gives 13; 7.5 * 3 is 22.5 and gives 23; 25 * 16 is 400 with nothing to
    // round.
    EXPECT_EQ(MedalScore::GetMedalScore(1, 4), 13);
    EXPECT_EQ(MedalScore::GetMedalScore(3, 2), 23);
    EXPECT_EQ(MedalScore::GetMedalScore(7, 15), 400);
    // A medal or difficulty outside its range earns 0 points rather than reading past the table.
    EXPECT_EQ(MedalScore::GetMedalScore(8, 5), 0);
    EXPECT_EQ(MedalScore::GetMedalScore(2, 16), 0);
    EXPECT_EQ(MedalScore::GetMedalScore(0, 5), 0);
}

TEST(ScoreDataTest, PlacePoints) {
    const struct {
        int players, place, points;
    } cases[] = {
        {2, 1, 40}, {2, 2, 20}, {2, 3, 0},  {3, 3, 15}, {7, 1, 140}, {7, 3, 35},
        {8, 1, -1}, {1, 1, -1}, {0, 1, -1}, {4, 0, -1}, {4, 4, -1},  {-3, 2, -1},
    };
    // -1 marks arguments outside the table, with 2 to 7 players and places 1 to 3 as its range.
    // Third of two players lies inside the range but earns 0, while fourth of four lies outside.
    for (const auto& c : cases)
        EXPECT_EQ(MultiplayerScoreData::GetScore(c.players, c.place), c.points)
            << c.players << "/" << c.place;
}

} // namespace
} // namespace zk
