// "MainScene": where level play runs.
//
//   the kept managers (each keeps its first instance across scene loads)
//   CameraRig          the round controller's follow camera; the main camera and the lane floor ride on it
//   Level              parent of the world's level content (the runner mode and its configuration)
//   PlayerContainer    the level root: the stick, the course segments, effects and markers
//   Worlds             the world list
//   Canvas             the twelve in-level panels
//   PlayerController, MainController
#include "content/scenes/MainScene.h"

#include <memory>

#include "content/SmashCoinTuning.h"
#include "content/Translations.h"
#include "content/WorldList.h"
#include "content/scenes/SceneTexts.h"
#include "content/templates/RunnerTemplates.h"
#include "engine/core/Engine.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/play/PlayerController.h"
#include "game/screens/BtnManager.h"
#include "game/screens/MainController.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/state/TavikGlobalManager.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::ui::RectTransform;
using engine::ui::TextLabel;

// Button ids of the main scene that this scene's buttons carry.
constexpr int kPlayButtonId = 2;
constexpr int kRestartButtonId = 79;

SceneObject& Ui(SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    SceneObject& o = engine::CreateObject(name, &parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return o;
}

// A panel over the whole canvas; it takes no pointer input itself.
SceneObject& Panel(SceneObject& canvas, const char* name) {
    SceneObject& o = engine::CreateObject(name, &canvas);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.sizeDelta = {0.0f, 0.0f};
    return o;
}

// Labels never take pointer input, so a tap on the play field is never a tap on the interface.
TextLabel& Label(SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                 int fontSize) {
    auto& label = Ui(parent, name, anchor, position, size).AddComponent<TextLabel>();
    label.fontSize = fontSize;
    label.alignment = engine::ui::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

engine::ui::Button& PushButton(SceneObject& parent, const char* name, glm::vec2 position, int buttonId,
                               SceneTexts& texts, const char* key) {
    SceneObject& o = Ui(parent, name, {0.5f, 0.5f}, position, {520.0f, 180.0f});
    o.AddComponent<engine::ui::Image>().color = {0.22f, 0.72f, 0.40f, 1.0f};
    auto& button = o.AddComponent<engine::ui::Button>();
    o.AddComponent<BtnManager>().buttonId = buttonId;
    texts.labels.emplace_back(&Label(o, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 160.0f}, 72), key);
    return button;
}

// Until the button dispatch is part of the game, the scene's two buttons act directly: play starts a round
// while the round-ready flag is up, the result's button restarts.
void WireButtons(engine::ui::Button& play, engine::ui::Button& again) {
    play.onClick.AddListener(play, [] {
        auto* panels = MainController::Instance.Get();
        auto* pc = PlayerController::Instance.Get();
        if (panels && pc && panels->startReady > 0) pc->StartRound();
    });
    again.onClick.AddListener(again, [] {
        if (auto* pc = PlayerController::Instance.Get()) pc->OnResultButton("Restart");
    });
}

void AddManagers() {
    engine::CreateObject("GlobalHelper").AddComponent<GlobalHelper>();
    engine::CreateObject("GlobalGameHelper").AddComponent<GlobalGameHelper>();
    engine::CreateObject("TavikGlobalConfig").AddComponent<TavikGlobalConfig>();
    engine::CreateObject("TavikGlobalManager").AddComponent<TavikGlobalManager>();
    engine::CreateObject("ScoreManager").AddComponent<ScoreManager>();
    AddTranslations(engine::CreateObject("I18N"));
}

SceneObject& CameraRig() {
    const auto& tuning = kSmashCoinTuning;
    SceneObject& rig = engine::CreateObject("CameraRig");
    SceneObject& eye = engine::CreateObject("Main Camera", &rig);
    eye.tag = "MainCamera";
    eye.transform().SetLocalPosition(tuning.cameraPosition);
    eye.transform().SetLocalEulerAngles(tuning.cameraAngles);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = tuning.cameraSize;
    camera.farClipPlane = 200.0f;
    camera.backgroundColor = {0.55f, 0.78f, 0.95f, 1.0f};
    // The floor and the lane edges travel with the camera; being plain colour they look still.
    SceneObject& floor = engine::CreateObject("Floor", &rig);
    floor.transform().SetLocalPosition({0.0f, -0.6f, 12.0f});
    floor.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box({tuning.laneHalfWidth * 2.0f + 1.0f, 0.1f, 70.0f}));
    floor.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Floor", engine::Color{0.93f, 0.94f, 0.90f}));
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& edge = engine::CreateObject("LaneEdge", &rig);
        edge.transform().SetLocalPosition({side * (tuning.laneHalfWidth + 0.5f), -0.5f, 12.0f});
        edge.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box({0.15f, 0.1f, 70.0f}));
        edge.AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Material>("LaneEdge", engine::Color{0.6f, 0.62f, 0.7f}));
    }
    return rig;
}

void BuildMainScene(engine::Scene&) {
    const auto& tuning = kSmashCoinTuning;
    AddManagers();
    SceneObject& rig = CameraRig();
    SceneObject& level = engine::CreateObject("Level");
    SceneObject& container = engine::CreateObject("PlayerContainer");
    auto& worlds = AddWorldList(engine::CreateObject("Worlds"));

    SceneObject& canvas = engine::CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>().referenceResolution = {1080.0f, 1920.0f};
    auto& texts = canvas.AddComponent<SceneTexts>();
    const char* panelNames[MainController::kPanelCount] = {"RoundLayer", "Home",     "Hud",   "ContinueOffer",
                                                           "Result",     "Overlay",  "Languages", "ModeHelp",
                                                           "Lobby",      "NameEntry", "Room",  "RaceLayer"};
    SceneObject* panels[MainController::kPanelCount];
    for (int i = 0; i < MainController::kPanelCount; ++i) panels[i] = &Panel(canvas, panelNames[i]);

    // Home: the play button.
    auto& play = PushButton(*panels[MainController::kHomePanel], "BtnPlay", {0.0f, -300.0f}, kPlayButtonId, texts,
                            "^play");
    // Heads-up display: level, points to go, coins.
    SceneObject& hud = *panels[MainController::kHudPanel];
    TextLabel& levelLabel = Label(hud, "LevelLabel", {0.0f, 1.0f}, {200.0f, -80.0f}, {360.0f, 90.0f}, 48);
    TextLabel& remaining = Label(hud, "RemainingLabel", {0.5f, 1.0f}, {0.0f, -190.0f}, {700.0f, 170.0f}, 120);
    TextLabel& coins = Label(hud, "CoinsLabel", {1.0f, 1.0f}, {-200.0f, -80.0f}, {360.0f, 90.0f}, 48);
    // Continue offer and result.
    TextLabel& offerTitle = Label(*panels[MainController::kContinueOfferPanel], "Title", {0.5f, 0.5f},
                                  {0.0f, 250.0f}, {900.0f, 160.0f}, 80);
    texts.labels.emplace_back(&offerTitle, "^continue");
    SceneObject& result = *panels[MainController::kResultPanel];
    TextLabel& resultTitle = Label(result, "Title", {0.5f, 0.5f}, {0.0f, 300.0f}, {900.0f, 180.0f}, 100);
    TextLabel& record = Label(result, "Record", {0.5f, 0.5f}, {0.0f, 130.0f}, {900.0f, 100.0f}, 56);
    auto& again = PushButton(result, "BtnAgain", {0.0f, -300.0f}, kRestartButtonId, texts, "^again");
    WireButtons(play, again);
    // The mode's help: a text near the bottom and a marker over the runner's start.
    SceneObject& help = *panels[MainController::kModeHelpPanel];
    TextLabel& helpLabel = Label(help, "HelpLabel", {0.5f, 0.0f}, {0.0f, 330.0f}, {980.0f, 260.0f}, 46);
    SceneObject& helpMarker = Ui(help, "HelpMarker", {0.5f, 0.0f}, {0.0f, 560.0f}, {120.0f, 120.0f});
    auto& markerImage = helpMarker.AddComponent<engine::ui::Image>();
    markerImage.color = {1.0f, 1.0f, 1.0f, 0.6f};
    markerImage.raycastTarget = false;

    auto& pc = engine::CreateObject("PlayerController").AddComponent<PlayerController>();
    pc.worldConfig = &worlds;
    pc.levelParent = &level;
    pc.playerContainer = &container;
    pc.blockContainer = &container;
    pc.followCamera = &rig;
    pc.stickHolderTemplate = kStickHolderTemplate;
    pc.levelLabel = &levelLabel;
    pc.remainingLabel = &remaining;
    pc.hudAnchor = &hud;
    pc.overlayAnchor = panels[MainController::kRoundLayerPanel];
    pc.helpObject = &helpMarker;
    pc.helpLabel = &helpLabel;
    pc.hitParticleTemplate = kHitParticleTemplate;
    pc.cameraSlack = tuning.cameraSlack;
    pc.stickSpawnPosition = tuning.stickSpawnPosition;

    auto& mc = engine::CreateObject("MainController").AddComponent<MainController>();
    for (SceneObject* p : panels) mc.panels.emplace_back(p);
    mc.coinsLabel = &coins;
    mc.resultTitle = &resultTitle;
    mc.recordLabel = &record;
}

}  // namespace

void RegisterMainScene() {
    auto& e = engine::Engine::Get();
    if (!e.HasScene(kMainSceneName)) e.RegisterScene(kMainSceneName, BuildMainScene);
}

}  // namespace content
