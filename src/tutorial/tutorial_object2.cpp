/*
 * Drives one tutorial run: the step number picks a course entry, whose row in the rule table turns
 * the entry's next stored example into the sum to solve. Each verdict then passes through
 * SolveExample, which checks the ways a run can end before it records the time and steps up. It
 * reports through GameEventManager alone, and listeners may ask for the next example while it is
 * still running, so its state is updated before the events go out.
 */
#include "tutorial/tutorial_object2.h"

#include "arithmetic/rules/rule_data.h"
#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"
#include "tutorial/rule_tutorial_data.h"

namespace zk {
namespace {
constexpr int WrongAnswersToEnd = 4;
} // namespace

void TutorialObject2::Initialize(int countMax) {
    exampleCountMax = countMax;
    ruleIndex = 0;
    currentRuleIncorecctRowCount = 0;
}

int TutorialObject2::RuleIndex() const {
    return RuleTutorialData::Data()[static_cast<std::size_t>(ruleIndex)].Index;
}

ExampleResult TutorialObject2::GenerateNextExample() {
    TutorialRuleItem& item = RuleTutorialData::Data()[static_cast<std::size_t>(ruleIndex)];
    // The step number and the rule row are different indexes: ruleIndex selects the course entry,
    // item.Index the rule.
    ExampleResult example =
        RuleData::Data()[static_cast<std::size_t>(item.Index)].CreateTutorialExample(item.Next());
    example.Level = item.Index;
    currentMathExampleResult = example;
    return example;
}

void TutorialObject2::SolveExample(bool correct, double seconds) {
    // Without a profile no answer is counted, and the answer limit cannot end the run.
    const int answers = PlayerData::Data ? PlayerData::Data->TutorialTotalCount : 0;
    if (answers >= exampleCountMax) {
        GameEventManager::Event_EndGame();
        return;
    }
    if (!correct) {
        currentRuleIncorecctRowCount += 1;
        if (currentRuleIncorecctRowCount == WrongAnswersToEnd) {
            GameEventManager::Event_EndGame();
            return;
        }
    }

    bool tooSlow = false;
    if (tripletIndex < static_cast<int>(tripletTime.size())) {
        tripletTime[static_cast<std::size_t>(tripletIndex)] = seconds;
        // Until the window is full one slow answer is enough; the third answer alone never is.
        tooSlow = tripletIndex < 2 && seconds >= MAX_TIME;
        tripletIndex += 1;
    } else {
        // The window slides: after 10, 20 and 15 seconds, an answer of 30 leaves 20, 15 and 30,
        // together 65, which reaches MAX_TIME.
        tripletTime[0] = tripletTime[1];
        tripletTime[1] = tripletTime[2];
        tripletTime[2] = seconds;
        tooSlow = tripletTime[0] + tripletTime[1] + tripletTime[2] >= MAX_TIME;
    }

    if (correct) {
        currentRuleIncorecctRowCount = 0;
        if (ruleIndex == RuleTutorialData::Count - 1) {
            GameEventManager::Event_EndGame();
            return;
        }
        // Advanced first, so that RuleIndex() below yields the new step's row.
        ruleIndex += 1;
        GameEventManager::Event_GameDifficultyChanged(
            RuleData::Data()[static_cast<std::size_t>(RuleIndex())].Difficulty());
    }

    GameEventManager::Event_UnBlockUI();
    GameEventManager::Event_ExampleComplete();
    if (tooSlow) GameEventManager::Event_TutorialTooLong();
}

void TutorialObject2::ContinueTutorial() {
    tripletTime = {};
    tripletIndex = 0;
}

} // namespace zk
