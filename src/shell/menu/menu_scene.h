#pragma once
// The menu scene: the background and main cameras with their fitting, and every screen of the menu.
namespace zk::platform {
class Scene;
}

namespace zk {

inline constexpr const char* MenuSceneName = "Menu";
void BuildMenuScene(platform::Scene& scene);

} // namespace zk
