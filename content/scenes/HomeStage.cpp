// The home scene: every value it sets is in the block just below.
#include "content/scenes/HomeStage.h"

#include <memory>
#include <string>
#include <vector>

#include "content/SceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/Animator.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/store/Settings.h"
#include "game/play/AnimatorSetClip.h"
#include "game/play/BgStarManager.h"
#include "game/play/CloudManager.h"
#include "game/play/GameHomeWander.h"
#include "game/play/MeshRandomSelector.h"
#include "game/play/PlayerController.h"
#include "game/play/RotateHomeObj.h"
#include "game/play/WaveGen.h"
#include "game/screens/HomeSceneView.h"

namespace content {
namespace {

// --- the scene's values -------------------------------------------------------------------------------------
// Far above the round's lane, so the stars, which outlive the scene, stay out of other scenes' views.
const glm::vec3 kStageOrigin{0.0f, 500.0f, 0.0f};
// Both camera points are relative to kStageOrigin. The view drops 2.4 over a distance of 8, about
// 17 degrees downwards.
const glm::vec3 kCameraAt{0.0f, 2.2f, -8.0f};
const glm::vec3 kCameraLooksAt{0.0f, -0.2f, 0.0f};
constexpr float kFieldOfView = 60.0f;
constexpr glm::vec4 kSky = Rgb(0x24305E);

constexpr float kSeaY = -0.45f;
const glm::vec2 kSeaSize{80.0f, 56.0f};  // from just behind the camera's lowest ray to the horizon
// 80 / 50 and 56 / 35 both give 1.6, so the grid cells are square. Change the counts together with
// kSeaSize to keep them so.
constexpr int kSeaColumns = 50, kSeaRows = 35;
// One repeat covers 80 / 16 = 5 units across and 56 / 11, about 5.1, in depth, so the texture is
// hardly stretched.
const glm::vec2 kSeaTiling{16.0f, 11.0f};  // texture repeats across the sea
constexpr float kSeaCentreZ = 20.0f;
constexpr glm::vec4 kSea = Rgb(0x2F6FB0);

// A rock high enough that the figure stands between the tagline and the Play button.
constexpr float kIslandRadius = 1.0f, kIslandHeight = 1.4f, kIslandTop = 0.6f;
constexpr float kFigureScale = 0.85f;
constexpr glm::vec4 kSand = Rgb(0xE9C98B);
constexpr float kFigureTurn = 180.0f;  // the figure faces the camera

const glm::vec3 kCloudMin{-30.0f, 6.0f, 26.0f};
const glm::vec3 kCloudMax{30.0f, 9.5f, 40.0f};
constexpr int kCloudCount = 6;
constexpr float kCloudSpeed = 0.8f;
constexpr glm::vec4 kCloud = Rgb(0xDCE1EE);

constexpr int kStarCount = 48;
constexpr float kStarDepth = 60.0f;
constexpr glm::vec4 kStar = Rgb(0xFFF4C8);
const glm::vec3 kMoonAt{9.0f, 11.0f, 58.0f};

constexpr glm::vec4 kRing = Rgb(0xE8A33A);
constexpr glm::vec4 kGemColors[] = {Rgb(0xE5484D), Rgb(0x2FBF71), Rgb(0x3D8BFF), Rgb(0xB76BFF)};
constexpr glm::vec4 kHull = Rgb(0x8B5A3C), kSail = Rgb(0xE0D6C0), kBird = Rgb(0xD8DEE8);

// Lit, none of the scene's colours reaches the menu's white or gold, so the title and tagline stand apart.

// --- helpers ------------------------------------------------------------------------------------------------
engine::MeshRenderer& Solid(Node node, std::shared_ptr<engine::Mesh> mesh, glm::vec4 color, bool unlit = false) {
    node.Add<engine::MeshFilter>(std::move(mesh));
    // Each call makes its own material, named after the object, so a caller can change it through
    // the returned renderer without touching other objects. Meshes, in contrast, may be shared
    // between calls.
    auto material = std::make_shared<engine::Material>(node->Name(), engine::Color(color.r, color.g, color.b, color.a));
    material->unlit = unlit;
    return node.Add<engine::MeshRenderer>(std::move(material));
}

// Sets the layer on the object and, by recursion, on everything below it. It reaches only the
// children that exist at the time of the call, so it has to run after the branch is complete.
void OnHomeLayer(engine::SceneObject& o) {
    o.layer = kHomeLayer;
    for (auto* child : o.Children()) OnHomeLayer(*child);
}

// Spread values, the same on every start, so the scene looks the same each time it is built.
float Spread(int i, float salt) {
    // Takes the fractional part of a large, fast-changing sine. Subtracting the floor keeps the
    // result between 0 and 1 for negative values too: -2.25 gives 0.75. The salt separates the
    // series: each of the salts 1 to 11 serves one property below, and reusing one would tie two
    // properties of the same index together.
    float v = std::sin(static_cast<float>(i) * 12.9898f + salt * 78.233f) * 43758.5453f;
    return v - std::floor(v);
}

void Sea(Node stage) {
    auto mesh = engine::MeshBuilder::Plane(kSeaSize, kSeaColumns, kSeaRows);
    std::vector<glm::vec2> uv = mesh->UV();
    // Multiplying the coordinates makes the texture repeat over the one large plane. The list is a
    // copy, so it has to be handed back to the mesh.
    for (auto& c : uv) c *= kSeaTiling;
    mesh->SetUV(std::move(uv));
    Node sea = stage.Child("Sea", {0.0f, kSeaY, kSeaCentreZ});
    auto& renderer = Solid(sea, mesh, kSea);
    renderer.sharedMaterial->texture = "Qarv/Textures/Water";
    auto& wave = sea.Add<WaveGen>();
    wave.waveHeight = 0.12f;
    wave.waveSpeed = 1.2f;
    wave.noiseHeight = 0.35f;
    wave.noiseOffset = 0.5f;
    wave.scrollTexture = true;
    wave.scrollSpeed = {0.015f, -0.06f};
    wave.wrapPeriod = {1.0f, 1.0f};
    wave.followCameraMotion = false;  // the home camera stands still
}

// The selected stick on its island, easing from a hop into its idle sway.
void Island(Node stage) {
    // The position is the cylinder's middle: 0.6 - 1.4 / 2 = -0.1. The rock therefore reaches from
    // -0.8 up to 0.6, with its foot below the sea level of -0.45.
    Node island = stage.Child("Island", {0.0f, kIslandTop - kIslandHeight / 2, 0.0f});
    Solid(island, engine::MeshBuilder::Cylinder(kIslandRadius, kIslandHeight, 28), kSand);
    Node stand = stage.Child("StickStand", {0.0f, kIslandTop, 0.0f})
                     .Rotated({0.0f, kFigureTurn, 0.0f})
                     .Scaled(glm::vec3(kFigureScale));
    // The saved choice may be missing, negative or without a registered template; all three cases
    // end at stick 0. The template is looked up before it is instantiated, so an unknown id still
    // shows a figure.
    int id = engine::Settings::GetInt(PlayerController::kStickIdKey, 0);
    std::string path = PlayerController::kStickTemplatePrefix + std::to_string(id < 0 ? 0 : id);
    if (!engine::Templates::Has(path)) path = PlayerController::kStickTemplatePrefix + std::string("0");
    engine::SceneObject* figure = engine::Templates::Instantiate(path, &stand.Object());
    auto* animator = figure ? figure->GetComponentInChildren<engine::Animator>(true) : nullptr;
    // Without a figure or an animator there is nothing to animate, and the rest of the scene is
    // built as usual.
    if (!animator) return;
    // In both clips the last key equals the first, so a repeat starts without a jump. The clips
    // are added before Play asks for one by name.
    animator->AddClip({"Hop", 0.6f, true, {{0.0f, {0, 0, 0}}, {0.3f, {0, 0.35f, 0}}, {0.6f, {0, 0, 0}}}});
    animator->AddClip({"Idle",
                       3.0f,
                       true,
                       {{0.0f, {0, 0, 0}, {0, 0, -4}},
                        {1.5f, {0, 0.05f, 0}, {0, 0, 4}, {1.0f, 1.03f, 1.0f}},
                        {3.0f, {0, 0, 0}, {0, 0, -4}}}});
    animator->Play("Hop");
    auto& settings = animator->gameObject().AddComponent<QarvGamePlugin::AnimatorSetClip>();
    // The name must match the "Idle" clip added above. The component goes on the animator's own
    // object, which may lie deeper than the instantiated figure.
    settings.clipList = {{"Idle", 0.4f, QarvGamePlugin::AnimatorSetClip::kCrossFade}};
}

void Spinners(Node stage) {
    const glm::vec3 rings[] = {{-3.0f, 2.4f, 3.0f}, {3.2f, 1.8f, 2.5f}, {-5.5f, 1.2f, 7.0f}, {6.0f, 2.8f, 8.0f}};
    // One ring mesh serves all four objects; only their materials differ.
    auto ring = engine::MeshBuilder::Torus(0.45f, 0.09f, 28, 8);
    for (const auto& at : rings) {
        Node o = stage.Child("Ring", at);
        Solid(o, ring, kRing);
        auto& spin = o.Add<Qarv::RotateHomeObj>();
        spin.spinSpeed = {20.0f, 40.0f, 0.0f};
        spin.spinSpeedMax = {50.0f, 110.0f, 25.0f};
        spin.randomSign = 1;
    }
    const std::vector<std::shared_ptr<engine::Mesh>> gems = {
        engine::MeshBuilder::Box(glm::vec3(0.4f)), engine::MeshBuilder::Sphere(0.24f, 10, 6),
        engine::MeshBuilder::Cylinder(0.2f, 0.4f, 6), engine::MeshBuilder::Capsule(0.14f, 0.5f, 8, 4)};
    for (int i = 0; i < 6; ++i) {
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Even gems go left and odd ones right, 1.6 to 3 units from the middle, which keeps them
        // clear of the island's radius of 1.
        Node o = stage.Child("Gem", {side * (1.6f + 1.4f * Spread(i, 1.0f)), 0.9f + 1.8f * Spread(i, 2.0f),
                                     1.0f + 5.0f * Spread(i, 3.0f)});
        // The box is only the starting mesh; the selector below receives all four shapes. With
        // four colours for six gems, gems 4 and 5 repeat the colours of 0 and 1.
        Solid(o, gems[0], kGemColors[i % 4]);
        o.Add<QarvGame::MeshRandomSelector>().meshes = gems;
        auto& spin = o.Add<Qarv::RotateHomeObj>();
        spin.spinSpeed = {30.0f, 30.0f, 30.0f};
        spin.spinSpeedMax = {90.0f, 120.0f, 60.0f};
        spin.randomSign = 1;
    }
}

// Shared set-up for boats and birds. The bounds use the same stage coordinates as the start
// positions, and each caller starts its objects inside them.
QarvGame::GameHomeWander& Wander(Node o, glm::vec3 min, glm::vec3 max, glm::vec3 range, float speed, float every) {
    auto& w = o.Add<QarvGame::GameHomeWander>();
    w.boundsMin = min;
    w.boundsMax = max;
    w.directionRange = range;
    w.speed = speed;
    w.wanderTime = every;
    return w;
}

void Wanderers(Node stage) {
    auto hull = engine::MeshBuilder::Box({0.5f, 0.22f, 1.1f});
    auto mast = engine::MeshBuilder::Cylinder(0.03f, 0.9f, 6);
    auto sail = engine::MeshBuilder::Box({0.04f, 0.6f, 0.5f});
    for (int i = 0; i < 3; ++i) {
        Node boat = stage.Child("Boat", {-6.0f + 6.0f * static_cast<float>(i), kSeaY + 0.35f, 9.0f + 3.0f * i});
        Solid(boat.Child("Hull"), hull, kHull);
        Solid(boat.Child("Mast", {0, 0.5f, 0}), mast, kSail);
        Solid(boat.Child("Sail", {0, 0.55f, 0.08f}), sail, kSail);
        // Equal lower and upper y bounds and a vertical range of 0 keep a boat at its starting
        // height. That height is derived from kSeaY in both places, so boats follow a change of
        // sea level.
        Wander(boat, {-12.0f, kSeaY + 0.35f, 5.0f}, {12.0f, kSeaY + 0.35f, 20.0f}, {1.0f, 0.0f, 1.0f}, 0.9f, 5.0f);
    }
    auto body = engine::MeshBuilder::Sphere(0.16f, 10, 6);
    auto wing = engine::MeshBuilder::Box({0.5f, 0.03f, 0.18f});
    for (int i = 0; i < 4; ++i) {
        Node bird = stage.Child("Bird", {-4.0f + 2.5f * static_cast<float>(i), 3.2f + 0.5f * i, 8.0f + i});
        Solid(bird.Child("Body").Scaled({0.8f, 0.7f, 1.3f}), body, kBird);
        // One pass per side: the sign mirrors both the wing's offset and its tilt.
        for (float s : {-1.0f, 1.0f})
            Solid(bird.Child("Wing", {s * 0.28f, 0.03f, 0.0f}).Rotated({0.0f, 0.0f, s * 12.0f}), wing, kBird);
        Wander(bird, {-10.0f, 2.8f, 6.0f}, {10.0f, 5.0f, 16.0f}, {1.0f, 0.3f, 1.0f}, 1.8f, 2.5f);
    }
}

void Clouds(Node stage) {
    auto puff = engine::MeshBuilder::Sphere(1.0f, 14, 8);
    for (int i = 0; i < kCloudCount; ++i) {
        // Each cloud starts in the middle of its own slice of the width. Six clouds over 60 units
        // give x = -25, -15, -5, 5, 15 and 25, so they never start bunched together; height and
        // depth are spread freely.
        glm::vec3 at{kCloudMin.x + (kCloudMax.x - kCloudMin.x) * (static_cast<float>(i) + 0.5f) / kCloudCount,
                     kCloudMin.y + (kCloudMax.y - kCloudMin.y) * Spread(i, 4.0f),
                     kCloudMin.z + (kCloudMax.z - kCloudMin.z) * Spread(i, 5.0f)};
        Node cloud = stage.Child("Cloud", at);
        // The starting scale runs from 0.8 to 1.4, the same limits as scaleRange below; change the
        // two together.
        cloud->transform().SetLocalScale(glm::vec3(0.8f + 0.6f * Spread(i, 6.0f)));
        Solid(cloud.Child("Puff").Scaled({1.6f, 0.8f, 1.0f}), puff, kCloud);
        Solid(cloud.Child("Puff", {-1.4f, -0.2f, 0.2f}).Scaled({1.1f, 0.6f, 0.8f}), puff, kCloud);
        Solid(cloud.Child("Puff", {1.3f, -0.25f, 0.1f}).Scaled({1.0f, 0.55f, 0.8f}), puff, kCloud);
        auto& drift = cloud.Add<CloudManager>();
        drift.minPosition = kCloudMin;
        drift.maxPosition = kCloudMax;
        drift.scaleRange = {0.8f, 1.4f};
        drift.speed = kCloudSpeed * (0.7f + 0.6f * Spread(i, 7.0f));
    }
}

// The stars live on across scene loads; a later scene's copy of them goes at once.
void Stars(glm::vec3 origin) {
    Node stars = Root("BgStars", origin);
    stars.Add<BgStarManager>();
    auto dot = engine::MeshBuilder::Sphere(0.12f, 6, 4);
    for (int i = 0; i < kStarCount; ++i) {
        // The stars lie at depths of 60 to 64, beyond the farthest cloud at 40 and the sea's far
        // edge at 48.
        glm::vec3 at{-55.0f + 110.0f * Spread(i, 8.0f), 4.0f + 13.0f * Spread(i, 9.0f),
                     kStarDepth + 4.0f * Spread(i, 10.0f)};
        Node star = stars.Child("Star", at);
        star->transform().SetLocalScale(glm::vec3(0.6f + 1.2f * Spread(i, 11.0f)));
        Solid(star, dot, kStar, true);
    }
    Solid(stars.Child("Moon", kMoonAt), engine::MeshBuilder::Sphere(2.4f, 24, 14), kStar, true);
    // The stars have a root of their own, which the layer pass over the home scene's root does not
    // reach. This call comes last so that it includes the moon.
    OnHomeLayer(stars.Object());
}

}  // namespace

engine::SceneObject& BuildHomeStage(engine::SceneObject& homePanel) {
    Node root = Root("HomeScene", kStageOrigin);
    Node stage = root.Child("Stage");
    auto& camera = stage.Child("HomeCamera", kCameraAt).Add<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.backgroundColor = kSky;
    camera.depth = 1.0f;  // over the round's camera, which the stage hides
    // A mask with the single bit 8 set, so an object left on another layer would not be drawn by
    // this camera.
    camera.cullingMask = 1u << kHomeLayer;
    camera.farClipPlane = 200.0f;
    // LookAt takes a scene point, unlike the local position given to Child, so the origin is
    // added: the camera at (0, 502.2, -8) looks at (0, 499.8, 0).
    camera.transform().LookAt(kStageOrigin + kCameraLooksAt);
    Sea(stage);
    Island(stage);
    Spinners(stage);
    Wanderers(stage);
    Clouds(stage);
    // Has to follow all the builders above, or the objects they add would miss the home layer.
    OnHomeLayer(root.Object());
    Stars(kStageOrigin);
    // The view sits on the root, outside the stage it controls, so hiding the stage does not
    // switch off the view itself. The camera is under the stage and goes with it.
    auto& view = root.Add<HomeSceneView>();
    view.homePanel = &homePanel;
    view.stage = &stage.Object();
    return root.Object();
}

}  // namespace content
