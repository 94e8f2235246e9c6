#pragma once
// Animators: a controller of named states, each playing a clip; transitions on triggers, bool flags and
// exit time. Clips tween properties of the animated object's subtree and fire named events into the
// behaviours of the animated object (their HandleMessage handlers).
//
//   auto clip = std::make_shared<AnimationClip>("FadeIn", 0.25);
//   clip->AddTrack("Panel", AnimatedProperty::Alpha, {{0, 0}, {0.25, 1}});
//   clip->AddEvent(0.25, "Event_GameState");
//   auto controller = std::make_shared<AnimatorController>();
//   controller->AddState("Game", clip);
//   controller->AddTransition("Game", "Pause").When("Stop");     // a trigger
//   object.AddComponent<Animator>(controller);
//
// Each frame, in the animation step: the transitions of the current state are tried (in the order
// added; "Any" state ones first); a taken one consumes its triggers. Then the play time advances and every
// event whose time lies after the previous play time and at or before the new one fires, in time order,
// however long the frame (looping clips fire each pass). A transition with exit time is taken at that
// moment of the clip, and the rest of the frame's time goes to the next state.
// While a transition with a duration runs, the next state already plays and no other transition is
// taken; triggers set meanwhile are kept until a transition uses them.
// A clip writes the properties it tweens while it plays and once more at its end; after that the
// animator leaves them alone until the next state, so code may change them.
// Hiding the animated object (or disabling the animator) and showing it again starts it over: the
// default state from its start, the parameters at their initial values. So a popup shown again plays
// its opening again.
// Unknown states and parameters, and a track whose object is missing, are failures.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/geometry.h"

namespace zk::platform {

enum class AnimatedProperty {
    PositionX,
    PositionY, // anchored position, layout units
    ScaleX,
    ScaleY,
    Scale, // Scale sets both
    Alpha, // the object's canvas group alpha, else its graphic's colour alpha
    ColorR,
    ColorG,
    ColorB,
    ColorA,     // the graphic's colour channels
    Active,     // shown when the value is 0.5 or more
    FillAmount, // the image's fill amount
};

enum class Easing { Linear, EaseInOut, Step };

struct Keyframe {
    double timeSeconds = 0;
    float value = 0;
};

struct AnimationTrack {
    std::string path; // relative to the animated object; "" is the object itself
    AnimatedProperty property = AnimatedProperty::Alpha;
    std::vector<Keyframe> keys; // by time
    Easing easing = Easing::Linear;
    float Evaluate(double timeSeconds) const;
};

struct AnimationEvent {
    double timeSeconds = 0;
    std::string function;
};

class AnimationClip {
public:
    AnimationClip(std::string clipName, double lengthSeconds, bool looping = false)
        : name(std::move(clipName)), length(lengthSeconds), loop(looping) {}

    const std::string& Name() const { return name; }
    double Length() const { return length; }
    bool Loop() const { return loop; }

    AnimationClip& AddTrack(std::string path, AnimatedProperty property, std::vector<Keyframe> keys,
                            Easing easing = Easing::Linear);
    // Kept in time order; events of equal time fire in the order added. May be called while playing.
    AnimationClip& AddEvent(double timeSeconds, std::string function);
    const std::vector<AnimationTrack>& Tracks() const { return tracks; }
    const std::vector<AnimationEvent>& Events() const { return events; }

private:
    std::string name;
    double length;
    bool loop;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

struct AnimatorCondition {
    enum class Kind { Trigger, IfTrue, IfFalse } kind = Kind::Trigger;
    std::string parameter;
};

struct AnimatorTransition {
    std::string from; // "Any" for every state (except the target itself)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    double exitTime = 1;        // a fraction of the source clip's length
    double durationSeconds = 0; // while it runs no other transition is taken

    AnimatorTransition& When(std::string trigger);
    AnimatorTransition& WhenTrue(std::string flag);
    AnimatorTransition& WhenFalse(std::string flag);
    AnimatorTransition& AfterExitTime(double fraction = 1);
    AnimatorTransition& Duration(double seconds);
};

class AnimatorController {
public:
    inline static const std::string AnyState = "Any";

    // The first state added is the default one.
    AnimatorController& AddState(std::string name, std::shared_ptr<AnimationClip> clip, double speed = 1);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    // Parameters are also declared by the conditions that use them.
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool initial = false);

    bool HasState(std::string_view name) const;
    // Every state, in the order added.
    std::vector<std::string> StateNames() const;
    const std::string& DefaultState() const { return defaultState; }
    // Every distinct clip of the states, in the order first used.
    std::vector<std::shared_ptr<AnimationClip>> Clips() const;

    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        double speed = 1;
    };
    const State* FindState(std::string_view name) const;
    const std::vector<std::unique_ptr<AnimatorTransition>>& Transitions() const { return transitions; }
    enum class ParameterKind { Trigger, Bool };
    const std::map<std::string, std::pair<ParameterKind, bool>, std::less<>>& Parameters() const {
        return parameters;
    }

private:
    std::vector<State> states;
    std::string defaultState;
    std::vector<std::unique_ptr<AnimatorTransition>> transitions;
    std::map<std::string, std::pair<ParameterKind, bool>, std::less<>> parameters;
};

class Animator : public Behaviour {
public:
    explicit Animator(std::shared_ptr<AnimatorController> controller = nullptr);

    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    // Starts again in the controller's default state with its initial parameters.
    void SetController(std::shared_ptr<AnimatorController> value);
    // Rebinds after clips changed (events added): the current state keeps its time.
    void Rebind();

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Jumps to the state at once, from its start.
    void Play(std::string_view state);

    const std::string& CurrentState() const { return current; }
    double StateTimeSeconds() const { return stateTime; }
    bool InTransition() const { return transitionLeft > 0; }
    // Something is moving: a clip not yet at its end, a loop, or a transition.
    bool IsAnimating() const;

    // The engine's animation step.
    void Advance(double deltaSeconds);

    void OnEnable() override;
    void OnDisable() override { restartOnEnable = true; }

private:
    bool CheckParameter(std::string_view name, AnimatorController::ParameterKind kind) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void Enter(const std::string& state, double transitionSeconds);
    bool TryTransitions(bool exitTimeOnly);
    void Apply();
    bool FireEvents(const AnimationClip& clip, double from, double to);

    std::shared_ptr<AnimatorController> controller;
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, bool, std::less<>> triggers;
    std::string current;
    double stateTime = 0;
    double transitionLeft = 0;
    bool entered = false;
    bool appliedFinal = false;
    bool restartOnEnable = false;
    bool reportedMissing = false; // a track's object was missing in this state entry
};

} // namespace zk::platform
