#pragma once
// Finds objects by exact name among an object and all its descendants, inactive ones included: the object
// itself first, then depth first in child order. This is how screens and widgets bind their controls, so a
// name that finds nothing is a fault of the scene: it is reported as a failure, and the caller gets null.
// Where a part may be absent by design, ask the tree itself (GameObject::FindChild) and say why.
#include "platform/scene/game_object.h"

#include <string_view>
#include <vector>

namespace zk {

class GameObjectExtension {
public:
    static platform::GameObject* FindObjectInChilds(platform::GameObject& object, std::string_view name);
    // Every object of that name, which may be none: a row holds as many of each as its design shows.
    static std::vector<platform::GameObject*> FindObjectsInChilds(platform::GameObject& object,
                                                                  std::string_view name);
    // A descendant by its relative path ("Screens/ImageView/Image"); a missing step is a failure.
    static platform::GameObject* FindObjectAt(platform::GameObject& object, std::string_view path);
    // An object of the loaded scenes by its path from a root ("Cameras/Canvas/Results"); none is a failure.
    static platform::GameObject* FindInScenes(std::string_view path);
    // The component of the named descendant; a missing object or component is a failure.
    template <class T>
    static T* FindComponentInChilds(platform::GameObject& object, std::string_view name) {
        platform::GameObject* found = FindObjectInChilds(object, name);
        if (!found) return nullptr;
        T* component = found->GetComponent<T>();
        if (!component) MissingComponent(*found);
        return component;
    }

private:
    static void MissingComponent(const platform::GameObject& object);
};

} // namespace zk
