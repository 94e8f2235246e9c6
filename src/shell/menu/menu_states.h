#pragma once
// The menu's animator: one state a screen move, each showing one screen (sliding in from the side it
// comes from) and fading out the rest; the pagers' flips slide their two containers. Every clip tells the
// hand-over record when it starts and when it has finished.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/animation/animator.h"

namespace zk::menu {

struct MenuState {
    std::string_view name;
    std::string_view screen;
    int page = 0;          // a list screen: 1 with its first container on screen, 2 with its second
    bool keepMain = false; // a popup over the main screen
    bool back = false;     // slides in from the left
};

std::span<const MenuState> States();
const MenuState* FindState(std::string_view name);

// The screens, the children of the menu's "Screens" object, in drawing order.
std::span<const std::string_view> Screens();
// The pagers: their animation prefix, their screen and where the pager lies in it.
struct MenuPager {
    std::string_view prefix;
    std::string_view screen;
    std::string_view path; // the pager object, below its screen
};
std::span<const MenuPager> Pagers();
// The pager of a list screen; null for any other screen.
const MenuPager* PagerOf(std::string_view screen);
// Path of a pager's container (1 or 2) below the menu object.
std::string PagePath(const MenuPager& pager, int page);

inline constexpr double TransitionSeconds = 0.25;
inline constexpr float SlideUnits = 90;
inline constexpr float PageShiftUnits = 720; // wider than any pager, so a container off screen is clipped

std::shared_ptr<platform::AnimatorController> BuildController();

} // namespace zk::menu
