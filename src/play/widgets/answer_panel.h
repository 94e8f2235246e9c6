#pragma once
// The sum and its four answer buttons A to D, as the picture game, the lessons and the matches show them:
// each button's animator and caption are found once, a new sum is written with its signs as drawn, and
// the right option's animator is told which button it is.
#include <array>
#include <functional>

#include "arithmetic/example_result.h"
#include "platform/animation/animator.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace zk {

// Whether a tap on its answer button answers the sum shown now. The button's animator has the same flag,
// but an animator starts afresh, its flags cleared, when its screen is hidden and shown again: the first
// sum of a match after another is shown while the play screen is still hidden.
class AnswerVerdict final : public platform::Behaviour {
public:
    bool right = false;
};

class AnswerPanel {
public:
    // The animator flag that marks the right option, for the clips of the answer buttons.
    static constexpr const char* CorrectFlag = "Correct";

    // The sum field and the buttons (each with a child "Text" for its caption; a missing one is left
    // out). The sum and the captions start empty.
    void Bind(platform::Text* sumField, const std::array<platform::GameObject*, 4>& buttons);
    // The sum without its answer, and its four options.
    void Show(const ExampleResult& example) const;
    // Whether option `index` (0 to 3) answers the example. In test mode A and B count as right and C and D
    // as wrong, whatever the sum, so that screen tests need not read it.
    static bool IsRight(const ExampleResult& example, int index, bool testMode);

private:
    platform::Text* sum = nullptr;
    std::array<platform::Animator*, 4> anims{};
    std::array<platform::Text*, 4> captions{};
    std::array<AnswerVerdict*, 4> verdicts{};
};

// How a pressed button shows its verdict. Beside the number: the sum stays until the answer has been
// booked (the picture game, matches). Covering the button: the next sum is on the buttons already while
// the mark plays (the lessons), so the four buttons take no tap until the mark has gone.
enum class AnswerMarkStyle { BesideNumber, Covering };

// How long the mark of a verdict plays.
double AnswerMarkSeconds(AnswerMarkStyle style);

// The four answer buttons, two by two over the width of `parent`, named "UI_OptionPressed 0" to "3", each
// `heightUnits` high. Each has the clips of a right and a wrong answer with the tick or cross they show and
// the answer sounds; with `lockWhileJudged`, also the lock that holds it from an answer until the next sum
// (ButtonStateHelper: it must hear of the answer before whatever shows the next sum, so build the buttons
// first). A tap starts its verdict's clip, by the verdict of the sum then shown, and then calls onPress
// with the option's index.
std::array<platform::GameObject*, 4> BuildAnswerButtons(platform::GameObject& parent, float heightUnits,
                                                        AnswerMarkStyle style, bool lockWhileJudged,
                                                        const std::function<void(int)>& onPress);

} // namespace zk
