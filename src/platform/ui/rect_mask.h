#pragma once
// Clips the drawing of its object's subtree to the object's rect, and taps too: a child slid outside the
// rect is neither seen nor hit there. Masks inside masks clip to their overlap.
#include "platform/scene/behaviour.h"

namespace zk::platform {

class RectMask : public Behaviour {};

} // namespace zk::platform
