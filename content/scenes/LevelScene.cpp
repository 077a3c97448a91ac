// "LevelScene": the world list and the level list of the chosen world, side by side on a masked stage that the
// screen slides between, the coin total with its free-coins offer, and the typed level number. Every value the
// scene sets is in the block just below.
#include "content/scenes/LevelScene.h"

#include <string>

#include "content/SceneBuilder.h"
#include "content/Translations.h"
#include "content/WorldList.h"
#include "content/scenes/GameManagers.h"
#include "content/scenes/MenuColors.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/LevelSceneController.h"
#include "game/state/GlobalGameHelper.h"
#include "game/uikit/I18NText.h"
#include "game/uikit/TavikPanelMaker.h"

namespace content {
namespace {

using engine::ui::TextAnchor;

// --- the scene's values -------------------------------------------------------------------------------------
constexpr glm::vec2 kReference{1080, 1920};
using namespace menu;  // the menus' colours

// The stage under the coin bar holds both lists; each list is one stage wide and rests at its centre.
constexpr float kTopBar = 190.0f;
constexpr glm::vec2 kStage{LevelSceneController::kSlideDistance, kReference.y - kTopBar};
constexpr float kListTitle = 160.0f;   // the list's title above its cells
constexpr float kListFooter = 210.0f;  // its buttons below them
constexpr float kViewHeight = kStage.y - kListTitle - kListFooter;
// The world list: four worlds to a page, 175 units apart; the level list: sixteen levels to a page in rows of
// four, 180 units apart, numbered from 1.
constexpr int kWorldsPerPage = 4;
constexpr float kWorldPageHeight = kWorldsPerPage * 175.0f;
constexpr glm::vec2 kWorldCell{880, 156};
constexpr int kLevelsPerPage = 16;
constexpr float kLevelPageHeight = 760.0f;
constexpr glm::vec2 kLevelCell{160, 160};
constexpr glm::vec4 kWorldTheme = Rgb(0x2B4C7E);
constexpr glm::vec4 kLevelTheme = Rgb(0x3B3F72);
const std::vector<glm::vec4> kButtonColors = {Rgb(0x3D8BFF), Rgb(0x2FBF71), Rgb(0xFF9F1C),
                                              Rgb(0xE5484D), Rgb(0x9B5DE5), Rgb(0x00A6A6)};

LabelStyle Text(int size, glm::vec4 color = kWhite, TextAnchor anchor = TextAnchor::MiddleCenter) {
    return {size, color, anchor};
}

Node CaptionButton(Node parent, const std::string& name, const Place& place, ButtonNumbers given, glm::vec4 color,
                   const std::string& caption, int fontSize) {
    Node button = parent.Button(name, place, given, color);
    button.Label("Text", caption, Place::Fill(), Text(fontSize));
    return button;
}

// A button that only plays its click through its BtnManager; the scene gives its press a listener of its own.
ButtonNumbers InertButton() { return {.targetCode = AsInt(TargetCode::FirstInert)}; }

void OnPress(Node button, std::function<void()> action) {
    auto& b = button.Get<engine::ui::Button>();
    b.onClick.AddListener(b, std::move(action));
}

// The root of a cell template: a button of `size` standing on its pivot, with its numbers.
Node CellRoot(engine::SceneObject& root, glm::vec2 size, ButtonNumbers given, glm::vec4 color, const char* sprite) {
    Node cell(root);
    auto& rect = cell.Add<engine::ui::RectTransform>();
    rect.sizeDelta = size;
    auto& image = cell.Add<engine::ui::Image>();
    image.color = color;
    image.sprite = sprite;
    cell.Add<engine::ui::Button>();
    auto& numbers = cell.Add<BtnManager>();
    numbers.buttonId = given.buttonId;
    return cell;
}

engine::Template WorldCellTemplate() {
    return engine::Template::Inline("WorldCell", [](engine::SceneObject& root) {
        Node cell =
            CellRoot(root, kWorldCell, {.buttonId = AsInt(LevelSceneButton::OpenWorld)}, kBlue, "Qarv/Images/Btn/Rect");
        cell.Label("Title", "", Place{{40, 0}, {520, 120}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
                   Text(56, kWhite, TextAnchor::MiddleLeft));
        cell.Label("Text", "", Place{{-150, 0}, {240, 120}, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
                   Text(52, kWhite, TextAnchor::MiddleRight));
        cell.Image("Unlocked", Place{{-30, 0}, {96, 96}, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, kWhite,
                   "Qarv/Images/Btn/Play")
            .Scaled(glm::vec3(0.0f));
    });
}

engine::Template LevelCellTemplate() {
    return engine::Template::Inline("LevelCell", [](engine::SceneObject& root) {
        Node cell = CellRoot(root, kLevelCell, {.buttonId = AsInt(LevelSceneButton::PlayLevel)}, kBlue,
                             "Qarv/Images/Btn/Round");
        cell.Label("Text", "", Place::Fill(), Text(64));
        cell.Image("Locked", Place::At({0, 0}, {90, 90}), kWhite, "Qarv/Images/Btn/Lock").Scaled(glm::vec3(0.0f));
    });
}

// One page of cells: as wide as the stage, standing on the bottom of its place.
engine::Template PageTemplate(const char* name) {
    return engine::Template::Inline(name, [](engine::SceneObject& root) {
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        rect.pivot = {0.5f, 0.0f};
    });
}

// A list on the stage: its root resting at the stage's centre, a title, a masked viewport whose content the list
// scrolls, and a companion that slides with it and carries the list's own header and buttons.
struct ListParts {
    TavikPanelMaker* pager;
    Node companion;
};

ListParts BuildList(Node stage, const char* name, float restX, float pageHeight, int perPage, glm::vec4 theme) {
    const Place onStage{{restX, 0}, kStage, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}};
    Node root = stage.Ui(name, onStage);
    Node viewport = root.Ui("Viewport", Place::Top({0, -kListTitle}, {kStage.x, kViewHeight}));
    viewport.Add<engine::ui::RectMask>();
    // The dragged area: a transparent backdrop, so a drag between two cells still takes hold of the list.
    viewport.Image("Backdrop", Place::Fill(), Rgb(0x000000, 0.0f));
    Node content = viewport.Ui("Content", Place{{0, 0}, {0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}});
    auto& pager = root.Add<TavikPanelMaker>();
    pager.panelRoot = &viewport.Object();  // drags begin on the cells, not on the list's buttons
    pager.frontContent = &content.Object();
    pager.viewHeight = kViewHeight;
    pager.cellHeight = pageHeight;
    pager.cellWidth = kStage.x;
    pager.cellOffset = {0, 0};
    pager.itemsPerCell = perPage;
    pager.keepRange = 1;
    pager.backgroundColor = theme;
    Node companion = stage.Ui(std::string(name) + "Header", onStage);
    return {&pager, companion};
}

void BuildWorldList(Node stage, LevelSceneController& screen) {
    auto [pager, header] =
        BuildList(stage, "WorldPager", kStage.x * 0.5f, kWorldPageHeight, kWorldsPerPage, kWorldTheme);
    pager->cellTemplate = PageTemplate("WorldPage");
    header.Label("Title", "^choose_world", Place::Top({0, -30}, {900, 110}), Text(72));
    CaptionButton(header, "BtnHome", Place::Bottom({0, 50}, {420, 130}), {.targetCode = AsInt(TargetCode::MainScene)},
                  kGrey, "^home", 52)
        .Get<BtnManager>()
        .backKey = true;
    screen.pagers.emplace_back(pager);
    screen.pagerCompanions.emplace_back(&header.Object());
}

void BuildLevelList(Node stage, LevelSceneController& screen) {
    // The level list waits right of the stage until a world is chosen.
    auto [pager, header] =
        BuildList(stage, "LevelPager", kStage.x * 1.5f, kLevelPageHeight, kLevelsPerPage, kLevelTheme);
    pager->cellTemplate = PageTemplate("LevelPage");
    pager->itemOffset = 1;  // levels count from 1
    screen.levelHeaderText =
        &header.Label("Header", "00-001", Place::Top({-230, -30}, {440, 110}), Text(72, kGold, TextAnchor::MiddleLeft))
             .Get<engine::ui::TextLabel>();
    header.Label("Title", "^choose_level", Place::Top({210, -40}, {560, 90}),
                 Text(48, kWhite, TextAnchor::MiddleRight));
    CaptionButton(header, "BtnBack", Place::Bottom({-270, 50}, {400, 130}),
                  {.buttonId = AsInt(LevelSceneButton::BackToWorlds)}, kGrey, "^back", 52)
        .Get<BtnManager>()
        .backKey = true;
    // A typed level number starts that level when the edit ends; Go only ends it.
    Node field = header.Image("LevelNumber", Place::Bottom({130, 50}, {300, 130}), kInk);
    auto& input = field.Add<engine::ui::InputField>();
    input.contentType = engine::ui::InputContent::IntegerNumber;
    input.characterLimit = 4;
    input.textComponent = &field.Label("Text", "", Place::Fill(16), Text(56)).Get<engine::ui::TextLabel>();
    input.placeholder =
        &field.Label("Placeholder", "^level_number", Place::Fill(16), Text(34, kGrey)).Get<engine::ui::TextLabel>();
    screen.levelNumberField = &input;
    CaptionButton(header, "BtnGo", Place::Bottom({385, 50}, {170, 130}), InertButton(), kGreen, "^play", 40);
    pager->inputEnabled = false;
    screen.pagers.emplace_back(pager);
    screen.pagerCompanions.emplace_back(&header.Object());
}

void BuildCoinBar(Node canvas, LevelSceneController& screen) {
    Node bar = canvas.Image("CoinBar", Place{{-30, -40}, {420, 110}, {1, 1}, {1, 1}, {1, 1}}, Rgb(0x000000, 0.35f));
    bar.Image("Coin", Place{{20, 0}, {80, 80}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, kGold, "Qarv/Images/Btn/Coin");
    screen.coinsText = &bar.Label("Coins", "0000", Place{{110, 0}, {190, 100}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
                                  Text(60, kGold, TextAnchor::MiddleLeft))
                            .Get<engine::ui::TextLabel>();
    Node more = CaptionButton(bar, "BtnFreeCoins", Place{{-10, 0}, {100, 90}, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
                              InertButton(), kGreen, "+", 64);
    OnPress(more, [] {
        if (auto* s = LevelSceneController::Instance.Get()) s->ShowVideoButton(0);
    });
}

void BuildVideoOffer(Node canvas, LevelSceneController& screen) {
    Node panel = canvas.Image("VideoOffer", Place::Fill(), kDim);
    // Opaque, so the lists under it do not show through.
    Node card = panel.Image("Card", Place::At({0, 0}, {860, 820}), Rgb(0x263046));
    card.Label("Title", "^free_coins", Place::Top({0, -40}, {800, 120}), Text(80, kGold));
    Node page = card.Ui("CoinsPage", Place::Fill());
    page.Label("Text", "^video_coins", Place::Top({0, -180}, {780, 130}), Text(48)).Get<Velmar::I18NText>()._params = {
        std::to_string(GlobalGameHelper::GetVideoRewardCoins())};
    Node video = page.Button("VideoBtn", Place::At({0, -40}, {420, 200}),
                             {.buttonId = AsInt(LevelSceneButton::VideoForCoins)}, kBlue);
    video.Image("Image", Place::At({0, 0}, {150, 150}), kWhite, "Qarv/Images/Btn/Btn_WatchAd0");
    page.Label("NotReady", "^no_video", Place::At({0, -200}, {780, 90}), Text(40, kGrey));
    Node close =
        CaptionButton(card, "BtnClose", Place::Bottom({0, 40}, {400, 120}), InertButton(), kGrey, "^close", 48);
    close.Get<BtnManager>().backKey = true;
    OnPress(close, [] {
        if (auto* s = LevelSceneController::Instance.Get()) s->HideVideoButton();
    });
    screen.videoOfferPanel = &panel.Object();
    screen.videoOfferPages = {&page.Object()};
}

}  // namespace

void BuildLevelScene(engine::Scene&) {
    AddGameManagers();
    AddTranslations(engine::CreateObject("I18N"));
    auto& worlds = AddWorldList(Root("Worlds").Object());
    auto& screen = Root("LevelSceneController").Add<LevelSceneController>();
    screen.worldConfig = &worlds;
    screen.worldButtonTemplate = WorldCellTemplate();
    screen.levelButtonTemplate = LevelCellTemplate();
    screen.buttonColors = kButtonColors;
    screen.currentWorldColor = kGold;
    screen.currentLevelColor = kGold;

    Node canvas = Canvas("Canvas", kReference);
    screen.backgroundImage = &canvas.Image("Backdrop", Place::Fill(), kWorldTheme).Get<engine::ui::Image>();
    canvas.Label("Title", "^levels", Place{{40, -40}, {560, 110}, {0, 1}, {0, 1}, {0, 1}},
                 Text(80, kWhite, TextAnchor::MiddleLeft));
    Node stage = canvas.Ui("Stage", Place::Top({0, -kTopBar}, kStage));
    stage.Add<engine::ui::RectMask>();
    BuildWorldList(stage, screen);
    BuildLevelList(stage, screen);
    BuildCoinBar(canvas, screen);
    BuildVideoOffer(canvas, screen);
}

void RegisterLevelScene() { engine::Engine::Get().RegisterScene(kLevelScene, BuildLevelScene); }

}  // namespace content
