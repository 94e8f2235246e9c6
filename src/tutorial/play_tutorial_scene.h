#pragma once
// The tutorial scene "PlayTutorial": a welcome that says what will happen, then the sum with its rule
// card, the example clock, the example number and the difficulty, four answer buttons, the pause menu,
// the ask dialog of the four questions and the end-of-run panel, all driven by PlayTutorial through one
// animator.
#include <string_view>

namespace zk::platform {
class Scene;
}

namespace zk {

inline constexpr std::string_view PlayTutorialScene = "PlayTutorial";

void BuildPlayTutorialScene(platform::Scene& scene);

} // namespace zk
