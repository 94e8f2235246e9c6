#pragma once
// The tutorial's answer panel: the sum, four answer buttons A to D and the rule card. It owns the run's
// pacing, shows each example, judges the pressed option and hands the verdict on; the pacing answers
// with the events that show the next example or end the run.
//
// The next example is shown while OptionPressed is still being delivered, so whatever locks the answer
// buttons on OptionPressed must subscribe before this component does.
#include <array>
#include <string>

#include "arithmetic/example_result.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/text.h"
#include "play/widgets/answer_panel.h"
#include "tutorial/tutorial_object2.h"

namespace zk {

class RuleDescriptionControl;

class TutorialControl : public platform::Behaviour {
public:
    // Options A and B count as right, C and D as wrong: for tests of the screens.
    bool TEST_MODE = false;
    platform::Text* exampleTextField = nullptr;
    std::array<platform::GameObject*, 4> buttons{}; // A, B, C, D; each with a child "Text" for its label
    RuleDescriptionControl* ruleDescriptionControl = nullptr;

    // A run starts or restarts: step 0 and this answer limit. Shows nothing until StartGame.
    void Initialize(int examplesCountMax) { tutorialMathManager.Initialize(examplesCountMax); }
    // The rule-table row of the current step.
    int LastRule() const { return tutorialMathManager.RuleIndex(); }
    const ExampleResult& Current() const { return exampleResult; }
    const TutorialObject2& Pacing() const { return tutorialMathManager; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStartGame() { ShowNext(); }
    void OnExampleComplete() { ShowNext(); }
    void OnOptionPressed(int index, double seconds);
    void OnTutorialContinue() { tutorialMathManager.ContinueTutorial(); }

private:
    void ShowNext();
    AnswerPanel panel;
    TutorialObject2 tutorialMathManager;
    ExampleResult exampleResult;
};

} // namespace zk
