#pragma once
// A screen canvas at half scale (a 540 x 960 screen over a 1080 x 1920 reference) with a masked viewport in the
// middle, a front and a back content under it, and a cell template whose cells carry a "Loading" child. The
// fixture records every fill call and can drag the pointer by whole screen pixels.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimulatedInput.h"
#include "game/net/ClassWideState.h"
#include "support/EngineFixture.h"

class PanelTest : public EngineTest {
protected:
    static constexpr float kScale = 0.5f;  // screen pixels per canvas unit

    void SetUp() override {
        EngineTest::SetUp();
        ResetClassWideState();
        engine::Screen::SetSize(540, 960);
        auto& root = engine::CreateObject("Canvas");
        auto& canvas = root.AddComponent<engine::ui::Canvas>();
        canvas.referenceResolution = {1080, 1920};
        canvas.scaleMode = engine::ui::CanvasScaleMode::FitReference;
        view = &Ui("View", &root, {800, 600});
        front = &Ui("Front", view, {0, 0});
        back = &Ui("Back", view, {0, 0});
        cellTemplate = engine::Template::Inline("Cell", [](engine::SceneObject& cell) {
            cell.AddComponent<engine::ui::RectTransform>();
            engine::CreateObject("Loading", &cell).AddComponent<engine::ui::RectTransform>();
        });
    }
    void TearDown() override {
        ResetClassWideState();
        EngineTest::TearDown();
    }

    engine::SceneObject& Ui(const char* name, engine::SceneObject* parent, glm::vec2 size) {
        auto& o = engine::CreateObject(name, parent);
        o.AddComponent<engine::ui::RectTransform>().sizeDelta = size;
        return o;
    }

    // The names of the live (not destroyed) children of `parent`, sorted as numbers.
    static std::vector<int> Live(const engine::SceneObject* parent) {
        std::vector<int> out;
        for (engine::SceneObject* c : parent->Children())
            if (!c->IsDestroyed()) out.push_back(std::stoi(c->Name()));
        std::sort(out.begin(), out.end());
        return out;
    }
    // The screen centre of the viewport, where drags begin.
    glm::vec2 ViewCentre() const {
        engine::ui::UpdateLayout();
        return engine::ui::SimulatedInput::CenterOf(*view->GetComponent<engine::ui::RectTransform>());
    }
    // Presses at the viewport's centre, then moves by `step` pixels per frame for `frames` frames and, when
    // `release`, lets go in the frame after.
    void Drag(glm::vec2 step, int frames, bool release = true) {
        glm::vec2 at = ViewCentre();
        engine::ui::SimulatedInput::Press(at);
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            at += step;
            engine::ui::SimulatedInput::MoveTo(at);
            Frames(1);
        }
        if (release) {
            engine::ui::SimulatedInput::Release(at);
            Frames(1);
        }
    }

    engine::SceneObject* view = nullptr;
    engine::SceneObject* front = nullptr;
    engine::SceneObject* back = nullptr;
    engine::Template cellTemplate;
    std::vector<std::pair<int, bool>> fills;  // (cell, had a back layer)
};
