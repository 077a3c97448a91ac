#pragma once
// Keeps the GL driver at most one frame behind the game. On a display, a swap hands the frame to the driver,
// which throttles the game by itself; on a surface without one (the offscreen driver's pbuffer) a swap does
// nothing at all, and the software renderer then keeps collecting every frame's draws, with every vertex upload
// they use, into one batch that grows by megabytes a frame. After each swap the fence sends the frame just
// finished to the driver and waits until the frame before it is drawn, so one frame is drawn while the next is
// built, whatever the driver. Needs the window's GL context current; Release before the context goes.
#include <epoxy/gl.h>

namespace engine::desktop {

class FrameFence {
public:
    // A frame that the driver has not finished after this long is no longer waited for: a hung driver must not
    // hang the game's loop too.
    static constexpr GLuint64 kMaxWaitNanoseconds = 1'000'000'000;

    FrameFence() = default;
    ~FrameFence() = default;  // the owner releases it while the context is current
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // Call right after the swap.
    void AfterSwap();
    // Forgets the frame in flight.
    void Release();

private:
    GLsync previous_ = nullptr;
    bool warned_ = false;
};

}  // namespace engine::desktop
