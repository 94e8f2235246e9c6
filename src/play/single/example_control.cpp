#include "play/single/example_control.h"

#include "core/events/game_event_manager.h"
#include "core/helpers/game_object_extension.h"
#include "platform/scene/game_object.h"
#include "ui/sign_glyphs.h"

namespace zk {
namespace {
using H = GameEventManager;
}

ExampleControl::ExampleControl() : exampleMathManager(std::make_unique<PuzzleMathObject>()) {}

int ExampleControl::LevelCorrect() const { return exampleMathManager->CorrectCount(); }
void ExampleControl::LevelCorrect(int value) { exampleMathManager->CorrectCount(value); }
int ExampleControl::LevelIncorrect() const { return exampleMathManager->IncorrectCount(); }
void ExampleControl::LevelIncorrect(int value) { exampleMathManager->IncorrectCount(value); }

void ExampleControl::Awake() {
    if (exampleTextField) exampleTextField->SetText("");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        anims[i] = buttons[i]->GetComponent<platform::Animator>();
        if (auto* text = GameObjectExtension::FindObjectInChilds(*buttons[i], "Text"))
            texts[i] = text->GetComponent<platform::Text>();
        if (texts[i]) texts[i]->SetText("");
    }
}

void ExampleControl::OnEnable() {
    H::OnStartGame.Subscribe(this, &ExampleControl::OnStartGame);
    H::OnExampleComplete.Subscribe(this, &ExampleControl::OnExampleComplete);
    H::OnOptionPressed.Subscribe(this, &ExampleControl::OnOptionPressed);
    H::OnTimerStopped.Subscribe(this, &ExampleControl::OnTimerStopped);
    H::OnPuzzleEmpty.Subscribe(this, &ExampleControl::OnPuzzleEmpty);
}

void ExampleControl::OnDisable() {
    H::OnStartGame.Unsubscribe(this, &ExampleControl::OnStartGame);
    H::OnExampleComplete.Unsubscribe(this, &ExampleControl::OnExampleComplete);
    H::OnOptionPressed.Unsubscribe(this, &ExampleControl::OnOptionPressed);
    H::OnTimerStopped.Unsubscribe(this, &ExampleControl::OnTimerStopped);
    H::OnPuzzleEmpty.Unsubscribe(this, &ExampleControl::OnPuzzleEmpty);
}

void ExampleControl::ShowNext() {
    if (!puzzleIsIncomplete) return;
    exampleResult = exampleMathManager->NextExample();
    if (exampleTextField) exampleTextField->SetText(ui::ShownSigns(exampleResult.ToString(false)));
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (anims[at]) anims[at]->SetBool(animatorStateName, exampleResult.CorrectAnswerIndex == i);
        if (texts[at]) texts[at]->SetText(std::to_string(exampleResult.Option(i)));
    }
}

void ExampleControl::OnOptionPressed(int index, double seconds) {
    H::Event_BlockUI();
    const bool correct = TEST_MODE ? (index == 0 || index == 1) : index == exampleResult.CorrectAnswerIndex;
    exampleMathManager->ProcessExample(correct);
    const bool scores = TEST_MODE ? (correct || index == exampleResult.CorrectAnswerIndex) : correct;
    if (scores) H::Event_OnScoreSchanged(exampleMathManager->Score());
    H::Event_ExampleProcess(correct ? AnswerResultType::Correct : AnswerResultType::Incorrect, seconds);
}

void ExampleControl::OnTimerStopped(double) { exampleMathManager->ProcessExample(false); }

} // namespace zk
