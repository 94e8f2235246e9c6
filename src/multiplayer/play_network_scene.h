#pragma once
// The match scene "PlayNetwork": create, join, lobby, countdown, play and results, with their panels,
// dialogs and the room.
#include "platform/scene/scenes.h"

namespace zk {

inline constexpr const char* PlayNetworkScene = "PlayNetwork";
void BuildPlayNetworkScene(platform::Scene& scene);

} // namespace zk
