/*
 * Fills a paged list with animated sticker models. Start gives the list its fill callback and item
 * count before setting it up, and BuildStickerPage, called through that callback, creates a page's
 * cells and puts the models in them.
 */
#include "game/screens/AppleStickerController.h"

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/text/Format.h"
#include "game/uikit/TavikPanelMaker.h"

void AppleStickerController::Start() {
    TavikPanelMaker* list = stickerList.Get();
    if (!list) return;
    // The callback holds a Ref and tests it, so a list that outlives this object does not call
    // into a destroyed one.
    list->onFillCell = [self = engine::Ref<AppleStickerController>(this)](int page,
                                                                          std::array<engine::SceneObject*, 2> o) {
        if (self) self->BuildStickerPage(page, o);
    };
    list->itemCount = kStickerCount;
    list->SetUpPanel();
}

std::string AppleStickerController::ModelPath(int page, int row) {
    // Page 2, row 1 gives 2 x 3 + 1 = 7, hence "Stick/Pormel07".
    long long index = static_cast<long long>(page) * kRows + row;
    return kModelPrefix + engine::text::Format("{0:D2}", index);
}

void AppleStickerController::BuildStickerPage(int page, std::array<engine::SceneObject*, 2> pageObjects) {
    engine::SceneObject* parent = pageObjects[0];
    TavikPanelMaker* list = stickerList.Get();
    if (!parent || !stickerCellTemplate.IsSet()) return;
    float top = (list ? list->firstRowOffset : 0.0f) - kFirstRowDrop;
    for (int r = 0; r < kRows; ++r) {
        std::string model = ModelPath(page, r);
        // Looked up once per row, as the columns share the model.
        bool known = engine::Templates::Has(model);
        for (std::size_t c = 0; c < kColumnX.size(); ++c) {
            engine::SceneObject* cell = stickerCellTemplate.Instantiate(parent);
            if (!cell) return;
            // With a first-row offset of 0 the rows lie at y -150, -483 and -816.
            cell->transform().SetLocalPosition({kColumnX[c], top - static_cast<float>(r) * kRowStep, 0.0f});
            if (!known) continue;  // no such sticker: the cell stays empty
            engine::SceneObject* figure = engine::Templates::Instantiate(model, cell);
            if (!figure || c >= stickerAnimations.size() || stickerAnimations[c].empty()) continue;
            if (auto* animator = figure->GetComponentInChildren<engine::Animator>(true))
                animator->Play(stickerAnimations[c]);
        }
    }
}
