/*
 * Checks how the next sum's rule row is chosen, from the repeating pattern up to a whole match.
 * Rules fill a previous and a current pool by percentage, each pool gets a shuffled plan, and the
 * Distribution says which plan the next draw comes from. The single-player tests alternate
 * NextExample and ProcessExample and watch the level move; the match tests rely on the same seed
 * giving the same sequence. Events pass through the static GameEventManager, so subscriptions
 * outlive a test unless they are cleared.
 */
#include "arithmetic/difficulty_level.h"
#include "arithmetic/network_object.h"
#include "arithmetic/puzzle_math_object.h"
#include "arithmetic/rules/rule_data.h"
#include "core/events/game_event_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace zk;

namespace {

constexpr auto P = DistributionItemType::DistributeFromPrevious;
constexpr auto C = DistributionItemType::DistributeFromCurrent;
// Closes a pattern: a Distribution returns it once after each full walk, before starting over.
constexpr auto None = DistributionItemType::None;

// Sets just the fields that the mixing reads here; the rest keep their defaults. The count is a
// percentage of the size later given to Prepare, not a number of entries.
ExampleRule Rule(int index, ExampleRuleDistributionType pool, int count,
                 ExampleRuleCheckType check = ExampleRuleCheckType::None) {
    ExampleRule r;
    r.Index = index;
    r.DistributionType = pool;
    r.Count = count;
    r.CheckType = check;
    return r;
}

// Records the adaptive-difficulty events as text, in the order raised.
class EventLog {
public:
    // The handlers capture this, so the log must stay where it is while subscribed and must be
    // declared before the object whose events it records.
    EventLog() {
        GameEventManager::OnGameDifficultyStatistics.Subscribe(
            this, "stats", [this](bool correct) { lines.push_back(correct ? "right" : "wrong"); });
        GameEventManager::OnGameDifficultyChanged.Subscribe(
            this, "level", [this](int level) { lines.push_back("level " + std::to_string(level)); });
        GameEventManager::OnExampleComplete.Subscribe(this, "complete",
                                                      [this] { lines.push_back("complete"); });
        GameEventManager::OnEndGame.Subscribe(this, "end", [this] { lines.push_back("end"); });
    }
    // Clears the whole manager, not just this log's handlers, so two logs must not be alive at
    // once: the first to go would silence the other.
    ~EventLog() { GameEventManager::ClearAll(); }
    std::vector<std::string> lines;
};

} // namespace

TEST(Distribution, WalksItsItemsThenOneNone) {
    Distribution d{DistributionItem(1, {P, C}), DistributionItem(1, {P, C, C})};
    std::vector<DistributionItemType> walk;
    for (int i = 0; i < 12; ++i)
        walk.push_back(d.Next());
    EXPECT_EQ(walk, (std::vector{P, C, P, C, C, None, P, C, P, C, C, None}));

    // The first argument repeats its item: twice P C, then one C, makes five entries, and the None
    // is the sixth call.
    Distribution repeated{DistributionItem(2, {P, C}), DistributionItem(1, {C})};
    walk.clear();
    for (int i = 0; i < 6; ++i)
        walk.push_back(repeated.Next());
    EXPECT_EQ(walk, (std::vector{P, C, P, C, C, None}));
}

// The closing None of a Distribution must not reach the caller. With the pattern P C the third raw
// entry is None, yet draw 2 must already be P with row 4 again, so the draw has to step over it.
TEST(DifficultyLevel, CycleEndNeverGivesNoRow) {
    DifficultyLevel level;
    level.AddRule(
        Rule(4, ExampleRuleDistributionType::FromPrevious, 50, ExampleRuleCheckType::IncorrectAnswers));
    level.AddRule(
        Rule(5, ExampleRuleDistributionType::FromCurrent, 50, ExampleRuleCheckType::CorrectAnswers));
    level.SetDistribution(std::make_shared<Distribution>(Distribution{DistributionItem(1, {P, C})}));
    level.Prepare(10);
    // Each pool holds five entries, 50 % of 10, and 40 draws take 20 from each, so both plans run
    // out and start again several times.
    for (int i = 0; i < 40; ++i) {
        const auto r = level.NextRuleIndex(false, 0);
        EXPECT_EQ(r.Index, i % 2 == 0 ? 4 : 5);
        EXPECT_EQ(r.DistributeFrom, i % 2 == 0 ? P : C);
        EXPECT_EQ(r.CheckFor,
                  i % 2 == 0 ? ExampleRuleCheckType::IncorrectAnswers : ExampleRuleCheckType::CorrectAnswers);
        EXPECT_EQ(r.Seed, 0u);
    }
}

TEST(DifficultyLevel, PoolsHoldEachRuleByItsShare) {
    DifficultyLevel level;
    // Each share is taken of the full size by itself and the shares are not scaled to add up to
    // 100: 5 % of 120 gives 6 entries and 100 % gives 120, in the same pool.
    const int shares[] = {5, 10, 15, 20, 30, 40, 50, 100};
    for (int i = 0; i < 8; ++i)
        level.AddRule(Rule(i, ExampleRuleDistributionType::FromPrevious, shares[i]));
    level.AddRule(Rule(20, ExampleRuleDistributionType::FromCurrent, 1)); // 1.2 entries: one
    level.AddRule(Rule(21, ExampleRuleDistributionType::FromCurrent, 0));
    // A rule without a pool lands in neither flow, however large its share; the next checks would
    // show its entries.
    level.AddRule(Rule(22, ExampleRuleDistributionType::None, 50));
    level.Prepare(120);
    const int expected[] = {6, 12, 18, 24, 36, 48, 60, 120};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(std::count(level.PreviousFlow().begin(), level.PreviousFlow().end(), i), expected[i]);
    EXPECT_EQ(level.CurrentFlow(), std::vector<int>{20});

    // A plan is a permutation of its pool.
    auto plan = level.PreviousFlowPlan();
    auto pool = level.PreviousFlow();
    // Only the plan is sorted. The pool must already be in ascending order, which holds because
    // the rules were added by rising index.
    std::sort(plan.begin(), plan.end());
    EXPECT_EQ(plan, pool);
    EXPECT_EQ(level.CurrentFlowPlan(), std::vector<int>{20});
}

TEST(DifficultyLevel, SeededPlansRepeatAndOneEntryTakesNoDraw) {
    auto make = [] {
        DifficultyLevel level;
        level.AddRule(Rule(0, ExampleRuleDistributionType::FromPrevious, 40));
        level.AddRule(Rule(1, ExampleRuleDistributionType::FromPrevious, 30));
        level.AddRule(Rule(2, ExampleRuleDistributionType::FromCurrent, 30));
        level.SetDistribution(std::make_shared<Distribution>(Distribution{DistributionItem(3, {P, C, P})}));
        return level;
    };
    DifficultyLevel one = make(), two = make();
    const auto seedOne = one.PrepareNetworkFlow(45, 0x876543210ull);
    const auto seedTwo = two.PrepareNetworkFlow(45, 0x876543210ull);
    EXPECT_EQ(seedOne, seedTwo);
    // Shuffling pools of several entries uses up random draws, so the seed handed back has moved
    // on; the first rule draw must continue from it and not from the original.
    EXPECT_NE(seedOne, 0x876543210ull);
    EXPECT_EQ(one.PreviousFlowPlan(), two.PreviousFlowPlan());
    EXPECT_EQ(one.CurrentFlowPlan(), two.CurrentFlowPlan());
    std::uint64_t a = seedOne, b = seedTwo;
    // Two hundred draws go through both pools several times, so the two levels must also agree
    // after their plans have run out.
    for (int i = 0; i < 200; ++i) {
        const auto ra = one.NextRuleIndex(true, a), rb = two.NextRuleIndex(true, b);
        ASSERT_EQ(ra.Index, rb.Index);
        ASSERT_EQ(ra.Seed, rb.Seed);
        a = ra.Seed * 31 + 7; // the caller moves the chain on between draws
        b = rb.Seed * 31 + 7;
    }

    // Here 10 % of 10 is one entry per pool. There is nothing to shuffle, so no random number is
    // drawn and the seed comes back as it went in.
    DifficultyLevel single;
    single.AddRule(Rule(7, ExampleRuleDistributionType::FromPrevious, 10));
    single.AddRule(Rule(8, ExampleRuleDistributionType::FromCurrent, 10));
    EXPECT_EQ(single.PrepareNetworkFlow(10, 12345), 12345u);
    EXPECT_EQ(single.PreviousFlowPlan(), std::vector<int>{7});
}

// A missing distribution is a defined case: row 0, checked for correct answers, with the seed
// passed through untouched.
TEST(DifficultyLevel, WithoutDistributionGivesRowZero) {
    DifficultyLevel level;
    level.SetDistribution(nullptr);
    const auto r = level.NextRuleIndex(true, 99);
    EXPECT_EQ(r.Index, 0);
    EXPECT_EQ(r.CheckFor, ExampleRuleCheckType::CorrectAnswers);
    EXPECT_EQ(r.Seed, 99u);
}

// How many counted answers of one kind a level needs for a step.
static int AnswersToStep(int startLevel, bool right) {
    EventLog log;
    PuzzleMathObject puzzle;
    puzzle.Level(startLevel);
    int counted = 0;
    // The counters start afresh after a pool of 120 examples, so a step that has not come by then
    // cannot come from this pool. The answer that causes the step is included in the returned
    // count.
    for (int i = 0; i < 120; ++i) {
        const ExampleResult e = puzzle.NextExample();
        const bool newest = e.Level == startLevel;
        // Right answers count only for the newest rule, wrong ones only for the older rules.
        if (right == newest) ++counted;
        puzzle.ProcessExample(right);
        if (puzzle.Level() != startLevel) return counted;
    }
    return -1;
}

TEST(PuzzleMathObject, StepThresholds) {
    struct Case {
        int level;
        int rightToGoUp, wrongToGoDown; // -1: no step within a pool
    };
    // The numbers fit 90 % of the newest row's entries for a rise and 40 % of the older rows'
    // entries for a fall, rounded up. Level 12 has 24 and 96 entries: 21.6 becomes 22 and 38.4
    // becomes 39. Level 0 has all 120 entries in its only row, so it needs 108 right answers and
    // has no older row to fail on.
    const Case cases[] = {{0, 108, -1}, {1, 54, 24}, {2, 44, 29}, {4, 44, 29},
                          {5, 33, 34},  {8, 33, 34}, {9, 22, 39}, {12, 22, 39}};
    for (const auto& c : cases) {
        EXPECT_EQ(AnswersToStep(c.level, true), c.rightToGoUp) << c.level;
        EXPECT_EQ(AnswersToStep(c.level, false), c.wrongToGoDown) << c.level;
    }
}

TEST(PuzzleMathObject, LevelTwelveMixesRowsThreeToTwelve) {
    PuzzleMathObject puzzle;
    puzzle.Level(12);
    const auto& mix = puzzle.LevelMix(12);
    auto count = [](const std::vector<int>& pool, int row) {
        return std::count(pool.begin(), pool.end(), row);
    };
    const int previous[] = {6, 6, 6, 6, 6, 12, 12};
    for (int row = 3; row <= 9; ++row)
        EXPECT_EQ(count(mix.PreviousFlow(), row), previous[row - 3]) << row;
    EXPECT_EQ(count(mix.CurrentFlow(), 10), 18);
    EXPECT_EQ(count(mix.CurrentFlow(), 11), 24);
    EXPECT_EQ(count(mix.CurrentFlow(), 12), 24);
    EXPECT_EQ(mix.PreviousFlow().size() + mix.CurrentFlow().size(), 120u);
    // Only row 12 counts towards a rise. Rows 10 and 11 sit in the current flow but are older rows
    // here, so their 18 and 24 entries join the previous flow's 54 to make 96.
    EXPECT_EQ(puzzle.TotalCorrectPoolCount(), 24);
    EXPECT_EQ(puzzle.TotalIncorrectPoolCount(), 96);

    // The cycle of D1: P C P C P C P C P C C C.
    const char* cycle = "PCPCPCPCPCCC";
    // Two full cycles, so the return to P at draw 12 is checked too. Rows 10 and up are exactly
    // the current flow, which lets the row number reveal the pool.
    for (int i = 0; i < 24; ++i) {
        const ExampleResult e = puzzle.NextExample();
        EXPECT_EQ(e.Level >= 10 ? 'C' : 'P', cycle[i % 12]) << i;
        EXPECT_GE(e.Level, 3);
        EXPECT_LE(e.Level, 12);
        EXPECT_EQ(puzzle.Score(), e.Score);
    }
}

TEST(PuzzleMathObject, LevelOneAlternatesAndRaisesEventsInOrder) {
    EventLog log;
    PuzzleMathObject puzzle;
    puzzle.Level(1);
    for (int i = 0; i < 10; ++i) {
        const ExampleResult e = puzzle.NextExample();
        EXPECT_EQ(e.Level, i % 2);
        EXPECT_EQ(e.Score, 1.0);
        puzzle.ProcessExample(i % 2 == 0); // right to row 0, wrong to row 1: neither counts
    }
    EXPECT_TRUE(log.lines.empty());
    // Row 1 comes every second draw, so 54 right answers to it take 108 draws. With the 10 above
    // that is 118, still inside the first pool of 120; a longer warm-up would reset the count
    // before the step.
    for (int right = 0; right < 54;) {
        const ExampleResult e = puzzle.NextExample();
        puzzle.ProcessExample(true);
        right += e.Level == 1;
    }
    // Guards the index arithmetic below. The answer is reported before the level change it causes,
    // and the change sets the counter back to zero.
    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[log.lines.size() - 2], "right");
    EXPECT_EQ(log.lines.back(), "level 2");
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "right"), 54);
    EXPECT_EQ(puzzle.Level(), 2);
    EXPECT_EQ(puzzle.CorrectCount(), 0);
}

// Ten right answers are too few to rise from level 1, and the later wrong ones go to the newest
// row, where they do not count towards a fall. The level therefore stays put and only the pool's
// end can clear the counter.
TEST(PuzzleMathObject, CountersLastOnePool) {
    PuzzleMathObject puzzle;
    puzzle.Level(1);
    int counted = 0;
    for (int i = 0; i < 120; ++i) {
        const ExampleResult e = puzzle.NextExample();
        const bool count = e.Level == 1 && counted < 10;
        counted += count;
        puzzle.ProcessExample(count || e.Level == 0);
    }
    EXPECT_EQ(puzzle.CorrectCount(), 10);
    puzzle.NextExample(); // the 121st starts a new pool
    EXPECT_EQ(puzzle.CorrectCount(), 0);
    EXPECT_EQ(puzzle.Level(), 1);
}

TEST(PuzzleMathObject, EdgesOfTheTable) {
    EventLog log;
    PuzzleMathObject puzzle;
    // At the top, right answers are still reported over two pools, but the level has nowhere to
    // go. Level 0 below is the mirror case with wrong answers.
    puzzle.Level(261);
    for (int i = 0; i < 240; ++i) {
        puzzle.NextExample();
        puzzle.ProcessExample(true);
    }
    EXPECT_EQ(puzzle.Level(), 261);
    EXPECT_GT(std::count(log.lines.begin(), log.lines.end(), "right"), 0);

    puzzle.Level(0);
    for (int i = 0; i < 240; ++i) {
        EXPECT_EQ(puzzle.NextExample().Level, 0);
        puzzle.ProcessExample(false);
    }
    EXPECT_EQ(puzzle.Level(), 0);
}

TEST(NetworkObject, MixesTheRowsBelowTheMatchDifficulty) {
    NetworkObject match;
    match.Initialize(45, 1, 1);
    EXPECT_EQ(match.Level().PreviousFlow(), std::vector<int>(8, 0)); // 18 % of 45
    EXPECT_EQ(match.Level().CurrentFlow(), std::vector<int>(12, 1)); // 27 % of 45

    auto rows = [&] {
        std::vector<int> r;
        for (const auto& rule : match.Level().Rules())
            r.push_back(rule.Index);
        return r;
    };
    // The mix spans at most ten rows ending at the match level, 16 to 25 here, with the top three
    // in the current flow. Near the start of the table it is shorter, as level 3 shows.
    match.Initialize(90, 25, 7);
    EXPECT_EQ(rows(), (std::vector<int>{16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
    // This refers to the match's own pool, so it must be read before the next Initialize refills
    // it.
    const auto& current = match.Level().CurrentFlow();
    EXPECT_EQ(std::set<int>(current.begin(), current.end()), (std::set<int>{23, 24, 25}));

    // Goal 60 at level 3: rows 0 to 3, row 3 alone in the current flow, walked as P P C P C.
    match.Initialize(60, 3, 0x876543210ull);
    EXPECT_EQ(rows(), (std::vector<int>{0, 1, 2, 3}));
    std::string walk;
    for (int i = 0; i < 60; ++i) {
        const ExampleResult e = match.GenerateNextExample();
        // Row 3 is the only subtraction of operands 11 to 20 among rows 0 to 3.
        walk += e.RuleType == ExampleRuleMathType::A_sub_B && e.Min == 11 ? 'C' : 'P';
    }
    // Five draws a cycle make twelve cycles in 60 draws, with no gap where one cycle meets the
    // next.
    std::string expected;
    for (int i = 0; i < 12; ++i)
        expected += "PPCPC";
    EXPECT_EQ(walk, expected);
}

TEST(NetworkObject, LevelZeroChainsTheSeed) {
    const auto examples = MatchSequence(45, 0, 0x876543210ull);
    // With a single row, each example's seed is all that is needed to make the next one, so any
    // extra random draw between two examples would break the chain. The first example has no
    // predecessor in the list to be rebuilt from.
    for (std::size_t i = 1; i < examples.size(); ++i) {
        const ExampleResult again = RuleData::Data()[0].CreateNetworkExample(examples[i - 1].Seed);
        EXPECT_EQ(again.A, examples[i].A);
        EXPECT_EQ(again.B, examples[i].B);
        EXPECT_EQ(again.Seed, examples[i].Seed);
        EXPECT_EQ(examples[i].RuleType, ExampleRuleMathType::A_add_B);
    }
}

TEST(NetworkObject, SameInputsSameSequence) {
    for (int level : {0, 7, 65, 226, 261}) {
        const auto one = MatchSequence(75, level, 0xFFFFFFF789ABCDF0ull);
        const auto two = MatchSequence(75, level, 0xFFFFFFF789ABCDF0ull);
        for (std::size_t i = 0; i < one.size(); ++i) {
            ASSERT_EQ(one[i].RuleType, two[i].RuleType);
            ASSERT_EQ(one[i].A, two[i].A);
            ASSERT_EQ(one[i].B, two[i].B);
            ASSERT_EQ(one[i].C, two[i].C);
            ASSERT_EQ(one[i].LeftBraced, two[i].LeftBraced);
            ASSERT_EQ(one[i].QuestionAnswerIndex, two[i].QuestionAnswerIndex);
            // Comparing the seeds catches a drift in the random chain even where two sums happen
            // to look alike.
            ASSERT_EQ(one[i].Seed, two[i].Seed);
        }
    }
}

TEST(NetworkObject, AnswersEndTheMatchAtItsGoal) {
    EventLog log;
    NetworkObject match;
    match.Initialize(45, 10, 3);
    for (int i = 0; i < 44; ++i)
        match.Event_ExampleSolving(AnswerResultType::Correct, 1.5);
    EXPECT_EQ(log.lines, std::vector<std::string>(44, "complete"));
    log.lines.clear();
    // The 45th answer reaches the goal although it is wrong, so the goal counts answers and not
    // successes. A further answer raises both events again: the end is not reported just once, and
    // listeners must cope with a repeat.
    match.Event_ExampleSolving(AnswerResultType::Incorrect, 0.5);
    match.Event_ExampleSolving(AnswerResultType::Correct, 0.5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"complete", "end", "complete", "end"}));
}
