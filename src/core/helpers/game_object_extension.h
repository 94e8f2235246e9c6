#pragma once
// Finds objects by exact name among an object and all its descendants, inactive ones included: the object
// itself first, then depth first in child order. This is how screens and widgets bind their controls.
#include "platform/scene/game_object.h"

#include <string_view>
#include <vector>

namespace zk {

class GameObjectExtension {
public:
    static platform::GameObject* FindObjectInChilds(platform::GameObject& object, std::string_view name) {
        return object.Name() == name ? &object : object.FindChild(name);
    }
    static std::vector<platform::GameObject*> FindObjectsInChilds(platform::GameObject& object,
                                                                  std::string_view name) {
        std::vector<platform::GameObject*> found;
        if (object.Name() == name) found.push_back(&object);
        const auto below = object.FindChildren(name);
        found.insert(found.end(), below.begin(), below.end());
        return found;
    }
};

} // namespace zk
