#include "content/scenes/StickerScene.h"

#include <algorithm>
#include <string>

#include "content/SceneBuilder.h"
#include "content/Translations.h"
#include "content/scenes/GameManagers.h"
#include "content/scenes/MenuColors.h"
#include "content/templates/StickerTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/AppleStickerController.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/IconController.h"
#include "game/screens/SpriteFade.h"
#include "game/uikit/SpriteScaleFrom.h"
#include "game/uikit/TavikPanelMaker.h"

namespace content {

void RectCamera::Follow() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    auto* rect = target.Get();
    float w = static_cast<float>(std::max(1, engine::Screen::Width()));
    float h = static_cast<float>(std::max(1, engine::Screen::Height()));
    if (!camera || !rect) return;
    engine::ui::Rect area = engine::ui::Intersect(rect->ScreenRect(), {{0.0f, 0.0f}, {w, h}});
    glm::vec2 size = glm::max(area.Size(), glm::vec2(1.0f));
    camera->orthographic = true;
    camera->orthographicSize = size.y / 2.0f;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = standOff * 2.0f;
    camera->rect = {area.min.x / w, area.min.y / h, size.x / w, size.y / h};
    glm::vec2 centre = area.min + size / 2.0f;
    transform().SetPosition({centre.x, centre.y, -standOff});
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

namespace {

// --- the scene's values -------------------------------------------------------------------------------------
constexpr glm::vec2 kReference{1080, 1920};
using namespace menu;  // the menus' colours
constexpr glm::vec4 kBackdrop = Rgb(0x1B2130);
constexpr glm::vec4 kStage = Rgb(0x2E3A56);  // behind the figures
constexpr glm::vec4 kPlate = Rgb(0x3D4B6B);  // the disc each sticker stands on
constexpr float kRowHeight = AppleStickerController::kRowStep;
constexpr float kPageHeight = 3 * kRowHeight + 1.0f;  // three rows to a page
constexpr float kListWidth = 1000.0f;
constexpr glm::vec2 kPreviewSize{420, 360};
// Each column's move; the preview's moves by number.
const char* const kColumnMoves[] = {"Idle", "Sway", "Hop"};
const char* const kPreviewMoves[] = {"0", "1", "2", "3"};

LabelStyle Text(int size, glm::vec4 color = kWhite) { return {size, color}; }

// A camera that sees the figures under `area`, in the area's part of the screen.
void FigureCamera(const std::string& name, Node area, float depth) {
    Node rig = Root(name);
    auto& camera = rig.Add<engine::Camera>();
    camera.depth = depth;
    camera.backgroundColor = engine::Color(kStage.r, kStage.g, kStage.b, 1.0f);
    rig.Add<RectCamera>().target = &area.Get<engine::ui::RectTransform>();
}

void Plate(engine::SceneObject& cell) {
    // Flat and wide, under the figure's feet, a little behind it.
    auto& plate = engine::CreateObject("Plate", &cell);
    plate.transform().SetLocalPosition({0.0f, -138.0f, 40.0f});
    plate.transform().SetLocalEulerAngles({-25.0f, 0.0f, 0.0f});  // tipped towards the camera
    plate.transform().SetLocalScale({230.0f, 8.0f, 120.0f});
    plate.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Cylinder(0.5f, 1.0f, 28));
    plate.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Material>("StickerPlate", engine::Color(kPlate.r, kPlate.g, kPlate.b, 1.0f)));
}

}  // namespace

void BuildStickerScene(engine::Scene&) {
    AddGameManagers();
    AddTranslations(engine::CreateObject("I18N"));
    // The screen around the two areas: a plain backdrop the UI is drawn on.
    Node main = Root("MainCamera").Tagged("MainCamera");
    auto& camera = main.Add<engine::Camera>();
    camera.backgroundColor = engine::Color(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1.0f);
    camera.cullingMask = 0;  // the figures belong to the area cameras

    Node canvas = Canvas("Canvas", kReference);
    auto& titleFade =
        canvas.Label("Title", "^stickers", Place::Top({0, -40}, {1000, 130}), Text(96, kGold)).Add<SpriteFade>();
    titleFade.fadeAlpha = {0.0f, 1.0f};
    titleFade.fadeDuration = 1.0f;
    auto& titleIn = canvas->FindChild("Title")->AddComponent<Qarv::ImageEffect::SpriteScaleFrom>();
    titleIn.takeStartScale = 0;
    titleIn.startScale = glm::vec3(0.6f);
    titleIn.scaleDuration = 0.6f;
    titleIn.bounce = true;

    // The preview: one figure, a move further on every tap.
    Node preview = canvas.Ui("Preview", Place::Top({0, -190}, kPreviewSize));
    FigureCamera("PreviewCamera", preview, 1.0f);
    engine::SceneObject* figure =
        engine::Templates::Instantiate(AppleStickerController::ModelPath(0, 0), &preview.Object());
    // The box hangs from its top edge; the figure stands in its middle.
    if (figure) figure->transform().SetLocalPosition({0.0f, -kPreviewSize.y / 2.0f, 0.0f});
    auto& icon = preview.Add<IconController>();
    icon.previewTarget = figure;
    icon.animationNumbers.assign(std::begin(kPreviewMoves), std::end(kPreviewMoves));
    canvas.Label("Tip", "^sticker_tip", Place::Top({0, -560}, {1000, 70}), Text(44, kGrey));

    // The list: pages of three rows, dragged up and down.
    Node viewport = canvas.Ui("Stickers", Place::At({0, -250}, {kListWidth, kPageHeight}));
    viewport.Add<engine::ui::RectMask>();
    // A clear backdrop, so a drag anywhere in the list takes hold of it.
    viewport.Image("Backdrop", Place::Fill(), Rgb(0x000000, 0.0f));
    Node content = viewport.Ui("Content", Place{{0, 0}, {0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}});
    FigureCamera("StickerCamera", viewport, 2.0f);
    auto& list = viewport.Add<TavikPanelMaker>();
    list.panelRoot = &viewport.Object();
    list.frontContent = &content.Object();
    list.itemsPerCell = AppleStickerController::kRows;
    list.cellHeight = kPageHeight;
    list.cellWidth = kListWidth;
    list.cellOffset = {0, 0};
    list.keepRange = 1;
    list.viewHeight = kPageHeight;
    list.firstRowOffset = kPageHeight;
    list.inputEnabled = true;
    // A page stands on its bottom edge; its rows hang from the top.
    list.cellTemplate = engine::Template::Inline("StickerPage", [](engine::SceneObject& root) {
        root.AddComponent<engine::ui::RectTransform>().pivot = {0.5f, 0.0f};
    });
    auto& stickers = viewport.Add<AppleStickerController>();
    stickers.stickerList = &list;
    stickers.stickerAnimations.assign(std::begin(kColumnMoves), std::end(kColumnMoves));
    stickers.stickerCellTemplate = engine::Template::Inline("StickerCell", [](engine::SceneObject& root) {
        root.AddComponent<engine::ui::RectTransform>().sizeDelta = {280, kRowHeight};
        Plate(root);
    });

    Node home = canvas.Button("BtnHome", Place::Bottom({0, 50}, {400, 120}),
                              {.targetCode = AsInt(TargetCode::MainScene)}, kInk);
    home.Label("Text", "^home", Place::Fill(), Text(48));
    home.Get<BtnManager>().backKey = true;
}

void RegisterStickerScene() {
    RegisterStickerTemplates();
    engine::Engine::Get().RegisterScene(kStickerScene, BuildStickerScene);
}

}  // namespace content
