#pragma once
// The links between behaviours and the objects of their scene are handed in where the scene is
// composed (a public member "set by the scene"), not looked up by name. A link the scene left out is a
// fault of the scene: the behaviour reports it as a failure when it first needs it, and goes on without.
#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/system/debug_log.h"

namespace zk {

// True when `link` was handed in; otherwise reports "PATH: no WHAT handed in" and gives false.
inline bool HandedIn(const void* link, const platform::Behaviour& owner, std::string_view what) {
    if (link) return true;
    std::string line = owner.Object().Path();
    line += ": no ";
    line += what;
    line += " handed in";
    platform::DebugLog::Failure(line);
    return false;
}

} // namespace zk
