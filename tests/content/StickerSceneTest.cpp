// The sticker pages with their real content: every sticker figure exists, a page holds three rows of one figure
// in three moves, and a tap steps the preview figure's move.
#include <gtest/gtest.h>

#include <string>

#include "content/MainSceneFixture.h"
#include "content/scenes/StickerScene.h"
#include "content/templates/StickerTemplates.h"
#include "engine/core/Template.h"
#include "engine/media/Animator.h"
#include "engine/ui/SimulatedInput.h"
#include "game/screens/AppleStickerController.h"
#include "game/screens/IconController.h"
#include "game/uikit/TavikPanelMaker.h"

namespace {

class StickerScene : public MainSceneTest {
protected:
    void Visit() {
        ASSERT_TRUE(E().LoadSceneNow(content::kStickerScene));
        Frames(8);  // the pages around the first are built and filled
    }
};

}  // namespace

TEST_F(StickerScene, EveryPageOfTheListHasItsFigures) {
    Visit();
    auto* stickers = E().FindComponent<AppleStickerController>();
    ASSERT_NE(stickers, nullptr);
    TavikPanelMaker& list = *stickers->stickerList;
    EXPECT_EQ(list.itemCount, AppleStickerController::kStickerCount);
    // Every row of every page has its figure among the resources.
    for (int page = 0; page < list.cellCount; ++page)
        for (int row = 0; row < AppleStickerController::kRows; ++row)
            EXPECT_TRUE(engine::Templates::Has(AppleStickerController::ModelPath(page, row))) << page << "/" << row;
    engine::SceneObject* first = list.frontContent->FindChild("0");
    ASSERT_NE(first, nullptr);
    int figures = 0;
    for (auto* cell : first->Children()) {
        auto* animator = cell->GetComponentInChildren<engine::Animator>(true);
        if (!animator) continue;
        ++figures;
        EXPECT_FALSE(animator->CurrentState().empty());
    }
    EXPECT_EQ(figures, 9);
}

TEST_F(StickerScene, ATapStepsThePreviewFigure) {
    Visit();
    auto* icon = E().FindComponent<IconController>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->previewTarget.Get(), nullptr);
    auto* animator = icon->previewTarget->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    for (int expected : {0, 1, 2, 3, 0}) {
        engine::ui::SimulatedInput::Press({270, 800});
        Frames(1);
        engine::ui::SimulatedInput::Release({270, 800});
        Frames(1);
        EXPECT_EQ(animator->GetInteger(IconController::kParameter), expected);
    }
}
