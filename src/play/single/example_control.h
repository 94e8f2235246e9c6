#pragma once
// The single-player answer panel: the sum and four answer buttons A to D. It owns the adaptive example
// generator, shows each new example, judges the pressed option and turns the verdict into hub events;
// what follows an answer (cells, counters, awards, the next sum) happens in the handlers of those events.
#include <array>
#include <memory>

#include "arithmetic/example_result.h"
#include "arithmetic/puzzle_math_object.h"
#include "core/models/game_type.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/text.h"
#include "play/widgets/answer_panel.h"

namespace zk {

class ExampleControl : public platform::Behaviour {
public:
    ExampleControl();

    // Options A and B count as right, C and D as wrong: for tests of the screens.
    bool TEST_MODE = false;
    platform::Text* exampleTextField = nullptr;
    std::array<platform::GameObject*, 4> buttons{}; // A, B, C, D

    // The generator's level (a rule-table row); writing it starts a fresh pool and zeroes both counters,
    // so write Level first, then LevelCorrect and LevelIncorrect.
    int Level() const { return exampleMathManager->Level(); }
    void Level(int value) { exampleMathManager->Level(value); }
    int LevelCorrect() const;
    void LevelCorrect(int value);
    int LevelIncorrect() const;
    void LevelIncorrect(int value);

    const ExampleResult& Current() const { return exampleResult; }
    PuzzleMathObject& Generator() { return *exampleMathManager; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStartGame() { ShowNext(); }
    void OnExampleComplete() { ShowNext(); }
    void OnOptionPressed(int index, double seconds);
    void OnTimerStopped(double seconds);
    void OnPuzzleEmpty() { puzzleIsIncomplete = false; }

private:
    void ShowNext();
    AnswerPanel panel;
    std::unique_ptr<PuzzleMathObject> exampleMathManager;
    ExampleResult exampleResult;
    bool puzzleIsIncomplete = true;
};

} // namespace zk
