/*
 * Keeps the table of scene factories, takes load requests and looks objects up by path. A load is
 * only recorded here, as the engine's pending state; the SceneLoad handed back shares that state,
 * so it can report progress and ask for activation. Without an engine, loads are refused and the
 * queries answer empty, null or false.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/engine_impl.h"
#include "platform/system/debug_log.h"

namespace zk::platform {

// Built on first use, so it is ready even for registrations made during static initialisation. The
// transparent comparator allows lookups by string_view without making a string.
std::map<std::string, SceneFactory, std::less<>>& SceneRegistry() {
    static std::map<std::string, SceneFactory, std::less<>> registry;
    return registry;
}

GameObject& Scene::AddRoot(std::string rootName) {
    auto root = std::make_unique<GameObject>(std::move(rootName));
    root->scene = this;
    auto& added = *root;
    roots.push_back(std::move(root));
    if (Engine::Exists()) {
        auto& impl = Engine::Current().Internals();
        // Roots of any other scene, such as one still being built, are not marked live here.
        if (this == impl.active.get() || this == impl.kept.get()) added.live = true;
        Engine::MarkChanged();
    }
    return added;
}

// Roots may share a name, so a path that fails under one root is tried under the next.
// "Game/Board/Example" looks for a root "Game", then for "Board/Example" below it.
GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto first = path.substr(0, slash);
    for (const auto& r : roots) {
        if (r->Name() == first && !r->IsDestroyed()) {
            if (slash == std::string_view::npos) return r.get();
            if (auto* found = r->FindPath(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

float SceneLoad::Progress() const {
    if (!state || state->refused) return 0;
    if (state->done) return 1;
    // A scene that is built but not yet done stays at 0.9; 1 is kept for done.
    return state->built ? 0.9f : 0;
}
bool SceneLoad::Refused() const { return !state || state->refused; }
bool SceneLoad::IsDone() const { return state && state->done; }
void SceneLoad::Activate() {
    if (state && !state->refused) state->activateRequested = true;
}

void Scenes::Register(std::string name, SceneFactory factory) {
    // Registering a name again replaces its factory.
    SceneRegistry()[std::move(name)] = std::move(factory);
}

bool Scenes::IsRegistered(std::string_view name) { return SceneRegistry().contains(name); }

SceneLoad Scenes::LoadHeld(const std::string& name) {
    auto state = std::make_shared<SceneLoad::State>();
    state->name = name;
    if (!Engine::Exists()) {
        state->refused = true;
        return SceneLoad(state);
    }
    auto& impl = Engine::Current().Internals();
    if (!IsRegistered(name)) {
        DebugLog::Failure("no scene named \"" + name + "\"");
        state->refused = true;
    } else if (impl.pending) {
        DebugLog::Line("scene \"" + name + "\" not loaded: \"" + impl.pending->name +
                       "\" is loading already");
        state->refused = true;
    } else {
        // One load at a time: this slot must be empty before another scene is accepted.
        impl.pending = state;
    }
    return SceneLoad(state);
}

SceneLoad Scenes::Load(const std::string& name) {
    auto load = LoadHeld(name);
    load.Activate();
    return load;
}

const std::string& Scenes::ActiveName() {
    static const std::string none;
    if (!Engine::Exists() || !Engine::Current().Internals().active) return none;
    return Engine::Current().Internals().active->Name();
}

Scene* Scenes::Active() { return Engine::Exists() ? Engine::Current().Internals().active.get() : nullptr; }

Scene* Scenes::Kept() { return Engine::Exists() ? Engine::Current().Internals().kept.get() : nullptr; }

bool Scenes::LoadPending() { return Engine::Exists() && Engine::Current().Internals().pending != nullptr; }

// Queued behaviours wake only after the factory has returned, when the whole subtree exists. Calls
// may nest: an inner one takes the count from 2 to 1 and leaves the queue to the outermost.
GameObject& Instantiate(const Template& factory, GameObject& parent) {
    if (!Engine::Exists()) return factory(parent);
    auto& impl = Engine::Current().Internals();
    struct Deferral {
        Engine::Impl& impl;
        explicit Deferral(Engine::Impl& i) : impl(i) { ++impl.wakeDeferral; }
        ~Deferral() {
            if (--impl.wakeDeferral > 0) return;
            // Moved out first, so that a Wake which queues more does not alter the list being
            // walked.
            auto queue = std::move(impl.wakeQueue);
            impl.wakeQueue.clear();
            for (auto* b : queue)
                impl.Wake(*b);
        }
    } deferral(impl);
    return factory(parent);
}

} // namespace zk::platform
