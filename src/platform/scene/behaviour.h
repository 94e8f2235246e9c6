#pragma once
// A behaviour is the game's code attached to a scene object. The engine calls its hooks in this order:
//   Awake        once, when the behaviour is created (its object may be inactive)
//   OnEnable     each time it becomes active and enabled
//   Start        once, before its first Update, in the frame after it was first enabled
//   Update       once a frame while active and enabled
//   OnDisable    each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy    once, when its object is destroyed or its scene unloaded
//   OnTransformChildrenChanged   when a child is added to or removed from its object
//
// "Created" means: added to an object that is part of a live scene (then Awake and, when active,
// OnEnable run at once, inside AddComponent), or, for objects built by a scene or a template, when the
// whole built tree joins the live scene (then every behaviour of the tree, in tree order, gets Awake and
// at once OnEnable when active). Within one object, behaviours run in the order they were added; objects
// run parent first, children in sibling order.
// A failure (exception) escaping a hook is logged as a failure; the frame goes on.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"

namespace zk::platform {

class GameObject;

class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default does nothing and tells the engine so, which then calls it no more (an override that
    // calls this one is not called again either).
    virtual void Update() { updates = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformChildrenChanged() {}

    GameObject& Object() const { return *object; }
    bool HasObject() const { return object != nullptr; }

    // A disabled behaviour gets no Update and no pointer events; it keeps its routines.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Routines belong to the behaviour that starts them. Starting one on an inactive object, or on one
    // whose scene is still being built (start it in Awake or Start instead), logs a failure and starts
    // nothing.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRunning(RoutineId id) const;

    // Named operations that animation clips (and SendMessage) may call.
    void HandleMessage(std::string name, std::function<void()> handler);
    // Runs the handler of that name; false when this behaviour has none.
    bool ReceiveMessage(std::string_view name);

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false; // OnEnable ran and OnDisable has not yet
    bool destroyed = false;
    bool updates = true; // false once the default Update ran
    std::map<std::string, std::function<void()>, std::less<>> messages;
};

} // namespace zk::platform
