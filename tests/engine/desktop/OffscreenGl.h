#pragma once
// A small window with a GL 3.3 core context on SDL's offscreen driver (Mesa's software renderer), shared by the
// tests of one suite, and a pixel reader. No display is needed.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <cstdlib>
#include <string>

#include "engine/desktop/DesktopWindow.h"
#include "support/EngineFixture.h"

class OffscreenGlTest : public EngineTest {
public:
    static constexpr int kWidth = 64, kHeight = 48;

protected:
    static void SetUpTestSuite() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = new engine::desktop::DesktopWindow();
        engine::desktop::WindowConfig config;
        config.width = kWidth;
        config.height = kHeight;
        config.vsync = false;
        config.samples = 0;  // exact pixels at shape edges
        openError = new std::string();
        window->Open(config, openError);
    }
    static void TearDownTestSuite() {
        delete window;
        delete openError;
        window = nullptr;
        openError = nullptr;
        SDL_Quit();
    }
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(window->IsOpen()) << *openError;
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // The framebuffer's pixel at (x, y), bottom-left origin, as 0..255 channels.
    static glm::ivec4 Pixel(int x, int y) {
        unsigned char p[4] = {0, 0, 0, 0};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2], p[3]};
    }
    static bool Near(glm::ivec4 a, glm::ivec4 b, int tolerance = 2) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > tolerance) return false;
        return true;
    }

    static engine::desktop::DesktopWindow* window;
    static std::string* openError;
};

inline engine::desktop::DesktopWindow* OffscreenGlTest::window = nullptr;
inline std::string* OffscreenGlTest::openError = nullptr;

inline void PrintTo(const glm::ivec4& v, std::ostream* os) {
    *os << "(" << v.r << "," << v.g << "," << v.b << "," << v.a << ")";
}
