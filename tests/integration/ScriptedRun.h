#pragma once
// What a test needs to drive the real binary through the on-screen buttons with an input script: where a button
// sits in the script's terms (checked to be what a press there reaches), and the order of the log lines a run
// printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimulatedInput.h"

// A screen point in the input script's terms: pixels from the top-left corner.
struct ScriptPoint {
    int x = 0, y = 0;
};

inline ScriptPoint ToScript(glm::vec2 at) {
    return {static_cast<int>(at.x), static_cast<int>(static_cast<float>(engine::Screen::Height()) - at.y)};
}

// The middle of `button` on the screen laid out here, which a press there must reach.
inline ScriptPoint ButtonAt(engine::SceneObject& button) {
    glm::vec2 at = engine::ui::SimulatedInput::CenterOf(*button.GetComponent<engine::ui::RectTransform>());
    engine::ui::Graphic* hit = engine::ui::Raycast(at);
    EXPECT_TRUE(hit && (&hit->gameObject() == &button || hit->gameObject().IsChildOf(button))) << button.Name();
    return ToScript(at);
}

// The order in which `lines` first appear in `output`, each after the one before.
inline void ExpectInOrder(const std::string& output, const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const auto& line : lines) {
        std::size_t at = output.find(line, from);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << output;
        from = at + line.size();
    }
}
