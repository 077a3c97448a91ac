/*
 * Boots the whole main scene in each test, then checks the wiring that the game code relies on:
 * panels, widgets, worlds, camera, theme colours, stick templates and the hit burst. Boot comes
 * first, after which the tests reach the scene through Pc() and Mc(), and Frames or Seconds let
 * time pass where a result needs it. Whatever start-up has to see, such as a log capture, a saved
 * setting or the scene options, is put in place ahead of Boot. Names, child paths and panel
 * indices are compared literally, so renaming or moving a scene object fails here.
 */
#include <set>
#include <tuple>

#include "content/MainSceneFixture.h"
#include "content/SmashCoinTuning.h"
#include "content/WorldList.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/StickTemplates.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/play/GamePackerWorldConfig.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"

namespace {

TEST_F(MainSceneTest, TheMainSceneStartsWithoutComplaint) {
    // Opened ahead of Boot so that lines logged during start-up are among those checked.
    engine::log::ScopedLogCapture log;
    Boot();
    Frames(10);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("not in the panel list"), std::string::npos) << line;
    }
    // Asserted rather than expected, because the checks after these go through the controllers.
    ASSERT_TRUE(PlayerController::Instance);
    ASSERT_TRUE(MainController::Instance);
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));
    // Compared as text: zero coins must show as two digits, and a plain "0" fails.
    EXPECT_EQ(Mc().coinsLabel->text, "00");
    EXPECT_NE(Velmar::I18N::Instance(), nullptr);
}

TEST_F(MainSceneTest, LabelsShowTheirTextsInTheChosenLanguage) {
    Boot();
    auto text = [&](int panel, const char* path) {
        auto* object = Mc().panels[static_cast<std::size_t>(panel)]->Find(path);
        return object ? object->GetComponent<engine::ui::TextLabel>()->text : std::string("<none>");
    };
    EXPECT_EQ(text(MainController::kHomePanel, "BtnPlay/Text"), "Play");
    // ShowPanel is given a kind, while the lookup below uses a panel index; keep the two constants
    // apart.
    Mc().ShowPanel(MainController::kContinueOfferKind);
    EXPECT_EQ(text(MainController::kContinueOfferPanel, "Card/BtnCoins/Text"), "Continue for 20 coins");
    // No frame runs between the switch and the read, so the label must already be translated when
    // SetLanguage returns.
    Velmar::I18N::Instance()->SetLanguage(Velmar::GameLanguage::DE);
    EXPECT_NE(text(MainController::kContinueOfferPanel, "Card/Title"), "Continue?");
}

TEST_F(MainSceneTest, TheTwelvePanelsInTheirOrder) {
    Boot();
    // A name's position is its index in panels: RoundLayer is 0 and RaceLayer is 11. Inserting a
    // panel in the middle shifts the ones behind it.
    const char* names[] = {"RoundLayer",  "HomePanel",      "Hud",           "ContinueOffer",
                           "ResultPanel", "OverlayPanel",   "LanguagePanel", "ModeHelpPanel",
                           "LobbyPanel",  "NameEntryPanel", "RoomPanel",     "RaceLayer"};
    // Stops the test on a wrong size, since the loop indexes up to 11.
    ASSERT_EQ(Mc().panels.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(Mc().panels[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(Mc().panels[static_cast<std::size_t>(i)]->Name(), names[i]);
    }
}

TEST_F(MainSceneTest, EveryWidgetThePanelsTouchIsThere) {
    Boot();
    PlayerController& pc = Pc();
    MainController& mc = Mc();
    // Several references share one expectation, so a failure says that one of the group is unset,
    // not which.
    EXPECT_TRUE(pc.worldConfig && pc.levelParent && pc.playerContainer && pc.blockContainer && pc.followCamera);
    EXPECT_TRUE(pc.levelLabel && pc.remainingFontLabel && pc.hintButton && pc.hintCountLabel && pc.hintOfferPanel);
    EXPECT_TRUE(pc.hintPriceLabel && pc.hintAmountLabel && pc.backgroundImage && pc.backgroundMesh);
    EXPECT_TRUE(pc.hudAnchor && pc.overlayAnchor && pc.helpObject && pc.helpLabel);
    EXPECT_TRUE(pc.stickHolderTemplate.IsSet() && pc.hitParticleTemplate.IsSet());
    EXPECT_NE(pc.hintButton->gameObject().FindChild("Image"), nullptr);
    EXPECT_EQ(pc.themeRenderers.size(), 2u);
    EXPECT_TRUE(mc.helpRoot && mc.arcadeResultGroup && mc.levelResultGroup && mc.highScoreLabel);
    EXPECT_TRUE(mc.levelBestLabel && mc.recordLabel && mc.coinsLabel && mc.resultTitle && mc.resultCaption);
    EXPECT_TRUE(mc.helpButton && mc.unlockHintButton && mc.offerTintImage && mc.coinPopupTemplate.IsSet());
    ASSERT_EQ(mc.helpPages.size(), 2u);
    EXPECT_NE(mc.helpPages[0]->FindChild("Text"), nullptr);
    // Both images are found through the controller's fields and then traced up to their parent,
    // which must itself be the button: it carries Button and BtnManager and has a child named
    // "Image".
    for (auto* inside : {mc.offerRing.Get(), mc.offerSecondImage.Get()}) {
        ASSERT_NE(inside, nullptr);
        auto* holder = inside->gameObject().Parent();
        EXPECT_NE(holder->GetComponent<engine::ui::Button>(), nullptr);
        EXPECT_NE(holder->GetComponent<BtnManager>(), nullptr);
        EXPECT_NE(holder->FindChild("Image"), nullptr);
    }
    // The loop above would still pass if the two images were swapped; the button ids tie the ring
    // to the advert and the second image to the coins.
    EXPECT_EQ(mc.offerRing->gameObject().Parent()->GetComponent<BtnManager>()->buttonId,
              AsInt(MainSceneButton::ContinueByAdvert));
    EXPECT_EQ(mc.offerSecondImage->gameObject().Parent()->GetComponent<BtnManager>()->buttonId,
              AsInt(MainSceneButton::ContinueByCoins));
}

TEST_F(MainSceneTest, TheFirstWorldsContentAndModeArePlaced) {
    Boot();
    // The world is optional, and the next line dereferences it.
    ASSERT_TRUE(Pc().currentWorld.has_value());
    EXPECT_FALSE(Pc().currentWorld->isArcadeMode);
    // Exactly one child: none means no world was placed, two that another was left beside it.
    EXPECT_EQ(Pc().levelParent->ChildCount(), 1);
    EXPECT_NE(Qarv::GamePacker::currentMode.Get(), nullptr);
    // The world list decides how many worlds the game offers.
    EXPECT_EQ(GlobalGameHelper::highestWorldIndex, Pc().worldConfig->WorldCount() - 1);
    EXPECT_TRUE(Pc().worldConfig->GetWorld(content::kArcadeWorld)->isArcadeMode);
}

TEST_F(MainSceneTest, TheCameraWidensForATallScreen) {
    Boot();
    // The hook is tested before it is called; when unset it yields null, which the assert then
    // reports.
    CameraLens* lens = GlobalGameHelper::mainCameraLens ? GlobalGameHelper::mainCameraLens() : nullptr;
    ASSERT_NE(lens, nullptr);
    // 540 x 960 is narrower than 3:4, so the view is taller than the authored one.
    EXPECT_GT(lens->OrthographicSize(), content::kSmashCoinTuning.cameraSize);
    // The widening has a ceiling, and 11.5 itself still passes.
    EXPECT_LE(lens->OrthographicSize(), 11.5f);
}

TEST_F(MainSceneTest, TheThemeColourReachesTheLane) {
    Boot();
    auto* ground = Pc().backgroundMesh->GetComponent<engine::MeshRenderer>();
    // With a duration of zero the colour must be there at once, as no frame runs before the checks
    // on the ground, the first theme renderer and the background image.
    Mc().TweenThemeColor(3, 0.0f);
    glm::vec4 theme = GlobalGameHelper::Instance->themeColors[3];
    EXPECT_EQ(ground->GetMaterial()->color.ToVec4(), theme);
    EXPECT_EQ(Pc().themeRenderers[0]->GetMaterial()->color.ToVec4(), theme);
    EXPECT_EQ(Pc().backgroundImage->color, theme);
    Mc().TweenThemeColor(5, 3.0f);
    // Leaves 0.1 seconds beyond the 3.0 second tween. The comparison is exact, so the tween has to
    // end on the target colour itself and not merely near it.
    Seconds(3.1f);
    EXPECT_EQ(ground->GetMaterial()->color.ToVec4(), GlobalGameHelper::Instance->themeColors[5]);
}

TEST_F(MainSceneTest, ThirtyStickFiguresThatDifferFromEachOther) {
    Boot();
    // A look is the ordered list of child names plus the body's red, green and blue. Two figures
    // that agree in all four collapse into one entry, and the set ends up smaller than the figure
    // count.
    std::set<std::tuple<std::vector<std::string>, float, float, float>> looks;
    for (int id = 0; id < content::kStickFigureCount; ++id) {
        std::string path = PlayerController::kStickTemplatePrefix + std::to_string(id);
        ASSERT_TRUE(engine::Templates::Has(path)) << path;
        engine::SceneObject* figure = engine::Templates::Instantiate(path);
        ASSERT_NE(figure, nullptr);
        std::vector<std::string> parts;
        for (auto* part : figure->Children()) parts.push_back(part->Name());
        auto* body = figure->FindChild("Body")->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(body, nullptr);
        auto color = body->sharedMaterial->color;
        looks.emplace(parts, color.r, color.g, color.b);
        EXPECT_GE(parts.size(), 4u);  // body, head and two eyes at least
    }
    EXPECT_EQ(looks.size(), static_cast<std::size_t>(content::kStickFigureCount));
    // Ids start at 0, so the thirtieth figure is 29 and 30 must not exist.
    EXPECT_FALSE(engine::Templates::Has(PlayerController::kStickTemplatePrefix + std::string("30")));
}

TEST_F(MainSceneTest, TheHitBurstPlaysOnceAndGoes) {
    Boot();
    engine::SceneObject* burst = Pc().hitParticleTemplate.Instantiate(Pc().playerContainer.Get());
    ASSERT_NE(burst, nullptr);
    // Turns false once the object is destroyed. The raw pointers burst and particles must not be
    // used after the long wait below.
    engine::Ref<engine::SceneObject> alive(burst);
    auto* particles = burst->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    Frames(2);
    EXPECT_GT(particles->ParticleCount(), 0);
    // Nothing here destroys the burst; it has to remove itself within this time.
    Seconds(1.3f);
    EXPECT_FALSE(alive);
}

TEST_F(MainSceneTest, ASpawnedStickStandsInItsHolder) {
    // Stored before Boot, and GetStickId runs before SpawnStick, so the spawned figure should be
    // the chosen one.
    engine::Settings::SetInt("StickId", 12);
    Boot();
    Pc().GetStickId();
    engine::SceneObject* holder = Pc().SpawnStick();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Parent(), Pc().playerContainer.Get());
    // The holder keeps the model one level down: its "Figure" child has the stick as first child,
    // named after id 12.
    EXPECT_EQ(holder->FindChild("Figure")->Child(0)->Name(), "Stick_12");
}

}  // namespace

TEST_F(MainSceneTest, TheFrameRateLabelShowsOnlyWhenTheRunAsksForIt) {
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked" : "not asked");
        // Set before Boot, which builds the scene anew on both passes.
        content::SetSceneOptions({.showFrameRate = asked});
        Boot();
        Frames(2);
        engine::SceneObject* label = engine::Engine::Get().FindObject("FrameRate");
        // A missing label is the right result on the first pass, hence the null check before its
        // text is read.
        EXPECT_EQ(label != nullptr, asked);
        if (label) {
            // Gives the label time to write a reading. Only the ending is checked, because the
            // number depends on the run.
            Frames(70);
            EXPECT_TRUE(label->GetComponent<engine::ui::TextLabel>()->text.ends_with(" FPS"));
        }
        // Puts the defaults back so that the choice does not carry over into later tests.
        content::SetSceneOptions({});
    }
}
