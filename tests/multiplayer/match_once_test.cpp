// What must happen once a match: an answer counts only while the match runs, a stop reaches only a
// player still playing, and a match end is booked once.
#include <gtest/gtest.h>

#include "arithmetic/rules/rule_data.h"
#include "awards/achievement_data.h"
#include "awards/score_data.h"
#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"
#include "multiplayer/match_widgets.h"
#include "multiplayer/network_player.h"
#include "multiplayer/play_multi_player.h"
#include "platform/scene/game_object.h"

namespace zk {
namespace {

using GM = GameEventManager;

// Counts raises of some hub events while it lives.
struct Counts {
    int solving = 0, ends = 0, networkEnds = 0, noAwards = 0;
    Counts() {
        GM::OnExampleSolving.Subscribe(this, "count", [this](AnswerResultType, double) { ++solving; });
        GM::OnEndGame.Subscribe(this, "count", [this] { ++ends; });
        GM::OnNetworkEndGame.Subscribe(this, "count", [this](int, int) { ++networkEnds; });
        GM::OnNoAchievementsReached.Subscribe(this, "count", [this] { ++noAwards; });
    }
    ~Counts() {
        GM::OnExampleSolving.Unsubscribe(this, "count");
        GM::OnEndGame.Unsubscribe(this, "count");
        GM::OnNetworkEndGame.Unsubscribe(this, "count");
        GM::OnNoAchievementsReached.Unsubscribe(this, "count");
    }
};

TEST(MatchOnce, NoAnswerCountsAfterThePlayersMatchHasEnded) {
    platform::GameObject root("Root");
    NetworkControl control;
    control.Initialize(45, 20, 12345);
    control.OnFirst();
    Counts counts;
    for (int tap = 0; tap < 47; ++tap) // two quick taps after the last answer
        control.OnEvent_OptionPressed(0, 0.5);
    EXPECT_EQ(counts.solving, 45);
    EXPECT_EQ(counts.ends, 1);
    EXPECT_TRUE(control.Finished());
}

TEST(MatchOnce, AStopReachesOnlyAPlayerStillPlayingAndOnce) {
    platform::GameObject root("Root");
    auto& player = root.AddChild("P").AddComponent<NetworkPlayer>();
    Counts counts;
    const nlohmann::json playing = {{"t", 3}}, done = {{"t", 4}};
    player.UpdatePlayerProperties(&playing);
    player.RpcMatchStop();
    player.RpcMatchStop();
    EXPECT_EQ(counts.ends, 1);
    player.UpdatePlayerProperties(&done);
    player.RpcMatchStop();
    EXPECT_EQ(counts.ends, 1);
}

TEST(MatchOnce, AMatchEndIsBookedOnceAndOnlyAfterAStart) {
    platform::GameObject root("Root");
    auto& player = root.AddChild("P").AddComponent<NetworkPlayer>();
    Counts counts;
    const nlohmann::json done = {{"t", 4}};
    player.UpdatePlayerProperties(&done);
    player.RpcMatchEnd(); // no start: nothing to book
    EXPECT_EQ(counts.networkEnds + counts.noAwards, 0);
    player.RpcMatchStart(10, 2, std::vector<std::uint8_t>(8, 1));
    player.UpdatePlayerProperties(&done);
    player.RpcMatchResults(1, 40, 45, 300);
    player.RpcMatchEnd();
    player.RpcMatchEnd(); // a second end, as from a new master
    EXPECT_EQ(counts.networkEnds, 1);
    EXPECT_EQ(player.Place(), 1);
}

// The match's award cards, closed quicker than the clip that fills the next one, or filled twice by it.
TEST(MatchOnce, EachAwardOfAMatchEndPaysOnceHoweverQuickTheTaps) {
    platform::GameObject root("Root");
    auto& driver = root.AddComponent<PlayMultiPlayer>();
    double paid = 0;
    GM::OnScoreChanged.Subscribe(&paid, "count", [&paid](double points) { paid += points; });
    const auto medal = [](int award) {
        return MedalScore::GetMedalScore(AchievementData::Data()[static_cast<std::size_t>(award)].Level,
                                         RuleData::Data().at(0).Difficulty());
    };
    const std::vector<int> awards{3, 5, 8};
    driver.OnEvent_AchievementReached(awards); // the first card is shown
    driver.UI_CloseAchievement();
    driver.UI_NextAchievement(); // the second card, filled by its clip ...
    driver.UI_NextAchievement(); // ... and once more
    driver.UI_CloseAchievement();
    driver.UI_CloseAchievement(); // the third, closed before its clip filled it
    driver.UI_NextAchievement();  // a late clip finds nothing left
    GM::OnScoreChanged.Unsubscribe(&paid, "count");
    EXPECT_EQ(paid, medal(3) + medal(5) + medal(8));
}

// The game closed or sent away on the place card: the award cards to come pay then, and nothing more when
// the game goes on and shows them.
TEST(MatchOnce, GoingAwayOnThePlaceCardPaysTheCardsToComeOnce) {
    platform::GameObject root("Root");
    auto& driver = root.AddComponent<PlayMultiPlayer>();
    driver.OnEnable(); // as in its scene: it follows the save before an interruption
    double paid = 0;
    GM::OnScoreChanged.Subscribe(&paid, "count", [&paid](double points) { paid += points; });
    const auto medal = [](int award) {
        return MedalScore::GetMedalScore(AchievementData::Data()[static_cast<std::size_t>(award)].Level,
                                         RuleData::Data().at(0).Difficulty());
    };
    driver.OnEvent_AchievementReached({-2, -2, 3, 5}); // second of two: 20 place points, then two awards
    EXPECT_EQ(paid, 20);
    PlayerData::BeforeInterruption.Raise();
    EXPECT_EQ(paid, 20 + medal(3) + medal(5));
    PlayerData::BeforeInterruption.Raise();
    for (int card = 0; card < 3; ++card) {
        if (card > 0) driver.UI_NextAchievement();
        driver.UI_CloseAchievement();
    }
    GM::OnScoreChanged.Unsubscribe(&paid, "count");
    driver.OnDisable();
    EXPECT_EQ(paid, 20 + medal(3) + medal(5));
}

} // namespace
} // namespace zk
