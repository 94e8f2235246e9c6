#pragma once
// Paces a tutorial run through the course: makes each example of the current step, moves on after a right
// answer, ends the run after the answer limit, after four wrong answers in a row or after the last step,
// and notices a player who takes too long. Owned by the tutorial's example view.
#include <array>

#include "arithmetic/example_result.h"

namespace zk {

class TutorialObject2 {
public:
    static constexpr double MAX_TIME = 60.0; // seconds: one slow answer, or three together

    TutorialObject2() = default;

    // A run starts or restarts at step 0 with this answer limit and no wrong answers in a row, so that four
    // wrong answers end every run; the recent answer times carry over from the run before.
    void Initialize(int exampleCountMax);
    // The next fixed example of the current step, with its options; its Level is the step's rule row.
    ExampleResult GenerateNextExample();
    // Called after ExampleSolving was raised for the answer, so the profile has counted it. Raises EndGame,
    // or GameDifficultyChanged (on a step up), UnBlockUI, ExampleComplete and perhaps TutorialTooLong.
    void SolveExample(bool correct, double seconds);
    // The player chose to go on after the too-slow question: the recent answer times are forgotten.
    void ContinueTutorial();

    // The rule-table row of the current step.
    int RuleIndex() const;
    // The current step, 0 to 103.
    int Step() const { return ruleIndex; }
    const ExampleResult& CurrentExample() const { return currentMathExampleResult; }

private:
    int exampleCountMax = 0;
    int ruleIndex = 0;
    ExampleResult currentMathExampleResult;
    std::array<double, 3> tripletTime{}; // seconds of the last answers, oldest first
    int tripletIndex = 0;                // slots filled
    int currentRuleIncorecctRowCount = 0;
};

} // namespace zk
