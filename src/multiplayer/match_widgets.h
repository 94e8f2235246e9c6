#pragma once
// The small behaviours of the match scene: the animator driver, the room's settings block, the prize
// table of the countdown, the place popup, the answer panel of a match and its clock and counters.
#include <array>
#include <string>
#include <vector>

#include "arithmetic/example_result.h"
#include "arithmetic/network_object.h"
#include "core/models/game_type.h"
#include "platform/animation/animator.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/widgets/answer_panel.h"

namespace zk {

class MultiplayerMenuHelper : public platform::Behaviour {
public:
    static constexpr std::array<const char*, 3> animatorStates{"CreateState", "JoinState", "AchieveState"};
    static constexpr const char* LAZY_START = "LazyStart";
    static constexpr const char* LAZY_END = "LazyEnd";
    static constexpr const char* LAZY_ACHIEVE = "LazyAchieve";
    static constexpr const char* LAZY_ERROR = "LazyError";

    void Awake() override;

    void SetDefaultState(int stateIndex);
    void Play_Default();
    // The create (0) or join (1) screen from the start: that state flag alone set, then Play_Default.
    // A match's award chain clears both, and a left lobby must still find its screen.
    void Play_Default(int stateIndex);
    void Play_DefaultLobby();
    // Jumps to a screen at once, whatever is open: the match start and the way back from an overlay
    // that the driver has already left.
    void Play_Screen(const std::string& state);
    void Play_Next() { Trigger("Next"); }
    void Play_Back() { Trigger("Back"); }
    void Play_Ask() { Trigger("Ask"); }
    void Play_Info() { Trigger("Info"); }
    void Play_Achieve() { Trigger("Achieve"); }
    void Play_Stop() { Trigger("Stop"); }
    void Play_LazyStart() { UpdateBool(LAZY_START, true); }
    void Play_LazyEnd() { UpdateBool(LAZY_END, true); }
    void Play_LazyAchieve() { UpdateBool(LAZY_ACHIEVE, true); }
    void Play_LazyError() { UpdateBool(LAZY_ERROR, true); }

    void Event_AchieveState() { SetState({false, false, true}); }
    void Event_LazyStartHandled() { UpdateBool(LAZY_START, false); }
    void Event_LazyEndHandled() { UpdateBool(LAZY_END, false); }
    void Event_LazyAchieveHandled() { UpdateBool(LAZY_ACHIEVE, false); }
    void Event_LazyErrorHandled() { UpdateBool(LAZY_ERROR, false); }

    std::string CurrentState() const { return animator ? animator->CurrentState() : std::string{}; }

private:
    void Trigger(const char* name);
    void UpdateBool(const char* name, bool state);
    void SetState(std::array<bool, 3> states);
    void ClearLazy();
    platform::Animator* animator = nullptr;
};

class LobbyMatchSettings : public platform::Behaviour {
public:
    platform::Text *difficultyLevel = nullptr, *examplesCount = nullptr, *playersCount = nullptr;
    // The mode's pictogram beside its caption, for a child who does not read Russian; may be absent.
    platform::Image* difficultyIcon = nullptr;
    // "Низкая по игрокам" ... in every language, and the mode's pictogram; another mode keeps both.
    void DifficultyLevel(int mode);
    void ExamplesCount(int count);
    void MaxPlayersCount(int count);
    void CurrentPlayersCount(int count);
    static const char* ModeCaption(int mode);
    // The icon of the mode's button on the create screen: "minus", "statistics", "plus"; null for another.
    static const char* ModeIcon(int mode);

private:
    void Show();
    int maxPlayersCount = 0, currentPlayersCount = 0;
};

class ScoreFieldControl : public platform::Behaviour {
public:
    std::vector<platform::GameObject*> prizePage; // two players; three or more
    void Start() override { Bind(); }
    void Initialize(int totalPlayers);
    void PlayersCount(int totalPlayers) { Initialize(totalPlayers); }

private:
    void Bind();
    bool bound = false;
    int maxPlayersValue = -1;
    std::vector<platform::Text*> score1, score2, score3;
};

class NetworkWinAchievementControl : public platform::Behaviour {
public:
    platform::Text *header = nullptr, *score = nullptr;
    platform::Image* icon = nullptr;
    void Initialize(const std::string& headerText, int points, platform::Sprite iconScore);
};

// The answer panel of a match: the seeded examples and their judge.
class NetworkControl : public platform::Behaviour {
public:
    bool TEST_MODE = false;
    platform::Text* exampleTextField = nullptr;
    std::array<platform::GameObject*, 4> buttons{}; // A, B, C, D

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Initialize(int totalExamplesCount, int maxDifficultyLevel, std::uint64_t seed);
    const ExampleResult& Current() const { return exampleResult; }
    // The player's match has ended: every later tap is dropped.
    bool Finished() const { return finished; }

    void OnFirst();
    void OnEvent_OptionPressed(int optionIndex, double seconds);
    void OnEvent_NextExample();
    void OnEvent_EndGame() { finished = true; }

private:
    void GenerateNextExample();
    AnswerPanel panel;
    NetworkObject networkMathManager;
    ExampleResult exampleResult;
    int goal = 0, answered = 0;
    bool finished = true;
};

class CurrentPlayerStatsControl : public platform::Behaviour {
public:
    platform::Text *playedTime = nullptr, *examplesCount = nullptr, *correctCount = nullptr,
                   *quality = nullptr;

    double CurrentTime() const { return time; }
    void Initialize(int totalCount);
    void InitializeGameStats(bool runTimer);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // "0" before any answer, else the whole percent: 53 of 100 gives "53%".
    static std::string QualityText(int correct, int solved);
    static std::string ClockText(double seconds);

private:
    void Refresh();
    void Run(bool on) { isRunning = on; }
    void OnStart();
    void OnSolving(AnswerResultType result, double seconds);
    int totalExamplesCount = 0, solved = 0, correct = 0;
    bool isRunning = false;
    double time = 0;
};

} // namespace zk
