/*
 * Drives the clocks, counters, score and difficulty number of the play screens from game events.
 * OnEnable hooks a widget to the hub under a name or method, and OnDisable unhooks it by the same
 * one; in between, events change a stored number and the widget writes it to its text. The two
 * clocks also advance in Update by the frame time unless stopped. The countdown alone reports
 * back, raising Event_TimerStopped when it runs out. Texts and images may be null; the numbers are
 * kept all the same.
 */
#include "play/widgets/timers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/events/game_event_manager.h"
#include "core/helpers/game_object_extension.h"
#include "core/text/formatter.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace zk {
namespace {

using H = GameEventManager;
constexpr float GaugeSteps = 200;

// The "00" pattern: rounded half away from zero, at least two digits.
std::string TwoDigits(float value) {
    // 44.5 gives "45" and 4.2 gives "04"; the width is a minimum, so 100 keeps its three digits.
    const long rounded = std::lround(value);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02ld", rounded);
    return buffer;
}

// Without an engine a frame lasts 0 seconds, so the clocks stand still.
double FrameSeconds() { return platform::Engine::Exists() ? platform::Engine::Current().DeltaSeconds() : 0; }

platform::Text* TextChild(platform::GameObject& object, std::string_view name) {
    auto* found = GameObjectExtension::FindObjectInChilds(object, name);
    return found ? found->GetComponent<platform::Text>() : nullptr;
}

} // namespace

// ----- TimerControl

void TimerControl::OnEnable() {
    H::OnStartGame.Subscribe(this, "Restart", [this] { Restart(); });
    H::OnExampleComplete.Subscribe(this, "Restart", [this] { Restart(); });
    // Stopping leaves timeLeft alone, so Value() holds the time the answer took: with 33 of 45
    // seconds left it stays at 12 until the clock runs or restarts.
    H::OnOptionPressed.Subscribe(this, "Stop", [this](int, double) { Stop(); });
    H::OnPauseGame.Subscribe(this, "Stop", [this] { Stop(); });
    // Run only sets the flag, so play goes on from the time left; Restart would refill it.
    H::OnResumeGame.Subscribe(this, "Run", [this] { Run(); });
    H::OnLeaveGame.Subscribe(this, "Stop", [this] { Stop(); });
    H::OnEndGame.Subscribe(this, "Stop", [this] { Stop(); });
}

void TimerControl::OnDisable() {
    H::OnStartGame.Unsubscribe(this, "Restart");
    H::OnExampleComplete.Unsubscribe(this, "Restart");
    H::OnOptionPressed.Unsubscribe(this, "Stop");
    H::OnPauseGame.Unsubscribe(this, "Stop");
    H::OnResumeGame.Unsubscribe(this, "Run");
    H::OnLeaveGame.Unsubscribe(this, "Stop");
    H::OnEndGame.Unsubscribe(this, "Stop");
}

void TimerControl::Restart() {
    Stop();
    timeLeft = defaultValue;
    secondsLeft = defaultValue;
    if (gaugeImage) gaugeImage->SetFillAmount(1);
    if (countdownText) countdownText->SetText(TwoDigits(defaultValue));
    Run();
}

void TimerControl::Update() {
    // A countdown that went below zero stays finished: a Run from OnResumeGame changes nothing
    // until Restart refills timeLeft.
    if (!running || timeLeft < 0) return;
    timeLeft -= static_cast<float>(FrameSeconds());
    // fmod keeps the sign, so a frame that overshoots to -0.01 still lands in the branch below.
    // The cap keeps 59.7 from being rounded up to "60".
    secondsLeft = std::min(std::fmod(timeLeft, 60.0f), 59.0f);
    if (secondsLeft <= 0) {
        secondsLeft = 0;
        // Stopped and drawn empty before the event goes out, so a handler finds Running() false,
        // and one that restarts the countdown does not have its fresh state overwritten here. The
        // return after the event skips Refresh for this frame.
        Stop();
        if (gaugeImage) gaugeImage->SetFillAmount(0);
        if (countdownText) countdownText->SetText(TwoDigits(0));
        // The event carries the full length in whole seconds, not the measured time: 45.5 is
        // reported as 45.
        H::Event_TimerStopped(std::trunc(defaultValue));
        return;
    }
    Refresh();
}

void TimerControl::Refresh() {
    const std::string shown = TwoDigits(secondsLeft);
    if (countdownText && countdownText->GetText() != shown) countdownText->SetText(shown);
    // A zero length would divide by zero. Rounding up keeps a sliver of the bar until the time is
    // really out: 22.4 of 45 seconds is 99.6 steps, drawn as 100 of 200, or 0.5.
    if (gaugeImage && defaultValue > 0) {
        // In steps of half a percent: finer than a pixel of the bar, and a still frame between steps is
        // not drawn again.
        const float fill = std::ceil(secondsLeft / defaultValue * GaugeSteps) / GaugeSteps;
        if (gaugeImage->FillAmount() != fill) gaugeImage->SetFillAmount(fill);
    }
}

// ----- ExampleTimerControl

void ExampleTimerControl::OnEnable() {
    H::OnStartGame.Subscribe(this, "Run", [this] { RunFromZero(); });
    H::OnExampleComplete.Subscribe(this, "Run", [this] { RunFromZero(); });
    H::OnPauseGame.Subscribe(this, "Stop", [this] { isStopped = true; });
    H::OnResumeGame.Subscribe(this, "Resume", [this] { isStopped = false; });
    // The clock of an example has nothing left to time once the game is over.
    H::OnEndGame.Subscribe(this, "Stop", [this] { isStopped = true; });
}

void ExampleTimerControl::OnDisable() {
    H::OnStartGame.Unsubscribe(this, "Run");
    H::OnExampleComplete.Unsubscribe(this, "Run");
    H::OnPauseGame.Unsubscribe(this, "Stop");
    H::OnResumeGame.Unsubscribe(this, "Resume");
    H::OnEndGame.Unsubscribe(this, "Stop");
}

void ExampleTimerControl::RunFromZero() {
    currentTime = 0;
    isStopped = false;
    // Shown at once: a question that opens with the new sum pauses the clock before its first tick.
    Show();
}

void ExampleTimerControl::Update() {
    if (isStopped) return;
    currentTime += static_cast<float>(FrameSeconds());
    Show();
}

void ExampleTimerControl::Show() {
    minutes = std::floor(currentTime / 60);
    // At 119.7 seconds the minutes are 1 and the rest is 59.7; without the cap it would round to
    // "01:60" instead of "01:59". 125.4 seconds show as "02:05".
    seconds = std::min(std::fmod(currentTime, 60.0f), 59.0f);
    if (countdown) countdown->SetText(TwoDigits(minutes) + ":" + TwoDigits(seconds));
}

// ----- ExampleCountdownControl, ExampleCounterControl

void ExampleCountdownControl::OnEnable() {
    H::OnStartGame.Subscribe(this, "Show", [this] {
        // totalCount is read only here, so it has to be set before OnStartGame; a later change
        // waits for the next start.
        currentCount = totalCount;
        Show();
    });
    // The result is not looked at: a right and a wrong answer both take one off.
    H::OnExampleSolving.Subscribe(this, "Less", [this](AnswerResultType, double) {
        --currentCount;
        Show();
    });
}

void ExampleCountdownControl::OnDisable() {
    H::OnStartGame.Unsubscribe(this, "Show");
    H::OnExampleSolving.Unsubscribe(this, "Less");
}

void ExampleCountdownControl::Show() {
    if (examplesLeftCounter) examplesLeftCounter->SetText(std::to_string(currentCount));
}

void ExampleCounterControl::Initialize() {
    // Starts at 1 because it shows the number of the example at hand, not how many are solved:
    // after the first answer it reads 2.
    currentCount = 1;
    Show();
}

void ExampleCounterControl::OnEnable() {
    H::OnStartGame.Subscribe(this, "Show", [this] { Initialize(); });
    H::OnExampleSolving.Subscribe(this, "More", [this](AnswerResultType, double) {
        ++currentCount;
        Show();
    });
}

void ExampleCounterControl::OnDisable() {
    H::OnStartGame.Unsubscribe(this, "Show");
    H::OnExampleSolving.Unsubscribe(this, "More");
}

void ExampleCounterControl::Show() {
    if (currentExampleCount) currentExampleCount->SetText(std::to_string(currentCount));
}

// ----- CounterControl

void CounterControl::Awake() {
    counterText = TextChild(Object(), "Text");
    // Counter may have been called before the text was found; the number kept from then is written
    // now.
    Counter(counter);
}

void CounterControl::Counter(int value) {
    // The cap applies to the stored number too, so with MaxValue at 999 another answer leaves
    // Value() at 999.
    counter = std::min(value, MaxValue);
    if (counterText) counterText->SetText(std::to_string(counter));
}

void CounterControl::OnEnable() {
    H::OnExampleProcess.Subscribe(this, &CounterControl::OnExampleProcess);
    H::OnExampleUnsolved.Subscribe(this, &CounterControl::OnExampleUnsolved);
}

void CounterControl::OnDisable() {
    H::OnExampleProcess.Unsubscribe(this, &CounterControl::OnExampleProcess);
    H::OnExampleUnsolved.Unsubscribe(this, &CounterControl::OnExampleUnsolved);
}

void CounterControl::OnExampleProcess(AnswerResultType result, double) {
    if (result == AnswerType) Counter(counter + 1);
}

void CounterControl::OnExampleUnsolved(double) {
    // An unsolved example arrives by its own event without a result, and only a counter of
    // incorrect answers takes it in.
    if (AnswerType == AnswerResultType::Incorrect) Counter(counter + 1);
}

// ----- ScoreControl

void ScoreControl::Awake() {
    scoreText = TextChild(Object(), "Text");
    Show();
}

void ScoreControl::Initialize(double lastScore) {
    score = lastScore;
    Show();
}

void ScoreControl::OnEnable() { H::OnScoreChanged.Subscribe(this, &ScoreControl::OnScoreChanged); }
void ScoreControl::OnDisable() { H::OnScoreChanged.Unsubscribe(this, &ScoreControl::OnScoreChanged); }

void ScoreControl::OnScoreChanged(double amount) {
    // The amount is a change, not a total, and may be negative. The floor leaves no debt behind:
    // 10 with -25 gives 0, and a following 5 gives 5.
    score = std::max(score + amount, 0.0);
    Show();
}

void ScoreControl::Show() {
    if (scoreText) scoreText->SetText("+" + Formatter::ToString(score));
}

// ----- DifficultyControl

void DifficultyControl::Start() {
    difficultyText = TextChild(Object(), "Difficulty value");
    Show(defaultDifficultyLevel);
}

void DifficultyControl::OnEnable() {
    // A new game goes back to the default, so the level reached in the last one is not carried
    // over.
    H::OnStartGame.Subscribe(this, "Default", [this] { Show(defaultDifficultyLevel); });
    H::OnGameDifficultyChanged.Subscribe(this, &DifficultyControl::OnDifficultyChanged);
}

void DifficultyControl::OnDisable() {
    H::OnStartGame.Unsubscribe(this, "Default");
    H::OnGameDifficultyChanged.Unsubscribe(this, &DifficultyControl::OnDifficultyChanged);
}

void DifficultyControl::OnDifficultyChanged(int level) { Show(level); }

void DifficultyControl::Show(int level) {
    currentDifficultyLevel = level;
    if (difficultyText) difficultyText->SetText(std::to_string(level));
}

} // namespace zk
