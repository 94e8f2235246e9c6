#pragma once
// A behaviour is the game's code attached to a scene object. The engine calls its hooks in this order:
//   Awake        once, when the behaviour is created (its object may be inactive)
//   OnEnable     each time it becomes active and enabled
//   Start        once, before its first Update, in the frame after it was first enabled
//   Update       once a frame while active and enabled
//   OnDisable    each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy    once, when its object is destroyed or its scene unloaded
//   OnTransformChildrenChanged   when a child is added to or removed from its object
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
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformChildrenChanged() {}

    GameObject& Object() const { return *object; }

private:
    friend class GameObject;
    GameObject* object = nullptr;
};

} // namespace zk::platform
