/*
 * Checks the profile's plain data types on their own, without a live PlayerData: the defaults of a
 * new profile, a picture's open cells, the percentage of a day row and the expiry of a saved
 * game's ticket. ProfileTest is still needed, because creation dates and expiry are read from the
 * platform clock that it sets.
 */
#include "core/models/player_model.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace zk {
namespace {
using testing::At;

class PlayerModelTest : public testing::ProfileTest {};

TEST_F(PlayerModelTest, ANewProfileHasNineCategoriesAndTheirPictures) {
    const PlayerModel m;
    ASSERT_EQ(m.ImageBundles.size(), 9u);
    EXPECT_EQ(m.ImageBundles[1], (ImageBundleModel{2, "BigCats", 12, 1, 12}));
    EXPECT_EQ(m.ImageBundles[7], (ImageBundleModel{8, "Dogs", 24, 1, 24}));
    ASSERT_EQ(m.Images.size(), 132u);
    for (int i = 0; i < 132; ++i)
        EXPECT_EQ(m.Images[static_cast<std::size_t>(i)].Index, i);
    // Pictures are numbered straight through the categories while Code restarts at 1 in each.
    // Category 8 begins at 96 and holds 24, so category 9 begins at 120 and 131 is its twelfth.
    const std::tuple<int, int, int> pictures[] = {
        {0, 1, 1}, {23, 1, 24}, {24, 2, 1}, {96, 8, 1}, {131, 9, 12}};
    for (const auto& [index, bundle, code] : pictures) {
        EXPECT_EQ(m.Images[static_cast<std::size_t>(index)].BundleCode, bundle) << index;
        EXPECT_EQ(m.Images[static_cast<std::size_t>(index)].Code, code) << index;
    }
    EXPECT_EQ(m.Since, At(2027, 3, 5));
    EXPECT_EQ(m.CountryCode, -1);
    EXPECT_EQ(m.TimerSpan, 2);
    EXPECT_EQ(m.RateSession, 1);
    EXPECT_FALSE(m.Ticket.IsValid);
    EXPECT_EQ(m.Ticket.PuzzleIndex, -1);
}

TEST_F(PlayerModelTest, OpenCellsAreKeptOnceAndClosedByFirstOccurrence) {
    ImageModel image;
    image.UpdateViewData(5, true);
    image.UpdateViewData(5, true);
    image.UpdateViewData(9, true);
    EXPECT_EQ(image.ViewData, (std::vector<int>{5, 9}));
    // Closing a cell that is not open changes nothing.
    image.UpdateViewData(7, false);
    image.UpdateViewData(5, false);
    EXPECT_EQ(image.ViewData, std::vector<int>{9});
    // Unlike open cells, session awards keep their duplicates.
    image.AddSessionAchievement(3);
    image.AddSessionAchievement(3);
    EXPECT_EQ(image.SessionAchievements, (std::vector<int>{3, 3}));
}

TEST_F(PlayerModelTest, PercentOfRightAnswersIsTruncatedInWholeNumbers) {
    // The product comes before the division: 2 * 100 / 3 = 66, where 2 / 3 first would give 0. A
    // day without answers gives 0 instead of dividing by zero.
    const std::tuple<int, int, int> cases[] = {{0, 0, 0}, {1, 3, 33}, {2, 3, 66}, {53, 100, 53}, {3, 3, 100}};
    for (const auto& [correct, total, percent] : cases) {
        StatisticsModel row;
        row.CorrectCount = correct;
        row.TotalCount = total;
        EXPECT_EQ(row.CorrectPercent(), percent) << correct << " of " << total;
    }
}

TEST_F(PlayerModelTest, TicketsExpireFromFiveWholeMinutes) {
    const platform::LocalTicks now = platform::Clock::LocalNow();
    // 299 seconds are four whole minutes and still good, 300 are five and expired. A ticket dated
    // in the future has not expired.
    const std::pair<int, bool> cases[] = {
        {0, false}, {4 * 60 + 59, false}, {5 * 60, true}, {3600, true}, {-600, false}};
    for (const auto& [secondsAgo, expired] : cases) {
        SaveTicketModel ticket;
        ticket.Since = now - secondsAgo * platform::TicksPerSecond;
        EXPECT_EQ(ticket.IsExpired(), expired) << secondsAgo;
    }
    SaveTicketModel ticket;
    ticket.IsValid = true;
    ticket.IsSinglePlayer = false;
    ticket.Since = now;
    ticket.Achievements = std::vector<int>{1};
    ticket.RoomNumber = "12345";
    ticket.RoomIsCreate = true;
    ticket.RoomPlayersCount = 3;
    ticket.AdvertisementStage = 2;
    // Expiring puts the fields back to their empty values, with -1 for no picture or room number,
    // but leaves Since alone.
    ticket.Expire();
    EXPECT_FALSE(ticket.IsValid);
    EXPECT_TRUE(ticket.IsSinglePlayer);
    EXPECT_EQ(ticket.PuzzleIndex, -1);
    EXPECT_FALSE(ticket.Achievements);
    EXPECT_FALSE(ticket.RoomNumber);
    EXPECT_FALSE(ticket.RoomIsCreate);
    EXPECT_EQ(ticket.RoomPlayersCount, -1);
    EXPECT_EQ(ticket.RoomDifficultyLevel, -1);
    EXPECT_EQ(ticket.RoomExamplesCount, -1);
    EXPECT_EQ(ticket.AdvertisementStage, 0);
    EXPECT_EQ(ticket.Since, now);
}

} // namespace
} // namespace zk
