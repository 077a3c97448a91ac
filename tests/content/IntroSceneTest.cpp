#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/Translations.h"
#include "content/scenes/IntroScene.h"
#include "content/templates/LoadScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/store/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/LoadSceneManager.h"
#include "game/uikit/I18N.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class IntroScene : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Velmar::I18N::ResetClassState();
        LoadSceneManager::ResetStatics();
        content::RegisterAll();
        // The home scene is built elsewhere; until it is part of the content a stand-in with the translations and
        // a marker takes its place here.
        if (!E().HasScene("MainScene")) {
            E().RegisterScene("MainScene", [](engine::Scene&) {
                content::AddTranslations(engine::CreateObject("I18N"));
                engine::CreateObject("StandInHome");
            });
            registeredStandIn_ = true;
        }
    }
    void TearDown() override {
        Velmar::I18N::ResetClassState();
        LoadSceneManager::ResetStatics();
        EngineTest::TearDown();
    }
    bool registeredStandIn_ = false;
};

TEST_F(IntroScene, BringsUpTheHomeSceneThroughTheLoadingScreen) {
    engine::Settings::SetString("game_language", "DE");
    ASSERT_TRUE(E().LoadSceneNow(content::kIntroScene));
    LoadSceneManager* loader = LoadSceneManager::Instance.Get();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->defaultScene, "MainScene");
    EXPECT_EQ(loader->gameObject().GetScene(), &E().KeptScene());
    auto* title = loader->gameObject().Find("LoadingPanel/Title")->GetComponent<engine::ui::TextLabel>();
    EXPECT_EQ(title->text, "Wird geladen …");

    Frames(1, kDt);
    EXPECT_TRUE(loader->isLoading);
    EXPECT_EQ(loader->percentText->text, "-1%");
    int frames = 1;
    while (loader->isLoading && frames < 600) {
        Frames(1, kDt);
        ++frames;
    }
    EXPECT_EQ(E().ActiveScene().Name(), "MainScene");
    if (registeredStandIn_) {
        EXPECT_NE(E().FindObject("StandInHome"), nullptr);
    }
    EXPECT_EQ(loader->loadCount, 1);
    EXPECT_EQ(loader->percentText->text, "100%");
    EXPECT_FALSE(loader->loadingPanel->ActiveSelf());
    EXPECT_FALSE(loader->loadedHide->ActiveSelf());
    // The first load keeps the panel up for its extra time after the scene is there, and no longer.
    double shownMs = frames * 1000.0 / 60.0;
    EXPECT_GE(shownMs, content::LoadScreenValues::firstLoadExtraMs);
    EXPECT_LT(shownMs, content::LoadScreenValues::firstLoadExtraMs + 200.0);
    // The title follows the language of the new scene's translations.
    Velmar::I18N::Instance()->SetLanguage(Velmar::GameLanguage::FR);
    EXPECT_EQ(title->text, "Chargement…");
}

TEST_F(IntroScene, LoadingScreenTemplatesAreWired) {
    engine::SceneObject* screen = engine::Templates::Instantiate(content::kLoadScreenTemplate);
    ASSERT_NE(screen, nullptr);
    auto* loader = screen->GetComponent<LoadSceneManager>();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->loadingPanel && loader->percentText && loader->fillImage && loader->loadedHide);
    EXPECT_TRUE(loader->percentText->gameObject().IsChildOf(*loader->loadingPanel));
    EXPECT_TRUE(loader->fillImage->gameObject().IsChildOf(*loader->loadingPanel));
    EXPECT_FALSE(loader->loadedHide->IsChildOf(*loader->loadingPanel));
    EXPECT_EQ(loader->minLoadMs, content::LoadScreenValues::minLoadMs);

    engine::SceneObject* image = engine::Templates::Instantiate(LoadSceneManager::kLoadScreenImage);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetComponent<engine::ui::RectTransform>(), nullptr);
    auto* picture = image->GetComponent<engine::ui::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->raycastTarget);
}

}  // namespace
