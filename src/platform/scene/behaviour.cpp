/*
 * Implements what a behaviour can do for itself: switch on and off, start and stop routines, and
 * answer named messages. Enabling goes through the engine's Enable and Disable, which pair the
 * hooks. Routines live in a list inside the engine and are found by id or owner; stopping one
 * marks it as ended, and the engine frees it later.
 */
#include "platform/scene/behaviour.h"

#include "platform/scene/engine_impl.h"
#include "platform/system/debug_log.h"

namespace zk::platform {

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Engine::MarkChanged();
    // Before Awake only the flag is stored; the engine reads it when it wakes the behaviour.
    if (!object || !object->IsLive() || !awoken || destroyed || !Engine::Exists()) return;
    auto& impl = Engine::Current().Internals();
    if (IsActiveAndEnabled()) {
        impl.Enable(*this);
    } else {
        impl.Disable(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && !destroyed && object && object->ActiveInHierarchy();
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (!Engine::Exists()) return {};
    // Only a shown object runs routines: one still being built, or hidden, could never be resumed safely.
    if (!object || destroyed || !object->IsLive() || !object->ActiveInHierarchy()) {
        DebugLog::Failure("a routine cannot start on the inactive object " + (object ? object->Path() : ""));
        return {};
    }
    auto handle = routine.Release();
    if (!handle) return {};
    auto& impl = Engine::Current().Internals();
    auto root = std::make_unique<detail::RoutineRoot>();
    root->id = RoutineId{++impl.lastRoutineId};
    root->owner = this;
    root->handle = handle;
    root->leaf = handle;
    handle.promise().root = root.get();
    auto* launched = root.get();
    // Listed before its first step, so code in that step can already stop it. The step may also
    // start other routines and make the vector grow; launched stays valid because the root itself
    // is on the heap.
    impl.routines.push_back(std::move(root));
    // Runs up to the first suspension inside this call, not in the next frame.
    handle.resume();
    if (handle.done()) {
        launched->ended = true;
        // A failure in the first step is logged here, since RunRoutines passes over ended
        // routines. The caller still gets an id, for which IsRunning returns false.
        if (handle.promise().failure) {
            try {
                std::rethrow_exception(handle.promise().failure);
            } catch (const std::exception& e) {
                DebugLog::Failure("routine of " + object->Path() + " failed: " + e.what());
            } catch (...) {
                DebugLog::Failure("routine of " + object->Path() + " failed");
            }
        }
    }
    return launched->id;
}

void Behaviour::StopRoutine(RoutineId id) {
    if (!Engine::Exists() || !id) return;
    // Marks instead of destroying, because a routine may stop itself while its own frame is
    // executing.
    for (auto& r : Engine::Current().Internals().routines)
        if (r->id == id && r->owner == this) r->ended = true;
}

void Behaviour::StopAllRoutines() {
    if (Engine::Exists()) Engine::Current().Internals().EndRoutinesOf(*this);
}

bool Behaviour::IsRunning(RoutineId id) const {
    if (!Engine::Exists() || !id) return false;
    // The owner is not compared, unlike in StopRoutine. An id whose routine has been freed is no
    // longer found and counts as not running.
    for (auto& r : Engine::Current().Internals().routines)
        if (r->id == id) return !r->ended;
    return false;
}

void Behaviour::HandleMessage(std::string name, std::function<void()> handler) {
    // A second handler for the same name replaces the first.
    messages[std::move(name)] = std::move(handler);
}

bool Behaviour::ReceiveMessage(std::string_view name) {
    auto it = messages.find(name);
    if (it == messages.end()) return false;
    auto handler = it->second; // the handler may replace itself
    handler();
    return true;
}

} // namespace zk::platform
