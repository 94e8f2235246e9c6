/*
 * Plays the tutorial's pacing without a scene: answers are fed in by hand, and the events raised
 * for them are compared as ordered lists of strings. Answer first raises the solving event on the
 * event hub, then passes the same answer to the pacing object, and returns what was raised. The
 * cases cover moving on, the ends of a run, slow answers and the handing out of examples. The step
 * table is shared by the whole process, so a step's pass carries over from one case to the next.
 */
#include "arithmetic/rules/rule_data.h"
#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"
#include "tutorial/rule_tutorial_data.h"
#include "tutorial/tutorial_object2.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace zk;

namespace {

// A profile that counts the tutorial's answers, and a record of the pacing's events in the order raised.
class Pacing : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerData::Data = &profile;
        profile.CurrentGameType = GameType::Tutorial;
        profile.OnEnable();
        using H = GameEventManager;
        H::OnEndGame.Subscribe(this, "end", [this] { events.push_back("end"); });
        H::OnGameDifficultyChanged.Subscribe(
            this, "difficulty", [this](int d) { events.push_back("difficulty " + std::to_string(d)); });
        H::OnUnBlockUI.Subscribe(this, "unblock", [this] { events.push_back("unblock"); });
        H::OnExampleComplete.Subscribe(this, "complete", [this] { events.push_back("complete"); });
        H::OnTutorialTooLong.Subscribe(this, "slow", [this] { events.push_back("slow"); });
        pacing.Initialize(100);
    }
    void TearDown() override {
        profile.OnDestroy();
        GameEventManager::ClearAll();
    }

    // As the example view does: the profile books the answer first, then the pacing judges it.
    std::vector<std::string> Answer(bool correct, double seconds = 2.0) {
        // Dropping the earlier events leaves just those of this one answer, so a test can compare
        // the whole list, order included.
        events.clear();
        GameEventManager::Event_ExampleSolving(
            correct ? AnswerResultType::Correct : AnswerResultType::Incorrect, seconds);
        pacing.SolveExample(correct, seconds);
        return events;
    }
    // Relies on the run lasting until the target: 99 right answers reach step 99, but the
    // hundredth ends a run limited to 100, so a case that wants step 103 has to raise the limit
    // first.
    void RightUntilStep(int step) {
        while (pacing.Step() < step)
            Answer(true);
    }

    PlayerData profile;
    TutorialObject2 pacing;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(Pacing, RightAnswerMovesOnAndRaisesTheNewRowsDifficulty) {
    EXPECT_EQ(Answer(false), (Events{"unblock", "complete"}));
    EXPECT_EQ(pacing.Step(), 0);
    RightUntilStep(14);
    // step 15 is row 17, whose rule has difficulty 2
    EXPECT_EQ(Answer(true), (Events{"difficulty 2", "unblock", "complete"}));
    EXPECT_EQ(pacing.Step(), 15);
    EXPECT_EQ(pacing.RuleIndex(), 17);
}

TEST_F(Pacing, FourWrongInARowEndTheRunAndARestartedRunCountsAfresh) {
    Answer(false);
    Answer(false);
    Answer(false);
    Answer(true); // starts the count again
    Answer(false);
    Answer(false);
    EXPECT_EQ(Answer(false), (Events{"unblock", "complete"}));
    // The fourth wrong answer raises the end alone, without the unblock and complete of an
    // ordinary answer. The one right answer before had moved the run to step 1, hence row 1 below.
    EXPECT_EQ(Answer(false), (Events{"end"}));
    EXPECT_EQ(pacing.RuleIndex(), 1);

    // The restarted run counts its own wrong answers: its fourth ends it, and not its first.
    profile.TutorialTotalCount = 0;
    pacing.Initialize(100);
    EXPECT_EQ(pacing.Step(), 0);
    EXPECT_EQ(Answer(false), (Events{"unblock", "complete"}));
    Answer(false);
    EXPECT_EQ(Answer(false), (Events{"unblock", "complete"}));
    EXPECT_EQ(Answer(false), (Events{"end"}));
    EXPECT_EQ(pacing.RuleIndex(), 0);
}

TEST_F(Pacing, ARestartKeepsTheRecentAnswerTimes) {
    Answer(true, 25);
    Answer(true, 25);
    pacing.Initialize(100);
    // With 25 + 25 kept, a third answer fills the window without judging it; the fourth (25 + 5 + 35)
    // is too slow.
    EXPECT_EQ(Answer(true, 5), (Events{"difficulty 1", "unblock", "complete"}));
    // 25 + 5 + 35 is 65, while 35 alone stays under sixty. Had the restart dropped the times, only
    // two would be on record here and no slow event would come.
    EXPECT_EQ(Answer(true, 35), (Events{"difficulty 1", "unblock", "complete", "slow"}));
}

TEST_F(Pacing, TheHundredthAnswerEndsTheRunWithoutMovingOn) {
    // i = 0, 2, ... 98 are right, which makes 50 right answers and step 50. Wrong ones stand alone
    // in between, so the four-in-a-row rule cannot end the run before the limit does.
    for (int i = 0; i < 99; ++i)
        Answer(i % 2 == 0);
    const int step = pacing.Step();
    EXPECT_EQ(step, 50);
    EXPECT_EQ(Answer(true), (Events{"end"}));
    EXPECT_EQ(pacing.Step(), step);
    EXPECT_EQ(profile.TutorialTotalCount, 100);
}

TEST_F(Pacing, RightAnswerOnTheLastStepEndsTheRun) {
    // 103 right answers are needed to reach the last step, more than the limit of 100 set in SetUp
    // allows.
    pacing.Initialize(1000);
    RightUntilStep(103);
    EXPECT_EQ(pacing.RuleIndex(), 115);
    EXPECT_EQ(Answer(true), (Events{"end"}));
    EXPECT_EQ(pacing.Step(), 103);
    EXPECT_EQ(pacing.RuleIndex(), 115);
}

TEST_F(Pacing, TooSlowAfterOneLongAnswerOrThreeTogether) {
    constexpr double Continue = -1; // the player chose to go on after the question
    const std::vector<std::tuple<std::string, std::vector<double>, std::vector<bool>>> cases = {
        {"one long answer first", {70, 5, 5}, {true, false, false}},
        {"the third alone never", {20, 20, 30, 15}, {false, false, false, true}},
        {"sixty is too long", {59.9, 60.0}, {false, true}},
        {"going on forgets", {50, 5, Continue, 59.9, 59.9, 5, 5}, {false, false, false, false, false, true}},
    };
    for (const auto& [name, seconds, slow] : cases) {
        // Clears the times the case before left behind, as one pacing object serves the whole
        // table.
        pacing.ContinueTutorial();
        std::vector<bool> got;
        for (double s : seconds) {
            // The marker adds no entry to got, so the expected list is one shorter: 50, 5, then
            // 59.9, 59.9, 5, 5 give six results, the last slow because 59.9 + 5 + 5 is 69.9.
            if (s == Continue) {
                pacing.ContinueTutorial();
                continue;
            }
            const Events e = Answer(true, s);
            got.push_back(!e.empty() && e.back() == "slow");
            if (got.back()) {
                EXPECT_EQ(e[e.size() - 2], "complete") << name;
            }
        }
        EXPECT_EQ(got, slow) << name;
    }
}

TEST_F(Pacing, ExamplesComeFromTheStepAndCarryItsRow) {
    RightUntilStep(4);
    const TutorialRuleItem& step = RuleTutorialData::Data()[4];
    for (int i = 0; i < 3; ++i) {
        const ExampleResult example = pacing.GenerateNextExample();
        EXPECT_EQ(example.Level, 6);
        EXPECT_EQ(example.ResultType, ExampleResultType::Equation);
        bool listed = false;
        for (const TutorialDataItem& e : step.Items)
            listed |= e.A == example.A && e.B == example.B && e.C == example.C && e.R == example.Result;
        EXPECT_TRUE(listed);
        EXPECT_EQ(example.Option(example.CorrectAnswerIndex), example.Answer());
    }
}

TEST_F(Pacing, ANewVisitGoesOnWithTheStepsPass) {
    TutorialRuleItem& first = RuleTutorialData::Data()[0];
    // Earlier cases may have left the pass anywhere, so it is run to its end first. The example
    // that ended it opens the used list of the next pass, which is why 5 + 4 draws fill a list of
    // ten.
    while (first.Used().size() != first.Items.size())
        first.Next();
    const int ended = first.Used().back();

    // Five examples in one visit, four in the next: together the nine others of the new pass.
    for (int i = 0; i < 5; ++i)
        pacing.GenerateNextExample();
    TutorialObject2 nextVisit;
    nextVisit.Initialize(100);
    for (int i = 0; i < 4; ++i)
        nextVisit.GenerateNextExample();
    const std::vector<int>& used = first.Used();
    ASSERT_EQ(used.size(), 10u);
    EXPECT_EQ(used.front(), ended);
    EXPECT_EQ(std::set<int>(used.begin(), used.end()).size(), 10u);
}
