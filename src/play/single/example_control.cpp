/*
 * Feeds sums from the generator to the answer panel and verdicts back to the generator, driven by
 * game events. Start and example-complete events draw a sum into exampleResult, which the next
 * press is judged against. A press or a timeout then goes to the generator as right or wrong.
 */
#include "play/single/example_control.h"

#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"

namespace zk {
namespace {
using H = GameEventManager;
}

// Created here because the level accessors dereference it without a null check.
ExampleControl::ExampleControl() : exampleMathManager(std::make_unique<PuzzleMathObject>()) {}

int ExampleControl::LevelCorrect() const { return exampleMathManager->CorrectCount(); }
void ExampleControl::LevelCorrect(int value) { exampleMathManager->CorrectCount(value); }
int ExampleControl::LevelIncorrect() const { return exampleMathManager->IncorrectCount(); }
void ExampleControl::LevelIncorrect(int value) { exampleMathManager->IncorrectCount(value); }

// The text and buttons are still null during construction, so binding waits until here.
void ExampleControl::Awake() { panel.Bind(exampleTextField, buttons); }

// Keep this list matched with OnDisable, or a handler stays registered after disabling.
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
    // Once the puzzle is empty, later events draw no further sum.
    if (!puzzleIsIncomplete) return;
    exampleResult = exampleMathManager->NextExample();
    // The profile keeps the same counts for the next game, so they start again with the pool's.
    if (exampleMathManager->StartedPool() && PlayerData::Data) {
        PlayerData::Data->SetDifficultyCorrectCount(0);
        PlayerData::Data->SetDifficultyIncorrectCount(0);
    }
    panel.Show(exampleResult);
}

void ExampleControl::OnOptionPressed(int index, double seconds) {
    H::Event_BlockUI();
    const bool correct = AnswerPanel::IsRight(exampleResult, index, TEST_MODE);
    // Must come before Score() is read, so the score sent includes this answer.
    exampleMathManager->ProcessExample(correct);
    // In test mode the real answer scores even when judged wrong: with CorrectAnswerIndex 2,
    // pressing C sends the score but reports Incorrect.
    const bool scores = TEST_MODE ? (correct || index == exampleResult.CorrectAnswerIndex) : correct;
    if (scores) H::Event_OnScoreSchanged(exampleMathManager->Score());
    H::Event_ExampleProcess(correct ? AnswerResultType::Correct : AnswerResultType::Incorrect, seconds);
}

// A timeout counts as a wrong answer in the generator, with no score or verdict event raised here.
void ExampleControl::OnTimerStopped(double) { exampleMathManager->ProcessExample(false); }

} // namespace zk
