// Start-up: where a stored profile sends the player, and what it counts on the way.
#include <gtest/gtest.h>

#include "core/profile/player_data.h"
#include "core/profile/player_data_file.h"
#include "core/scene/menu_data.h"
#include "run_program.h"
#include "test_game.h"

namespace zk {
namespace {

using platform::Seconds;

// The clock is pinned to the same instant the tickets below are dated from, so a ticket's age at
// launch does not depend on when the test runs.
pilot::DriverOptions Options(const std::filesystem::path& data) {
    pilot::DriverOptions options;
    options.dataFolder = data;
    options.now = pilot::ParseLocalTime("2027-03-05T10:00:00");
    options.randomSeed = 3;
    return options;
}

PlayerModel Profile(bool rated, int rateSession) {
    PlayerModel model;
    model.Initialized = true;
    model.Rated = rated;
    model.RateSession = rateSession;
    return model;
}

TEST(Startup, AStartWithoutATicketIsCountedTowardTheRatingPrompt) {
    struct Case {
        bool rated;
        int before, after;
    };
    // An unrated profile counts up by one, 0 to 1 and 6 to 7, but a stored 7 starts again at 1,
    // not 0 or 8; a rated one stays at 4.
    for (const Case c : {Case{false, 0, 1}, Case{false, 6, 7}, Case{false, 7, 1}, Case{true, 4, 4}}) {
        pilot::TemporaryFolder data;
        ASSERT_TRUE(
            PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, Profile(c.rated, c.before)));
        // Declared after the folder, so the game is destroyed before its data folder is.
        pilot::TestGame game(Options(data.Path()));
        game.Wait(Seconds(1));
        EXPECT_EQ(game.Screen().scene, "Menu");
        EXPECT_EQ(PlayerData::Data->RateSession(), c.after) << c.before;
    }
}

TEST(Startup, ATicketOpensItsGameAfterHalfASecondAndAnExpiredOneIsCleared) {
    // One age on each side of the expiry limit: started at 10:00:00, the tickets date from
    // 09:59:00 and 09:55:00.
    for (const int minutesAgo : {1, 5}) {
        pilot::TemporaryFolder data;
        PlayerModel model = Profile(false, 3);
        model.Ticket.IsValid = true;
        model.Ticket.PuzzleIndex = 8;
        model.Ticket.Since =
            *pilot::ParseLocalTime("2027-03-05T10:00:00") - minutesAgo * 60 * platform::TicksPerSecond;
        ASSERT_TRUE(PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, model));
        pilot::TestGame game(Options(data.Path()));
        // Looks at 0.4 s, before the half second is up, and again at 1.0 s in total, well after
        // it.
        game.Wait(Seconds(0.4));
        EXPECT_EQ(game.Screen().scene, "Startup");
        game.Wait(Seconds(0.6));
        // Checked for both ages: an expired ticket also leaves the 3 alone, where a counted start
        // of this unrated profile would give 4.
        EXPECT_EQ(PlayerData::Data->RateSession(), 3) << "a ticket start is not counted";
        if (minutesAgo < 5) {
            EXPECT_EQ(game.Screen().scene, "PlayLocal");
            EXPECT_EQ(PlayerData::Data->CurrentPuzzleIndex, 8);
            EXPECT_EQ(MenuData::Data->StartType, SceneStartType::FromTicket);
        } else {
            EXPECT_EQ(game.Screen().scene, "Menu");
            EXPECT_FALSE(PlayerData::Data->Ticket().IsValid);
        }
    }
}

} // namespace
} // namespace zk
