#pragma once
// The single-player screen is one animator whose states are the driver's screen modes. The driver asks
// for transitions by trigger; the clips call the state events back, which keep exactly one of the five
// state flags true.
#include <array>
#include <string>

#include "platform/animation/animator.h"
#include "platform/scene/behaviour.h"

namespace zk {

enum class SinglePlayerMenuModeType {
    Unknown = 0,
    Playing = 1,
    Paused = 2,
    Card = 3,
    Achievement = 4,
    Unsolved = 5,
    Helped = 6,
    GameOver = 7,
};

class SinglePlayerMenuHelper : public platform::Behaviour {
public:
    static constexpr std::array<const char*, 5> animatorStates{"GameState", "PauseState", "AchievState",
                                                               "UnsolveState", "HelpState"};

    void Awake() override;
    void Start() override { Event_GameState(); }

    void Play_Back() { Trigger("Back"); }
    void Play_Stop() { Trigger("Stop"); }
    void Play_Help() { Trigger("Help"); }
    void Play_Unsolve() { Trigger("Unsolved"); }
    void Play_Achieve() { Trigger("Achieve"); }
    void Play_User() { Trigger("UserLevel"); }

    void Event_GameState() { SetState(0); }
    void Event_PauseState() { SetState(1); }
    void Event_AchievGameState() { SetState(2); }
    void Event_UnsolveState() { SetState(3); }
    void Event_HelpState() { SetState(4); }
    void Event_UnknownState() { SetState(-1); }

    // The index of the state flag that is set, -1 when none is (or there is no animator).
    int State() const;

private:
    void Trigger(const char* name);
    // The flag at `index` true, every other one false; -1 all false.
    void SetState(int index);
    platform::Animator* animator = nullptr;
};

// The screen's passive second component: it keeps multi-touch off and the sleep setting of the system,
// and looks at the back key without acting on it.
class SinglePlayerMenu : public platform::Behaviour {
public:
    void Awake() override;
    void Update() override;
    SinglePlayerMenuModeType currentMenuMode = SinglePlayerMenuModeType::Playing;

private:
    platform::Animator* animator = nullptr;
    SinglePlayerMenuHelper* menuHelper = nullptr;
};

} // namespace zk
