#pragma once
// What one scene tells the next: how the next scene is entered, the name of the menu scene, and what the
// last transition animation reported. One instance lives from the start-up scene to the end of the run.
//
// Leaving a scene, in every scene the same way:
//     MenuData::Data->ResetAnimation();
//     animator.SetTrigger("Stop");                    // its last clip event calls AnimationEventOff
//     StartRoutine(LeaveFor("Menu", Seconds(1.5), [] { PlayerData::Data->SavePlayerData(); }));
#include <functional>
#include <string>

#include "core/models/game_type.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/routine.h"

namespace zk {

class MenuData : public platform::Behaviour {
public:
    static inline MenuData* Data = nullptr;

    std::string MainMenuScene = "Menu";
    SceneStartType StartType = SceneStartType::FromMenu;
    AnimationStateType LastAnimationState = AnimationStateType::Unknown;

    // Animation events of the clips on this object.
    void AnimationEventOn() { LastAnimationState = AnimationStateType::Playing; }
    void AnimationEventOff() { LastAnimationState = AnimationStateType::Finished; }
    void ResetAnimation() { LastAnimationState = AnimationStateType::Unknown; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// Receives the transition events of clips on any animated object of a scene.
class LoadAnimationHelper : public platform::Behaviour {
public:
    void Awake() override;
    static void AnimationEventStart();
    static void AnimationEventStop();
};

// The one way a scene is left: notes the time, runs `first` (a play scene saves the profile there), waits
// for the leaving transition to report Finished (unless `waitForAnimation` is off, as at start-up), runs
// `beforeLoad`, loads the scene held back until 0.9, waits out the rest of `atLeast` since the start, and
// lets it activate. A load that is refused (no such scene, or another already loading) ends the routine
// there with `refused`, so that the screen can take the player back. An empty `scene` quits the
// application instead of loading one, once `atLeast` has passed: the menu's orderly exit.
platform::Routine LeaveFor(std::string scene, platform::Seconds atLeast, std::function<void()> first = {},
                           bool waitForAnimation = true, std::function<void()> beforeLoad = {},
                           std::function<void()> refused = {});

} // namespace zk
