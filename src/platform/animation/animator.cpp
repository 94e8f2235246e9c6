/*
 * Evaluates keyframed clips, builds state graphs through chained calls and runs one graph on a
 * game object's subtree. Advance drives a frame: it tries the immediate transitions, moves
 * stateTime on, fires the events passed, writes the tracks through Apply and then takes an
 * exit-time transition that falls inside the step. Play and the transitions change state through
 * Enter, which resets the clock and flags that Apply and IsAnimating read. Parameter values live
 * in the animator, so animators sharing a controller keep separate ones. SetController collects
 * the known names, and the setters report the others.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/system/debug_log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace zk::platform {

// ----- clips

float AnimationTrack::Evaluate(double t) const {
    // No keys gives 0. The next two checks hold the first and last values outside the keyed range.
    if (keys.empty()) return 0;
    if (t <= keys.front().timeSeconds) return keys.front().value;
    if (t >= keys.back().timeSeconds) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // A time exactly on a key belongs to the segment ending there, so two keys of equal time
        // make a jump. With keys (0, 0), (1, 5), (1, 9), (2, 9), time 1 gives 5 and any time just
        // after it gives 9.
        if (t > keys[i].timeSeconds) continue;
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        const double span = b.timeSeconds - a.timeSeconds;
        double f = span > 0 ? (t - a.timeSeconds) / span : 1;
        // The earlier key's value holds until the time reaches the later key.
        if (easing == Easing::Step) f = f >= 1 ? 1 : 0;
        // Slow at both ends: a quarter of the way gives 0.0625 * 2.5 = 0.15625.
        if (easing == Easing::EaseInOut) f = f * f * (3 - 2 * f);
        return static_cast<float>(a.value + (b.value - a.value) * f);
    }
    return keys.back().value;
}

AnimationClip& AnimationClip::AddTrack(std::string path, AnimatedProperty property,
                                       std::vector<Keyframe> keys, Easing easing) {
    // Evaluate needs time order, while callers may pass keys in any order. A stable sort keeps
    // keys of equal time as given, which decides the direction of a jump.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.timeSeconds < b.timeSeconds; });
    tracks.push_back({std::move(path), property, std::move(keys), easing});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(double timeSeconds, std::string function) {
    // upper_bound lands behind events of equal time: with events at 0.1, 0.2 and 0.2, a new one at
    // 0.2 goes to index 3.
    const auto at = std::upper_bound(events.begin(), events.end(), timeSeconds,
                                     [](double t, const AnimationEvent& e) { return t < e.timeSeconds; });
    events.insert(at, {timeSeconds, std::move(function)});
    return *this;
}

// ----- controller

AnimatorTransition& AnimatorTransition::When(std::string trigger) {
    // Conditions add up over chained calls, and ConditionsHold needs all of them to be met.
    conditions.push_back({AnimatorCondition::Kind::Trigger, std::move(trigger)});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenTrue(std::string flag) {
    conditions.push_back({AnimatorCondition::Kind::IfTrue, std::move(flag)});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenFalse(std::string flag) {
    conditions.push_back({AnimatorCondition::Kind::IfFalse, std::move(flag)});
    return *this;
}
AnimatorTransition& AnimatorTransition::AfterExitTime(double fraction) {
    hasExitTime = true;
    // Turned into seconds by the source clip's length when tested: 0.5 on a 2 second clip means 1
    // second.
    exitTime = fraction;
    return *this;
}
AnimatorTransition& AnimatorTransition::Duration(double seconds) {
    durationSeconds = std::max(0.0, seconds);
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                                                 double speed) {
    // Copied here because the next line moves name away.
    if (defaultState.empty()) defaultState = name;
    states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    // Each transition has its own allocation, so the reference returned for chaining stays valid
    // when the vector grows.
    transitions.push_back(std::make_unique<AnimatorTransition>());
    auto& t = *transitions.back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    // Replaces an earlier declaration of the same name, its kind included.
    parameters[std::move(name)] = {ParameterKind::Trigger, false};
    return *this;
}
AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
    parameters[std::move(name)] = {ParameterKind::Bool, initial};
    return *this;
}

bool AnimatorController::HasState(std::string_view name) const { return FindState(name) != nullptr; }

std::vector<std::string> AnimatorController::StateNames() const {
    std::vector<std::string> names;
    names.reserve(states.size());
    for (const auto& s : states)
        names.push_back(s.name);
    return names;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    // The pointer goes into the states vector, so adding a state can invalidate it. Of two states
    // with the same name, the first is found.
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::Clips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    // Clips are compared by pointer, so two clips with equal contents both appear; states without
    // a clip are skipped.
    for (const auto& s : states)
        if (s.clip && std::find(clips.begin(), clips.end(), s.clip) == clips.end()) clips.push_back(s.clip);
    return clips;
}

// ----- animator

Animator::Animator(std::shared_ptr<AnimatorController> c) : controller(std::move(c)) {
    SetController(controller);
}

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    bools.clear();
    triggers.clear();
    current.clear();
    stateTime = 0;
    transitionLeft = 0;
    entered = false;
    appliedFinal = false;
    reportedMissing = false;
    if (!controller) return;
    // Declared flags go in first: try_emplace below doesn't overwrite, so their initial values win
    // over the false a condition would give.
    for (const auto& [name, p] : controller->Parameters())
        if (p.first == AnimatorController::ParameterKind::Bool) bools[name] = p.second;
    for (const auto& t : controller->Transitions()) {
        for (const auto& c : t->conditions) {
            if (c.kind == AnimatorCondition::Kind::Trigger) {
                // A name already known as a flag isn't made a trigger as well.
                if (!bools.contains(c.parameter)) triggers.try_emplace(c.parameter, false);
            } else if (!triggers.contains(c.parameter)) {
                bools.try_emplace(c.parameter, false);
            }
        }
    }
    for (const auto& [name, p] : controller->Parameters())
        if (p.first == AnimatorController::ParameterKind::Trigger) triggers.try_emplace(name, false);
    // Empty when the controller has no states; Advance and IsAnimating then do nothing.
    current = controller->DefaultState();
    Engine::MarkChanged();
}

void Animator::Rebind() {
    // After the final write Apply returns early; clearing the flag makes it write the tracks again
    // at the unchanged time.
    appliedFinal = false;
    Engine::MarkChanged();
}

// The setters and GetBool dereference the result of find without testing it, so this check has to
// come first.
bool Animator::CheckParameter(std::string_view name, AnimatorController::ParameterKind kind) const {
    const bool known =
        kind == AnimatorController::ParameterKind::Bool ? bools.contains(name) : triggers.contains(name);
    if (!known) {
        DebugLog::Failure("animator of " + (HasObject() ? Object().Path() : std::string("?")) + " has no " +
                          (kind == AnimatorController::ParameterKind::Bool ? "flag" : "trigger") + " \"" +
                          std::string(name) + "\"");
    }
    return known;
}

void Animator::SetTrigger(std::string_view name) {
    if (!CheckParameter(name, AnimatorController::ParameterKind::Trigger)) return;
    // A trigger is a flag and not a count: two calls before a transition are used up as one.
    triggers.find(name)->second = true;
    Engine::MarkChanged();
}

void Animator::ResetTrigger(std::string_view name) {
    if (!CheckParameter(name, AnimatorController::ParameterKind::Trigger)) return;
    triggers.find(name)->second = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!CheckParameter(name, AnimatorController::ParameterKind::Bool)) return;
    auto& flag = bools.find(name)->second;
    // Setting the same value again doesn't mark the engine as changed.
    if (flag == value) return;
    flag = value;
    Engine::MarkChanged();
}

bool Animator::GetBool(std::string_view name) const {
    if (!CheckParameter(name, AnimatorController::ParameterKind::Bool)) return false;
    return bools.find(name)->second;
}

void Animator::Play(std::string_view state) {
    if (!controller || !controller->HasState(state)) {
        DebugLog::Failure("animator of " + (HasObject() ? Object().Path() : std::string("?")) +
                          " has no state \"" + std::string(state) + "\"");
        return;
    }
    // Playing the current state restarts it. The duration of 0 also ends a transition in progress,
    // while set triggers stay set.
    Enter(std::string(state), 0);
}

void Animator::Enter(const std::string& state, double transitionSeconds) {
    current = state;
    stateTime = 0;
    transitionLeft = transitionSeconds;
    // Makes the next round of Advance start from -1, so that events at time 0 fire.
    entered = false;
    appliedFinal = false;
    reportedMissing = false;
    Engine::MarkChanged();
}

bool Animator::IsAnimating() const {
    if (!controller || current.empty()) return false;
    // A state not yet entered counts as moving even without a clip, since its first round is still
    // due.
    if (transitionLeft > 0 || !entered) return true;
    const auto* s = controller->FindState(current);
    if (!s || !s->clip) return false;
    return s->clip->Loop() || stateTime < s->clip->Length();
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        switch (c.kind) {
        case AnimatorCondition::Kind::Trigger: {
            const auto it = triggers.find(c.parameter);
            if (it == triggers.end() || !it->second) return false;
            break;
        }
        case AnimatorCondition::Kind::IfTrue:
            if (!GetBool(c.parameter)) return false;
            break;
        case AnimatorCondition::Kind::IfFalse:
            if (GetBool(c.parameter)) return false;
            break;
        }
    }
    // Also reached with no conditions at all, so such a transition depends only on its exit time,
    // if it has one.
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions)
        if (c.kind == AnimatorCondition::Kind::Trigger) triggers[c.parameter] = false;
}

bool Animator::TryTransitions(bool exitTimeOnly) {
    if (!controller || transitionLeft > 0) return false;
    const auto* s = controller->FindState(current);
    // A state without a clip has length 0, so its exit time is reached at once.
    const double length = s && s->clip ? s->clip->Length() : 0;
    // "Any" transitions first, then the current state's, each in the order added.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : controller->Transitions()) {
            const bool any = t->from == AnimatorController::AnyState;
            if ((pass == 0) != any) continue;
            if (!any && t->from != current) continue;
            // Without this an "Any" transition whose flags stay true would restart its own target
            // again and again. A transition naming the state as both source and target is still
            // allowed.
            if (any && t->to == current) continue;
            if (t->hasExitTime != exitTimeOnly) continue;
            // The tolerance covers rounding in the summed stateTime, which may end a hair short of
            // the exit moment.
            if (t->hasExitTime && stateTime + 1e-9 < t->exitTime * length) continue;
            if (!ConditionsHold(*t)) continue;
            if (!controller->HasState(t->to)) {
                DebugLog::Failure("animator transition to a missing state \"" + t->to + "\"");
                // The triggers aren't consumed here, and the search goes on with the next
                // candidate.
                continue;
            }
            ConsumeTriggers(*t);
            Enter(t->to, t->durationSeconds);
            return true;
        }
    }
    return false;
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to) {
    // Events in (from, to]; an entry (from < 0) includes those at time 0. A copy, since a handler may add
    // events to the clip.
    const auto& events = clip.Events();
    for (const auto& e : events) {
        // A step from 0.2 to 0.5 leaves out an event at 0.2, which the step before fired, and
        // includes one at 0.5.
        if (!(e.timeSeconds > from || (from < 0 && e.timeSeconds >= 0)) || e.timeSeconds > to) continue;
        if (!HasObject() || Object().IsDestroyed()) return false;
        if (!Object().SendMessage(e.function)) {
            DebugLog::Failure("animation event \"" + e.function + "\" of " + Object().Path() +
                              " has no receiver");
        }
        // The handler may have destroyed or disabled the object. False tells Advance to end the
        // frame there, without writing tracks.
        if (Object().IsDestroyed() || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Advance(double delta) {
    if (!controller || current.empty()) return;
    // Tried before time moves, so the state entered gets the whole delta.
    TryTransitions(false);
    double left = std::max(0.0, delta);
    // States of zero length can lead to each other by exit time without using up any time; the
    // limit ends such a cycle.
    for (int guard = 0; guard < 64; ++guard) {
        const auto* s = controller->FindState(current);
        if (!s) return;
        const auto& clip = s->clip;
        const double length = clip ? clip->Length() : 0;
        const double from = entered ? stateTime : -1;
        entered = true;
        // left is in frame seconds, step and stateTime in clip seconds: 0.1 left at speed 2 moves
        // the clip by 0.2.
        const double step = left * s->speed;
        double to = stateTime + step;
        // An exit-time transition within this step ends it there; the rest goes to the next state.
        double exitAt = -1;
        for (const auto& t : controller->Transitions()) {
            if (t->hasExitTime && (t->from == current || t->from == AnimatorController::AnyState) &&
                transitionLeft <= 0 && ConditionsHold(*t)) {
                const double at = t->exitTime * length;
                // The earliest exit wins. A moment already passed, as when its trigger comes late,
                // is raised to stateTime, so the clip doesn't run backwards.
                if (at <= to && (exitAt < 0 || at < exitAt)) exitAt = std::max(at, stateTime);
            }
        }
        if (exitAt >= 0) to = exitAt;
        // Back to frame seconds: 0.1 of the clip at speed 2 used 0.05. A speed of 0 uses up the
        // rest of the frame, which also avoids dividing by zero.
        const double used = s->speed > 0 ? (to - stateTime) / s->speed : left;
        if (clip) {
            if (clip->Loop() && length > 0) {
                // Every pass of the loop fires its events.
                double a = from, b = to;
                int passes = 0;
                // With length 1, going from 0.8 to 2.3 fires the events after 0.8, then a full
                // pass, then those up to 0.3, where stateTime ends. A time exactly at the length
                // isn't wrapped, so an exit time of 1 can be met there.
                while (b > length && passes < 1000) {
                    if (!FireEvents(*clip, a, length)) return;
                    a = -1;
                    b -= length;
                    ++passes;
                }
                if (!FireEvents(*clip, a, b)) return;
                stateTime = b;
            } else {
                if (!FireEvents(*clip, from, std::min(to, length))) return;
                // Not cut to the length, so an exit time above 1 can still be reached; Apply
                // clamps the time it evaluates.
                stateTime = to;
            }
        } else {
            stateTime = to;
        }
        // Counted in frame seconds, so the speed of the state doesn't change how long a transition
        // lasts.
        transitionLeft = std::max(0.0, transitionLeft - used);
        left = std::max(0.0, left - used);
        // Written before the exit transition is tried, so the clip being left sets its values for
        // the exit moment.
        Apply();
        if (exitAt < 0 || !TryTransitions(true)) break;
        if (left <= 0) {
            // Shows the new state's opening values in this frame; its events at time 0 wait for
            // the next Advance.
            Apply();
            break;
        }
    }
}

void Animator::Apply() {
    const auto* s = controller ? controller->FindState(current) : nullptr;
    if (!s || !s->clip || !HasObject()) return;
    if (appliedFinal) return;
    // Set before the tracks are written: this call still writes the end values, and later ones
    // return above.
    if (!IsAnimating()) appliedFinal = true;
    const double length = s->clip->Length();
    const double t = s->clip->Loop() || length <= 0 ? stateTime : std::min(stateTime, length);
    // Collected apart from reportedMissing so that one pass reports every missing track and not
    // just the first.
    bool missing = false;
    for (const auto& track : s->clip->Tracks()) {
        GameObject* target = track.path.empty() ? &Object() : Object().FindPath(track.path);
        if (!target) {
            // Said once a state entry, not every frame of the clip.
            if (!reportedMissing) {
                DebugLog::Failure("clip \"" + s->clip->Name() + "\" of " + Object().Path() +
                                  " animates a missing object \"" + track.path + "\"");
            }
            missing = true;
            continue;
        }
        const float v = track.Evaluate(t);
        auto& rect = target->Rect();
        auto* graphic = target->GetComponent<Graphic>();
        // Reads the whole colour first, so the other three channels keep their values.
        auto setChannel = [&](int channel) {
            if (!graphic) return;
            Color c = graphic->GetColor();
            (channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a) = v;
            graphic->SetColor(c);
        };
        switch (track.property) {
        case AnimatedProperty::PositionX:
            rect.SetAnchoredPosition({v, rect.AnchoredPosition().y});
            break;
        case AnimatedProperty::PositionY:
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, v});
            break;
        case AnimatedProperty::ScaleX:
            rect.SetScale({v, rect.Scale().y});
            break;
        case AnimatedProperty::ScaleY:
            rect.SetScale({rect.Scale().x, v});
            break;
        case AnimatedProperty::Scale:
            rect.SetScale({v, v});
            break;
        case AnimatedProperty::Alpha:
            if (auto* group = target->GetComponent<CanvasGroup>()) {
                group->SetAlpha(v);
            } else {
                setChannel(3);
            }
            break;
        case AnimatedProperty::ColorR:
            setChannel(0);
            break;
        case AnimatedProperty::ColorG:
            setChannel(1);
            break;
        case AnimatedProperty::ColorB:
            setChannel(2);
            break;
        case AnimatedProperty::ColorA:
            setChannel(3);
            break;
        case AnimatedProperty::Active:
            target->SetActive(v >= 0.5f);
            break;
        case AnimatedProperty::FillAmount:
            if (auto* image = target->GetComponent<Image>()) image->SetFillAmount(v);
            break;
        }
    }
    reportedMissing = reportedMissing || missing;
}

void Animator::OnEnable() {
    // Only after a disable, so the first enabling keeps triggers and flags set beforehand.
    if (restartOnEnable) SetController(controller);
    restartOnEnable = false;
    appliedFinal = false;
    // Writes the opening values right away, without waiting for the next Advance.
    Apply();
}

} // namespace zk::platform
