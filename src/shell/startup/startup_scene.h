#pragma once
// The start-up scene: the profile, the scene hand-over record and the start-up controller, over the
// game's title and a loading line.
#include <string_view>

namespace zk::platform {
class Scene;
}

namespace zk {

inline constexpr std::string_view StartupSceneName = "Startup";

void BuildPreloadScene(platform::Scene& scene);

} // namespace zk
