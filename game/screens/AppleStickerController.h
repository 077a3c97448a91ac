#pragma once
// The sticker pages: a drag-scrolled list whose every page holds three rows of animated character models, one
// character per row shown three times, each column with its own animation. Row r of page p shows the model
// "Stick/Pormel" + two-digit (p x 3 + r); a model that is not among the resources leaves its row's cells empty.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

class TavikPanelMaker;

class AppleStickerController : public engine::Component {
public:
    static constexpr const char* kModelPrefix = "Stick/Pormel";
    static constexpr int kStickerCount = 93;  // the list's item count
    static constexpr int kRows = 3;
    static constexpr std::array<float, 3> kColumnX{-300.0f, 0.0f, 300.0f};
    static constexpr float kFirstRowDrop = 150.0f;  // the first row below the list's first-row offset
    static constexpr float kRowStep = 333.0f;

    // The animation state each column's models play (entries 0 to 2); a column without one keeps the model's own.
    std::vector<std::string> stickerAnimations;
    engine::Template stickerCellTemplate;
    engine::Ref<TavikPanelMaker> stickerList;

    // Makes BuildStickerPage the list's page filler and sets the list up with kStickerCount items.
    void Start() override;
    // Fills one page: under pageObjects[0], a cell per row and column with the row's model in it.
    void BuildStickerPage(int page, std::array<engine::SceneObject*, 2> pageObjects);
    // The resource path of the model of row `row` on page `page`.
    static std::string ModelPath(int page, int row);
};
