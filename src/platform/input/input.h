#pragma once
// What behaviours read of the input in their Update. Pointers themselves reach controls through the
// pointer handlers (scene/pointer.h); the backend feeds everything in through the Engine's entry points.
namespace zk::platform {

class Input {
public:
    // The back key (Escape, or the phone's back button) went down in this frame.
    static bool BackKeyDown();
    // Held now.
    static bool BackKey();

    // When off, only the first finger down counts until it is lifted. On by default.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);
};

} // namespace zk::platform
