/*
 * Looks objects up in the scene tree by name or by path and writes a failure line when a
 * single-object lookup finds nothing. The null still goes back to the caller, which must test it
 * before use.
 */
#include "core/helpers/game_object_extension.h"

#include <string>

#include "platform/system/debug_log.h"

namespace zk {

using platform::GameObject;

GameObject* GameObjectExtension::FindObjectInChilds(GameObject& object, std::string_view name) {
    // The object's own name is tested first, so it wins over a descendant with the same name.
    GameObject* found = object.Name() == name ? &object : object.FindChild(name);
    if (!found) platform::DebugLog::Failure("no object \"" + std::string(name) + "\" in " + object.Path());
    return found;
}

// An empty result is not reported, unlike in the single-object lookups.
std::vector<GameObject*> GameObjectExtension::FindObjectsInChilds(GameObject& object, std::string_view name) {
    std::vector<GameObject*> found;
    if (object.Name() == name) found.push_back(&object);
    const auto below = object.FindChildren(name);
    found.insert(found.end(), below.begin(), below.end());
    return found;
}

GameObject* GameObjectExtension::FindObjectAt(GameObject& object, std::string_view path) {
    GameObject* found = object.FindPath(path);
    if (!found) platform::DebugLog::Failure("no object at \"" + std::string(path) + "\" in " + object.Path());
    return found;
}

GameObject* GameObjectExtension::FindInScenes(std::string_view path) {
    GameObject* found = GameObject::Find(path);
    if (!found) platform::DebugLog::Failure("no object at \"" + std::string(path) + "\" in the scenes");
    return found;
}

// Reached from FindComponentInChilds once the object itself is found, so one lookup reports either
// the object or its component, not both.
void GameObjectExtension::MissingComponent(const GameObject& object) {
    platform::DebugLog::Failure("object " + object.Path() + " lacks the control it is bound as");
}

} // namespace zk
