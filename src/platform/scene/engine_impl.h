#pragma once
// The engine's inner state, shared by the scene layer's sources (not for game code).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"
#include "platform/scene/scenes.h"

namespace zk::platform {

class InputField;

namespace detail {
struct RoutineRoot {
    RoutineId id;
    Behaviour* owner = nullptr;
    Routine::Handle handle; // the outermost routine's frame
    Routine::Handle leaf;   // the innermost one, which is waiting
    bool ended = false;
};
} // namespace detail

struct SceneLoad::State {
    std::string name;
    bool refused = false;
    bool built = false;
    bool activateRequested = false;
    bool done = false;
    std::unique_ptr<Scene> scene;
};

struct Engine::Impl {
    double timeSeconds = 0, deltaSeconds = 0, timeScale = 1;
    long long frame = 0;
    int width = 540, height = 960;
    TextMeasurer* measurer = nullptr;
    EstimatingTextMeasurer estimate;
    bool changed = true;
    bool layoutValid = false;

    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> kept = std::make_unique<Scene>("DontDestroyOnLoad");
    std::shared_ptr<SceneLoad::State> pending;

    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Behaviour>> deadBehaviours;

    std::vector<std::unique_ptr<detail::RoutineRoot>> routines;
    unsigned long long lastRoutineId = 0;

    int wakeDeferral = 0;
    std::vector<Behaviour*> wakeQueue;

    // The behaviours a frame has to call, in tree order, kept between frames: the enabled ones still to
    // start or whose Update does something, and the enabled animators and particle systems. A still
    // screen then costs a walk of these short lists, not of the whole tree. Rebuilt when a behaviour is
    // woken, enabled, disabled, started or destroyed, or an object moves in the tree.
    bool hooksValid = false;
    std::vector<Behaviour*> hookList;
    std::vector<Behaviour*> animatedList;
    std::vector<Behaviour*> frameList; // this frame's copy of hookList: hooks may change the lists
    void HooksChanged() { hooksValid = false; }
    void CollectHooks();

    // input
    struct InputEvent {
        enum class Kind { Down, Move, Up, BackDown, BackUp, Text, Erase, FocusLost } kind;
        int pointerId = 0;
        Vec2 position;
        std::string text;
    };
    std::vector<InputEvent> inputs;
    struct Press {
        GameObject* target = nullptr; // the object with the pointer handlers
        Vec2 pressPixels;
    };
    std::map<int, Press> presses;
    int firstFinger = -1; // the finger that counts while multi-touch is off
    bool backDown = false, backHeld = false;
    bool multiTouch = true;
    InputField* focused = nullptr;

    // The draw order of the last layout: graphics with their inherited alpha and raycast blocking.
    struct Drawn {
        Behaviour* graphic = nullptr;
        GameObject* object = nullptr;
        float alpha = 1;
        bool blocksRaycasts = true;
        std::optional<RectF> clip; // window pixels
        // A pressed control and its subtree are drawn sunk: p -> sinkOffset + p * sinkScale. Taps still
        // use the rest rects, so a press never slips off the control's edge.
        Vec2 sinkOffset{0, 0};
        float sinkScale = 1;
    };
    std::vector<Drawn> drawList;
    std::vector<GameObject*> placed; // every laid-out object, in draw order
    struct CameraView {
        Camera* camera = nullptr;
        Camera::View view;
    };
    std::vector<CameraView> cameras;

    // ----- helpers used across the scene layer's sources
    // Runs one hook, logging a failure that escapes it.
    void Guard(const char* hook, Behaviour& b, const std::function<void()>& call);
    void Wake(Behaviour& b);
    void Enable(Behaviour& b);
    void Disable(Behaviour& b);
    void UpdateEnabledState(GameObject& root, bool endRoutinesWhenInactive);
    void MakeLive(GameObject& root);
    void WakeTree(GameObject& root);
    void DestroyTree(GameObject& object);
    void EndRoutinesOf(const Behaviour& b);
    void ChildrenChanged(GameObject* parent);
    void ForEachLiveRoot(const std::function<void(GameObject&)>& visit);
    void Layout();
    void ActivatePending();
    void BuildPending();
    void FreeDead();
    void RunRoutines();
    void DeliverInput();
    void PointerDownAt(int id, Vec2 position);
    void PointerUpAt(int id, Vec2 position);
    GameObject* PointerTarget(GameObject* hit) const;
    GameObject* Hit(Vec2 position);
    bool Animate(double delta);
};

// The registry of scene factories, which outlives engines.
std::map<std::string, SceneFactory, std::less<>>& SceneRegistry();

} // namespace zk::platform
