// "IntroScene": where the game starts. It holds the long-lived managers, the translations and the loading
// screen, which brings up the home scene at once. A later return here (target code 5) finds the loading screen
// already kept, so nothing loads on: the intro shows its own menu, with Play as the way on.
#include "content/scenes/IntroScene.h"

#include "content/SceneBuilder.h"
#include "content/Translations.h"
#include "content/scenes/GameManagers.h"
#include "content/scenes/MenuColors.h"
#include "content/templates/LoadScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/IntroSceneCtroller.h"
#include "game/screens/LoadSceneManager.h"

namespace content {
namespace {

// --- the scene's values -------------------------------------------------------------------------------------
constexpr glm::vec2 kReference{1080, 1920};
using namespace menu;  // the menus' colours
constexpr glm::vec4 kBackdrop = Rgb(0x263046);

// The intro's menu: Play goes on to the home scene, the others open the store page, the first configured link
// and the sound effects' credits.
struct IntroButton {
    const char* name;
    const char* caption;
    ButtonNumbers numbers;
    Place place;
    glm::vec4 color;
    int fontSize;
};
const IntroButton kButtons[] = {
    {"BtnPlay", "^play", {.targetCode = AsInt(TargetCode::MainScene)}, Place::At({0, 40}, {600, 210}), kGreen, 96},
    {"BtnStore",
     "^store",
     {.buttonId = AsInt(IntroSceneButton::StorePage)},
     Place::At({-250, -250}, {440, 150}),
     kBlue,
     52},
    {"BtnWebsite",
     "^website",
     {.buttonId = AsInt(IntroSceneButton::FirstLink)},
     Place::At({250, -250}, {440, 150}),
     kOrange,
     52},
    {"BtnCredits",
     "^sound_credits",
     {.buttonId = AsInt(IntroSceneButton::SoundCredits)},
     Place::Bottom({0, 140}, {560, 130}),
     kInk,
     44},
};

void BuildIntroMenu() {
    Node canvas = Canvas("Canvas", kReference);
    canvas.Image("Backdrop", Place::Fill(), kBackdrop);
    canvas.Label("Title", "TAVIK", Place::Top({0, -300}, {1000, 260}), {220, kWhite});
    canvas.Label("Tagline", "^tap_play_to_start", Place::Top({0, -580}, {1000, 90}), {56, kGold});
    for (const auto& b : kButtons)
        canvas.Button(b.name, b.place, b.numbers, b.color).Label("Text", b.caption, Place::Fill(), {b.fontSize});
    AddFrameRateLabel(canvas);
}

}  // namespace

void BuildIntroScene(engine::Scene&) {
    // The game starts here, so the long-lived managers start here too; the copies the later scenes carry
    // remove themselves.
    AddGameManagers();
    AddTranslations(engine::CreateObject("I18N"));
    engine::CreateObject("IntroSceneCtroller").AddComponent<IntroSceneCtroller>();
    BuildIntroMenu();
    engine::SceneObject* screen = engine::Templates::Instantiate(kLoadScreenTemplate);
    if (!screen) return;  // logged by the templates; the menu's Play button is still the way on
    if (auto* loader = screen->GetComponent<LoadSceneManager>()) loader->defaultScene = IntroSceneValues::firstTarget;
}

void RegisterIntroScene() { engine::Engine::Get().RegisterScene(kIntroScene, BuildIntroScene); }

}  // namespace content
