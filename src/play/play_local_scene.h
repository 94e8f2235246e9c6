#pragma once
// The single-player scene "PlayLocal": the picture under its 120 cells, the sum and four answer buttons,
// the countdown, the counters and score, the player card, and the pause, help, timeout, award and
// results popups, all driven by PlaySinglePlayer through one animator.
#include <string_view>

namespace zk::platform {
class Scene;
}

namespace zk {

inline constexpr std::string_view PlayLocalScene = "PlayLocal";

void BuildPlayLocalScene(platform::Scene& scene);

} // namespace zk
