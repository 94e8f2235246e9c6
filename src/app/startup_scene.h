#pragma once
// The start-up picture: the game's background, its title and one button. It stands in for the start-up
// and menu scenes until they exist.
namespace zk::platform {
class Scene;
}

namespace zk {

void BuildStartupScene(platform::Scene& scene);

} // namespace zk
