// The master's rules and the shown numbers of a match, without a network.
#include <gtest/gtest.h>

#include "multiplayer/match_rows.h"
#include "multiplayer/match_widgets.h"
#include "multiplayer/network_player.h"
#include "multiplayer/network_room.h"
#include "platform/scene/game_object.h"

namespace zk {
namespace {

// Modes 0 and 2 pick 10 and 50 out of 10, 30 and 50. Mode 1 takes the mean with a half going to
// the even number: 10 and 11 give 10.5 and so 10, while 11 and 12 give 11.5 and so 12. A plain
// round-half-up would turn the first of these into 11. Modes 3 and -1 give 0 whatever the levels
// are.
TEST(MatchRules, DifficultyByMode) {
    struct Case {
        int mode;
        std::vector<int> levels;
        int expected;
    };
    for (const Case& c : {Case{0, {10, 30, 50}, 10}, Case{2, {10, 30, 50}, 50}, Case{1, {10, 11}, 10},
                          Case{1, {11, 12}, 12}, Case{3, {10, 30}, 0}, Case{-1, {40}, 0}})
        EXPECT_EQ(NetworkRoom::MatchDifficulty(c.mode, c.levels), c.expected) << "mode " << c.mode;
}

TEST(MatchRules, SeedFromTheClockTicks) {
    using Bytes = std::vector<std::uint8_t>;
    // The eight bytes are compared in full, so a change in their order fails here as well as a
    // change in the value.
    EXPECT_EQ(NetworkRoom::SeedFromTicks(1), (Bytes{0x10, 0x32, 0x54, 0x76, 0x08, 0, 0, 0}));
    EXPECT_EQ(NetworkRoom::SeedFromTicks(0xFFFFFFFF),
              (Bytes{0xF0, 0xCD, 0xAB, 0x89, 0xF7, 0xFF, 0xFF, 0xFF}));
    // Only the low 32 bits count.
    EXPECT_EQ(NetworkRoom::SeedFromTicks(0x500000001LL), NetworkRoom::SeedFromTicks(1));
}

// One player's finish, in the order RpcPlayerResults takes it: answered, correct, seconds.
struct Result {
    const char* name;
    int total, correct;
    double time;
};

TEST(MatchRules, RankingByAnsweredThenCorrectThenTime) {
    platform::GameObject root("Root");
    std::vector<NetworkPlayer*> players;
    // The list is out of order on purpose. D is the fastest and has no mistake but answered 30, so
    // it goes last; C is the slowest, yet its 42 correct put it first among those with 45
    // answered. A loses to B on time alone, 300 against 250.
    for (const Result& r : {Result{"A", 45, 40, 300}, Result{"B", 45, 40, 250}, Result{"C", 45, 42, 400},
                            Result{"D", 30, 30, 100}, Result{"E", 45, 40, 250}}) {
        auto& p = root.AddChild(r.name).AddComponent<NetworkPlayer>();
        p.PlayerName = r.name;
        p.RpcPlayerResults(r.total, r.correct, r.time);
        players.push_back(&p);
    }
    // Rank reorders the vector of pointers in place; the players themselves stay where they are
    // under the root.
    NetworkRoom::Rank(players);
    std::string order;
    for (auto* p : players)
        order += p->PlayerName;
    EXPECT_EQ(order, "CBEAD"); // B and E tie on everything and keep their order
}

TEST(MatchRules, PeerPropertiesOfAWrongTypeOrOutOfRangeAreDropped) {
    platform::GameObject root("Root");
    auto& p = root.AddChild("P").AddComponent<NetworkPlayer>();
    // A valid update first gives every checked field a value of its own, so that a later bad
    // update which gets through shows as a change.
    const nlohmann::json good = {{"n", "Ann"}, {"l", 3}, {"d", 100}, {"s", 1500.5}, {"t", 2}, {"i", 1}};
    p.UpdatePlayerProperties(&good);
    EXPECT_EQ(p.PlayerName, "Ann");
    EXPECT_EQ(p.PlayerLevel, 3);
    EXPECT_EQ(p.PlayerDifficultyLevel, 100);
    EXPECT_DOUBLE_EQ(p.Score, 1500.5);
    EXPECT_EQ(p.Status(), NetworkRoomPlayerStatusType::Ready);
    EXPECT_TRUE(p.IsIntroduced());
    // The first entry names its type so that the bare braces after it are taken as json too. Each
    // entry spoils one key, by range (15 for l, 262 for d, 5 and 9 for t, a negative s) or by type
    // (text, a fraction, null).
    for (const nlohmann::json& bad : {nlohmann::json{{"l", 15}},
                                      {{"l", -1}},
                                      {{"l", "3"}},
                                      {{"l", 2.5}},
                                      {{"d", 262}},
                                      {{"t", 5}},
                                      {{"t", 9}},
                                      {{"s", -1}},
                                      {{"s", "x"}},
                                      {{"n", 7}},
                                      {{"d", nullptr}}}) {
        // The same player takes all the bad updates in turn, so a value wrongly let in can also
        // fail the cases after it; the first dump reported is the one to look at.
        p.UpdatePlayerProperties(&bad);
        EXPECT_EQ(p.PlayerName, "Ann") << bad.dump();
        EXPECT_EQ(p.PlayerLevel, 3) << bad.dump();
        EXPECT_EQ(p.PlayerDifficultyLevel, 100) << bad.dump();
        EXPECT_DOUBLE_EQ(p.Score, 1500.5) << bad.dump();
        EXPECT_EQ(p.Status(), NetworkRoomPlayerStatusType::Ready) << bad.dump();
    }
}

TEST(MatchRules, EntryUpdateCarriesOnlyGivenKeys) {
    // Zero is a real value and is sent; a negative number leaves its key out, and so does false
    // for i. That is how the second call changes t and touches nothing else.
    EXPECT_EQ(NetworkPlayer::SetPlayerProperties("", 0, 5, 0, 0, true),
              (nlohmann::json{{"l", 0}, {"d", 5}, {"s", 0.0}, {"t", 0}, {"i", 1}}));
    EXPECT_EQ(NetworkPlayer::SetPlayerProperties("", -1, -1, -1, 4, false), (nlohmann::json{{"t", 4}}));
}

TEST(MatchShownNumbers, QualityIsTheWholePercentOfRightAnswers) {
    // With nothing answered there is no percentage to work out, so the text is a bare 0 without
    // the sign.
    EXPECT_EQ(CurrentPlayerStatsControl::QualityText(0, 0), "0");
    EXPECT_EQ(CurrentPlayerStatsControl::QualityText(53, 100), "53%"); // never 52 from a rounding error
    EXPECT_EQ(CurrentPlayerStatsControl::QualityText(59, 100), "59%");
    // The fraction is cut, not rounded: 2 of 3 is 66.67 and shows 66%.
    EXPECT_EQ(CurrentPlayerStatsControl::QualityText(2, 3), "66%");
}

TEST(MatchShownNumbers, ClockAndResultTimes) {
    // The running clock drops the part of a second, so 59.7 still reads 00:59 and the minute turns
    // at exactly 60.0.
    EXPECT_EQ(CurrentPlayerStatsControl::ClockText(61.4), "01:01");
    EXPECT_EQ(CurrentPlayerStatsControl::ClockText(59.7), "00:59");
    EXPECT_EQ(CurrentPlayerStatsControl::ClockText(60.0), "01:00");
    // Result times round the seconds but never carry into the minute. Here 5.7 becomes 06; in the
    // next two cases 59.6 and 59.7 would round to 60 and are held at 59.
    EXPECT_EQ(MatchPlayerInfoControl::TimeText(125.7), "02:06");
    EXPECT_EQ(MatchPlayerInfoControl::TimeText(119.6), "01:59");
    EXPECT_EQ(MatchPlayerInfoControl::TimeText(59.7), "00:59");
}

TEST(MatchShownNumbers, NamesAreCutAsPlainText) {
    EXPECT_EQ(CutName("Ann"), "Ann");
    const std::string longName(40, 'x');
    EXPECT_EQ(CutName(longName), std::string(ShownNameMax, 'x') + "…");
    // Cyrillic letters count as one each.
    std::string cyrillic;
    // Thirty letters have to stay above ShownNameMax, or nothing would be cut.
    for (int i = 0; i < 30; ++i)
        cyrillic += "ж";
    // size() counts bytes and this letter takes two in UTF-8, so ShownNameMax kept letters make
    // twice as many bytes. A cut by bytes would keep half the letters.
    EXPECT_EQ(CutName(cyrillic).size(), ShownNameMax * 2 + std::string("…").size());
}

TEST(MatchShownNumbers, PrizeTableByPlayers) {
    platform::GameObject root("Root");
    auto& field = root.AddComponent<ScoreFieldControl>();
    std::vector<std::vector<platform::Text*>> texts;
    // Two pages as the control expects them: the first with two places, the second with three.
    for (int page = 0; page < 2; ++page) {
        auto& p = root.AddChild("Page");
        texts.emplace_back();
        for (int place = 1; place <= (page == 0 ? 2 : 3); ++place)
            texts.back().push_back(&p.AddChild("Score " + std::to_string(place))
                                        .AddChild("Score")
                                        .AddComponent<platform::Text>());
        // The order in prizePage matters: the control picks a page by its index.
        field.prizePage.push_back(&p);
    }
    field.Initialize(2);
    EXPECT_EQ(texts[0][0]->GetText(), "+ 40");
    EXPECT_EQ(texts[0][1]->GetText(), "+ 20");
    EXPECT_TRUE(field.prizePage[0]->ActiveSelf());
    EXPECT_FALSE(field.prizePage[1]->ActiveSelf());
    // Nine players are beyond the table, so the last row is used, and the page with three places
    // takes over.
    field.Initialize(9); // the seven-player row
    EXPECT_EQ(texts[1][0]->GetText(), "+ 140");
    EXPECT_EQ(texts[1][2]->GetText(), "+ 35");
    // One player has nobody to win against: both pages go off, including the one shown by the call
    // before.
    field.Initialize(1);
    EXPECT_FALSE(field.prizePage[0]->ActiveSelf());
    EXPECT_FALSE(field.prizePage[1]->ActiveSelf());
}

TEST(MatchShownNumbers, SettingsCaptionsAreRussianAndAnUnknownModeKeepsTheCaption) {
    platform::GameObject root("Root");
    auto& settings = root.AddComponent<LobbyMatchSettings>();
    settings.difficultyLevel = &root.AddChild("D").AddComponent<platform::Text>();
    settings.playersCount = &root.AddChild("P").AddComponent<platform::Text>();
    settings.DifficultyLevel(1);
    // Mode 3 has no caption, so the text set for mode 1 must still be there.
    settings.DifficultyLevel(3);
    EXPECT_EQ(settings.difficultyLevel->GetText(), "Средняя по игрокам");
    // The two counts arrive by separate calls, and the caption joins them as current / maximum.
    settings.CurrentPlayersCount(1);
    settings.MaxPlayersCount(4);
    EXPECT_EQ(settings.playersCount->GetText(), "1 / 4");
}

} // namespace
} // namespace zk
