#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiLayout : public EngineTest {
protected:
    void TearDown() override {
        Screen::SetSize(540, 960);
        EngineTest::TearDown();
    }
    Canvas& MakeCanvas(const char* name = "Canvas", int sortOrder = 0) {
        auto& o = CreateObject(name);
        auto& c = o.AddComponent<Canvas>();
        c.referenceResolution = {1080, 1920};
        c.sortOrder = sortOrder;
        return c;
    }
    RectTransform& Element(SceneObject& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                           glm::vec2 pivot, glm::vec2 sizeDelta, glm::vec2 position) {
        auto& o = CreateObject(name, &parent);
        auto& r = o.AddComponent<RectTransform>();
        r.SetAnchors(anchorMin, anchorMax);
        r.pivot = pivot;
        r.sizeDelta = sizeDelta;
        r.SetAnchoredPosition(position);
        return r;
    }
    // A full-size image in the middle of its parent.
    Image& Picture(SceneObject& parent, const char* name, glm::vec2 size, glm::vec2 position = {0, 0}) {
        auto& r = Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
        return r.gameObject().AddComponent<Image>();
    }
};

void ExpectRect(const Rect& got, Rect want, const char* what) {
    EXPECT_NEAR(got.min.x, want.min.x, 1e-3f) << what;
    EXPECT_NEAR(got.min.y, want.min.y, 1e-3f) << what;
    EXPECT_NEAR(got.max.x, want.max.x, 1e-3f) << what;
    EXPECT_NEAR(got.max.y, want.max.y, 1e-3f) << what;
}

}  // namespace

TEST_F(UiLayout, AnchorsAndReferenceScalingPlaceRectsAtTwoScreenSizes) {
    Canvas& canvas = MakeCanvas();
    SceneObject& root = canvas.gameObject();
    auto& corner = Element(root, "TopRight", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -30});
    auto& strip = Element(root, "BottomStrip", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 100}, {0, 10});

    struct Case {
        int w, h;
        float scale;
        Rect corner, strip;
    };
    for (auto c : {Case{540, 960, 0.5f, {{430, 895}, {530, 945}}, {{10, 5}, {530, 55}}},
                   Case{1080, 2400, 1.0f, {{860, 2270}, {1060, 2370}}, {{20, 10}, {1060, 110}}}}) {
        Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale);
        ExpectRect(corner.ScreenRect(), c.corner, "corner");
        ExpectRect(strip.ScreenRect(), c.strip, "strip");
        EXPECT_EQ(corner.AnchoredPosition(), glm::vec2(-20, -30));  // anchors keep the offset, not the pixels
    }
    // Matching the height scales by the height ratio instead.
    canvas.matchWidthOrHeight = 1.0f;
    Screen::SetSize(1080, 1080);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1080.0f / 1920.0f);
}

TEST_F(UiLayout, FittingTheReferenceKeepsItWholeOnScreenAtEveryShape) {
    Canvas& canvas = MakeCanvas();
    canvas.scaleMode = CanvasScaleMode::FitReference;
    SceneObject& root = canvas.gameObject();
    // The reference's own corners, and a bar along the screen's top edge.
    auto& topLeft = Element(root, "TopLeft", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {10, 10}, {-540, 960});
    auto& bottomRight = Element(root, "BottomRight", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {10, 10}, {540, -960});
    auto& bar = Element(root, "Bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0});

    struct Case {
        int w, h;
        float scale;
        Rect reference;
    };
    for (auto c : {Case{540, 960, 0.5f, {{0, 0}, {540, 960}}},                  // the reference's own shape
                   Case{960, 540, 0.28125f, {{328.125f, 0}, {631.875f, 540}}},  // landscape: the height limits
                   Case{450, 1050, 450.0f / 1080.0f, {{0, 125}, {450, 925}}},   // taller: the width limits
                   Case{800, 800, 800.0f / 1920.0f, {{175, 0}, {625, 800}}}}) {
        Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(topLeft.ScreenRect().min.x, c.reference.min.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(topLeft.ScreenRect().max.y, c.reference.max.y, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(bottomRight.ScreenRect().max.x, c.reference.max.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(bottomRight.ScreenRect().min.y, c.reference.min.y, 1e-3f) << c.w << "x" << c.h;
        // The bar spans the whole screen width at its top edge, past the reference.
        ExpectRect(bar.ScreenRect(), {{0, c.h - 100 * c.scale}, {static_cast<float>(c.w), static_cast<float>(c.h)}},
                   "bar");
    }
}

TEST_F(UiLayout, TransformMovesAndAnchoredPositionStayInStep) {
    Canvas& canvas = MakeCanvas();
    auto& panel = Element(canvas.gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0});
    auto& child = Element(panel.gameObject(), "Child", {0, 0}, {0, 0}, {0, 0}, {50, 50}, {10, 20});
    // The child's local position is measured from the panel's pivot: the bottom-left anchor is at (-200, -200).
    EXPECT_EQ(glm::vec2(child.transform().LocalPosition()), glm::vec2(-190, -180));
    child.transform().SetLocalPosition({-100, -100, 0});  // as a local-position tween would
    EXPECT_EQ(child.AnchoredPosition(), glm::vec2(100, 100));
    panel.transform().SetLocalScale({2, 2, 1});  // scaling does not move the anchored position
    EXPECT_EQ(child.AnchoredPosition(), glm::vec2(100, 100));
    panel.SetSize({600, 600});  // the anchor moves with the parent's corner; the offset stays
    EXPECT_EQ(child.AnchoredPosition(), glm::vec2(100, 100));
    EXPECT_EQ(glm::vec2(child.transform().LocalPosition()), glm::vec2(-200, -200));
    // The transform alone learns of the new size at the next layout pass (every frame's input step).
    panel.SetSize({800, 800});
    Frames(1);
    EXPECT_EQ(glm::vec2(child.transform().LocalPosition()), glm::vec2(-300, -300));
}

TEST_F(UiLayout, HitTestFindsTheTopmostRaycastTarget) {
    Screen::SetSize(1080, 1920);
    Canvas& canvas = MakeCanvas();
    SceneObject& root = canvas.gameObject();
    Image& background = Picture(root, "Background", {1080, 1920});
    Image& panel = Picture(root, "Panel", {600, 600});
    TextLabel& caption = Element(panel.gameObject(), "Caption", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                             .gameObject()
                             .AddComponent<TextLabel>();
    caption.raycastTarget = false;
    Image& hidden = Picture(root, "Hidden", {600, 600});
    hidden.gameObject().SetActive(false);
    Image& disabled = Picture(root, "Disabled", {600, 600});
    disabled.SetEnabled(false);
    Image& squashed = Picture(root, "Squashed", {600, 600});
    squashed.transform().SetLocalScale({0, 0, 0});  // a revealed-later element authored at scale zero

    glm::vec2 centre(540, 960);
    EXPECT_EQ(Raycast(centre), &panel);
    EXPECT_EQ(RaycastAll(centre), (std::vector<Graphic*>{&panel, &background}));
    EXPECT_EQ(Raycast({540, 1500}), &background);  // outside the panel
    EXPECT_EQ(Raycast({-5, 960}), nullptr);        // off the canvas

    // A canvas with a higher sort order is on top even though it was made later... and earlier.
    Canvas& overlay = MakeCanvas("Overlay", -1);
    Image& under = Picture(overlay.gameObject(), "Under", {100, 100});
    EXPECT_EQ(Raycast(centre), &panel);
    overlay.sortOrder = 5;
    EXPECT_EQ(Raycast(centre), &under);
    overlay.gameObject().SetActive(false);
    EXPECT_EQ(Raycast(centre), &panel);
}

TEST_F(UiLayout, MasksClipHitsAndRotatedRectsHitByShape) {
    Screen::SetSize(1080, 1920);
    Canvas& canvas = MakeCanvas();
    auto& viewport =
        Element(canvas.gameObject(), "Viewport", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0});
    viewport.gameObject().AddComponent<RectMask>();
    Image& cell = Picture(viewport.gameObject(), "Cell", {200, 200}, {0, 150});  // half outside the viewport
    EXPECT_EQ(Raycast({540, 1050}), &cell);
    EXPECT_EQ(Raycast({540, 1150}), nullptr);  // on the cell, but clipped
    auto items = CollectDrawList(canvas);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].clipped);
    ExpectRect(items[0].clipRect, {{440, 860}, {640, 1060}}, "clip");

    Image& diamond = Picture(canvas.gameObject(), "Diamond", {100, 100}, {300, 0});
    diamond.transform().SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(Raycast({840, 960}), &diamond);
    EXPECT_EQ(Raycast({840 + 48, 960 + 48}), nullptr);  // inside the unrotated square's corner, outside the diamond
}

TEST_F(UiLayout, DrawListFollowsHierarchyAndCarriesDrawableValues) {
    Screen::SetSize(540, 960);
    Canvas& canvas = MakeCanvas();
    SceneObject& root = canvas.gameObject();
    Image& back = Picture(root, "Back", {100, 100});
    Image& buttonImage = Picture(back.gameObject(), "Button", {80, 40});
    buttonImage.sprite = "Qarv/Images/Btn/Play";
    buttonImage.color = {1, 0.5f, 1, 1};
    Button& button = buttonImage.gameObject().AddComponent<Button>();
    TextLabel& label = Element(buttonImage.gameObject(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                           .gameObject()
                           .AddComponent<TextLabel>();
    label.text = "<color=red>GO</color>";
    label.fontSize = 40;
    Image& front = Picture(root, "Front", {10, 10});

    auto items = CollectDrawList();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].graphic, &back);
    EXPECT_EQ(items[1].image, &buttonImage);
    EXPECT_EQ(items[2].label, &label);
    EXPECT_EQ(items[3].graphic, &front);
    EXPECT_EQ(items[1].image->sprite, "Qarv/Images/Btn/Play");
    EXPECT_EQ(items[1].color, buttonImage.color);  // a normal button does not tint
    EXPECT_FLOAT_EQ(items[2].pixelScale, 0.5f);    // 40 units of font are 20 pixels on this screen
    EXPECT_EQ(items[2].label->Runs().at(0).color, glm::vec4(1, 0, 0, 1));
    ExpectRect(items[1].screenRect, {{250, 470}, {290, 490}}, "button");

    button.interactable = false;
    EXPECT_EQ(CollectDrawList()[1].color, buttonImage.color * button.colors.disabled);
    front.SetEnabled(false);
    back.gameObject().SetActive(false);  // hides its subtree too
    EXPECT_TRUE(CollectDrawList().empty());
}

// A pop-up that lives under the first of two panels: as part of its canvas it is covered by the second panel; as
// a nested canvas that overrides the sorting it draws and is hit over it, still placed in its first panel, and
// the canvases that sort above it stay above it.
TEST_F(UiLayout, ANestedCanvasThatOverridesTheSortingDrawsAtItsOwnOrder) {
    Screen::SetSize(1080, 1920);
    Canvas& canvas = MakeCanvas();
    SceneObject& root = canvas.gameObject();
    Image& first = Picture(root, "First", {400, 400}, {-100, 0});
    Image& second = Picture(root, "Second", {400, 400});
    Image& popup = Picture(first.gameObject(), "Popup", {100, 100}, {100, 0});
    Image& star = Picture(popup.gameObject(), "Star", {50, 50});
    auto order = [] {
        std::vector<const Graphic*> out;
        for (const auto& item : CollectDrawList()) out.push_back(item.graphic);
        return out;
    };
    EXPECT_EQ(order(), (std::vector<const Graphic*>{&first, &popup, &star, &second}));
    EXPECT_EQ(Raycast({540, 960}), &second);

    Canvas& own = popup.gameObject().AddComponent<Canvas>();
    own.sortOrder = 10;
    EXPECT_EQ(order(), (std::vector<const Graphic*>{&first, &popup, &star, &second}));  // not yet overriding
    own.overrideSorting = true;
    EXPECT_EQ(order(), (std::vector<const Graphic*>{&first, &second, &popup, &star}));
    EXPECT_EQ(Raycast({540, 960}), &star);
    ExpectRect(CollectDrawList().back().screenRect, {{515, 935}, {565, 985}}, "the star, placed in its panel");
    EXPECT_EQ(CollectDrawList(canvas).size(), 2u);  // the outer canvas's own items only

    Canvas& top = MakeCanvas("Top", 20);
    Image& cover = Picture(top.gameObject(), "Cover", {600, 600});
    EXPECT_EQ(order(), (std::vector<const Graphic*>{&first, &second, &popup, &star, &cover}));
    top.sortOrder = 5;
    EXPECT_EQ(order(), (std::vector<const Graphic*>{&first, &second, &cover, &popup, &star}));
    first.gameObject().SetActive(false);  // its pop-up goes with it
    EXPECT_EQ(order(), (std::vector<const Graphic*>{&second, &cover}));
}
