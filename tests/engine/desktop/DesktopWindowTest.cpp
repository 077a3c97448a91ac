#ifdef TAVIK_HAS_DESKTOP
#include <epoxy/gl.h>

#include "OffscreenGl.h"

namespace {

class DesktopWindowSwap : public OffscreenGlTest {};

// Whether the driver has finished everything before `fence`, asked without flushing anything to it.
bool Finished(GLsync fence) {
    GLenum r = glClientWaitSync(fence, 0, 0);
    return r == GL_ALREADY_SIGNALED || r == GL_CONDITION_SATISFIED;
}

// The offscreen surface has no display to swap to, so its swap alone hands nothing to the driver: the software
// renderer would go on collecting every frame's draws (and every buffer they used) into one growing batch.
TEST_F(DesktopWindowSwap, ASwappedFrameIsFinishedByTheDriverWithinOneMoreFrame) {
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        glClearColor(0.1f * static_cast<float>(frame), 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        ASSERT_TRUE(drawn);
        window->Swap();
        glClear(GL_COLOR_BUFFER_BIT);
        window->Swap();
        EXPECT_TRUE(Finished(drawn));
        glDeleteSync(drawn);
    }
}

}  // namespace
#endif
