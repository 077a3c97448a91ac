/*
 * Builds two demonstration scenes and registers them with the engine by name. The first lays out
 * interface elements on a canvas from top to bottom: sprites, composed buttons, fill methods, text
 * and masking, plus a strip placed by shared constants. The second sets meshes, sprites, world
 * text, particles and a trail before a camera, with a caption canvas on top. Small helpers create
 * an object, attach its component and return a reference, so the builders can adjust single fields
 * afterwards.
 */
#include "engine/desktop/DesktopGallery.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/desktop/SpriteArt.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMesh.h"

namespace engine::desktop {
namespace {

using glm::vec2;
using glm::vec4;

// Both canvases use this size, and the literal positions below are in its units; a row must
// therefore stay within 1080 across.
constexpr vec2 kReference{1080.0f, 1920.0f};

ui::RectTransform& Element(SceneObject& parent, const std::string& name, vec2 anchorMin, vec2 anchorMax, vec2 pivot,
                           vec2 size, vec2 position) {
    auto& o = CreateObject(name, &parent);
    auto& r = o.AddComponent<ui::RectTransform>();
    r.SetAnchors(anchorMin, anchorMax);
    r.pivot = pivot;
    r.sizeDelta = size;
    r.SetAnchoredPosition(position);
    return r;
}

// Placed by its top-left corner, `top` units down from the canvas top.
ui::RectTransform& At(SceneObject& parent, const std::string& name, float left, float top, vec2 size) {
    // Anchor and pivot are both the top-left corner and y grows upwards, so a `top` of 30 becomes
    // an anchored y of -30.
    return Element(parent, name, {0, 1}, {0, 1}, {0, 1}, size, {left, -top});
}

ui::Image& Picture(SceneObject& parent, const std::string& name, float left, float top, vec2 size, std::string sprite,
                   vec4 color = vec4(1.0f)) {
    auto& image = At(parent, name, left, top, size).gameObject().AddComponent<ui::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

ui::TextLabel& Label(ui::RectTransform& rect, std::string text, int size, vec4 color, ui::TextAnchor alignment) {
    auto& label = rect.gameObject().AddComponent<ui::TextLabel>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    // Labels opt out of raycasts, so text lying over a button or panel is not itself a target.
    label.raycastTarget = false;
    return label;
}

void BuildGallery(Scene&) {
    auto& root = CreateObject("GalleryCanvas");
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.referenceResolution = kReference;
    canvas.matchWidthOrHeight = 0.0f;

    // Anchors from corner to corner with a zero size make the background follow the canvas,
    // whatever its dimensions.
    auto& background = Element(root, "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    background.gameObject().AddComponent<ui::Image>().color = kGalleryBackground;

    Label(At(root, "Title", 0, 30, {kReference.x, 70}), "DesktopGallery", 44, vec4(1.0f), ui::TextAnchor::MiddleCenter);

    // Every sprite with its name under it.
    const auto& paths = KnownSpritePaths();
    // Seven cells of 150 plus a margin of 15 on either side fill the 1080 units exactly; changing
    // the column count or cell width means rebalancing these numbers.
    constexpr int kColumns = 7;
    constexpr float kCell = 150.0f, kRow = 150.0f, kIcon = 90.0f, kTop = 115.0f;
    for (size_t i = 0; i < paths.size(); ++i) {
        // Remainder and quotient give column and row: sprite 9 lands in column 2, row 1, so left
        // is 315 and top is 265.
        float left = 15.0f + kCell * static_cast<float>(i % kColumns);
        float top = kTop + kRow * static_cast<float>(i / kColumns);
        std::string path(paths[i]);
        // Half the difference between cell and icon, 30 units, centres the icon. The full path
        // serves as both object name and sprite path.
        Picture(root, path, left + (kCell - kIcon) * 0.5f, top, {kIcon, kIcon}, path).preserveAspect = true;
        // Without a slash, rfind returns npos and adding 1 wraps to 0, so the whole path becomes
        // the name.
        std::string name = path.substr(path.rfind('/') + 1);
        // The name starts 94 units below the icon's top and is 50 high, which leaves 6 units
        // before the next row.
        Label(At(root, path + " name", left, top + kIcon + 4, {kCell, 50}), name, 19, vec4(0.85f, 0.88f, 0.95f, 1),
              ui::TextAnchor::UpperCenter);
    }
    // Rounds the row count up, so 15 sprites take 3 rows and y becomes 575. From here on y is a
    // running cursor that each section advances by its own height, so a new section must advance
    // it too.
    float y = kTop + kRow * static_cast<float>((paths.size() + kColumns - 1) / kColumns) + 10.0f;

    // Buttons as the scenes compose them: a tinted background with a white icon on it.
    struct Composed {
        const char* icon;
        vec4 tint;
    };
    const Composed composed[] = {{"Play", {0.30f, 0.78f, 0.36f, 1}},
                                 {"Home", {0.26f, 0.55f, 0.95f, 1}},
                                 {"Restart", {0.98f, 0.60f, 0.18f, 1}},
                                 {"Hint", {0.66f, 0.40f, 0.90f, 1}}};
    float x = 30.0f;
    for (const auto& c : composed) {
        std::string icon = std::string("Qarv/Images/Btn/") + c.icon;
        Picture(root, icon + " button", x, y, {130, 130}, "Qarv/Images/Btn/Round", c.tint);
        // An offset of 25 centres the 80-unit icon across the 130-unit button; 22 down places it 3
        // units above the middle.
        Picture(root, icon + " on button", x + 25, y + 22, {80, 80}, icon);
        x += 150.0f;
    }
    // After four steps of 150 x is 630, so this button spans 640 to 1040 and still fits the
    // canvas.
    auto& rect =
        Picture(root, "Rect button", x + 10, y + 10, {400, 110}, "Qarv/Images/Btn/Rect", vec4(0.98f, 0.78f, 0.20f, 1));
    // The label is a child of the button and has its size, so its position is relative to the
    // button's corner and the middle alignment centres the text on it.
    Label(At(rect.gameObject(), "Rect label", 0, 0, {400, 110}), "Sliced button", 40, vec4(0.25f, 0.16f, 0.0f, 1),
          ui::TextAnchor::MiddleCenter);
    y += 160.0f;

    // The three fill methods.
    Picture(root, "Bar back", 30, y + 35, {460, 56}, "Qarv/Images/Ui/BarBack");
    // Shares the rectangle of the bar behind it, so the unfilled 30 percent shows the back. The
    // fill method stays at its default; the other two are set explicitly below.
    auto& bar = Picture(root, "Bar fill", 30, y + 35, {460, 56}, "Qarv/Images/Ui/BarFill", vec4(0.35f, 0.8f, 1, 1));
    bar.fillAmount = 0.7f;
    auto& vertical =
        Picture(root, "Vertical fill", 530, y, {126, 126}, "Qarv/Images/Btn/Round", vec4(1, 0.5f, 0.5f, 1));
    vertical.fillMethod = ui::FillMethod::Vertical;
    vertical.fillAmount = 0.4f;
    auto& radial = Picture(root, "Radial fill", 690, y, {126, 126}, "Qarv/Images/Btn/Round", vec4(1, 0.85f, 0.3f, 1));
    radial.fillMethod = ui::FillMethod::Radial360;
    radial.fillAmount = 0.75f;
    // Unlike the radial image before it, this one changes both the fill origin and the direction.
    auto& ccw = Picture(root, "Radial fill ccw", 850, y, {126, 126}, "Qarv/Images/Btn/Coin");
    ccw.fillMethod = ui::FillMethod::Radial360;
    ccw.fillOrigin = 1;
    ccw.fillClockwise = false;
    ccw.fillAmount = 0.3f;
    y += 150.0f;

    // Rich text wrapped in a sliced panel.
    auto& panel = Picture(root, "Panel", 30, y, {1020, 260}, "Qarv/Images/Ui/Panel", vec4(0.93f, 0.95f, 1, 1));
    // Insets of 40 and 20 on each side match the panel: 40 + 940 + 40 is 1020, and 20 + 220 + 20
    // is 260.
    Label(At(panel.gameObject(), "Panel text", 40, 20, {940, 220}),
          "Rich text: <color=#e08000>gold</color>, <size=56>large</size> and <color=#2060d0>blue</color> runs, "
          "wrapped inside the panel at its width. The quick brown fox jumps over the lazy dog.",
          38, vec4(0.12f, 0.14f, 0.2f, 1), ui::TextAnchor::MiddleCenter);
    y += 280.0f;

    // Mixes Chinese, Japanese, Korean, Cyrillic and Greek in one label, so a single text run needs
    // glyphs from several scripts.
    Label(At(root, "Scripts", 30, y, {1020, 60}), "语言 日本語 한국어 Русский Ελληνικά", 42, vec4(1.0f),
          ui::TextAnchor::MiddleLeft);
    y += 70.0f;

    // A list clipped by its mask: its last lines are cut off at the mask's edge.
    auto& list = Picture(root, "Clipped list", 30, y, {560, 150}, "", vec4(1, 1, 1, 0.12f));
    list.gameObject().AddComponent<ui::RectMask>();
    // Lines start at 10, 65, 120, 175 and 230 in a mask 150 high: the third line's box crosses the
    // edge and the last two lie wholly below it.
    for (int i = 0; i < 5; ++i)
        Label(At(list.gameObject(), "Line " + std::to_string(i), 20, 10.0f + 55.0f * static_cast<float>(i), {520, 55}),
              "Clipped line " + std::to_string(i + 1), 40, vec4(0.9f, 0.95f, 0.6f, 1), ui::TextAnchor::MiddleLeft);
    // Requests a path that is meant to match no sprite, so the result for an unknown path can be
    // seen beside its caption.
    Picture(root, "Unknown sprite", 640, y + 15, {200, 120}, "Qarv/Images/Btn/NoSuchSprite", vec4(0.8f, 0.4f, 0.9f, 1));
    Label(At(root, "Unknown name", 860, y + 15, {200, 120}), "unknown path", 26, vec4(0.85f, 0.88f, 0.95f, 1),
          ui::TextAnchor::MiddleLeft);

    // The strip tests look for.
    auto& check = Element(root, "Check label", kCheckLabelCenter, kCheckLabelCenter, {0.5f, 0.5f}, {420, 130}, {0, 0});
    Label(check, "CHECK", 110, kCheckLabelColor, ui::TextAnchor::MiddleCenter);
    auto& fill = Element(root, "Check fill", kCheckFillMin, kCheckFillMax, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& fillImage = fill.gameObject().AddComponent<ui::Image>();
    fillImage.color = kCheckFillColor;
    fillImage.fillAmount = kCheckFillAmount;
}

// Moves its object round a circle in the x-z plane, so its trail has somewhere to go.
class GalleryOrbit : public Component {
public:
    glm::vec3 centre{0.0f};
    float radius = 2.0f;
    float degreesPerSecond = 90.0f;

    void Update() override {
        // The angle comes from total scaled time, not from a per-frame step, so frame rate does
        // not change the path and a time scale of 0 holds the object still. At 90 degrees per
        // second a circle takes 4 seconds, starting on the +z side of the centre.
        float a = glm::radians(degreesPerSecond * static_cast<float>(Time::Now()));
        // Sets the world position afresh each frame, overwriting any other move of the object.
        transform().SetPosition(centre + glm::vec3(std::sin(a), 0.0f, std::cos(a)) * radius);
    }
};

// Creates a root object with a material of its own, so changing one object's material later leaves
// the others alone.
SceneObject& MeshObject(const std::string& name, std::shared_ptr<Mesh> mesh, vec4 color, glm::vec3 position) {
    auto& o = CreateObject(name);
    o.AddComponent<MeshFilter>(std::move(mesh));
    o.AddComponent<MeshRenderer>(std::make_shared<Material>(name, Color(color)));
    o.transform().SetPosition(position);
    return o;
}

void BuildSceneGallery(Scene&) {
    auto& cameraObject = CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Color(kSceneGalleryBackground);
    camera.fieldOfView = 50.0f;
    cameraObject.transform().SetPosition({0, 6, -11});
    // Must follow SetPosition, because LookAt takes its direction from the current position. Here
    // it pitches the camera down by about 26.6 degrees, from a drop of 5.5 over a distance of 11.
    cameraObject.transform().LookAt({0, 0.5f, 0});

    // With meshes centred on their origins, a ground 0.2 thick at y -0.1 has its top at 0. The
    // ball at 0.8 and the pillar at 1.25 then rest on it, so a change of size needs a matching
    // change of height.
    MeshObject("Ground", MeshBuilder::Box({12, 0.2f, 12}), {0.45f, 0.62f, 0.35f, 1}, {0, -0.1f, 0});
    MeshObject("Ball", MeshBuilder::Sphere(0.8f), {0.95f, 0.35f, 0.3f, 1}, {-2.5f, 0.8f, 1});
    MeshObject("Pillar", MeshBuilder::Cylinder(0.5f, 2.5f), {0.95f, 0.85f, 0.4f, 1}, {2.5f, 1.25f, 1.5f});
    auto& ring =
        MeshObject("Ring", MeshBuilder::RingArc(1.4f, 1.8f, 0.3f, 270.0f), {0.3f, 0.5f, 0.95f, 1}, {0, 0.2f, 2.5f});
    ring.transform().SetEulerAngles({0, 45, 0});
    // An alpha of 0.45 makes this the one translucent mesh among opaque ones.
    MeshObject("Glass", MeshBuilder::Box({1.5f, 1.5f, 1.5f}), {0.6f, 0.9f, 1.0f, 0.45f}, {-0.8f, 0.8f, -1.5f});
    auto& unlit = MeshObject("Unlit", MeshBuilder::Capsule(0.4f, 1.6f), {1.0f, 0.55f, 0.1f, 1}, {1.2f, 0.8f, -1.5f});
    // MeshObject has just attached the renderer, so the lookup finds it; only the capsule's own
    // material is switched.
    unlit.GetComponent<MeshRenderer>()->sharedMaterial->unlit = true;

    // Two sprites where they overlap: the higher sorting order is on top whatever the distance.
    auto& coin = CreateObject("Coin sprite");
    auto& coinSprite = coin.AddComponent<ui::SpriteRenderer>();
    coinSprite.sprite = "Qarv/Images/Btn/Coin";
    coinSprite.size = {1.2f, 1.2f};
    // The star stands nearer the camera and keeps the default order, so the coin appears in front
    // only because of this value.
    coinSprite.sortingOrder = 1;
    coin.transform().SetPosition({1.9f, 2.9f, -1});
    auto& star = CreateObject("Star sprite");
    auto& starSprite = star.AddComponent<ui::SpriteRenderer>();
    starSprite.sprite = "Qarv/Images/Btn/Star";
    starSprite.color = {1, 0.9f, 0.2f, 1};
    starSprite.size = {1.2f, 1.2f};
    star.transform().SetPosition({1.4f, 2.6f, -1.5f});

    auto& sign = CreateObject("Sign");
    auto& text = sign.AddComponent<ui::TextMesh>();
    text.text = "Level <color=#ffd000>42</color>\nDesktopSceneGallery";
    text.fontSize = 40;
    text.characterSize = 0.08f;
    text.anchor = ui::TextAnchor::MiddleCenter;
    text.alignment = ui::HorizontalAlign::Center;
    text.color = {1, 1, 1, 1};
    sign.transform().SetPosition({0, 3.4f, 1});
    // Copies the camera's angles so the sign lies parallel to the view; this has to run after the
    // camera's LookAt.
    sign.transform().SetEulerAngles(cameraObject.transform().EulerAngles());

    auto& fountain = CreateObject("Fountain");
    fountain.transform().SetPosition({-1.7f, 0.1f, -3.5f});
    auto& particles = fountain.AddComponent<ParticleSystem>();
    particles.startSpeed = 4.0f;
    particles.startSize = 0.35f;
    particles.endSize = 0.1f;
    particles.startLifetime = 1.2f;
    // At 60 particles a second, each living 1.2 seconds, about 72 are alive once the fountain has
    // settled.
    particles.rateOverTime = 60.0f;
    particles.gravityModifier = 0.6f;
    particles.startColor = Color(0.3f, 0.8f, 1.0f, 1.0f);
    // Zero alpha lets particles fade out by the end of their life instead of vanishing abruptly.
    particles.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);

    // The position given here lasts only until the orbit's first Update moves the ball onto its
    // circle.
    auto& runner = MeshObject("Runner", MeshBuilder::Sphere(0.3f), {1, 1, 1, 1}, {0, 0.5f, 0});
    auto& orbit = runner.AddComponent<GalleryOrbit>();
    orbit.centre = {0, 0.5f, 0};
    orbit.radius = 2.2f;
    auto& trail = runner.AddComponent<TrailRenderer>();
    // One second at the orbit's default 90 degrees per second leaves a trail a quarter circle
    // long, about 3.5 units at radius 2.2.
    trail.time = 1.0f;
    trail.startWidth = 0.5f;
    trail.endWidth = 0.05f;
    trail.startColor = Color(1.0f, 0.3f, 0.8f, 1.0f);
    trail.endColor = Color(1.0f, 0.9f, 0.3f, 0.0f);

    auto& root = CreateObject("Overlay");
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.referenceResolution = kReference;
    // Anchored along the whole top edge, so the caption takes the canvas width; it is 90 high and
    // hangs 20 units below the edge.
    Label(Element(root, "Caption", {0, 1}, {1, 1}, {0.5f, 1}, {0, 90}, {0, -20}), "Scene pass", 48, vec4(1.0f),
          ui::TextAnchor::MiddleCenter);
}

}  // namespace

// Only registers the builders; no object is created here. The HasScene checks make repeated calls
// harmless and leave a scene already registered under either name in place.
void RegisterDesktopGallery() {
    auto& e = Engine::Get();
    if (!e.HasScene(kDesktopGalleryScene)) e.RegisterScene(kDesktopGalleryScene, BuildGallery);
    if (!e.HasScene(kDesktopSceneGallery)) e.RegisterScene(kDesktopSceneGallery, BuildSceneGallery);
}

}  // namespace engine::desktop
