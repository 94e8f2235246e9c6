#pragma once
// Scenes by name. A scene is a factory function that builds its tree in plain C++:
//
//   Scenes::Register("Menu", [](Scene& scene) {
//       auto& canvas = scene.AddRoot("Canvas");
//       canvas.AddComponent<Camera>(5.3f);
//       ...
//   });
//   auto load = Scenes::LoadHeld("Menu");   // built in the next frame step, not yet shown
//   ... load.Progress() reaches 0.9 and stays there until:
//   load.Activate();                        // shown at the end of the current (or next) frame
//
// Activation, at the end of a frame: the old scene's objects get OnDisable and OnDestroy and are freed
// (those kept with DontDestroyOnLoad survive), then the new scene's behaviours wake (Awake, OnEnable);
// their Start runs in the next frame before its Update.
// One load at a time: while a load is pending (requested and not yet activated), another request is
// refused: it logs a line and gives a refused handle, whose Progress stays 0 and whose Activate does
// nothing. So two buttons that both leave the screen can never leave two scenes or a half state.
// A name that is not registered is a failure, and also gives a refused handle.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"

namespace zk::platform {

class Scene {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
    const std::string& Name() const { return name; }

    GameObject& AddRoot(std::string rootName);
    std::size_t RootCount() const { return roots.size(); }
    GameObject& RootAt(std::size_t index) const { return *roots.at(index); }
    // A root (or a path below a root) by "Root/Child".
    GameObject* Find(std::string_view path) const;

private:
    friend class Engine;
    friend class GameObject;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

using SceneFactory = std::function<void(Scene&)>;

// A pending scene load. Copies refer to the same load.
class SceneLoad {
public:
    SceneLoad() = default;
    // 0 until built, then 0.9 until activated, then 1. A refused load stays at 0.
    float Progress() const;
    bool Refused() const;
    bool IsDone() const; // activated and shown
    // Lets the load finish: the swap happens at the end of the frame once the scene is built.
    void Activate();

    struct State;
    explicit SceneLoad(std::shared_ptr<State> s) : state(std::move(s)) {}

private:
    std::shared_ptr<State> state;
};

class Scenes {
public:
    static void Register(std::string name, SceneFactory factory);
    static bool IsRegistered(std::string_view name);
    static SceneLoad LoadHeld(const std::string& name);
    // Load and activate as soon as built.
    static SceneLoad Load(const std::string& name);
    // The name of the scene shown ("" before the first).
    static const std::string& ActiveName();
    static Scene* Active();
    // The objects kept across scenes.
    static Scene* Kept();
    static bool LoadPending();

    // Every behaviour of that type in the shown scene and among the kept objects, inactive ones
    // included, in tree order.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (Scene* scene : {Active(), Kept()}) {
            if (scene) {
                for (std::size_t i = 0; i < scene->RootCount(); ++i) {
                    auto some = scene->RootAt(i).GetComponentsInChildren<T>();
                    found.insert(found.end(), some.begin(), some.end());
                }
            }
        }
        return found;
    }
};

// A template is a factory function that builds a subtree under a given parent; Instantiate builds it
// and then wakes it, so the factory sets every field before Awake runs.
using Template = std::function<GameObject&(GameObject& parent)>;
GameObject& Instantiate(const Template& factory, GameObject& parent);

} // namespace zk::platform
