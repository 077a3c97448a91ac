#include "game/screens/StickSceneController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/Animator.h"
#include "engine/media/Camera.h"
#include "engine/store/Settings.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/play/PlayerController.h"
#include "game/play/RotateHomeObj.h"
#include "game/play/StickCatalog.h"
#include "game/screens/VideoOffer.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/KeepFirstInstance.h"
#include "game/uikit/TavikPanelMakerX.h"

namespace {

constexpr glm::vec3 kFacingCamera{0.0f, 180.0f, 0.0f};
constexpr float kTurnSeconds = 1.0f;
constexpr float kPopSeconds = 0.5f;
constexpr float kMaxSpin = 90.0f;  // degrees per second, per axis, of a preview without clips

// A figure carries its animator on its first part; a model with none there has no clips.
engine::Animator* AnimatorOf(engine::SceneObject& model) {
    if (auto* animator = model.GetComponent<engine::Animator>()) return animator;
    return model.ChildCount() > 0 ? model.Child(0)->GetComponent<engine::Animator>() : nullptr;
}

void SetActive(const engine::Ref<engine::SceneObject>& ref, bool active) {
    if (auto* o = ref.Get()) o->SetActive(active);
}

}  // namespace

void StickSceneController::Awake() {
    if (ClaimFirstInstance(Instance, *this, false)) StickChoice::Set(this);
}

void StickSceneController::Update() {
    if (Instance) return;
    ReclaimEmptyInstance(Instance, *this);
    if (Instance.Get() == this) StickChoice::Set(this);
}

void StickSceneController::OnDestroy() {
    if (&StickChoice::Current() == this) StickChoice::Set(nullptr);
}

int StickSceneController::StickPrice(int id) { return GlobalGameHelper::StickPrice(id); }

float StickSceneController::PagerSpeed() const {
    const TavikPanelMakerX* pager = stickPager.Get();
    return pager ? pager->flingSpeed : 0.0f;
}

void StickSceneController::Start() {
    // 1. the background
    if (engine::Camera* camera = engine::Camera::Main()) camera->backgroundColor = backgroundColor;
    // 2. no banner, the coin total, no video offer
    GlobalHelper::HideBanner();
    ChangeCoins(0);
    HideVideoButton();
    // 3. the owned sticks and the selected one
    unlockedSticks = StickCatalog::NormalizeOwned(
        engine::Settings::GetString(PlayerController::kStickUnlockedKey, PlayerController::kDefaultUnlockedSticks));
    selectedStick = engine::Settings::GetInt(PlayerController::kStickIdKey, 0);
    // 4. the row of pages, from the random entry to the last stick the game has
    TavikPanelMakerX* pager = stickPager.Get();
    if (!pager) {
        engine::log::Error("character choice: no stick pager");
        return;
    }
    pager->onFillCell = [this](int page, std::array<engine::SceneObject*, 2> objects) { FillStickPage(page, objects); };
    pager->itemCount = StickCatalog::LastStickId();
    // A stored choice the row does not hold (a stick the game no longer has) opens the row on stick 0, not on
    // an empty place past its end; any negative choice is the random entry.
    pager->selectedItem = selectedStick < 0                     ? pager->itemOffset
                          : StickCatalog::Exists(selectedStick) ? selectedStick
                                                                : 0;
    pager->inputEnabled = true;
    pager->onPageChanged = [this](int page, int count) { OnStickPageChanged(page, count); };
    pager->SetUpPanel();
    // 5. and 6. the buttons and the preview of the page shown
    ShowStickActionButton(kSelectedState, false);
    OnStickPageChanged(pager->currentCell, pager->cellCount);
}

int StickSceneController::StateOf(int id) const {
    if (id < 0) return id == selectedStick ? kSelectedState : kSelectState;
    if (!StickCatalog::Exists(id)) return kNoAction;
    if (!StickCatalog::Contains(unlockedSticks, id)) return kBuyState;
    return id == selectedStick ? kSelectedState : kSelectState;
}

void StickSceneController::OnStickPageChanged(int page, int) {
    const TavikPanelMakerX* pager = stickPager.Get();
    int id = page + (pager ? pager->itemOffset : 0);
    shownStick = id;
    int state = StateOf(id);
    if (state == kBuyState)
        if (auto* label = priceText.Get()) label->text = std::to_string(StickPrice(id));
    ShowStickActionButton(state, false);
    if (shownPreview != id) {
        if (engine::SceneObject* holder = previewHolder.Get()) {
            for (auto* child : holder->Children()) engine::Destroy(child);
            StartRoutine(LoadStickPreviewRoutine(id, holder, 'Y'));
        }
        shownPreview = id;
    }
}

void StickSceneController::ShowStickActionButton(int state, bool animate) {
    for (std::size_t i = 0; i < actionButtons.size(); ++i) {
        engine::SceneObject* button = actionButtons[i].Get();
        if (!button) continue;
        bool shown = static_cast<int>(i) == state;
        button->SetActive(shown);
        if (shown && animate) {
            engine::tween::Kill(*button);
            button->transform().SetLocalScale(glm::vec3(0.0f));
            engine::tween::Scale(*button, 1.0f, kPopSeconds).SetEase(engine::tween::Ease::OutBounce);
        }
    }
    if (state <= 0 || !animate) return;
    // Owned now: the large figure turns to face the player and the page is drawn again with its new marks.
    engine::SceneObject* holder = previewHolder.Get();
    if (holder && holder->ChildCount() > 0) engine::tween::RotateLocal(*holder->Child(0), kFacingCamera, kTurnSeconds);
    if (TavikPanelMakerX* pager = stickPager.Get()) pager->GoToCurrentPage();
}

void StickSceneController::FillStickPage(int page, std::array<engine::SceneObject*, 2> pageObjects) {
    StartRoutine(StickPageRoutine(page, pageObjects[0]));
}

engine::Routine StickSceneController::StickPageRoutine(int page, engine::Ref<engine::SceneObject> pageObject) {
    engine::SceneObject* parent = pageObject.Get();
    const TavikPanelMakerX* pager = stickPager.Get();
    if (!parent || !pager) co_return;
    int n = std::max(1, pager->itemsPerCell);
    int first = pager->itemOffset + n * page;
    // The row ends at the last stick there is.
    int sticks = StickCatalog::LastStickId() + 1;
    int count = sticks + 1 < first + n ? sticks - first : n;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* cell = stickCellTemplate.Instantiate(parent);
        if (!cell) co_return;  // Instantiate said why
        MarkCell(*cell, first + i);
        engine::SceneObject* slot = cell->ChildCount() > 0 ? cell->Child(0) : cell;
        StartRoutine(LoadStickPreviewRoutine(first + i, slot, 'N'));
    }
}

void StickSceneController::MarkCell(engine::SceneObject& cell, int id) const {
    int state = StateOf(id);
    if (engine::SceneObject* price = cell.FindChild("Price")) {
        price->SetActive(state == kBuyState);
        if (auto* label = price->GetComponent<engine::ui::TextLabel>()) label->text = std::to_string(StickPrice(id));
    }
    if (engine::SceneObject* tick = cell.FindChild("Tick")) tick->SetActive(state == kSelectedState);
    if (engine::SceneObject* caption = cell.FindChild("Caption")) caption->SetActive(id < 0);
}

engine::Routine StickSceneController::LoadStickPreviewRoutine(int id, engine::Ref<engine::SceneObject> parent,
                                                              char mode) {
    // 1. the model; a stick the game has no figure for shows none
    std::string path = id < 0 ? std::string(kRandomStickTemplate) : StickCatalog::TemplatePath(id);
    engine::SceneObject* holder = parent.Get();
    if (!holder || !engine::Templates::Has(path)) co_return;
    // 2. under the parent, in its local placement
    engine::SceneObject* model = engine::Templates::Instantiate(path, holder);
    if (!model) co_return;
    model->SetParent(holder, engine::ParentMode::ResetLocal);
    // 3. the large preview moves: a clip from previewStates, or a slow tumble for a model without clips
    if (mode != 'N') {
        if (engine::Animator* animator = AnimatorOf(*model)) {
            animator->SetEnabled(true);
            animator->applyRootMotion = false;
            if (mode == 'Y' && !previewStates.empty())
                animator->Play(previewStates[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(previewStates.size())))]);
        } else if (mode == 'Y' && model->ChildCount() > 0) {
            auto& spin = model->Child(0)->AddComponent<Qarv::RotateHomeObj>();
            spin.spinSpeed = {engine::Random::Range(0.0f, kMaxSpin), engine::Random::Range(0.0f, kMaxSpin),
                              engine::Random::Range(0.0f, kMaxSpin)};
        }
    }
    // 4. an owned stick (and the random entry) turns to face the player; one for sale stays as it was loaded
    if (id >= 0 && !StickCatalog::Contains(unlockedSticks, id)) co_return;
    engine::tween::RotateLocal(*model, kFacingCamera, kTurnSeconds);
}

void StickSceneController::ChangeCoins(int n) {
    GlobalHelper::AddCoins(n);
    if (auto* label = coinsText.Get()) label->text = engine::text::Format("{0:D4}", GlobalHelper::GetCoins());
}

void StickSceneController::ShowVideoButton(int page) {
    if (page == 0 && !GlobalHelper::IsRewardedVideoReady())
        engine::log::Info("character choice: no rewarded video is ready");
    ShowVideoOffer(videoOfferPanel.Get(), videoOfferPages, page);
}

void StickSceneController::HideVideoButton() { SetActive(videoOfferPanel, false); }
