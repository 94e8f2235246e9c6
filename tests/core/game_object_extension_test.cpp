#include "core/helpers/game_object_extension.h"

#include <gtest/gtest.h>

namespace zk {
namespace {
using platform::GameObject;

TEST(GameObjectExtensionTest, FindsByExactNameInHierarchyOrderInactiveOnesIncluded) {
    GameObject root("Panel");
    GameObject& hidden = root.AddChild("Hidden");
    GameObject& deep = hidden.AddChild("Text");
    hidden.SetActive(false);
    GameObject& later = root.AddChild("Text");
    root.AddChild("text"); // another name: case counts

    EXPECT_EQ(GameObjectExtension::FindObjectInChilds(root, "Text"), &deep);
    EXPECT_EQ(GameObjectExtension::FindObjectsInChilds(root, "Text"),
              (std::vector<GameObject*>{&deep, &later}));
    EXPECT_EQ(GameObjectExtension::FindObjectInChilds(root, "Panel"), &root); // the object itself comes first
    EXPECT_EQ(GameObjectExtension::FindObjectInChilds(root, "Button"), nullptr);
    EXPECT_TRUE(GameObjectExtension::FindObjectsInChilds(root, "Button").empty());
}

} // namespace
} // namespace zk
