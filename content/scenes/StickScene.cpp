// "StickScene": the character choice. The figures are 3D models under the canvas, seen by a camera that keeps to
// the canvas's screen pixels (CanvasModelCamera), so they sit exactly where their UI places are at any window
// shape; the main camera only clears to the scene's colour. The UI draws over the models, so nothing opaque lies
// on a figure's place.
#include "content/scenes/StickScene.h"

#include "content/SceneBuilder.h"
#include "content/Translations.h"
#include "content/scenes/GameManagers.h"
#include "content/scenes/HomeStage.h"
#include "content/scenes/MenuColors.h"
#include "content/templates/FigurePose.h"
#include "engine/core/Engine.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/StickSceneController.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/uikit/CanvasModelCamera.h"
#include "game/uikit/I18NText.h"
#include "game/uikit/TavikPanelMakerX.h"

namespace content {
namespace {

using engine::ui::TextAnchor;

// --- the scene's values -------------------------------------------------------------------------------------
constexpr glm::vec2 kReference{1080, 1920};
using namespace menu;  // the menus' colours
const engine::Color kBackground{0.15f, 0.19f, 0.27f, 1.0f};
constexpr glm::vec4 kBar = Rgb(0x000000, 0.25f);
constexpr glm::vec4 kStage = Rgb(0x3D5A80);
// The large figure: its feet this far below the top edge, this many canvas units per figure unit.
constexpr float kPreviewFeet = 930.0f;
constexpr float kPreviewScale = 430.0f;
// The row of sticks: one per page, the random entry first.
constexpr float kRowTop = 1300.0f;
constexpr float kPageWidth = 300.0f;
constexpr float kPageHeight = 420.0f;
constexpr int kPagesKept = 5;  // on each side of the page shown: enough to fill a landscape window's width
constexpr float kCellFigureScale = 190.0f;
constexpr int kFirstItem = -1;  // the random-stick entry

LabelStyle Text(int size, glm::vec4 color = kWhite, TextAnchor anchor = TextAnchor::MiddleCenter) {
    return {size, color, anchor};
}

Place Corner(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {position, size, anchor, anchor, anchor}; }

// A flat round stage for a figure to stand on: a 3D disc, seen by the model camera with the figures.
void AddStage(Node parent, float radius) {
    Node stage = parent.Child("Stage", {0.0f, -0.06f * radius, 0.0f});
    stage->transform().SetLocalScale({radius, radius, radius});
    stage->transform().SetLocalEulerAngles({-18.0f, 0.0f, 0.0f});  // its top towards the player
    stage.Add<engine::MeshFilter>(engine::MeshBuilder::Cylinder(1.0f, 0.1f, 40));
    stage.Add<engine::MeshRenderer>(
        std::make_shared<engine::Material>("Stage", engine::Color(kStage.r, kStage.g, kStage.b, 1.0f)));
}

// One page of the row: the figure's slot first, then its marks.
void BuildStickCell(engine::SceneObject& root) {
    Node cell(root);
    root.AddComponent<engine::ui::RectTransform>().sizeDelta = {kPageWidth, kPageHeight};
    Node slot = cell.Ui("Model", Place::At({0, -120}, {0, 0}));
    slot->transform().SetLocalScale(glm::vec3(kCellFigureScale));
    Node price = cell.Label("Price", "", Place::At({24, -175}, {180, 60}), Text(44, kGold, TextAnchor::MiddleLeft));
    price.Image("Coin", Corner({0, 0.5f}, {-62, 0}, {52, 52}), kWhite, "Qarv/Images/Btn/Coin");
    cell.Image("Tick", Place::At({95, 150}, {80, 80}), kWhite, "Qarv/Images/Btn/Btn_Done");
    cell.Label("Caption", "^random_character", Place::At({0, -175}, {280, 60}), Text(40, kGold));
}

Node ActionButton(Node parent, const char* name, ButtonNumbers numbers, glm::vec4 color, const char* caption,
                  const char* badge) {
    Node button = parent.Button(name, Place::Top({0, -1060}, {560, 170}), numbers, color).Hidden();
    if (caption) button.Label("Text", caption, Place::Fill(), Text(64));
    if (badge) button.Label("Badge", badge, Place::Top({0, 70}, {560, 60}), Text(40, kGold));
    return button;
}

void BuildVideoOffer(Node panel, StickSceneController& screen) {
    panel.Image("Dim", Place::Fill(), kDim);
    Node card = panel.Image("Card", Place::At({0, 0}, {860, 820}), kCard);
    card.Label("Title", "^not_enough_coins", Place::Top({0, -50}, {800, 110}), Text(72, kGold));
    Node video = card.Button("VideoBtn", Place::At({0, 40}, {600, 220}),
                             {.buttonId = AsInt(StickSceneButton::VideoForCoins)}, kBlue);
    video.Image("Image", Corner({0, 0.5f}, {30, 0}, {150, 150}), kWhite, "Qarv/Images/Btn/Advert");
    video.Label("Text", "^video_coins", Corner({0, 0.5f}, {200, 0}, {380, 200}), Text(44))
        .Get<Velmar::I18NText>()
        ._params = {std::to_string(TavikGlobalConfigValues{}.videoRewardCoins)};
    card.Label("NotReady", "^no_video", Place::At({0, -140}, {800, 80}), Text(40, kGrey)).Hidden();
    Node close = card.Button("BtnClose", Place::Bottom({0, 50}, {400, 120}),
                             {.buttonId = AsInt(StickSceneButton::CloseVideoOffer)}, kGrey);
    close.Label("Text", "^close", Place::Fill(), Text(48));
    close.Get<BtnManager>().backKey = true;
    screen.videoOfferPanel = &panel.Object();
    screen.videoOfferPages = {&card.Object()};
}

}  // namespace

void BuildStickScene(engine::Scene&) {
    AddGameManagers();
    AddTranslations(engine::CreateObject("I18N"));
    Node cameras = Root("Cameras");
    auto& main = cameras.Child("MainCamera").Tagged("MainCamera").Add<engine::Camera>();
    main.cullingMask = 0;  // it only clears: every model lies under the canvas
    Node models = cameras.Child("ModelCamera");
    auto& modelCamera = models.Add<engine::Camera>();
    modelCamera.clearFlags = engine::CameraClear::DepthOnly;
    modelCamera.depth = 1.0f;
    modelCamera.cullingMask &= ~(1u << kHomeLayer);  // the home scene's kept stars stay out of the shop
    models.Add<CanvasModelCamera>();

    auto& screen = Root("StickSceneController").Add<StickSceneController>();
    screen.backgroundColor = kBackground;
    screen.previewStates = kFigurePoseStates;
    screen.stickCellTemplate = engine::Template::Inline("StickCell", BuildStickCell);

    Node canvas = Canvas("Canvas", kReference);
    Node top = canvas.Image("TopBar", Place::TopBand(0, 200), kBar);
    Node back = top.Button("BtnBack", Corner({0, 0.5f}, {30, 0}, {170, 130}),
                           {.targetCode = AsInt(TargetCode::MainScene)}, kInk);
    back.Image("Image", Place::Fill(24), kWhite, "Qarv/Images/Btn/Back");
    back.Get<BtnManager>().backKey = true;
    top.Label("Title", "^characters", Place::At({-20, 0}, {500, 140}), Text(68));
    Node coins = top.Image("CoinBar", Corner({1, 0.5f}, {-30, 0}, {300, 120}), Rgb(0x000000, 0.35f));
    coins.Image("Coin", Corner({0, 0.5f}, {14, 0}, {88, 88}), kWhite, "Qarv/Images/Btn/Coin");
    screen.coinsText =
        &coins.Label("Coins", "0000", Corner({1, 0.5f}, {-16, 0}, {190, 110}), Text(64, kGold, TextAnchor::MiddleRight))
             .Get<engine::ui::TextLabel>();

    // The large figure on its stage; the holder's children are rebuilt with every new stick.
    Node preview = canvas.Ui("Preview", Place::Top({0, -kPreviewFeet}, {0, 0}));
    preview->transform().SetLocalScale(glm::vec3(kPreviewScale));
    AddStage(preview, 0.6f);
    screen.previewHolder = &preview.Child("PreviewHolder").Object();

    Node buy = ActionButton(canvas, "BtnBuy", {.buttonId = AsInt(StickSceneButton::Buy)}, kOrange, nullptr, nullptr);
    buy.Label("Text", "^buy", Corner({0, 0.5f}, {40, 0}, {220, 150}), Text(64, kWhite, TextAnchor::MiddleLeft));
    buy.Image("Coin", Corner({1, 0.5f}, {-220, 0}, {80, 80}), kWhite, "Qarv/Images/Btn/Coin");
    screen.priceText =
        &buy.Label("Price", "", Corner({1, 0.5f}, {-40, 0}, {170, 150}), Text(64, kWhite, TextAnchor::MiddleRight))
             .Get<engine::ui::TextLabel>();
    Node select =
        ActionButton(canvas, "BtnSelect", {.buttonId = AsInt(StickSceneButton::Select)}, kBlue, "^select", nullptr);
    Node play =
        ActionButton(canvas, "BtnPlay", {.buttonId = AsInt(StickSceneButton::Select)}, kGreen, "^play", "^selected");
    screen.actionButtons = {&buy.Object(), &select.Object(), &play.Object()};

    // The row: the page shown sits in the middle, over its marker, and a swipe brings the next ones in.
    Node row = canvas.Ui("StickPager", Place::TopBand(-kRowTop, kPageHeight));
    row.Add<engine::ui::RectMask>();  // the marks of pages beyond the screen's edges are cut there
    Node content = row.Ui("Content", Place::At({0, 0}, {0, 0}));
    row.Image("Marker", Place::Bottom({0, 0}, {200, 10}), kGold);
    auto& pager = row.Add<TavikPanelMakerX>();
    pager.panelRoot = &row.Object();
    pager.frontContent = &content.Object();
    pager.cellTemplate = engine::Template::Inline("StickPage", [](engine::SceneObject& root) {
        root.AddComponent<engine::ui::RectTransform>().sizeDelta = {kPageWidth, kPageHeight};
    });
    pager.direction = 1;
    pager.itemOffset = kFirstItem;
    pager.itemsPerCell = 1;
    pager.pageWidth = kPageWidth;
    pager.pageHeight = kPageHeight;
    pager.keepRange = kPagesKept;
    screen.stickPager = &pager;
    canvas.Label("Hint", "^swipe_to_choose", Place::Top({0, -kRowTop - kPageHeight - 20}, {900, 70}), Text(40, kGrey));

    BuildVideoOffer(canvas.Panel("VideoOffer"), screen);
}

void RegisterStickScene() { engine::Engine::Get().RegisterScene(kStickScene, BuildStickScene); }

}  // namespace content
