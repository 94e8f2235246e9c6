#include "tutorial/tutorial_control.h"

#include "core/events/game_event_manager.h"
#include "play/widgets/panels.h"

namespace zk {
namespace {
using H = GameEventManager;
}

void TutorialControl::Awake() { panel.Bind(exampleTextField, buttons); }

void TutorialControl::OnEnable() {
    H::OnStartGame.Subscribe(this, &TutorialControl::OnStartGame);
    H::OnOptionPressed.Subscribe(this, &TutorialControl::OnOptionPressed);
    H::OnExampleComplete.Subscribe(this, &TutorialControl::OnExampleComplete);
    H::OnTutorialContinue.Subscribe(this, &TutorialControl::OnTutorialContinue);
}

void TutorialControl::OnDisable() {
    H::OnStartGame.Unsubscribe(this, &TutorialControl::OnStartGame);
    H::OnOptionPressed.Unsubscribe(this, &TutorialControl::OnOptionPressed);
    H::OnExampleComplete.Unsubscribe(this, &TutorialControl::OnExampleComplete);
    H::OnTutorialContinue.Unsubscribe(this, &TutorialControl::OnTutorialContinue);
}

void TutorialControl::ShowNext() {
    exampleResult = tutorialMathManager.GenerateNextExample();
    panel.Show(exampleResult);
    if (ruleDescriptionControl) {
        // The card turns the sign code points into glyphs itself; turned twice, a cross would become a dot.
        ruleDescriptionControl->Initialize(exampleResult.Level, exampleResult.ToString(true));
    }
}

void TutorialControl::OnOptionPressed(int index, double seconds) {
    H::Event_BlockUI();
    const bool correct = AnswerPanel::IsRight(exampleResult, index, TEST_MODE);
    // The profile books the answer first; the pacing then compares its count with the answer limit.
    H::Event_ExampleSolving(correct ? AnswerResultType::Correct : AnswerResultType::Incorrect, seconds);
    tutorialMathManager.SolveExample(correct, seconds);
}

} // namespace zk
