#include "tutorial/tutorial_control.h"

#include "core/events/game_event_manager.h"
#include "core/helpers/game_object_extension.h"
#include "platform/scene/game_object.h"
#include "play/widgets/panels.h"
#include "ui/sign_glyphs.h"

namespace zk {
namespace {
using H = GameEventManager;
}

void TutorialControl::Awake() {
    if (exampleTextField) exampleTextField->SetText("");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        anims[i] = buttons[i]->GetComponent<platform::Animator>();
        if (auto* text = GameObjectExtension::FindObjectInChilds(*buttons[i], "Text"))
            texts[i] = text->GetComponent<platform::Text>();
        if (texts[i]) texts[i]->SetText("");
    }
}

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
    if (exampleTextField) exampleTextField->SetText(ui::ShownSigns(exampleResult.ToString(false)));
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (anims[at]) anims[at]->SetBool(animatorStateName, exampleResult.CorrectAnswerIndex == i);
        if (texts[at]) texts[at]->SetText(std::to_string(exampleResult.Option(i)));
    }
    if (ruleDescriptionControl)
        // The card turns the sign code points into glyphs itself; turned twice, a cross would become a dot.
        ruleDescriptionControl->Initialize(exampleResult.Level, exampleResult.ToString(true));
}

void TutorialControl::OnOptionPressed(int index, double seconds) {
    H::Event_BlockUI();
    const bool correct = TEST_MODE ? (index == 0 || index == 1) : index == exampleResult.CorrectAnswerIndex;
    // The profile books the answer first; the pacing then compares its count with the answer limit.
    H::Event_ExampleSolving(correct ? AnswerResultType::Correct : AnswerResultType::Incorrect, seconds);
    tutorialMathManager.SolveExample(correct, seconds);
}

} // namespace zk
