/*
 * Pins down the award table that AchievementData builds: its numbering, selected rows, totals and
 * texts, and the choice of a random open award. Each test gets a freshly built table, which the
 * fixture installs with Use before the body and removes afterwards. The tests then read it back
 * through the static Data, AllDone and GetNextRandom, so what they change in the fixture's table
 * is what those calls see. Rows are addressed by an index from 0, while Code and NextCode count
 * from 1: a NextCode of 2 means the row at index 1.
 */
#include "awards/achievement_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace zk {
namespace {

using Ck = AchievementCheckType;
using Rs = AchievementRestrictionType;

// Each test works on a table of its own, so that live state never leaks between tests.
class AchievementDataTest : public ::testing::Test {
protected:
    void SetUp() override { AchievementData::Use(&table); }
    // The table is a member of the fixture and dies with it, so it has to be uninstalled before
    // that or later calls would reach a destroyed table.
    void TearDown() override { AchievementData::Use(nullptr); }
    // Sets Done on each row both ways, so a call replaces the state left by the one before. An
    // empty set marks the whole table done.
    void ReachAllBut(std::set<int> open) {
        for (auto& row : table)
            row.Done = !open.contains(row.Index);
    }
    AchievementData::Table table = AchievementData::Build();
};

TEST_F(AchievementDataTest, RowsCarryTheirPositionCodeAndIcon) {
    for (int i = 0; i < AchievementData::Count; ++i) {
        const auto& row = AchievementData::Data()[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.Index, i);
        EXPECT_EQ(row.Code, i + 1);
        // Two characters with a leading zero: index 0 has "01" and index 83 has "84". The name
        // doubles as the icon's file name.
        EXPECT_EQ(row.Sprite.size(), 2u);
        EXPECT_EQ(std::stoi(row.Sprite), i + 1);
        // A newly built table carries no progress: nothing is done, and the counters and the
        // restriction date are 0.
        EXPECT_FALSE(row.Done);
        EXPECT_EQ(row.LastCount, 0);
        EXPECT_EQ(row.Score, 0);
        EXPECT_EQ(row.LastRestrictionDate, 0);
        // Both languages, and a next goal in both or neither.
        for (Locale l : {Locale::Russian, Locale::English}) {
            EXPECT_FALSE(row.Description.GetValue(l).empty()) << i;
            EXPECT_FALSE(row.ToDo.GetValue(l).empty()) << i;
            if (row.NextShortDescription) {
                EXPECT_FALSE(row.NextShortDescription->GetValue(l).empty()) << i;
            }
        }
        // A chain points forward to an existing award, or ends in a random suggestion.
        if (row.NextCode != -1) {
            // Only the range is tested, because a chain may also step to a lower row: the row at
            // index 65 names code 64, which is index 63.
            EXPECT_GE(row.NextCode, 1);
            EXPECT_LE(row.NextCode, AchievementData::Count);
        }
    }
    EXPECT_EQ(AchievementData::Data()[0].Sprite, "01");
    EXPECT_EQ(AchievementData::Data()[83].Sprite, "84");
}

TEST_F(AchievementDataTest, SelectedRowsAsListed) {
    struct Expect {
        int index;
        GameType game;
        Ck check;
        int count, place, players;
        Rs restriction;
        int days;
        bool renewal;
        int category, level, next;
        bool random;
    };
    const GameType S = GameType::Singleplayer, M = GameType::Multiplayer;
    // clang-format off
    const Expect rows[] = {
        {0,  S, Ck::Puzzle,           1,    -1, -1, Rs::None,         0,  false, 1, 1, 2,  false},
        {8,  S, Ck::Puzzle,           132,  -1, -1, Rs::None,         0,  false, 4, 7, -1, true},
        {14, S, Ck::ExamplePerMinute, 5,    -1, -1, Rs::None,         0,  false, 1, 1, 16, false},
        {16, S, Ck::ExamplePerMinute, 14,   -1, -1, Rs::PlaySession,  1,  true,  3, 3, 18, false},
        {27, S, Ck::Example,          50,   -1, -1, Rs::RowDays,      30, true,  4, 7, -1, true},
        {28, S, Ck::ExampleInSeconds, 10,   -1, -1, Rs::PlaySession,  1,  false, 1, 1, 30, false},
        {32, S, Ck::ExampleInPeriod,  10,   -1, -1, Rs::Day,          1,  false, 1, 1, 34, false},
        {38, S, Ck::ExampleInRow,     10,   -1, -1, Rs::None,         0,  false, 2, 2, 40, false},
        {39, S, Ck::ExampleInRow,     15,   -1, -1, Rs::PlaySession,  1,  true,  3, 3, 41, false},
        {46, S, Ck::PuzzleError,      0,    -1, -1, Rs::None,         0,  true,  4, 7, -1, true},
        {47, S, Ck::ExampleToday,     130,  -1, -1, Rs::Today,        0,  true,  4, 1, 49, false},
        {52, S, Ck::Example,          777,  -1, -1, Rs::CalendarDays, 4,  true,  4, 3, 54, false},
        {54, S, Ck::ExampleBest,      -1,   -1, -1, Rs::Today,        0,  true,  4, 2, -1, true},
        {55, M, Ck::NetworkPlay,      -1,   -1, -4, Rs::None,         0,  true,  1, 6, 57, false},
        {64, M, Ck::Network,          -1,   1,  7,  Rs::None,         0,  true,  4, 6, -1, true},
        {65, M, Ck::Network,          -1,   2,  6,  Rs::None,         0,  true,  2, 4, 64, false},
        {66, M, Ck::Network,          -1,   2,  7,  Rs::None,         0,  true,  3, 2, 65, false},
        {73, M, Ck::NetworkCount,     40,   -1, -1, Rs::None,         0,  false, 4, 7, -1, true},
        {81, S, Ck::Category,         8,    -1, -1, Rs::None,         0,  false, 4, 7, -1, true},
        {83, GameType::Both, Ck::All, -1,   -1, -1, Rs::None,         0,  false, 4, 7, -1, false},
    };
    // clang-format on
    for (const Expect& e : rows) {
        const auto& r = AchievementData::Data()[static_cast<std::size_t>(e.index)];
        // The checks below carry no message of their own; the trace adds the row's index to each
        // failure.
        SCOPED_TRACE(e.index);
        EXPECT_EQ(r.GameType, e.game);
        EXPECT_EQ(r.CheckType, e.check);
        // Zero is a real count here: row 46 asks for a picture finished without errors. Rows that
        // have no count, such as 54, hold -1 instead.
        EXPECT_EQ(r.CheckCount, e.count);
        EXPECT_EQ(r.NetworkPlace, e.place);
        // Row 55 holds -4 rather than a plain number: it is the award for four or more players,
        // while 7 in row 64 means a match of seven.
        EXPECT_EQ(r.NetworkPlayers, e.players);
        EXPECT_EQ(r.RestrictionType, e.restriction);
        // The length in days for the day-based kinds: 30 days in a row for row 27, 4 calendar days
        // for row 52.
        EXPECT_EQ(r.RestrictionCount, e.days);
        EXPECT_EQ(r.Renewal, e.renewal);
        EXPECT_EQ(r.Category, e.category);
        EXPECT_EQ(r.Level, e.level);
        EXPECT_EQ(r.NextCode, e.next);
        // Tested apart from NextCode, since -1 there does not settle it: row 64 then suggests a
        // random award, row 83 suggests none.
        EXPECT_EQ(r.ShowRandom, e.random);
    }
}

TEST_F(AchievementDataTest, ClassAndModeCounts) {
    std::map<int, int> perClass;
    std::map<GameType, int> perMode;
    for (const auto& row : AchievementData::Data()) {
        ++perClass[row.Category];
        ++perMode[row.GameType];
    }
    // Comparing the whole map also rejects a class outside 1 to 4. Both groupings add up to the 84
    // rows (10 + 10 + 10 + 54 and 64 + 19 + 1), so moving one row to another class changes two of
    // the numbers.
    EXPECT_EQ(perClass, (std::map<int, int>{{1, 10}, {2, 10}, {3, 10}, {4, 54}}));
    EXPECT_EQ(perMode[GameType::Singleplayer], 64);
    EXPECT_EQ(perMode[GameType::Multiplayer], 19);
    EXPECT_EQ(perMode[GameType::Both], 1);
}

TEST_F(AchievementDataTest, TextsKeptAsTheyStand) {
    const auto& d = AchievementData::Data();
    // The texts are compared character by character, spacing and punctuation included, so a change
    // of wording in the table has to be repeated here.
    EXPECT_EQ(d[0].Description.GetValue(Locale::English), "Your 1st puzzle!");
    EXPECT_EQ(d[0].Description.GetValue(Locale::Russian), "Полностью открыт первый пазл!");
    // Award 16 counts 14 but says 10, as does award 15's next goal.
    EXPECT_EQ(d[16].Description.GetValue(Locale::English), "10 correct answers in one minute!");
    EXPECT_EQ(d[15].NextShortDescription->GetValue(Locale::English),
              "To get next award do 10 sums in one minute");
    EXPECT_EQ(d[59].Description.GetValue(Locale::English), "1st place in multiplayer game with 2 players !");
    EXPECT_EQ(d[77].Description.GetValue(Locale::English), "Collected all puzzels from \"Forest animals\"");
    EXPECT_EQ(d[80].Description.GetValue(Locale::English),
              "Collected all puzzles from \"The worl of parrots\"");
    EXPECT_EQ(d[81].ToDo.GetValue(Locale::English),
              "To get this awards collect all puzzles from \"Dogs and puppies\"");
    EXPECT_EQ(d[82].ToDo.GetValue(Locale::Russian),
              "Чтобы получить эту награду, открой все пазлы категории \"Морские обитатели\"");
    EXPECT_EQ(d[83].Description.GetValue(Locale::Russian), "Получены все награды в игре!");
    EXPECT_EQ(d[7].NextShortDescription->GetValue(Locale::English), "To get this award open all puzzles!");
    for (int none : {8, 13, 18, 27, 31, 36, 42, 46, 50, 53, 54, 58, 64, 73, 74, 82, 83})
        EXPECT_FALSE(d[static_cast<std::size_t>(none)].NextShortDescription) << none;
    // The counterpart to the list above: row 64 has no next goal, but its neighbour 65 does.
    EXPECT_TRUE(d[65].NextShortDescription);
}

TEST_F(AchievementDataTest, NextRandomAmongOpenAwards) {
    EXPECT_FALSE(AchievementData::AllDone());
    // With a single award open the random choice has only one outcome, so it can be tested for an
    // exact value.
    ReachAllBut({42});
    EXPECT_EQ(AchievementData::GetNextRandom(), 42);
    // Award 83 counts too: the table is not done until it is reached.
    ReachAllBut({83});
    EXPECT_FALSE(AchievementData::AllDone());
    EXPECT_EQ(AchievementData::GetNextRandom(), 83);
    ReachAllBut({});
    EXPECT_TRUE(AchievementData::AllDone());
    // With nothing left to suggest the result is -1, which is not a valid index; callers have to
    // test for it before using it on the table.
    EXPECT_EQ(AchievementData::GetNextRandom(), -1);
    const std::set<int> open{3, 58, 83};
    ReachAllBut(open);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(AchievementData::GetNextRandom());
    // Asks only that each draw was an open award, not that all three came up, so the test cannot
    // fail by chance. std::includes needs sorted ranges, which std::set provides.
    EXPECT_TRUE(std::includes(open.begin(), open.end(), seen.begin(), seen.end()));
}

TEST_F(AchievementDataTest, InstalledTableIsTheOneSeen) {
    // Changed after SetUp installed the table: seeing it through Data shows that Use refers to the
    // caller's table and takes no copy.
    table[5].Done = true;
    EXPECT_TRUE(AchievementData::Data()[5].Done);
    AchievementData::Use(nullptr);
    // Without an installed table Data falls back to another one, which the change to row 5 did not
    // touch.
    EXPECT_FALSE(AchievementData::Data()[5].Done);
}

} // namespace
} // namespace zk
