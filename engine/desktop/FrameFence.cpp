/*
 * Puts a GL sync object after each swap and waits for the one from the swap before. The first call
 * has none to wait for.
 */
#include "engine/desktop/FrameFence.h"

#include "engine/core/Log.h"

namespace engine::desktop {

void FrameFence::AfterSwap() {
    GLsync current = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Sends the new fence and the commands before it on their way before the wait begins.
    glFlush();
    if (previous_) {
        GLenum waited = glClientWaitSync(previous_, GL_SYNC_FLUSH_COMMANDS_BIT, kMaxWaitNanoseconds);
        bool late = waited == GL_TIMEOUT_EXPIRED || waited == GL_WAIT_FAILED;
        // Once: a driver that is this slow is slow every frame.
        if (late && !warned_)
            log::Warn("the GL driver has not finished a frame in {} ms; not waiting for it",
                      kMaxWaitNanoseconds / 1'000'000);
        warned_ = warned_ || late;
        glDeleteSync(previous_);
    }
    previous_ = current;
}

void FrameFence::Release() {
    if (previous_) glDeleteSync(previous_);
    previous_ = nullptr;
}

}  // namespace engine::desktop
