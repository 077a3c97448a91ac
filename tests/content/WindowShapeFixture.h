#pragma once
// The game's own "MainScene" fixture on a screen of a given shape, for tests run at several window shapes: the
// screen takes the shape before anything loads, and the phone's default shape comes back after.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/MainSceneFixture.h"
#include "engine/core/Input.h"
#include "game/screens/LoadSceneManager.h"
#include "game/state/SoundManager.h"

struct WindowShape {
    int width, height;
};

inline std::ostream& operator<<(std::ostream& os, const WindowShape& s) { return os << s.width << "x" << s.height; }

// Test names by shape: "960x540".
inline std::string ShapeName(const ::testing::TestParamInfo<WindowShape>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class WindowShapeTest : public MainSceneTest, public ::testing::WithParamInterface<WindowShape> {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        engine::Screen::SetSize(Shape().width, Shape().height);
    }
    void TearDown() override {
        engine::Screen::SetSize(540, 960);
        MainSceneTest::TearDown();
    }
    static const WindowShape& Shape() { return GetParam(); }
};
