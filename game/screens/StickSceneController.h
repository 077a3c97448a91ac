#pragma once
// The scene script of "StickScene", the character choice. A row of pages (stickPager) shows one stick per page
// with a small preview; the stick of the page shown is also built large in previewHolder, with the action button
// of its state: 0 buy (for sale, with its price), 1 select (owned), 2 the selected stick's. The first item of the
// row (itemOffset -1) is the random-stick entry. Buying and selecting are buttons of BtnManager, which reach this
// screen as the StickChoice it installs while it is the instance. They act on the stick of the last page report,
// the one shown with its price and button, never on a page a slow drag has moved to since.
//
// A stick id the game has no figure for is neither sold nor selected: its page shows no action button, and the
// row ends at the last stick that exists. "StickUnlocked" is read strictly (StickCatalog::ReadOwned) and is
// saved in the ",0,3," form when a stick is bought.
//
// Class-wide state sits in StickSceneControllerStatics; ResetStatics puts it back to its initial values.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/media/Color.h"
#include "game/screens/StickChoice.h"

class StickSceneController;
class TavikPanelMakerX;

namespace engine::ui {
class TextLabel;
}

struct StickSceneControllerStatics {
    engine::Ref<StickSceneController> Instance;

    bool operator==(const StickSceneControllerStatics&) const = default;
};

class StickSceneController : public engine::Component, public StickChoice {
    static inline StickSceneControllerStatics statics_;

public:
    static constexpr const char* kSceneName = "StickScene";
    static constexpr const char* kRandomStickTemplate = "Qarv/Prefabs/StickRandom";
    static constexpr int kNoPreview = -10000;
    // The action buttons by state; kNoAction shows none.
    static constexpr int kBuyState = 0;
    static constexpr int kSelectState = 1;
    static constexpr int kSelectedState = 2;
    static constexpr int kNoAction = -1;

    static inline engine::Ref<StickSceneController>& Instance = statics_.Instance;
    static void ResetStatics() { statics_ = StickSceneControllerStatics{}; }
    // The class-wide state as one value, to compare with a fresh StickSceneControllerStatics.
    static const StickSceneControllerStatics& Statics() { return statics_; }

    // --- set in the scene ---
    std::vector<std::string> previewStates;  // the large preview plays one at random; none: no cross-fade
    engine::Template stickCellTemplate;      // its first child receives the small preview
    engine::Ref<engine::ui::TextLabel> coinsText;
    engine::Color backgroundColor{0.15f, 0.19f, 0.27f, 1.0f};
    std::vector<engine::Ref<engine::SceneObject>> actionButtons;  // by state: buy, select, selected
    engine::Ref<engine::ui::TextLabel> priceText;
    engine::Ref<engine::SceneObject> previewHolder;
    engine::Ref<TavikPanelMakerX> stickPager;
    engine::Ref<engine::SceneObject> videoOfferPanel;
    // Page 0 holds "VideoBtn" with its "Image" and the "NotReady" note (see VideoOffer.h).
    std::vector<engine::Ref<engine::SceneObject>> videoOfferPages;

    // --- run-time ---
    int selectedStick = 0;       // the stored "StickId" at start
    std::string unlockedSticks;  // the owned ids, ",0,3," form
    int shownPreview = kNoPreview;
    int shownStick = 0;  // the stick of the last page report

    // A second copy destroys its own object; the first becomes the instance and the screen in use.
    void Awake() override;
    void Start() override;
    // Takes the instance over once it has gone.
    void Update() override;
    void OnDestroy() override;

    // min(100, floor(id x 10 x (2K - id) / K + 20)), K the stick count: the price of stick `id`.
    static int StickPrice(int id);
    // The page report of stickPager: the stick of `page` becomes the shown one.
    void OnStickPageChanged(int page, int pageCount);
    // The page-fill callback of stickPager.
    void FillStickPage(int page, std::array<engine::SceneObject*, 2> pageObjects);

    // --- StickChoice ---
    float PagerSpeed() const override;
    int CurrentStickId() const override { return shownStick; }
    void ShowVideoButton(int page) override;
    void HideVideoButton() override;
    // Adds `n` coins (negative spends) and shows the total "{0:D4}".
    void ChangeCoins(int n) override;
    std::string UnlockedSticks() const override { return unlockedSticks; }
    void SetUnlockedSticks(const std::string& list) override { unlockedSticks = list; }
    void ShowStickActionButton(int state, bool animate) override;

    // The action-button state of stick `id` (negative: the random entry) for the owned list and selection held.
    int StateOf(int id) const;

private:
    engine::Routine StickPageRoutine(int page, engine::Ref<engine::SceneObject> pageObject);
    engine::Routine LoadStickPreviewRoutine(int id, engine::Ref<engine::SceneObject> parent, char mode);
    // The cell's marks for its stick: the price while it is for sale, the tick on the selected one.
    void MarkCell(engine::SceneObject& cell, int id) const;
};
