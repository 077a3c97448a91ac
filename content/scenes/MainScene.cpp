// "MainScene": where rounds are played. The 3D lane with its follow camera, the world list, the round controller
// and the twelve in-level panels with the help pages. Every value the scene sets is in the block just below.
#include "content/scenes/MainScene.h"

#include "content/SceneBuilder.h"
#include "content/SmashCoinTuning.h"
#include "content/Translations.h"
#include "content/WorldList.h"
#include "content/scenes/GameManagers.h"
#include "content/scenes/HomeStage.h"
#include "content/scenes/MenuColors.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/GlyphFont.h"
#include "content/templates/RatePopups.h"
#include "content/templates/StickTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/net/PlayerP2PNet.h"
#include "game/net/TavikP2PNet.h"
#include "game/play/GamePacker.h"
#include "game/play/GamePackerWorldConfig.h"
#include "game/play/MainCameraLens.h"
#include "game/play/PlayerController.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/GameCtrlBtn.h"
#include "game/screens/MainController.h"
#include "game/screens/MainSceneController.h"
#include "game/screens/RatePopAd.h"
#include "game/screens/VipController.h"
#include "game/state/ScreenShot.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/uikit/I18NText.h"
#include "game/uikit/ImageEffectMath.h"
#include "game/uikit/ImageRectMove.h"
#include "game/uikit/SpriteShake.h"
#include "game/uikit/TavikPanelMaker.h"

namespace content {
namespace {

using engine::ui::TextAnchor;

// --- the scene's values -------------------------------------------------------------------------------------
constexpr glm::vec2 kReference{1080, 1920};
using namespace menu;  // the menus' colours

constexpr int kGiftCheckPlays = 5;
constexpr const char* kMoreGamesUrl = "https://tavik.example/more-games";
// The camera and the lane are the runner course's (SmashCoinTuning). The lane rides on the camera rig, so it
// is under the runner however far it goes; its top is the floor the rings and the figure stand on.
constexpr float kCameraSize = kSmashCoinTuning.cameraSize;
// Both are local to the CameraRig, as the camera is its child: whoever moves the rig carries this
// offset and tilt along unchanged.
const glm::vec3 kCameraOffset = kSmashCoinTuning.cameraPosition;
const glm::vec3 kCameraTilt = kSmashCoinTuning.cameraAngles;
// Centred kLaneAhead = 25 in front of the rig, a lane of 90 runs from 20 behind the rig (25 - 45)
// to 70 ahead of it (25 + 45). A change to either number moves both ends.
constexpr float kLaneLength = 90.0f;
constexpr float kLaneAhead = 25.0f;  // the lane's centre ahead of the rig
// The tuning counts from the middle of the lane to its edge, the ground box needs the full width.
// The rails are placed from this value too, so they follow a change in the tuning.
constexpr float kLaneWidth = kSmashCoinTuning.laneHalfWidth * 2.0f;
// Height of the ground's top face. BuildStage hangs both the ground box and the rails from it, so
// the whole lane moves together when it changes.
constexpr float kFloorY = -0.5f;
// How long the result panel's scores and character button take to slide in.
constexpr float kResultSlideSeconds = 0.45f;
// The language list pages five rows at a time; its viewport shows two pages and the top of the next row, which
// tells the player there is more below.
constexpr float kLanguageRowHeight = 120.0f;
constexpr int kLanguagesPerPage = 5;
// Two pages are 2 * 5 * 120 = 1200 units high, so 1250 leaves 50 units for the top of the eleventh
// row. A change of the row height or of the page size needs this number worked out again.
constexpr float kLanguageViewHeight = 1250.0f;
// The remaining points hang in front of the camera, between the top bar and the top of the result card: glyphs
// 1.5 units high (a character is 1 high) whose row is at most 8 wide, tilted to show their depth.
const glm::vec3 kRemainingGlyphsPlace{0.0f, 7.0f, 5.0f};
const glm::vec3 kRemainingGlyphsTilt{-18.0f, 12.0f, 0.0f};
constexpr float kRemainingGlyphsScale = 1.5f;
const GlyphFontStyle kRemainingGlyphs{.color = Rgb(0xFFC83D), .spacing = 0.08f, .maxSize = {8.0f, 0.0f, 0.0f}};

// The back or close button of each panel and page, under the canvas: the back key presses the top-most one in
// sight. The home menu has none: there the key does nothing.
const char* const kBackButtons[] = {
    "Hud/TopBar/BtnHome",         "Hud/HintOffer/BtnClose",      "ContinueOffer/Card/BtnNoThanks",
    "ResultPanel/Card/BtnHome",   "OverlayPanel/Card/BtnClose",  "LanguagePanel/Card/BtnClose",
    "LobbyPanel/Card/BtnBack",    "NameEntryPanel/Card/BtnBack", "RoomPanel/Card/BtnLeave",
    "RaceLayer/Waiting/BtnLeave", "HelpPages/RulesPage/BtnOk",   "HelpPages/LevelHelpPage/BtnClose",
};

// White and centred unless told otherwise, so most labels below pass just a size.
LabelStyle Text(int size, glm::vec4 color = kWhite, TextAnchor anchor = TextAnchor::MiddleCenter) {
    return {size, color, anchor};
}

// --- the 3D side ------------------------------------------------------------------------------------------------
struct Stage {
    // These pointers own nothing. BuildStage fills them and BuildMainScene copies them into the
    // PlayerController, after which the struct is dropped.
    engine::SceneObject* cameraRig;
    Qarv::TavikPrefabFont* remainingGlyphs;
    engine::SceneObject* levelRoot;
    engine::SceneObject* playerRoot;
    engine::SceneObject* blocks;
    engine::SceneObject* ground;
    // Left rail first, then right. They are handed over as theme renderers, while the ground goes
    // separately as the background mesh.
    std::vector<engine::MeshRenderer*> rails;
};

// Makes a new material on each call, so recolouring one piece through its renderer leaves the
// others alone, even the two rails, whose materials share a name. The renderer is returned so that
// the caller can keep it for such recolouring.
engine::MeshRenderer& Solid(Node node, std::shared_ptr<engine::Mesh> mesh, glm::vec4 color) {
    node.Add<engine::MeshFilter>(std::move(mesh));
    return node.Add<engine::MeshRenderer>(
        std::make_shared<engine::Material>(node->Name(), engine::Color(color.r, color.g, color.b, color.a)));
}

// Builds the rig with the camera and the lane under it, then three empty roots beside it. What
// hangs from the rig travels with it; the level, player and block roots stay where they are when
// the rig moves.
Stage BuildStage() {
    Node rig = Root("CameraRig");
    // The chain ends in Add, so this is the camera component and not its node; the node is reached
    // again through gameObject() for the parts added to it below.
    auto& camera =
        rig.Child("MainCamera", kCameraOffset).Rotated(kCameraTilt).Tagged("MainCamera").Add<engine::Camera>();
    // Without perspective, things keep their size at any distance, so how much of the lane is in
    // view depends on orthographicSize and the window's shape, not on how far back the camera
    // stands.
    camera.orthographic = true;
    camera.orthographicSize = kCameraSize;
    camera.gameObject().AddComponent<ScreenShot>();
    camera.backgroundColor = {0.80f, 0.88f, 0.95f, 1.0f};
    // A child of the camera, so its place is measured in the camera's own space and the number
    // keeps its spot on the screen while the rig runs on.
    Node glyphs =
        Node(camera.gameObject()).Child("RemainingGlyphs", kRemainingGlyphsPlace).Rotated(kRemainingGlyphsTilt);
    auto& remaining = AddGlyphFont(glyphs, kRemainingGlyphs, "0");
    remaining.baseScale = glm::vec3(kRemainingGlyphsScale);
    // Clears the one bit of the home layer and leaves the other layers as they were. Assigning a
    // fresh mask here would drop whatever the camera draws by default.
    camera.cullingMask &= ~(1u << kHomeLayer);  // the home scene has its own camera

    Node lane = rig.Child("Lane");
    // The box is 0.2 thick and centred 0.1 under kFloorY, which puts its top face exactly at -0.5
    // and its underside at -0.7. A thicker box needs half the added thickness taken off the height
    // here.
    Node ground = lane.Child("Ground", {0.0f, kFloorY - 0.1f, kLaneAhead});
    Solid(ground, engine::MeshBuilder::Box({kLaneWidth, 0.2f, kLaneLength}), Rgb(0x3D5A80));
    std::vector<engine::MeshRenderer*> rails;
    // The sign mirrors one rail into two. A rail is 0.4 wide and its centre lies 0.2 outside the
    // lane's edge, so its inner face meets the ground's side with no gap or overlap. It is 0.6
    // high around -0.4, from -0.7, level with the ground's underside, to -0.1, which is 0.4 above
    // the floor.
    for (float side : {-1.0f, 1.0f}) {
        Node rail = lane.Child("Rail", {side * (kLaneWidth / 2 + 0.2f), kFloorY + 0.1f, kLaneAhead});
        rails.push_back(&Solid(rail, engine::MeshBuilder::Box({0.4f, 0.6f, kLaneLength}), Rgb(0x3D5A80)));
    }
    // The values go in by position and must keep the order of the struct's fields. Five of them
    // are plain object pointers, so two swapped ones would still compile and would send the blocks
    // or the player to the wrong parent.
    return Stage{&rig.Object(),
                 &remaining,
                 &Root("LevelRoot").Object(),
                 &Root("PlayerRoot").Object(),
                 &Root("Blocks").Object(),
                 &ground.Object(),
                 rails};
}

// --- the panels -------------------------------------------------------------------------------------------------
// A wide button with a centred caption.
Node CaptionButton(Node parent, const std::string& name, const Place& place, ButtonNumbers given, glm::vec4 color,
                   const std::string& caption, int fontSize = 56) {
    // The caption becomes a child named "Text". BuildHome and BuildHud look it up by that name to
    // move it or to keep its label, so the name can't change here alone.
    Node button = parent.Button(name, place, given, color);
    button.Label("Text", caption, Place::Fill(), Text(fontSize));
    return button;
}

// Fills the home panel. Apart from the gift button, the buttons get no listener here: their
// numbers (a button id, a scene's target code or a panel kind) say what a press means, and
// BtnManager carries them.
void BuildHome(Node panel, PlayerController& pc) {
    // The 3D home scene shows through the panel; the bar along the bottom takes the theme colour.
    pc.backgroundImage = &panel.Image("Backdrop", Place::BottomBand(0, 260), Rgb(0x3D5A80)).Get<engine::ui::Image>();
    panel.Label("Title", "TAVIK", Place::Top({0, -260}, {1000, 240}), Text(200, kWhite));
    panel.Label("Tagline", "^tap_play_to_start", Place::Top({0, -520}, {1000, 90}), Text(56, kGold));
    CaptionButton(panel, "BtnPlay", Place::At({0, 60}, {560, 200}), {.buttonId = AsInt(MainSceneButton::Play)}, kGreen,
                  "^play", 96);
    // Each row sets one kind of number and leaves the others at their defaults: three rows lead to
    // another scene, the last one to the lobby panel in this scene.
    const struct {
        const char* name;
        const char* caption;
        ButtonNumbers numbers;
        glm::vec4 color;
    } menu[] = {
        {"BtnLevels", "^levels", {.targetCode = AsInt(TargetCode::LevelScene)}, kBlue},
        {"BtnCharacters", "^characters", {.targetCode = AsInt(TargetCode::StickScene)}, kOrange},
        {"BtnStore", "^store", {.targetCode = AsInt(TargetCode::StoreScene)}, kBlue},
        {"BtnTwoPlayers", "^two_players", {.panelKind = MainController::kLobbyKind}, kOrange},
    };
    // Two buttons to a row: the remainder picks the column, the quotient the row. The last one, i
    // = 3, lands at x = 480 - 240 = 240 and y = -220 - 170 = -390. The count is written out, so a
    // new row in the table needs a new bound here.
    for (int i = 0; i < 4; ++i)
        CaptionButton(panel, menu[i].name,
                      Place::At({(i % 2) * 480.0f - 240.0f, -220.0f - (i / 2) * 170.0f}, {440, 140}), menu[i].numbers,
                      menu[i].color, menu[i].caption, 48);
    // The bar along the bottom: the sound switch shows its state as an icon, the others a caption.
    Node sound = CaptionButton(panel, "BtnSound", Place::Bottom({-432, 120}, {190, 150}),
                               {.buttonId = AsInt(MainSceneButton::SoundSwitch), .soundMode = 0}, kInk, "^sound", 28);
    // CaptionButton centres its caption over the whole button, where the icon would cover it. This
    // moves the caption 45 units down, and the icon below sits 18 up.
    sound->FindChild("Text")->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -45});
    sound.Image("Image", Place::At({0, 18}, {84, 84}), kWhite, "Qarv/Images/Btn/Btn_SoundOn");
    // The four slots to the right of the sound button, from left to right.
    const struct {
        const char* name;
        const char* caption;
        ButtonNumbers numbers;
    } bar[] = {
        {"BtnLanguage", "^language", {.panelKind = MainController::kLanguageKind}},
        {"BtnShare", "^share", {.buttonId = AsInt(MainSceneButton::Share)}},
        {"BtnLeaderboard", "^leaderboard", {.buttonId = AsInt(MainSceneButton::Leaderboards)}},
        {"BtnSettings", "^settings", {.buttonId = AsInt(MainSceneButton::Overlay)}},
    };
    // The gift panel opens from the top-left corner.
    Node gifts = panel.Image("BtnGifts", Place::Corner({0, 1}, {30, -30}, {150, 150}), kOrange);
    // This button is put together by hand because its press belongs to VipBtn: it has no
    // BtnManager and so none of the numbers the other buttons carry.
    gifts.Add<engine::ui::Button>();
    gifts.Add<QarvVip::VipBtn>().action = QarvVip::VipBtn::kOpenPanel;
    // The icon lies over most of the button. Taken out of the hit test, it lets a tap through to
    // the button's own image.
    gifts.Image("Image", Place::Fill(20), kWhite, "Qarv/Images/Btn/Gift").Get<engine::ui::Image>().raycastTarget =
        false;
    // Slots are 216 apart and the sound button holds the first, at -432, so the loop starts one
    // slot on: i = 0 gives -216, i = 3 gives 432. Buttons 190 wide leave 26 units between
    // neighbours.
    for (int i = 0; i < 4; ++i)
        CaptionButton(panel, bar[i].name, Place::Bottom({(i + 1) * 216.0f - 432.0f, 120.0f}, {190, 150}),
                      bar[i].numbers, kInk, bar[i].caption, 28);
}

// Fills the panel shown during a round and hands the PlayerController the labels and objects it
// has to update. The texts set here are placeholders that show the expected form or width.
void BuildHud(Node panel, PlayerController& pc) {
    Node top = panel.Image("TopBar", Place::TopBand(0, 220), Rgb(0x000000, 0.25f));
    CaptionButton(top, "BtnHome", Place::Corner({0, 0.5f}, {30, 0}, {150, 120}),
                  {.buttonId = AsInt(MainSceneButton::Home)}, kInk, "^home", 34);
    pc.levelLabel = &top.Label("LevelLabel", "01-01", Place::Corner({0, 0.5f}, {210, 0}, {260, 120}),
                               Text(64, kWhite, TextAnchor::MiddleLeft))
                         .Get<engine::ui::TextLabel>();
    // Hangs 250 units below the top corner, which is 30 below the end of the 220-high top bar.
    Node hint = panel.Button("BtnHint", Place::Corner({1, 1}, {-30, -250}, {170, 170}),
                             {.buttonId = AsInt(MainSceneButton::Hint)}, kInk);
    hint.Image("Image", Place::Fill(18), Rgb(0xFFFFFF, 0.2f), "Qarv/Images/Btn/SpeedNormal");
    pc.hintButton = &hint.Get<engine::ui::Button>();
    pc.hintCountLabel = &hint.Label("Count", "0", Place::Corner({1, 0}, {10, -10}, {80, 60}), Text(40, kGold))
                             .Get<engine::ui::TextLabel>();
    // An empty area as large as the panel, made before the hint offer so that what is hung in it
    // lies under the offer.
    pc.hudAnchor = &panel.Ui("ModeHud", Place::Fill()).Object();

    Node offer = panel.Image("HintOffer", Place::At({0, 0}, {900, 700}), kCard);
    const TavikGlobalConfigValues prices;  // the scene's configuration keeps the defaults
    // The label's key is translated and these two values are filled into the text, the amount
    // first and the price second; every translation has to expect them in that order. They are set
    // once, when the scene is built.
    offer.Label("Text", "^hint_offer", Place::Top({0, -40}, {820, 260}), Text(48)).Get<Velmar::I18NText>()._params = {
        std::to_string(prices.hintPackAmount), std::to_string(prices.hintPrice)};
    // The caption starts empty because its label is the price label, picked up on the next line.
    Node coins = CaptionButton(offer, "BtnHintCoins", Place::At({-200, -120}, {340, 160}),
                               {.buttonId = AsInt(MainSceneButton::HintsForCoins)}, kOrange, "");
    pc.hintPriceLabel = coins->FindChild("Text")->GetComponent<engine::ui::TextLabel>();
    pc.hintAmountLabel = &coins.Label("Amount", "x10", Place::Corner({0.5f, 1}, {0, 40}, {200, 60}), Text(40, kGold))
                              .Get<engine::ui::TextLabel>();
    CaptionButton(offer, "BtnHintVideo", Place::At({200, -120}, {340, 160}),
                  {.buttonId = AsInt(MainSceneButton::HintsByAdvert)}, kBlue, "^watch_video", 40);
    // Carries the same Hint number as the button in the HUD, so opening and closing the offer
    // arrive as the same press and the receiver must tell them apart by the offer's state.
    CaptionButton(offer, "BtnClose", Place::Bottom({0, 40}, {300, 110}), {.buttonId = AsInt(MainSceneButton::Hint)},
                  kGrey, "^close", 44);
    // The card itself is the switch for the offer: its text and its three buttons are children and
    // come and go with it.
    pc.hintOfferPanel = &offer.Object();
}

// Fills the offer to go on after a lost round: by watching an advert, by paying coins, or not at
// all. The parts that change while it is up are handed to the MainController.
void BuildContinueOffer(Node panel, MainController& mc) {
    panel.Image("Dim", Place::Fill(), kDim);
    Node card = panel.Image("Card", Place::At({0, 0}, {920, 980}), kCard);
    card.Label("Title", "^continue", Place::Top({0, -50}, {860, 150}), Text(96, kGold));
    Node advert = card.Button("BtnAdvert", Place::At({0, 110}, {300, 300}),
                              {.buttonId = AsInt(MainSceneButton::ContinueByAdvert)}, kBlue);
    // The negative margin lets the ring stand out 24 units on each side, so around the 300-wide
    // button it is 348 across.
    auto& ring = advert.Image("Ring", Place::Fill(-24), Rgb(0xFFFFFF, 0.85f)).Get<engine::ui::Image>();
    // Drawn as a sweep around the centre, the ring can show a share of a full turn through its
    // fill amount.
    ring.fillMethod = engine::ui::FillMethod::Radial360;
    // The ring covers the button and reaches past its edges; as a target it would take the taps
    // meant for the button.
    ring.raycastTarget = false;
    advert.Image("Image", Place::Fill(40), kWhite, MainController::kAdvertOfferSprite);
    mc.offerRing = &ring;
    Node coins = card.Button("BtnCoins", Place::At({0, -200}, {560, 170}),
                             {.buttonId = AsInt(MainSceneButton::ContinueByCoins)}, kOrange);
    mc.offerSecondImage =
        &coins.Image("Image", Place::Corner({0, 0.5f}, {20, 0}, {130, 130}), kWhite, MainController::kCoinOfferSprite)
             .Get<engine::ui::Image>();
    // The price comes from a freshly made configuration with its default values, as in the hint
    // offer. A configuration changed elsewhere would not reach this text.
    coins.Label("Text", "^continue_coins", Place::Corner({0, 0.5f}, {170, 0}, {370, 150}), Text(40))
        .Get<Velmar::I18NText>()
        ._params = {std::to_string(TavikGlobalConfigValues{}.continuePrice)};
    mc.offerTintImage = &card.Image("PriceBadge", Place::At({230, -120}, {120, 60}), kGold).Get<engine::ui::Image>();
    CaptionButton(card, "BtnNoThanks", Place::Bottom({0, 50}, {420, 120}),
                  {.buttonId = AsInt(MainSceneButton::NoContinue)}, kGrey, "^no_thanks", 44);
    // Two pairs of colours for the offer's on and off states. The enabled ones repeat the colours
    // the coin button and the badge are built with above, so a change of one belongs with the
    // other.
    mc.offerEnabledColor = kOrange;
    mc.offerDisabledColor = kGrey;
    mc.offerTintEnabledColor = kGold;
    mc.offerTintDisabledColor = Rgb(0x5A6170);
}

// Fills the result card with two groups for the two kinds of result. They take up the same stretch
// under the caption (320 to 680 and 330 to 530 units from the top), so showing both at once would
// draw the stars over the scores.
void BuildResult(Node panel, MainController& mc) {
    Node card = panel.Image("Card", Place::At({0, -60}, {940, 1180}), kCard);
    mc.resultTitle = &card.Label("Title", "", Place::Top({0, -50}, {900, 170}), Text(120)).Get<engine::ui::TextLabel>();
    mc.resultCaption =
        &card.Label("Caption", "", Place::Top({0, -220}, {900, 80}), Text(56, kGold)).Get<engine::ui::TextLabel>();
    Node arcade = card.Ui("ArcadeResult", Place::Top({0, -320}, {900, 360}));
    arcade.Label("HighCaption", "^score", Place::At({-220, 100}, {400, 70}), Text(44, kGrey));
    mc.highScoreLabel =
        &arcade.Label("HighScore", "000", Place::At({-220, 10}, {400, 110}), Text(88)).Get<engine::ui::TextLabel>();
    arcade.Label("BestCaption", "^best", Place::At({220, 100}, {400, 70}), Text(44, kGrey));
    mc.levelBestLabel =
        &arcade.Label("LevelBest", "000", Place::At({220, 10}, {400, 110}), Text(88)).Get<engine::ui::TextLabel>();
    mc.recordLabel =
        &arcade.Label("Record", "", Place::At({0, -110}, {860, 80}), Text(52, kGold)).Get<engine::ui::TextLabel>();
    mc.arcadeResultGroup = &arcade.Object();
    // A new arcade result slides its scores in from the left edge.
    auto& scoresIn = arcade.Add<Qarv::ImageEffect::ImageRectMove>();
    scoresIn.startSide = Qarv::ImageEffect::ImageEffectMath::kLeft;
    // The slide ends where the group is laid out above, so moving the group needs no change here.
    scoresIn.endSide = Qarv::ImageEffect::ImageRectMove::kTakeOwnPosition;
    scoresIn.duration = kResultSlideSeconds;
    scoresIn.bounce = true;
    scoresIn.playCount = 0;  // the result panel replays it
    mc.resultMover = &scoresIn;
    Node level = card.Ui("LevelResult", Place::Top({0, -330}, {900, 200}));
    // Three stars at x = -190, 0 and 190; at 140 wide they stand 50 units apart.
    for (int i = 0; i < 3; ++i) {
        Node star = level.Image("Star", Place::At({(i - 1) * 190.0f, 0}, {140, 140}), kGold, "Qarv/Images/Btn/Star");
        // The first cleared level of a visit lands its stars with echoes that settle onto them.
        auto& echoes = star.Add<Qarv::ImageEffect::SpriteShake>();
        echoes.spread = {36, 48, 0};
        echoes.fadeInTime = 1.2f;
        echoes.copyDuration = 0.5f;
        // The delays are 0.25, 0.35 and 0.45 seconds, so the echoes start star by star from left
        // to right.
        echoes.rowDelay = 0.25f + 0.1f * static_cast<float>(i);
    }
    mc.levelResultGroup = &level.Object();
    CaptionButton(card, "BtnAgain", Place::At({0, -130}, {560, 170}), {.buttonId = AsInt(MainSceneButton::Restart)},
                  kGreen, "^again", 72);
    CaptionButton(card, "BtnHome", Place::Bottom({-230, 60}, {380, 130}), {.buttonId = AsInt(MainSceneButton::Home)},
                  kInk, "^home", 48);
    CaptionButton(card, "BtnShare", Place::Bottom({230, 60}, {380, 130}), {.buttonId = AsInt(MainSceneButton::Share)},
                  kInk, "^share", 48);
    // The help and character buttons hop (50 and 30 units high) when they are offered: low enough that the top of
    // a hop stays clear of Again, high enough to stay clear of Home and Share.
    mc.helpButton = &CaptionButton(card, "BtnHelp", Place::At({-250, -330}, {360, 120}),
                                   {.buttonId = AsInt(MainSceneButton::Next)}, kBlue, "^help", 44)
                         .Object();
    // The character button rides in from the right edge on every result; it hops inside its slot.
    Node slot = card.Ui("CharactersSlot", Place::At({250, -330}, {360, 120}));
    // The slide moves the slot and the hop moves the button inside it. With both on one object,
    // the two motions would overwrite each other's position.
    auto& slideIn = slot.Add<Qarv::ImageEffect::ImageRectMove>();
    slideIn.startSide = Qarv::ImageEffect::ImageEffectMath::kRight;
    slideIn.endSide = Qarv::ImageEffect::ImageRectMove::kTakeOwnPosition;
    slideIn.duration = kResultSlideSeconds;
    // Started together with the scores, which take 0.45 seconds, the slot comes to rest at 0.55,
    // just after them.
    slideIn.delay = 0.1f;
    slideIn.playCount = 0;
    // The controller gets the button, not the slot: the mover that brings it in sits one step up,
    // on its parent.
    mc.unlockHintButton = &CaptionButton(slot, "BtnCharacters", Place::Fill(),
                                         {.targetCode = AsInt(TargetCode::StickScene)}, kOrange, "^characters", 44)
                               .Object();
    mc.winColor = kGold;
    mc.loseColor = kRed;
}

// Takes no controller, since nothing on this panel changes while it is open; its buttons work
// through their numbers alone.
void BuildOverlay(Node panel) {
    // The dim backdrop takes the taps meant for what lies under the overlay.
    panel.Image("Dim", Place::Fill(), kDim);
    Node card = panel.Image("Card", Place::At({0, 0}, {800, 760}), kCard);
    card.Label("Title", "^settings", Place::Top({0, -40}, {740, 120}), Text(72));
    CaptionButton(card, "BtnLanguage", Place::Top({0, -200}, {600, 140}), {.panelKind = MainController::kLanguageKind},
                  kBlue, "^language", 52);
    CaptionButton(card, "BtnRate", Place::Top({0, -370}, {600, 140}), {.buttonId = AsInt(MainSceneButton::StorePage)},
                  kBlue, "^rate", 52);
    CaptionButton(card, "BtnClose", Place::Bottom({0, 60}, {400, 130}), {.panelKind = kCloseOverlayPanelKind}, kGrey,
                  "^close", 48);
}

// Fills the language panel with a paged list. The rows are not made here: the list gets a template
// for an empty page and the controller one for a row, and both rest on the same row height.
void BuildLanguageList(Node panel, MainController& mc) {
    panel.Image("Dim", Place::Fill(), kDim);
    Node card = panel.Image("Card", Place::At({0, 0}, {820, 1560}), kCard);
    card.Label("Title", "^language", Place::Top({0, -30}, {760, 110}), Text(64));
    // Fits between the title and the close button: with its centre at 5 it spans 630 to -620,
    // while the title ends at 640 and the button begins at -630. That leaves 10 units on each
    // side, so a taller view needs a taller card.
    Node viewport = card.Ui("Viewport", Place::At({0, 5}, {720, kLanguageViewHeight}));
    // Clips the pages to the viewport; without it the rows scrolled out of view would be drawn
    // over the title and the button.
    viewport.Add<engine::ui::RectMask>();
    // A clear backdrop, so a drag that begins between two rows still takes hold of the list.
    viewport.Image("Backdrop", Place::Fill(), Rgb(0x000000, 0.0f));
    // A point without size at the middle of the viewport's bottom edge, so pages placed in it are
    // measured upwards from there.
    Node content = viewport.Ui("Content", Place{{0, 0}, {0, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}});
    auto& list = viewport.Add<TavikPanelMaker>();
    list.panelRoot = &viewport.Object();
    list.frontContent = &content.Object();
    list.itemsPerCell = kLanguagesPerPage;
    // A cell of this list is a whole page, 5 * 120 = 600 units high, not a single row.
    list.cellHeight = kLanguageRowHeight * kLanguagesPerPage;
    // The viewport's width, written out a second time; the two have to change together.
    list.cellWidth = 720;
    list.cellOffset = {0, 0};
    list.inputEnabled = true;
    // A page stands on its bottom edge; its rows hang from the first-row offset above it.
    list.cellTemplate = engine::Template::Inline("LanguagePage", [](engine::SceneObject& root) {
        root.AddComponent<engine::ui::RectTransform>().pivot = {0.5f, 0.0f};
    });
    mc.languageList = &list;
    CaptionButton(card, "BtnClose", Place::Bottom({0, 40}, {400, 110}),
                  {.buttonId = AsInt(MainSceneButton::CloseLanguages)}, kGrey, "^close", 48);
    // One template serves all languages, so the caption is empty and the BtnManager keeps its
    // defaults until a row is made from it.
    mc.languageButtonTemplate = engine::Template::Inline("LanguageRow", [](engine::SceneObject& root) {
        Node row(root);
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        // Anchored to the page's bottom edge but held by its own top edge: a row placed at height
        // y fills the space from y - 104 up to y.
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect.pivot = {0.5f, 1.0f};
        // The row is drawn 104 high in a step of 120, which leaves a gap of 16 between neighbours.
        rect.sizeDelta = {640, kLanguageRowHeight - 16};
        row.Add<engine::ui::Image>().color = kBlue;
        row.Add<engine::ui::Button>();
        row.Add<BtnManager>();
        row.Label("Text", "", Place::Fill(), Text(48));
    });
    // Must stay the height that the page's cellHeight is worked out from; with a different one,
    // five rows would overrun their page or leave a hole before the next.
    mc.languageRowHeight = kLanguageRowHeight;
    mc.currentLanguageColor = kGold;
}

// Fills the help shown over a round: a card with the mode's text and, beside it in the panel, a
// finger that marks where to tap. The two are separate objects, so one can be hidden without the
// other.
void BuildModeHelp(Node panel, PlayerController& pc) {
    // Along the bottom edge, below the runner: the course comes down the screen towards it from above.
    // Low enough to stay under the runner in a landscape window too.
    Node card = panel.Image("HelpCard", Place::Bottom({0, 30}, {1040, 270}), kCard);
    pc.helpLabel =
        &card.Label("Text", "^help_0", Place::Top({0, -12}, {1000, 150}), Text(36)).Get<engine::ui::TextLabel>();
    // The player may close the help at once; the mode records it as seen.
    Node gotIt = card.Image("BtnGotIt", Place::Bottom({0, 16}, {260, 84}), kGreen);
    gotIt.Add<engine::ui::Button>();
    // The press goes out as a control code of the round and not as a menu number, so this button
    // has no BtnManager and can't be listed among the back buttons.
    auto& control = gotIt.Add<QarvGame::GameCtrlBtn>();
    control.code = Qarv::GamePacker::kCloseHelpCode;
    control.label = &gotIt.Label("Text", "^ok", Place::Fill(), Text(44)).Get<engine::ui::TextLabel>();
    pc.helpObject =
        &panel.Image("TapHint", Place::At({0, -100}, {160, 160}), Rgb(0xFFFFFF, 0.8f), "Qarv/Images/Ui/Finger")
             .Object();
}

// A one-line entry field with a hint shown while it is empty.
engine::ui::InputField& EntryField(Node parent, const std::string& name, const Place& place, int limit,
                                   const std::string& hint) {
    // The box is an image with two labels on top of each other, one for the typed text and one for
    // the hint. Both have the same margin and the same left alignment, so the typing starts where
    // the hint stood.
    Node field = parent.Image(name, place, kInk);
    auto& input = field.Add<engine::ui::InputField>();
    // The longest entry in characters: 15 for a name and 20 for a room code in the calls below.
    input.characterLimit = limit;
    input.textComponent = &field.Label("Text", "", Place::Fill(16), Text(56, kWhite, TextAnchor::MiddleLeft))
                               .Get<engine::ui::TextLabel>();
    input.placeholder = &field.Label("Hint", hint, Place::Fill(16), Text(48, kGrey, TextAnchor::MiddleLeft))
                             .Get<engine::ui::TextLabel>();
    return input;
}

// Fills the four panels of a match between players: the lobby, the entry of a name and a room
// code, the room, and the layer over the race itself. The fields and labels go to the one
// PlayerP2PNet, which reads and updates them across all four.
void BuildTwoPlayers(Node lobby, Node names, Node room, Node race, net::PlayerP2PNet& versus) {
    Node card = lobby.Image("Card", Place::At({0, 0}, {860, 900}), kCard);
    card.Label("Title", "^two_players", Place::Top({0, -50}, {800, 130}), Text(80));
    CaptionButton(card, "BtnQuickMatch", Place::At({0, 120}, {560, 150}),
                  {.buttonId = AsInt(MainSceneButton::QuickMatch)}, kGreen, "^quick_match");
    // Leads to the name entry and makes no room yet; creating and joining are the two buttons on
    // that next card.
    CaptionButton(card, "BtnRooms", Place::At({0, -60}, {560, 150}), {.buttonId = AsInt(MainSceneButton::NameEntry)},
                  kBlue, "^create_room");
    // The way back is a panel kind: from here to the home panel, and from the name entry to this
    // lobby. Leaving the room has a button id instead, as it ends more than a view.
    CaptionButton(card, "BtnBack", Place::Bottom({0, 50}, {400, 120}), {.panelKind = MainController::kHomeKind}, kGrey,
                  "^back", 48);

    Node entry = names.Image("Card", Place::At({0, 0}, {860, 1000}), kCard);
    entry.Label("Title", "^your_name", Place::Top({0, -40}, {800, 110}), Text(72));
    versus.nameField = &EntryField(entry, "NameField", Place::Top({0, -170}, {640, 120}), 15, "");
    entry.Label("CodeTitle", "^room_code", Place::Top({0, -320}, {800, 90}), Text(56));
    versus.roomCodeField = &EntryField(entry, "CodeField", Place::Top({0, -420}, {640, 120}), 20, "12.123456");
    CaptionButton(entry, "BtnCreate", Place::At({-170, -120}, {320, 140}),
                  {.buttonId = AsInt(MainSceneButton::CreateRoom)}, kGreen, "^create_room", 40);
    CaptionButton(entry, "BtnJoin", Place::At({170, -120}, {320, 140}), {.buttonId = AsInt(MainSceneButton::JoinRoom)},
                  kBlue, "^join_room", 40);
    CaptionButton(entry, "BtnBack", Place::Bottom({0, 50}, {400, 120}), {.panelKind = MainController::kLobbyKind},
                  kGrey, "^back", 48);

    Node hall = room.Image("Card", Place::At({0, 0}, {860, 1100}), kCard);
    hall.Label("RoomCodeTitle", "^room_code", Place::Top({0, -40}, {800, 80}), Text(52, kGrey));
    versus.roomCodeLabel =
        &hall.Label("RoomCode", "", Place::Top({0, -120}, {800, 110}), Text(88, kGold)).Get<engine::ui::TextLabel>();
    // The caption ends at x = 240 (-60 + 300) and the count begins at 270 (330 - 60), so a longer
    // translation has 30 units before the two meet.
    hall.Label("Players", "^waiting_players", Place::Top({-60, -250}, {600, 70}),
               Text(44, kGrey, TextAnchor::MiddleLeft));
    versus.roomCountLabel =
        &hall.Label("Count", "0", Place::Top({330, -250}, {120, 70}), Text(52, kWhite)).Get<engine::ui::TextLabel>();
    versus.roomListLabel =
        &hall.Label("Members", "", Place::At({0, 30}, {740, 380}), Text(52, kWhite, TextAnchor::UpperCenter))
             .Get<engine::ui::TextLabel>();
    CaptionButton(hall, "BtnStart", Place::At({-170, -250}, {320, 140}),
                  {.buttonId = AsInt(MainSceneButton::StartMatch)}, kGreen, "^start_race", 40);
    CaptionButton(hall, "BtnInvite", Place::At({170, -250}, {320, 140}),
                  {.buttonId = AsInt(MainSceneButton::ShareRoomInvite)}, kBlue, "^share", 40);
    CaptionButton(hall, "BtnLeave", Place::Bottom({0, 50}, {400, 120}), {.buttonId = AsInt(MainSceneButton::LeaveRace)},
                  kGrey, "^leave", 48);

    // The race layer: the two scores of a duel, the list of a room race, the wait for the other player and the
    // result.
    // Below the points label and clear of the hint button.
    Node tally = race.Image("Tally", Place::TopBand(-470, 100), Rgb(0x000000, 0.25f));
    versus.ownScoreLabel = &tally
                                .Label("Mine", "0", Place::Corner({0, 0.5f}, {40, 0}, {300, 100}),
                                       Text(64, kGreen, TextAnchor::MiddleLeft))
                                .Get<engine::ui::TextLabel>();
    versus.opponentScoreLabel = &tally
                                     .Label("Theirs", "0", Place::Corner({1, 0.5f}, {-40, 0}, {300, 100}),
                                            Text(64, kRed, TextAnchor::MiddleRight))
                                     .Get<engine::ui::TextLabel>();
    versus.quickMatchPanel = &tally.Object();
    // Starts at the same height as the tally and would cover the player's own score, so it begins
    // hidden; a duel shows the one, a room race the other.
    Node list = race.Image("PlayerList", Place::Corner({0, 1}, {20, -470}, {420, 400}), Rgb(0x000000, 0.25f)).Hidden();
    versus.playerListLabel =
        &list.Label("Text", "", Place::Fill(16), Text(40, kWhite, TextAnchor::UpperLeft)).Get<engine::ui::TextLabel>();
    versus.roomPanel = &list.Object();
    Node wait = race.Image("Waiting", Place::At({0, 200}, {860, 420}), kCard).Hidden();
    Node searching = wait.Label("Text", "^waiting_players", Place::Top({0, -50}, {800, 140}), Text(60));
    CaptionButton(wait, "BtnLeave", Place::Bottom({0, 50}, {400, 120}), {.buttonId = AsInt(MainSceneButton::LeaveRace)},
                  kGrey, "^leave", 48);
    // These are two switches, one inside the other: lobbyPanel is the whole waiting card with its
    // leave button, waitingPanel just the line of text in it. Neither is the LobbyPanel of the
    // controller's list.
    versus.lobbyPanel = &wait.Object();
    versus.waitingPanel = &searching.Object();
    versus.resultLabel = &race.Label("Result", "", Place::At({0, 420}, {1000, 200}), Text(150, kGold))
                              .Hidden()
                              .Get<engine::ui::TextLabel>();
    versus.winColor = kGold;
    versus.loseColor = kRed;
    // The same tuning value that sets the ground's width, so the lane used for the match agrees
    // with the one on the screen.
    versus.lane.halfWidth = kSmashCoinTuning.laneHalfWidth;
}

// Adds the help pages to the canvas itself, outside the controller's list of panels. Made after
// the panels, they lie over them.
void BuildHelpPages(Node canvas, MainController& mc) {
    // The root is hidden and the rules page under it is not, so switching on the root alone brings
    // up the rules. For the level help, the pages have to be swapped as well.
    Node root = canvas.Image("HelpPages", Place::Fill(), kDim).Hidden();
    Node rules = root.Image("RulesPage", Place::At({0, 0}, {900, 900}), kCard);
    rules.Label("Text", "^help_p2p_rules", Place::Top({0, -60}, {820, 520}), Text(52));
    CaptionButton(rules, "BtnOk", Place::Bottom({0, 60}, {400, 130}),
                  {.buttonId = AsInt(MainSceneButton::RulesToLobby)}, kGreen, "^ok", 52);
    Node level = root.Image("LevelHelpPage", Place::At({0, 0}, {900, 700}), kCard).Hidden();
    level.Label("Text", "^help_level", Place::Top({0, -60}, {820, 300}), Text(52));
    CaptionButton(level, "BtnClose", Place::Bottom({0, 60}, {400, 130}), {.buttonId = AsInt(MainSceneButton::HideHelp)},
                  kGrey, "^close", 52);
    mc.helpRoot = &root.Object();
    // The order is the page's index: 0 is the rules, 1 the level help.
    mc.helpPages = {&rules.Object(), &level.Object()};
}

}  // namespace

// Puts the scene together in steps that depend on each other: the stage and the controllers first,
// because the builders store their labels and buttons in them; then the panels, the back keys, the
// pop-ups and the starting visibility; and the scene's own controller last.
void BuildMainScene(engine::Scene&) {
    AddGameManagers();
    AddTranslations(engine::CreateObject("I18N"));
    InstallMainCameraLens();

    Stage stage = BuildStage();
    auto& worlds = AddWorldList(Root("WorldList").Object());
    auto& pc = Root("PlayerController").Add<PlayerController>();
    auto& mc = Root("MainController").Add<MainController>();
    pc.worldConfig = &worlds;
    // The rig and not the camera: moving it takes the camera, the lane and the remaining points
    // along in one go.
    pc.followCamera = stage.cameraRig;
    pc.remainingFontLabel = stage.remainingGlyphs;
    pc.levelParent = stage.levelRoot;
    pc.playerContainer = stage.playerRoot;
    pc.blockContainer = stage.blocks;
    pc.backgroundMesh = stage.ground;
    // The rails join the renderers that take the theme's colour; the ground is passed above as an
    // object.
    for (auto* rail : stage.rails) pc.themeRenderers.emplace_back(rail);
    pc.stickHolderTemplate = kStickHolderTemplate;
    pc.hitParticleTemplate = kHitParticleTemplate;
    pc.giftCheckPlays = kGiftCheckPlays;
    pc.cameraSlack = kSmashCoinTuning.cameraSlack;
    pc.stickSpawnPosition = kSmashCoinTuning.stickSpawnPosition;
    mc.earnedCoinsTemplate = kEarnedCoinsTemplate;
    mc.coinPopupTemplate = kCoinPopupTemplate;
    mc.hintLackColor = kRed;
    mc.hintColors = {kBlue, kOrange};

    Node canvas = Canvas("Canvas", kReference);
    // The panels in index order; each builder fills one.
    const char* names[MainController::kPanelCount] = {
        "RoundLayer",    "HomePanel",     "Hud",        "ContinueOffer",  "ResultPanel", "OverlayPanel",
        "LanguagePanel", "ModeHelpPanel", "LobbyPanel", "NameEntryPanel", "RoomPanel",   "RaceLayer",
    };
    // The names above stand at the positions that the controller's panel constants stand for, and
    // the builders below use those constants, so a name moved in the list would have its panel
    // filled with another's content. A missing name would leave a null at the end of the array.
    std::vector<Node> panels;
    // All panels are made before any is filled, which fixes their order under the canvas: later
    // ones are drawn over earlier ones.
    for (const char* name : names) panels.push_back(canvas.Panel(name));
    for (auto& panel : panels) mc.panels.emplace_back(&panel.Object());
    // The round layer is the first panel, so what a mode draws here stays under the menus and the
    // HUD.
    pc.overlayAnchor = &panels[MainController::kRoundLayerPanel].Ui("ModeOverlay", Place::Fill()).Object();
    BuildHome(panels[MainController::kHomePanel], pc);
    BuildHomeStage(panels[MainController::kHomePanel].Object());
    BuildHud(panels[MainController::kHudPanel], pc);
    BuildContinueOffer(panels[MainController::kContinueOfferPanel], mc);
    BuildResult(panels[MainController::kResultPanel], mc);
    BuildOverlay(panels[MainController::kOverlayPanel]);
    BuildLanguageList(panels[MainController::kLanguagePanel], mc);
    BuildModeHelp(panels[MainController::kModeHelpPanel], pc);
    // Both network components share one object, separate from the canvas, so hiding panels doesn't
    // touch them.
    Node versusRoot = Root("Versus");
    versusRoot.Add<net::TavikP2PNet>();
    auto& versus = versusRoot.Add<net::PlayerP2PNet>();
    BuildTwoPlayers(panels[MainController::kLobbyPanel], panels[MainController::kNameEntryPanel],
                    panels[MainController::kRoomPanel], panels[MainController::kRaceLayerPanel], versus);
    BuildHelpPages(canvas, mc);
    // The coin total stays in its corner over every panel.
    Node coinBar = canvas.Image("CoinBar", Place::Corner({1, 1}, {-30, -30}, {280, 100}), Rgb(0x000000, 0.35f));
    mc.coinsLabel = &coinBar.Label("Coins", "00", Place::Fill(10), Text(64, kGold, TextAnchor::MiddleRight))
                         .Get<engine::ui::TextLabel>();
    // Coins won rise towards the coin total and fade just below it, over every panel.
    mc.coinPopupLayer = &canvas.Ui("CoinPopups", Place::Corner({1, 1}, {-170, -320}, {0, 0})).Object();
    // Has to come after all the builders, the help pages included, because the paths are looked up
    // in the finished canvas. The list depends on names given far above: after a renaming the
    // scene still starts, but that button no longer answers the back key and the log names its
    // path.
    for (const char* path : kBackButtons) {
        engine::SceneObject* button = canvas->Find(path);
        // A path that leads nowhere and a button without a BtnManager end in the same error, since
        // both leave the pointer null.
        if (auto* numbers = button ? button->GetComponent<BtnManager>() : nullptr)
            numbers->backKey = true;
        else
            engine::log::Error("main scene: no back button {}", path);
    }
    // The pop-ups after a round go over every panel: the rating from the fourth round on, up to three times ten
    // rounds apart until the player follows it; the page of more games once a run from the eighth round on.
    auto& rate = canvas.Ui("RatePopAd", Place::Fill()).Add<Qarv::RatePopAd>();
    // By the rule above, popTriggerFrom counts the rounds already played: 3 means the fourth round
    // and 7 the eighth. With a total of 3 and a distance of 10, the rating is due after rounds 4,
    // 14 and 24 at the earliest.
    rate.configs = {
        {.id = "rate",
         .popPrefab = kRatePopupTemplate,
         .isStoreRate = true,
         .popTriggerTotal = 3,
         .popTriggerFrom = 3,
         .popTriggerFps = 10},
        {.id = "more_games",
         .popPrefab = kMoreGamesPopupTemplate,
         .urls = {kMoreGamesUrl},
         .popTriggerTotal = 1,
         .popTriggerFrom = 7,
         .popTriggerFps = 0,
         .popDaily = true},
    };
    AddFrameRateLabel(canvas);
    // Starts at 1 because panel 0, the round layer, stays on; the other eleven wait until they are
    // switched on. The coin total, the pop-ups and the help pages are not in this list and keep
    // the state they were built with.
    for (std::size_t i = 1; i < panels.size(); ++i) panels[i]->SetActive(false);
    // Added last, when the panels are filled, the controllers have their pointers and the starting
    // visibility is set.
    Root("MainSceneController").Add<MainSceneController>();
}

}  // namespace content
