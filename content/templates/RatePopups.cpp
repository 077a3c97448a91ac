/*
 * Builds two pop-up templates from one shared layout, so they differ only in their PopupTexts
 * record. Registering hands over a builder for each template name; the builder fills the root it
 * is given with a dimmed backdrop, a card and two buttons, and wires them to a RatePopAdClick on
 * that root.
 */
#include "content/templates/RatePopups.h"

#include <string>

#include "content/SceneBuilder.h"
#include "content/scenes/MenuColors.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/RatePopAd.h"

namespace content {
namespace {

using namespace menu;

struct PopupTexts {
    const char* title;
    const char* text;
    const char* follow;
    bool rememberRating;
    int introKind;
};

// Returns the button component, so the caller can link it; the caption fills the whole button.
engine::ui::Button& PopupButton(Node card, const char* name, const Place& place, glm::vec4 color, const char* caption) {
    Node button = card.Image(name, place, color);
    button.Label("Text", caption, Place::Fill(), {52, kWhite});
    return button.Add<engine::ui::Button>();
}

void BuildPopup(engine::SceneObject& root, const PopupTexts& texts) {
    Node popup(root);
    popup.Add<engine::ui::RectTransform>().SetAnchors({0, 0}, {1, 1});
    popup.Image("Dim", Place::Fill(), kDim);
    Node card = popup.Image("Card", Place::At({0, 0}, {860, 760}), kCard);
    card.Label("Title", texts.title, Place::Top({0, -50}, {800, 120}), {72, kGold});
    card.Label("Text", texts.text, Place::Top({0, -190}, {780, 220}), {48, kWhite});
    auto& click = popup.Add<Qarv::RatePopAdClick>();
    // The component keeps plain pointers to a button and the card, which sit under the same root
    // as it does.
    click.linkButtons = {&PopupButton(card, "BtnFollow", Place::Bottom({0, 190}, {560, 140}), kGreen, texts.follow)};
    auto& later = PopupButton(card, "BtnLater", Place::Bottom({0, 50}, {400, 110}), kGrey, "^later");
    // The reference caught here names the component on the root, not the local variable, so it
    // outlives BuildPopup.
    later.onClick.AddListener(click, [&click] { click.ButtonDestroySelf(); });
    click.rememberRating = texts.rememberRating;
    click.introKind = texts.introKind;
    click.panel = &card.Object();
}

}  // namespace

void RegisterRatePopups() {
    engine::Templates::Register(kRatePopupTemplate, [](engine::SceneObject& root) {
        BuildPopup(root, {"^rate_title", "^rate_text", "^rate_now", true, 5});
    });
    engine::Templates::Register(kMoreGamesPopupTemplate, [](engine::SceneObject& root) {
        BuildPopup(root, {"^more_games", "^more_games_text", "^more_games_open", false, 2});
    });
}

}  // namespace content
