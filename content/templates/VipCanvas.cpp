/*
 * Builds the gift panel as one object tree and gives its controller pointers to the parts it works
 * on. The root carries the canvas and the controller; the dim layer, the card and the close button
 * hang under a single panel that starts switched off. One gift table fills the controller's
 * amounts and also decides how many day slots are made. Each button carries an action code and a
 * value for its press.
 */
#include "content/templates/VipCanvas.h"

#include <string>

#include "content/SceneBuilder.h"
#include "content/scenes/MenuColors.h"
#include "content/templates/EffectTemplates.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/VipController.h"
#include "game/uikit/I18NText.h"

namespace content {
namespace {

using namespace menu;
using QarvVip::VipBtn;
using TA = engine::ui::TextAnchor;

// A gift-panel button: an image that takes the press and its VipBtn (no BtnManager: these act on the panel in
// whatever scene it is shown).
VipBtn& GiftButton(Node parent, const std::string& name, const Place& place, glm::vec4 color, int action,
                   int value = 0) {
    Node button = parent.Image(name, place, color);
    button.Add<engine::ui::Button>();
    auto& vip = button.Add<VipBtn>();
    vip.action = action;
    vip.value = value;
    return vip;
}

// The node helpers return nodes, while the controller's fields hold the text component itself, so
// this fetches it from a node that was made as a label.
engine::ui::TextLabel& TextOf(Node node) { return node.Get<engine::ui::TextLabel>(); }

void BuildVipCanvas(engine::SceneObject& root) {
    Node canvasNode(root);
    canvasNode.Add<engine::ui::RectTransform>();
    auto& canvas = canvasNode.Add<engine::ui::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.scaleMode = engine::ui::CanvasScaleMode::FitReference;
    canvas.sortOrder = kVipCanvasSortOrder;
    auto& vip = canvasNode.Add<QarvVip::VipController>();
    // Copied from the same table the slot loop below counts by, so amounts and slots agree in
    // number and order.
    vip.dailyGiftCoins.assign(std::begin(kDailyGiftCoins), std::end(kDailyGiftCoins));
    vip.weeklyGiftCoins = kWeeklyGiftCoins;
    vip.coinPopupTemplate = kEarnedCoinsTemplate;

    Node panel = canvasNode.Panel("GiftPanel");
    vip.panels = {&panel.Object()};
    panel.Image("Dim", Place::Fill(), kDim);
    Node card = panel.Image("Card", Place::At({0, 20}, {920, 1260}), kCard);
    card.Label("Title", "^gifts", Place::Top({0, -40}, {860, 120}), {84, kGold});
    Node coins = card.Image("Coins", Place::Top({0, -170}, {320, 90}), Rgb(0x000000, 0.3f));
    coins.Image("Coin", Place::Corner({0, 0.5f}, {14, 0}, {70, 70}), kGold, "Qarv/Images/Btn/Coin");
    vip.coinLabels = {&TextOf(
        coins.Label("Total", "00", Place::Corner({1, 0.5f}, {-20, 0}, {220, 80}), {60, kGold, TA::MiddleRight}))};
    vip.loginDayLabel = &TextOf(card.Label("LoginDay", "", Place::Top({0, -280}, {860, 70}), {50, kWhite}));

    // One slot per daily entry, the day it pays on over its coins.
    constexpr int kSlots = static_cast<int>(std::size(kDailyGiftCoins));
    // Slots stand 168 apart and are 150 wide, which leaves gaps of 18. The 2 is the middle index
    // of five entries: x runs -336, -168, 0, 168, 336. With another number of gifts the row is
    // centred only if this index changes too.
    for (int i = 0; i < kSlots; ++i) {
        Node slot = card.Image("Day" + std::to_string(i + 1), Place::Top({(i - 2) * 168.0f, -380}, {150, 190}), kInk);
        // The caption's day number: i = 0 gives "1", and the last slot, i = 4, gives "5+" because
        // its amount holds for later days as well.
        slot.Label("Caption", "^login_day", Place::Top({0, -14}, {150, 50}), {32, kGrey})
            .Get<Velmar::I18NText>()
            ._params = {std::to_string(i + 1) + (i == kSlots - 1 ? "+" : "")};
        slot.Image("Coin", Place::At({0, 0}, {56, 56}), kGold, "Qarv/Images/Btn/Coin");
        // Appended in slot order, so label i belongs to entry i of dailyGiftCoins.
        vip.dailyAmountLabels.emplace_back(
            &TextOf(slot.Label("Amount", "0", Place::Bottom({0, 8}, {150, 60}), {46, kGold})));
    }

    VipBtn& daily = GiftButton(card, "BtnDaily", Place::At({0, -110}, {620, 150}), kGreen, VipBtn::kDailyClaim);
    Node dailyNode(daily.gameObject());
    dailyNode.Label("Text", "^daily_gift", Place::Corner({0, 0.5f}, {30, 0}, {380, 120}), {50, kWhite, TA::MiddleLeft});
    vip.dailyGiftLabel = &TextOf(dailyNode.Label("Amount", "+00", Place::Corner({1, 0.5f}, {-30, 0}, {200, 120}),
                                                 {64, kWhite, TA::MiddleRight}));
    vip.dailyGiftButton = &daily;
    daily.soundMode = -1;
    // Hidden once its children are made. The pointer stored above still reaches it, whereas
    // Engine::FindObject passes over inactive objects.
    daily.gameObject().SetActive(false);

    VipBtn& weekly = GiftButton(card, "BtnWeekly", Place::At({0, -280}, {620, 150}), kOrange, VipBtn::kWeeklyClaim);
    Node weeklyNode(weekly.gameObject());
    weeklyNode.Label("Text", "^weekly_gift", Place::Corner({0, 0.5f}, {30, 0}, {380, 120}),
                     {50, kWhite, TA::MiddleLeft});
    vip.weeklyAmountLabels = {&TextOf(weeklyNode.Label("Amount", "+00", Place::Corner({1, 0.5f}, {-30, 0}, {200, 120}),
                                                       {64, kWhite, TA::MiddleRight}))};
    vip.weeklyGiftButton = &weekly;
    weekly.soundMode = -1;
    weekly.gameObject().SetActive(false);

    Node video(GiftButton(card, "BtnVideo", Place::At({0, -440}, {620, 120}), kBlue, VipBtn::kVideo).gameObject());
    video.Label("Text", "^watch_video", Place::Fill(), {48, kWhite});

    // On the panel itself, over the card's foot: it hides its parent, the whole panel.
    Node close(GiftButton(panel, "BtnClose", Place::At({0, -555}, {400, 110}), kGrey, VipBtn::kHide, 1).gameObject());
    close.Label("Text", "^close", Place::Fill(), {48, kWhite});
    // Only the panel is switched off. The engine updates only components on active objects, so the
    // controller sits on the root, where hiding the panel does not stop it.
    panel->SetActive(false);
}

}  // namespace

void RegisterVipCanvas() { engine::Templates::Register(kVipCanvasTemplate, BuildVipCanvas); }

}  // namespace content
