#include "awards/achievement_data.h"
#include "awards/achievement_manager.h"
#include "core/events/game_event_manager.h"
#include "fake_profile.h"
#include "platform/system/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace zk {
namespace {

using platform::Clock;
using platform::TicksFromCivil;

class AchievementManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Use(clock);
        AchievementData::Use(&table);
        AwardsProfile::Use(&profile);
        for (int i = 0; i < 132; ++i)
            profile.images.push_back(PlayerModel::DefaultImage(i));
        AddDays(1); // today only
        GameEventManager::OnAchievementReached.Subscribe(this, "record", [this](const std::vector<int>& v) {
            results.push_back(v);
            for (int k : v) { // as the profile books them
                if (k >= 0) table[static_cast<std::size_t>(k)].Done = true;
            }
        });
        GameEventManager::OnNoAchievementsReached.Subscribe(this, "none",
                                                            [this] { results.push_back(std::nullopt); });
        manager.OnEnable();
    }
    void TearDown() override {
        manager.OnDisable();
        GameEventManager::ClearAll();
        AwardsProfile::Use(nullptr);
        AchievementData::Use(nullptr);
        Clock::Use(nullptr);
    }

    platform::LocalTicks Day(int daysAgo) const {
        return DayOf(Clock::LocalNow()) - static_cast<platform::LocalTicks>(daysAgo) * TicksPerDay;
    }
    // Rows for the given number of days ending today, with the given correct counts (oldest first).
    void AddDays(int count, std::vector<int> correct = {}) {
        profile.stats.clear();
        for (int i = 0; i < count; ++i) {
            StatisticsModel row;
            row.Index = i;
            row.Since = Day(count - 1 - i);
            row.CorrectCount =
                i < static_cast<int>(correct.size()) ? correct[static_cast<std::size_t>(i)] : 0;
            row.TotalCount = row.CorrectCount;
            profile.stats.push_back(row);
        }
    }
    void MarkDone(std::initializer_list<int> indexes) {
        for (int k : indexes)
            table[static_cast<std::size_t>(k)].Done = true;
    }

    // One single-player answer: booked into the profile first, then the hub delivers it.
    std::optional<std::vector<int>> Answer(bool correct, double seconds) {
        auto& picture = profile.images[static_cast<std::size_t>(profile.current)];
        auto& today = profile.stats.back();
        ++picture.TotalCount;
        ++today.TotalCount;
        picture.PlayedTime += seconds;
        today.PlayedTime += seconds;
        if (correct) {
            ++picture.CorrectCount;
            ++today.CorrectCount;
            ++profile.totalCorrect;
        }
        return Deliver([&] {
            GameEventManager::Event_ExampleSolving(
                correct ? AnswerResultType::Correct : AnswerResultType::Incorrect, seconds);
        });
    }
    std::optional<std::vector<int>> PuzzleSolved() {
        return Deliver([] { GameEventManager::Event_PuzzleSolved(); });
    }
    std::optional<std::vector<int>> MatchOver(int place, int count) {
        return Deliver([&] { GameEventManager::Event_NetworkEndGame(place, count); });
    }
    // Exactly one result event per check.
    template <typename Raise>
    std::optional<std::vector<int>> Deliver(Raise raise) {
        const std::size_t before = results.size();
        raise();
        EXPECT_EQ(results.size(), before + 1) << "a check must end with exactly one result event";
        return results.size() > before ? results.back() : std::nullopt;
    }

    static bool Has(const std::optional<std::vector<int>>& r, int k) {
        return r && std::find(r->begin(), r->end(), k) != r->end();
    }
    // The result's entries within [first, last].
    static std::vector<int> Within(const std::optional<std::vector<int>>& r, int first, int last) {
        std::vector<int> out;
        if (r)
            std::copy_if(r->begin(), r->end(), std::back_inserter(out),
                         [&](int k) { return k >= first && k <= last; });
        return out;
    }

    std::shared_ptr<platform::ManualClock> clock =
        std::make_shared<platform::ManualClock>(TicksFromCivil({2027, 3, 5, 10, 0, 0}));
    AchievementData::Table table = AchievementData::Build();
    FakeProfile profile;
    AchievementManager manager;
    std::vector<std::optional<std::vector<int>>> results;
};

TEST_F(AchievementManagerTest, EveryCheckEndsWithOneResultAndOtherModesStaySilent) {
    manager.Initialize(GameType::Singleplayer);
    EXPECT_FALSE(Answer(false, 20)); // nothing reached: NoAchievementsReached
    EXPECT_TRUE(Answer(true, 2));    // the fastest time award
    EXPECT_TRUE(PuzzleSolved());     // the first picture, and an error award
    GameEventManager::Event_TimerStopped(45);
    GameEventManager::Event_NetworkEndGame(1, 2); // single-player game: ignored
    const std::size_t count = results.size();
    EXPECT_EQ(count, 3u);

    manager.Initialize(GameType::Multiplayer);
    GameEventManager::Event_ExampleSolving(AnswerResultType::Correct, 1);
    GameEventManager::Event_PuzzleSolved();
    GameEventManager::Event_TimerStopped(45);
    EXPECT_EQ(results.size(), count);
    MatchOver(3, 3);
}

TEST_F(AchievementManagerTest, OneMinuteWindowReportsWhenItCloses) {
    manager.Initialize(GameType::Singleplayer);
    for (int i = 1; i <= 12; ++i) {
        // The first window stands at exactly 60 s after the twelfth answer and is still open.
        EXPECT_TRUE(Within(Answer(true, 5), 14, 18).empty()) << i;
    }
    // The thirteenth closes it with 12: the hardest row with a count of at most 12 wins.
    EXPECT_EQ(Within(Answer(true, 5), 14, 18), std::vector<int>{15});
    // The windows went with the award: the next answers start afresh.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Within(Answer(true, 5), 14, 18).empty());
}

TEST_F(AchievementManagerTest, OneMinuteWindowCountsOnlyCorrectAnswersAndTimeoutDropsIt) {
    manager.Initialize(GameType::Singleplayer);
    // 5 correct, then wrong answers until the first window passes 60 s: it reports 5, earning award 14.
    for (int i = 0; i < 5; ++i)
        Answer(true, 10);
    EXPECT_TRUE(Within(Answer(false, 10), 14, 18).empty()); // 60 s: still open
    EXPECT_EQ(Within(Answer(false, 1), 14, 18), std::vector<int>{14});

    // After the countdown ran out no window is left; a wrong answer opens none. (Kept windows would report
    // the 7 earlier answers below.)
    manager.Initialize(GameType::Singleplayer);
    for (int i = 0; i < 7; ++i)
        Answer(true, 5);
    GameEventManager::Event_TimerStopped(15);
    Answer(false, 15);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Within(Answer(false, 5), 14, 18).empty());
    Answer(true, 5);
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(Within(Answer(false, 5), 14, 18).empty());
    EXPECT_TRUE(Within(Answer(false, 1), 14, 18).empty()); // reports 1: no row that low
}

TEST_F(AchievementManagerTest, FastestTimeAwardTakesTheEasierOnesOutOfTheGame) {
    manager.Initialize(GameType::Singleplayer);
    EXPECT_EQ(Within(Answer(true, 2), 28, 31), std::vector<int>{31});
    EXPECT_TRUE(Within(Answer(true, 2), 28, 31).empty());
    EXPECT_TRUE(Within(Answer(true, 9), 28, 31).empty());

    // Slower first: 10 s earns 28 only (at most, not less than), then 7 s earns 29, a wrong fast one nothing.
    manager.Initialize(GameType::Singleplayer);
    EXPECT_EQ(Within(Answer(true, 10), 28, 31), std::vector<int>{28});
    EXPECT_TRUE(Within(Answer(false, 1), 28, 31).empty());
    EXPECT_EQ(Within(Answer(true, 7), 28, 31), std::vector<int>{29});
    EXPECT_TRUE(Within(Answer(true, 10), 28, 31).empty());
}

TEST_F(AchievementManagerTest, CountsReachedOnExactEquality) {
    // Past the count without having reached it: equality only.
    profile.totalCorrect = 60;
    manager.Initialize(GameType::Singleplayer);
    EXPECT_FALSE(Has(Answer(true, 20), 9));
    profile.totalCorrect = 48;
    manager.Initialize(GameType::Singleplayer);
    EXPECT_FALSE(Has(Answer(true, 20), 9)); // 49
    EXPECT_TRUE(Has(Answer(true, 20), 9));  // exactly 50
    // In a row, counted across games: with the three above, the fifth correct answer is the next but one.
    manager.Initialize(GameType::Singleplayer);
    EXPECT_FALSE(Has(Answer(true, 20), 37));
    EXPECT_TRUE(Has(Answer(true, 20), 37));
    // A wrong answer breaks the run; award 37 is once only.
    Answer(false, 20);
    manager.Initialize(GameType::Singleplayer);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Has(Answer(true, 20), 37)) << "once-only award came back";
}

TEST_F(AchievementManagerTest, SessionAwardsOfAResumedGameAreSkipped) {
    // The hardest time award was reached before the game was left: the next hardest qualifying one wins.
    manager.Initialize(GameType::Singleplayer, {31, 39});
    Answer(false, 20); // starts the run in a row afresh
    EXPECT_EQ(Within(Answer(true, 2), 28, 31), std::vector<int>{30});
    for (int i = 0; i < 13; ++i)
        Answer(true, 20);
    EXPECT_FALSE(Has(Answer(true, 20), 39)); // 15 in a row, already reached in this game
}

TEST_F(AchievementManagerTest, DayStreakCandidateFollowsEarlierDays) {
    // Four earlier days with 50 or more: the 5-day row is today's candidate, reached at 50 today.
    AddDays(6, {10, 60, 50, 70, 55, 0});
    manager.Initialize(GameType::Singleplayer);
    for (int i = 0; i < 49; ++i)
        EXPECT_TRUE(Within(Answer(true, 20), 19, 27).empty());
    EXPECT_EQ(Within(Answer(true, 20), 19, 27), std::vector<int>{21});

    // Three earlier days would need a 4-day row, which does not exist.
    AddDays(5, {10, 60, 50, 70, 0});
    manager.Initialize(GameType::Singleplayer);
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(Within(Answer(true, 20), 19, 27).empty());

    // At most the 29 days before today count: 40 good days make the 30-day row the candidate.
    AddDays(41, std::vector<int>(40, 50));
    manager.Initialize(GameType::Singleplayer);
    for (int i = 0; i < 49; ++i)
        Answer(true, 20);
    EXPECT_EQ(Within(Answer(true, 20), 19, 27), std::vector<int>{27});

    // A streak award already reached today: no streak candidate in this game.
    AddDays(3, {60, 60, 0});
    table[20].LastRestrictionDate = Day(0) + 5 * platform::TicksPerSecond;
    manager.Initialize(GameType::Singleplayer);
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(Within(Answer(true, 20), 19, 27).empty());
}

TEST_F(AchievementManagerTest, DailyAndCalendarDayAwards) {
    // 500 correct over the two earlier days: with 55 today the 3-day sum reaches 555.
    AddDays(4, {900, 200, 300, 0});
    manager.Initialize(GameType::Singleplayer);
    for (int i = 0; i < 54; ++i)
        EXPECT_FALSE(Has(Answer(true, 20), 51));
    EXPECT_TRUE(Has(Answer(true, 20), 51));
    // Today's counts: exactly 130.
    for (int i = 55; i < 129; ++i)
        EXPECT_FALSE(Has(Answer(true, 20), 47));
    EXPECT_TRUE(Has(Answer(true, 20), 47));

    // Reached today: a new game today offers neither again, a game tomorrow does.
    table[47].LastRestrictionDate = table[51].LastRestrictionDate = Day(0);
    manager.Initialize(GameType::Singleplayer);
    profile.stats.back().CorrectCount = 129;
    const auto again = Answer(true, 20);
    EXPECT_FALSE(Has(again, 47));
    EXPECT_FALSE(Has(again, 51));
    AddDays(2, {0, 129});
    clock->ShiftLocal(TicksPerDay);
    manager.Initialize(GameType::Singleplayer);
    EXPECT_TRUE(Has(Answer(true, 20), 47));

    // A second game on a day with answers: today's part is not counted twice.
    AddDays(3, {0, 400, 100});
    manager.Initialize(GameType::Singleplayer);
    EXPECT_FALSE(Has(Answer(true, 20), 51)); // 400 + 101

    // Minutes of play today.
    AddDays(1);
    manager.Initialize(GameType::Singleplayer);
    profile.stats.back().PlayedTime = 9 * 60;
    EXPECT_TRUE(Within(Answer(false, 59), 32, 36).empty());
    EXPECT_EQ(Within(Answer(false, 1), 32, 36), std::vector<int>{32});
}

TEST_F(AchievementManagerTest, PersonalBestNeedsSevenEarlierDays) {
    // Seven rows of which the last is today: not tested.
    AddDays(7, {10, 10, 10, 10, 10, 10, 0});
    manager.Initialize(GameType::Singleplayer);
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(Has(Answer(true, 20), 54));
    // Eight rows: today must beat the best earlier day.
    AddDays(8, {10, 12, 10, 10, 10, 10, 10, 0});
    manager.Initialize(GameType::Singleplayer);
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(Has(Answer(true, 20), 54));
    EXPECT_TRUE(Has(Answer(true, 20), 54));
}

TEST_F(AchievementManagerTest, CompletedPicture) {
    // Four pictures solved; a new one completed with 3 wrong answers: 5 pictures and the 5-errors award.
    for (int i : {24, 25, 26, 27})
        profile.images[static_cast<std::size_t>(i)].Solved = true;
    profile.current = 0;
    auto& picture = profile.images[0];
    picture.TotalCount = 30;
    picture.CorrectCount = 27;
    manager.Initialize(GameType::Singleplayer);
    EXPECT_EQ(PuzzleSolved(), (std::vector<int>{1, 45}));

    // The last missing picture of a category gives its category award.
    for (int i = 36; i < 47; ++i)
        profile.images[static_cast<std::size_t>(i)].Solved = true;
    profile.current = 47;
    profile.images[47].TotalCount = profile.images[47].CorrectCount = 20;
    manager.Initialize(GameType::Singleplayer);
    EXPECT_EQ(PuzzleSolved(), (std::vector<int>{76, 46}));
}

TEST_F(AchievementManagerTest, ReplayOfASolvedPictureEarnsNoPictureOrCategoryAward) {
    // Four pictures solved, one of them finished again: still four, so no "5 puzzles"; the error award stays.
    for (int i : {36, 37, 38, 39})
        profile.images[static_cast<std::size_t>(i)].Solved = true;
    profile.current = 36;
    profile.images[36].TotalCount = 25;
    profile.images[36].CorrectCount = 12;
    manager.Initialize(GameType::Singleplayer);
    EXPECT_EQ(PuzzleSolved(), (std::vector<int>{43}));

    // Eleven of twelve in the category, the missing one not the replayed one: no category award.
    for (int i = 40; i < 47; ++i)
        profile.images[static_cast<std::size_t>(i)].Solved = true;
    profile.images[36].CorrectCount = 25;
    manager.Initialize(GameType::Singleplayer);
    EXPECT_EQ(PuzzleSolved(), (std::vector<int>{46}));
    profile.images[36].CorrectCount = 0; // 25 errors: nothing at all
    EXPECT_FALSE(PuzzleSolved());
}

TEST_F(AchievementManagerTest, MatchEnd) {
    const struct {
        int place, count;
        std::optional<std::vector<int>> result;
    } cases[] = {
        {2, 2, std::vector<int>{-2, -2}}, // place points, no award
        {5, 5, std::vector<int>{56}},     // four or more and five both fit: only the five
        {4, 4, std::vector<int>{55}},
        {4, 7, std::vector<int>{58}},
        {1, 4, std::vector<int>{-4, -1, 61}}, // play awards are not tested on a paid place
        {2, 6, std::vector<int>{-6, -2, 65}},
        {3, 2, std::nullopt}, // a place with 0 points and nothing reached
    };
    for (const auto& c : cases) {
        table = AchievementData::Build();
        AddDays(1);
        manager.Initialize(GameType::Multiplayer);
        EXPECT_EQ(MatchOver(c.place, c.count), c.result) << c.place << " of " << c.count;
    }
}

TEST_F(AchievementManagerTest, MatchWinsCountTodayAndInTotal) {
    AddDays(3);
    profile.stats[0].NetworkWinsCount = 1;
    profile.stats[2].NetworkWinsCount = 5; // today's before this game: not an earlier day
    manager.Initialize(GameType::Multiplayer);
    EXPECT_EQ(MatchOver(1, 2), (std::vector<int>{-2, -1, 59})); // 1 + 6: no win award at 7
    EXPECT_EQ(profile.stats[2].NetworkWinsCount, 6);
    profile.stats[2].NetworkWinsCount = 3; // 1 earlier + 3 today; the next win makes 5
    manager.Initialize(GameType::Multiplayer);
    EXPECT_EQ(MatchOver(1, 3), (std::vector<int>{-3, -1, 60, 69}));
    manager.Initialize(GameType::Multiplayer); // 69 is once only
    EXPECT_EQ(MatchOver(2, 3), (std::vector<int>{-3, -2}));
    EXPECT_EQ(profile.stats[2].NetworkWinsCount, 4);
}

TEST_F(AchievementManagerTest, TheLastOtherAwardBringsAllAwards) {
    for (auto& row : table)
        row.Done = row.Index != 37 && row.Index != 83;
    manager.Initialize(GameType::Singleplayer);
    for (int i = 0; i < 4; ++i)
        Answer(true, 20);
    const auto r = Answer(true, 20);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->back(), 83);
    EXPECT_TRUE(Has(r, 37));
    // Reached now: not offered again.
    manager.Initialize(GameType::Singleplayer);
    EXPECT_FALSE(Has(Answer(true, 2), 83));

    // After a match the leading pair never counts toward it.
    for (auto& row : table)
        row.Done = row.Index != 59 && row.Index != 83;
    manager.Initialize(GameType::Multiplayer);
    EXPECT_EQ(MatchOver(2, 2), (std::vector<int>{-2, -2}));
    EXPECT_EQ(MatchOver(1, 2), (std::vector<int>{-2, -1, 59, 83}));
}

} // namespace
} // namespace zk
