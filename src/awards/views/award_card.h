#pragma once
// The award card of the award popups (the picture game's and a match's): the title, the medal with the
// points on its left and how many times it was earned on its right, what it was for, and, where the
// popup has room for it, the award to aim for next.
#include "platform/scene/game_object.h"

namespace zk {

class AchievementControl;

// Built into `panel` (a column that places what it holds); the card's control is on the panel.
AchievementControl& BuildAwardCard(platform::GameObject& panel, bool withNextGoal);

} // namespace zk
