/*
 * Checks the lookups that bind controls to scene objects by exact name or by path. Small trees are
 * built in code; results are compared by address, and the process-wide failure log shows which
 * misses are reported.
 */
#include "core/helpers/game_object_extension.h"

#include <gtest/gtest.h>

#include "platform/system/debug_log.h"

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

    // The walk goes down into a child before moving to its sibling, so the Text under Hidden comes
    // before the one directly under the root.
    EXPECT_EQ(GameObjectExtension::FindObjectInChilds(root, "Text"), &deep);
    EXPECT_EQ(GameObjectExtension::FindObjectsInChilds(root, "Text"),
              (std::vector<GameObject*>{&deep, &later}));
    EXPECT_EQ(GameObjectExtension::FindObjectInChilds(root, "Panel"), &root); // the object itself comes first
    // Searching for a list may come back empty without logging a failure, as the next check
    // confirms.
    EXPECT_TRUE(GameObjectExtension::FindObjectsInChilds(root, "Button").empty());
    EXPECT_TRUE(platform::DebugLog::Failures().empty());
}

TEST(GameObjectExtensionTest, ABoundNameThatFindsNothingIsAFailureNamingWhereItLooked) {
    GameObject root("Panel");
    root.AddChild("Row").AddChild("Text");
    // The log is shared by the process, so earlier entries would spoil the exact comparison below.
    platform::DebugLog::ClearFailures();
    EXPECT_EQ(GameObjectExtension::FindObjectInChilds(root, "Button"), nullptr);
    EXPECT_EQ(GameObjectExtension::FindObjectAt(root, "Row/Image"), nullptr);
    // The object exists but has no such component, so the result is null and the message gives its
    // full path.
    EXPECT_EQ(GameObjectExtension::FindComponentInChilds<platform::Behaviour>(root, "Text"), nullptr);
    EXPECT_EQ(
        platform::DebugLog::Failures(),
        (std::vector<std::string>{"no object \"Button\" in Panel", "no object at \"Row/Image\" in Panel",
                                  "object Panel/Row/Text lacks the control it is bound as"}));
    platform::DebugLog::ClearFailures();
}

} // namespace
} // namespace zk
