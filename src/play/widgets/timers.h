#pragma once
// The small widgets of the play screens that follow the hub and show the state of the game: the answer
// countdown (the one component that decides a timeout), the example clock, the examples-left and
// example-number counters, a right or wrong answer counter, the score and the difficulty number.
// Each subscribes when enabled and removes the same handlers when disabled.
#include "core/models/game_type.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zk {

class TimerControl : public platform::Behaviour {
public:
    platform::Image* gaugeImage = nullptr;   // its fill shows the part of the countdown left
    platform::Text* countdownText = nullptr; // whole seconds left, two digits

    void Initialize(float countdownValue) { defaultValue = countdownValue; }
    // Seconds elapsed since the countdown last restarted.
    float Value() const { return defaultValue - timeLeft; }
    bool Running() const { return running; }
    float TimeLeft() const { return timeLeft; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Restart();
    void Stop() { running = false; }
    void Run() { running = true; }
    void Refresh();
    float defaultValue = 45;
    float timeLeft = 0;
    float secondsLeft = 0;
    bool running = false;
};

class ExampleTimerControl : public platform::Behaviour {
public:
    platform::Text* countdown = nullptr;
    float Value() const { return currentTime; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RunFromZero();
    void Show();
    bool isStopped = true;
    float minutes = 0, seconds = 0, currentTime = 0;
};

class ExampleCountdownControl : public platform::Behaviour {
public:
    platform::Text* examplesLeftCounter = nullptr;
    int totalCount = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    int currentCount = 0;
};

class ExampleCounterControl : public platform::Behaviour {
public:
    platform::Text* currentExampleCount = nullptr;
    void Initialize();
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    int currentCount = 0;
};

class CounterControl : public platform::Behaviour {
public:
    explicit CounterControl(AnswerResultType counts = AnswerResultType::Correct) : AnswerType(counts) {}
    int MaxValue = 999;
    AnswerResultType AnswerType;
    // Shown and kept, capped at MaxValue.
    void Counter(int value);
    int Value() const { return counter; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnExampleProcess(AnswerResultType result, double seconds);
    void OnExampleUnsolved(double seconds);
    platform::Text* counterText = nullptr;
    int counter = 0;
};

class ScoreControl : public platform::Behaviour {
public:
    void Initialize(double lastScore);
    double Score() const { return score; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScoreChanged(double amount);
    void Show();
    platform::Text* scoreText = nullptr;
    double score = 0;
};

class DifficultyControl : public platform::Behaviour {
public:
    int defaultDifficultyLevel = 1;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDifficultyChanged(int level);
    void Show(int level);
    platform::Text* difficultyText = nullptr;
    int currentDifficultyLevel = 1;
};

} // namespace zk
