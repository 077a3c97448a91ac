// "StoreScene": the coin total in the top bar, a card with the two cloud-progress buttons and a card with the
// game's links. "More games" is the Apple-only object; elsewhere "Community", its stand-in, moves up into its
// place. The long-lived managers come with the scene, as with every scene.
#include "content/scenes/StoreScene.h"

#include "content/SceneBuilder.h"
#include "content/Translations.h"
#include "content/scenes/GameManagers.h"
#include "content/scenes/MenuColors.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/StoreSceneCtroller.h"

namespace content {
namespace {

using engine::ui::TextAnchor;

// --- the scene's values -------------------------------------------------------------------------------------
constexpr glm::vec2 kReference{1080, 1920};
using namespace menu;  // the menus' colours
constexpr glm::vec4 kBackdrop = Rgb(0x1B2130);
constexpr glm::vec4 kBar = Rgb(0x000000, 0.25f);
constexpr glm::vec2 kIconButton{260, 260};
// Link buttons: the second configured link (buttonArg 0) and the third (any other value).
constexpr int kSecondLink = 0;
constexpr int kThirdLink = 1;

LabelStyle Text(int size, glm::vec4 color = kWhite, TextAnchor anchor = TextAnchor::MiddleCenter) {
    return {size, color, anchor};
}

Place Corner(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {position, size, anchor, anchor, anchor}; }

// A square icon button with its caption below the icon; the icon is the button's own image, so the done mark
// replaces it.
Node CloudButton(Node parent, const char* name, glm::vec2 position, StoreSceneButton id, const char* icon,
                 const char* caption) {
    Node button = parent.Button(name, Place::At(position, kIconButton), {.buttonId = AsInt(id)}, kWhite, icon);
    button.Label("Text", caption, Place::At({0, -kIconButton.y / 2 - 50}, {420, 80}), Text(44));
    return button;
}

Node LinkButton(Node parent, const char* name, glm::vec2 position, int link, const char* caption) {
    Node button = parent.Button(name, Place::Top(position, {680, 150}),
                                {.buttonId = AsInt(StoreSceneButton::Link), .buttonArg = link}, kBlue);
    button.Label("Text", caption, Place::Fill(), Text(52));
    return button;
}

}  // namespace

void BuildStoreScene(engine::Scene&) {
    AddGameManagers();
    AddTranslations(engine::CreateObject("I18N"));
    auto& store = Root("StoreSceneCtroller").Add<StoreSceneCtroller>();

    Node canvas = Canvas("Canvas", kReference);
    canvas.Image("Backdrop", Place::Fill(), kBackdrop);
    Node top = canvas.Image("TopBar", Place::TopBand(0, 200), kBar);
    Node back = top.Button("BtnBack", Corner({0, 0.5f}, {30, 0}, {170, 130}),
                           {.targetCode = AsInt(TargetCode::MainScene)}, kInk);
    back.Image("Image", Place::Fill(24), kWhite, "Qarv/Images/Btn/Back");
    back.Get<BtnManager>().backKey = true;
    top.Label("Title", "^store", Place::At({0, 0}, {560, 140}), Text(84));
    Node coins = top.Image("CoinBar", Corner({1, 0.5f}, {-30, 0}, {300, 120}), Rgb(0x000000, 0.35f));
    coins.Image("Coin", Corner({0, 0.5f}, {14, 0}, {88, 88}), kWhite, "Qarv/Images/Btn/Coin");
    store.coinsText =
        &coins.Label("Coins", "0000", Corner({1, 0.5f}, {-16, 0}, {190, 110}), Text(64, kGold, TextAnchor::MiddleRight))
             .Get<engine::ui::TextLabel>();

    Node cloud = canvas.Image("CloudCard", Place::Top({0, -300}, {960, 760}), kCard);
    cloud.Label("Title", "^cloud_progress", Place::Top({0, -40}, {900, 100}), Text(64, kGold));
    Node load = CloudButton(cloud, "BtnCloudLoad", {-220, 40}, StoreSceneButton::MergeCloud,
                            "Qarv/Images/Btn/CloudLoad", "^cloud_load");
    Node save = CloudButton(cloud, "BtnCloudSave", {220, 40}, StoreSceneButton::PushCloud, "Qarv/Images/Btn/CloudSave",
                            "^cloud_save");
    store.cloudButtons = {&load.Object(), &save.Object()};
    store.cloudNote =
        &cloud.Label("Note", "^cloud_needs_service", Place::Bottom({0, 40}, {880, 130}), Text(40, kGrey)).Object();

    Node links = canvas.Image("LinksCard", Place::Top({0, -1110}, {960, 540}), kCard);
    links.Label("Title", "^more_from_us", Place::Top({0, -40}, {900, 100}), Text(64, kGold));
    store.appleOnlyObject = &LinkButton(links, "BtnMoreGames", {0, -170}, kSecondLink, "^more_games").Object();
    store.standInObject = &LinkButton(links, "BtnCommunity", {0, -350}, kThirdLink, "^community").Object();
}

void RegisterStoreScene() { engine::Engine::Get().RegisterScene(kStoreScene, BuildStoreScene); }

}  // namespace content
