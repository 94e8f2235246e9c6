#pragma once
// The single-player screen is one animator whose states are the driver's screen modes. The driver asks
// for transitions by trigger; the clips call the state events back, which keep exactly one of the state
// flags true. The flags and their events are those of the screens' table.
#include <string>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/scene/behaviour.h"
#include "play/single/single_player_screens.h"

namespace zk {

class SinglePlayerMenuHelper : public platform::Behaviour {
public:
    // "GameState", "PauseState", "AchievState", "UnsolveState", "HelpState", from the table.
    static constexpr auto animatorStates = SinglePlayerScreens::Flags();

    void Awake() override;
    void Start() override { Event_GameState(); }

    void Play_Back() { Trigger("Back"); }
    void Play_Stop() { Trigger("Stop"); }
    void Play_Help() { Trigger("Help"); }
    void Play_Unsolve() { Trigger("Unsolved"); }
    void Play_Achieve() { Trigger("Achieve"); }
    void Play_User() { Trigger("UserLevel"); }
    // The trigger of a screen's row.
    void Play(const SinglePlayerScreen& screen) { Trigger(screen.trigger); }

    void Event_GameState() { SetState(SinglePlayerScreens::FlagOf("GameState")); }
    void Event_PauseState() { SetState(SinglePlayerScreens::FlagOf("PauseState")); }
    void Event_AchievGameState() { SetState(SinglePlayerScreens::FlagOf("AchievState")); }
    void Event_UnsolveState() { SetState(SinglePlayerScreens::FlagOf("UnsolveState")); }
    void Event_HelpState() { SetState(SinglePlayerScreens::FlagOf("HelpState")); }
    void Event_UnknownState() { SetState(-1); }

    // The index of the state flag that is set, -1 when none is (or there is no animator).
    int State() const;
    // The screen of a row is up: its state flag is the one set (a row without a flag: always).
    bool Shows(const SinglePlayerScreen& screen) const;

private:
    void Trigger(std::string_view name);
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
