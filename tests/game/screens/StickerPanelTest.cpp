/*
 * Puts small hand-built objects through real frames to check three screen components: the sticker
 * pages, the icon that steps an animated preview, and the fade. Each fixture builds just what its
 * component needs, and the tests then advance frames and read back children, animator states or
 * colours. The sticker and fade components are configured on an inactive object that is switched
 * on afterwards, so they start with their fields already filled in. The icon is driven by pushed
 * pointer and key events instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/media/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/AppleStickerController.h"
#include "game/screens/IconController.h"
#include "game/screens/SpriteFade.h"
#include "game/state/GlobalHelper.h"
#include "game/state/StateFixture.h"
#include "game/uikit/PanelFixture.h"
#include "game/uikit/TavikPanelMaker.h"

namespace {

// The stickers 00 to 08 exist (three pages' worth); each starts in a state of its own.
void RegisterStickers() {
    for (int i = 0; i <= 8; ++i) {
        std::string path = AppleStickerController::ModelPath(0, i);
        // This runs before each sticker test, so a path that is already registered is left as it
        // is.
        if (engine::Templates::Has(path)) continue;
        engine::Templates::Register(path, [](engine::SceneObject& root) {
            // The state "Own" marks a model whose animation nobody has changed, which the third
            // column is expected to show.
            engine::CreateObject("Body", &root).AddComponent<engine::Animator>().Play("Own");
        });
    }
}

class StickerPanel : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        RegisterStickers();
        list = &view->AddComponent<TavikPanelMaker>();
        list->panelRoot = view;
        list->frontContent = front;
        list->cellTemplate = cellTemplate;
        list->itemsPerCell = 3;
        list->cellHeight = 1000.0f;
        list->keepRange = 1;
        list->firstRowOffset = 900.0f;
        // With three stickers to a page, item 6 lies on page 6 / 3 = 2. A keepRange of 1 has the
        // neighbouring page 3 built as well, which the test of absent stickers relies on.
        list->selectedItem = 6;  // page 2
        auto& o = engine::CreateObject("Stickers");
        // The controller must find its list, animations and cell template when it starts, so the
        // object stays off until they are set.
        o.SetActive(false);
        stickers = &o.AddComponent<AppleStickerController>();
        stickers->stickerList = list;
        stickers->stickerAnimations = {"Idle", "Sway"};  // the third column has none
        stickers->stickerCellTemplate = engine::Template::Inline(
            "StickerCell", [](engine::SceneObject& cell) { cell.AddComponent<engine::ui::RectTransform>(); });
        o.SetActive(true);
    }
    engine::SceneObject* Page(int page) const {
        // Pages are found by their number as a name. A child already marked as destroyed can still
        // be in the list, so it is passed over, and a page that was not built gives nullptr.
        for (auto* c : front->Children())
            if (!c->IsDestroyed() && c->Name() == std::to_string(page)) return c;
        return nullptr;
    }
    // The cells of a page other than the list's own "Loading" child.
    static std::vector<engine::SceneObject*> Cells(engine::SceneObject& page) {
        std::vector<engine::SceneObject*> out;
        for (auto* c : page.Children())
            if (!c->IsDestroyed() && c->Name() == "StickerCell") out.push_back(c);
        return out;
    }

    TavikPanelMaker* list = nullptr;
    AppleStickerController* stickers = nullptr;
};

}  // namespace

TEST_F(StickerPanel, APageShowsThreeRowsOfOneCharacterThreeTimesEach) {
    // The list builds its pages over several frames, so the test waits before it looks for one.
    Frames(12);
    EXPECT_EQ(list->itemCount, AppleStickerController::kStickerCount);
    engine::SceneObject* page = Page(2);
    ASSERT_NE(page, nullptr);
    auto cells = Cells(*page);
    ASSERT_EQ(cells.size(), 9u);
    const char* models[] = {"Pormel06", "Pormel07", "Pormel08"};
    const char* states[] = {"Idle", "Sway", "Own"};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Cells come row by row: index 5 is row 1, column 2, which should hold Pormel07 in its
            // "Own" state. The row picks the character and the column picks the animation.
            engine::SceneObject* cell = cells[static_cast<std::size_t>(r * 3 + c)];
            glm::vec3 at = cell->transform().LocalPosition();
            EXPECT_FLOAT_EQ(at.x, AppleStickerController::kColumnX[static_cast<std::size_t>(c)]);
            // The first row lies at 900 - 150 = 750, and the next two follow 333 lower each, at
            // 417 and 84.
            EXPECT_FLOAT_EQ(at.y, 900.0f - 150.0f - 333.0f * static_cast<float>(r));
            ASSERT_EQ(cell->ChildCount(), 1) << r << "," << c;
            EXPECT_EQ(cell->Child(0)->Name(), models[r]);
            auto* animator = cell->Child(0)->GetComponentInChildren<engine::Animator>(true);
            ASSERT_NE(animator, nullptr);
            EXPECT_EQ(animator->CurrentState(), states[c]) << "row " << r << " column " << c;
        }
    }
}

TEST_F(StickerPanel, StickersThatAreNotAmongTheResourcesLeaveTheirCellsEmpty) {
    engine::log::ScopedLogCapture log;
    Frames(12);
    engine::SceneObject* page = Page(3);  // stickers 09 to 11
    ASSERT_NE(page, nullptr);
    auto cells = Cells(*page);
    ASSERT_EQ(cells.size(), 9u);
    for (auto* cell : cells) EXPECT_EQ(cell->ChildCount(), 0);
    // A sticker without a model is an expected case, so it must not be reported in the log either.
    // The nine cells are still made and keep their places.
    EXPECT_FALSE(log.Contains("Pormel09"));
    // The number is the page times three plus the row: 33 * 3 + 1 = 100. Numbers below ten are
    // padded to two digits, as in Pormel06, and a third digit is written out in full.
    EXPECT_EQ(AppleStickerController::ModelPath(33, 1), "Stick/Pormel100");
}

namespace {

class IconPreview : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& model = engine::CreateObject("Preview");
        // The animator sits on a child, not on the preview object itself, so the icon has to look
        // below its target to find it.
        animator = &engine::CreateObject("Body", &model).AddComponent<engine::Animator>();
        icon = &engine::CreateObject("Icon").AddComponent<IconController>();
        icon->previewTarget = &model;
        icon->animationNumbers = {"3", "12", "x7", "5"};
    }
    void Press() {
        // Press and release get a frame each, so that the icon can see them as two separate
        // changes of the pointer.
        engine::Input::Push({.type = engine::InputEvent::Type::PointerDown, .position = {10, 10}});
        Frames(1);
        engine::Input::Push({.type = engine::InputEvent::Type::PointerUp, .position = {10, 10}});
        Frames(1);
    }
    // Sends the current number to the animator again without stepping on, as the end of the
    // stepping test shows. Before the first press there is no number to send.
    void Key2() {
        engine::Input::Push({.type = engine::InputEvent::Type::KeyDown, .key = engine::Key::Digit2});
        Frames(1);
        engine::Input::Push({.type = engine::InputEvent::Type::KeyUp, .key = engine::Key::Digit2});
        Frames(1);
    }
    engine::Animator* animator = nullptr;
    IconController* icon = nullptr;
};

}  // namespace

TEST_F(IconPreview, EachPressStepsToTheNextNumberAndWrapsRound) {
    engine::log::ScopedLogCapture log;
    Key2();  // nothing chosen yet
    EXPECT_FALSE(animator->HasParameter(IconController::kParameter));
    struct Step {
        int index;
        int animation;
    };
    // "x7" is no number: the press passes over it and the animator keeps 12.
    for (auto [index, animation] : {Step{0, 3}, Step{1, 12}, Step{2, 12}, Step{3, 5}, Step{0, 3}}) {
        Press();
        EXPECT_EQ(icon->currentIndex, index);
        EXPECT_EQ(animator->GetInteger(IconController::kParameter), animation) << "index " << index;
    }
    // Index 0 was reached twice and index 1 once, and the log has one line for each number
    // applied. The counts are taken before the key below applies 3 once more.
    EXPECT_EQ(log.Count("actions 3"), 2);
    EXPECT_EQ(log.Count("actions 12"), 1);
    EXPECT_FALSE(log.Contains("actions x7"));
    // No entry holds 99, so finding 3 afterwards proves that the key wrote the value anew and did
    // not merely leave it alone.
    animator->SetInteger(IconController::kParameter, 99);
    Key2();
    EXPECT_EQ(animator->GetInteger(IconController::kParameter), 3);
    EXPECT_EQ(icon->currentIndex, 0);
}

TEST_F(IconPreview, WithoutNumbersOrAnAnimatorNothingChanges) {
    icon->animationNumbers.clear();
    Press();
    // -1 is the index before any press. An empty list must leave it there, since there is nothing
    // to step to.
    EXPECT_EQ(icon->currentIndex, -1);
    icon->animationNumbers = {"4"};
    // This target has no animator below it. The press still moves the index to 0, and the first
    // preview's animator must not receive the number in its place.
    icon->previewTarget = &engine::CreateObject("Bare");
    Press();
    EXPECT_EQ(icon->currentIndex, 0);
    EXPECT_FALSE(animator->HasParameter(IconController::kParameter));
}

namespace {

class Fades : public StateTest {
protected:
    // An inactive object: add its pictures and its fade, then switch it on.
    engine::SceneObject& Object() {
        auto& o = engine::CreateObject("Faded");
        o.SetActive(false);
        return o;
    }
};

}  // namespace

TEST_F(Fades, AFadeTakesTheFirstPictureAndItsOwnAlphaForANegativeEnd) {
    struct Case {
        bool image, sprite, text;
        int kind;
    };
    // Each case drops the kind found in the one before, which shows the order of choice: image,
    // then sprite, then text. A text is present throughout, so it wins only when it is alone.
    for (auto [image, sprite, text, kind] :
         {Case{true, false, true, SpriteFade::kImage}, Case{false, true, true, SpriteFade::kSprite},
          Case{false, false, true, SpriteFade::kText}}) {
        auto& o = Object();
        const glm::vec4 own(0.2f, 0.4f, 0.6f, 1.0f);
        engine::ui::Image* i = image ? &o.AddComponent<engine::ui::Image>() : nullptr;
        engine::ui::SpriteRenderer* s = sprite ? &o.AddComponent<engine::ui::SpriteRenderer>() : nullptr;
        engine::ui::TextLabel* t = text ? &o.AddComponent<engine::ui::TextLabel>() : nullptr;
        for (glm::vec4* c : {i ? &i->color : nullptr, s ? &s->color : nullptr, t ? &t->color : nullptr})
            if (c) *c = own;
        auto& fade = o.AddComponent<SpriteFade>();
        // A negative end stands for the picture's own alpha, so -1 becomes 1 here and the fade
        // runs from 1 down to 0.
        fade.fadeAlpha = {-1.0f, 0.0f};
        fade.fadeDuration = 0.5f;
        o.SetActive(true);
        // No frame has run yet: the target, its colour and the resolved ends must be known as soon
        // as the object is switched on.
        EXPECT_EQ(fade.targetKind, kind);
        EXPECT_EQ(fade.baseColor, own);
        EXPECT_EQ(fade.fadeAlpha, glm::vec2(1.0f, 0.0f));
        Frames(40);
        glm::vec4 target = kind == SpriteFade::kImage ? i->color : kind == SpriteFade::kSprite ? s->color : t->color;
        // Just the alpha moves; red, green and blue keep the values the picture began with.
        EXPECT_EQ(target, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f)) << kind;
        if (kind == SpriteFade::kImage) {
            EXPECT_EQ(t->color, own) << "the text beside the image is left alone";
        }
        engine::Destroy(&o);
    }
}

TEST_F(Fades, AFadeStartsByItsAutoStartWaitsItsDelayAndCanRemoveItsObject) {
    struct Case {
        int autoStart;
        int interstitialCycle;
        bool fades;
    };
    // A value of 1 starts the fade even with the cycle at 3. With -1 it depends on the
    // interstitial cycle: -1 starts it and 0 does not. The values 0 and 2 do not start it,
    // although the cycle is -1.
    for (auto [autoStart, cycle, fades] :
         {Case{1, 3, true}, Case{-1, -1, true}, Case{-1, 0, false}, Case{0, -1, false}, Case{2, -1, false}}) {
        GlobalHelper::interstitialCycle = cycle;
        auto& o = Object();
        auto& image = o.AddComponent<engine::ui::Image>();
        auto& fade = o.AddComponent<SpriteFade>();
        fade.autoStart = autoStart;
        fade.fadeAlpha = {0.0f, 0.8f};
        fade.fadeDuration = 0.5f;
        fade.fadeDelay = 0.25f;
        fade.destroyAfter = true;
        engine::Ref<engine::SceneObject> ref(&o);
        o.SetActive(true);
        Frames(1, 0.05f);
        // The starting alpha of 0 is applied during the delay already, so the picture does not
        // flash up at full strength first. An image that does not fade keeps its alpha of 1.
        EXPECT_FLOAT_EQ(image.color.a, fades ? 0.0f : 1.0f) << autoStart << " " << cycle;
        Frames(4, 0.05f);  // 0.2 s: still waiting
        EXPECT_FLOAT_EQ(image.color.a, fades ? 0.0f : 1.0f);
        Frames(10, 0.05f);  // 0.7 s
        EXPECT_TRUE(ref);
        if (fades) {
            // Delay and duration end at 0.25 + 0.5 = 0.75 s, so the alpha is close to 0.8 by now
            // and the object must still exist.
            EXPECT_NEAR(image.color.a, 0.8f, 0.05f);
        }
        Frames(2, 0.05f);  // past 0.75 s
        // destroyAfter takes effect at the end of a fade, so an object whose fade never started
        // stays.
        EXPECT_EQ(static_cast<bool>(ref), !fades) << autoStart << " " << cycle;
        // Objects left over are removed by hand, and the frame after that lets the removal finish
        // before the next case.
        if (ref) engine::Destroy(ref.Get());
        Frames(1);
    }
}

TEST_F(Fades, AnObjectWithNoPictureNeverFades) {
    auto& o = Object();
    auto& fade = o.AddComponent<SpriteFade>();
    fade.destroyAfter = true;
    engine::Ref<engine::SceneObject> ref(&o);
    o.SetActive(true);
    Frames(120);
    EXPECT_FALSE(fade.HasTarget());
    // destroyAfter is set, yet with no target there is no tween whose end could remove the object.
    EXPECT_FALSE(fade.fadeTween.IsActive());
    EXPECT_TRUE(ref);
}
