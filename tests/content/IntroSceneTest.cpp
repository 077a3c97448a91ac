/*
 * Starts the game at its intro scene and follows it into the main scene and back. The tests load
 * the intro directly, step frames of a fixed length and wait on the load manager's isLoading flag,
 * which ends the wait as soon as the main scene is up. Managers and the loading screen live in the
 * kept scene, so pointers taken before a switch are compared or used after it. Settings that shape
 * the start, such as the language, are written before the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/MainSceneFixture.h"
#include "content/Translations.h"
#include "content/scenes/IntroScene.h"
#include "content/templates/LoadScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/BtnManager.h"
#include "game/screens/IntroSceneCtroller.h"
#include "game/screens/LoadSceneManager.h"
#include "game/screens/MainSceneController.h"
#include "game/state/SoundManager.h"
#include "game/uikit/I18N.h"

namespace {

// A fixed step lets a frame count be turned into time: 60 frames are one second.
constexpr float kDt = 1.0f / 60.0f;

// The intro scene starts the whole game, managers and all, so it runs in a fresh data folder.
class IntroScene : public MainSceneTest {
protected:
    // Waits while there is no load manager or while it is loading, for at most 600 frames, or 10
    // s. Running out of frames is not reported, so callers assert the active scene themselves. It
    // returns at once if loading has not begun, so a frame must pass after the load is asked for.
    void WaitForTheHomeScene() {
        for (int i = 0; i < 600 && (!LoadSceneManager::Instance || LoadSceneManager::Instance->isLoading); ++i)
            Frames(1, kDt);
    }
};

TEST_F(IntroScene, TheGameStartsHereWithManagersThatStayForTheWholeRun) {
    EXPECT_EQ(content::FirstScene(), content::kIntroScene);
    ASSERT_TRUE(E().LoadSceneNow(content::FirstScene()));
    Frames(1, kDt);
    // Kept as raw pointers to compare after the switch, where the main scene brings managers of
    // its own and the first instances must win.
    GlobalHelper* helper = GlobalHelper::Instance.Get();
    SoundManager* sound = SoundManager::Instance.Get();
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(GlobalGameHelper::Instance.Get(), nullptr);
    ASSERT_NE(TavikGlobalConfig::Instance.Get(), nullptr);
    ASSERT_NE(ScoreManager::Instance.Get(), nullptr);
    EXPECT_EQ(helper->gameObject().GetScene(), &E().KeptScene());
    EXPECT_EQ(sound->gameObject().GetScene(), &E().KeptScene());
    EXPECT_FALSE(TavikGlobalConfig::Current().linkUrls.empty());
    EXPECT_EQ(E().FindComponents<IntroSceneCtroller>().size(), 1u);

    WaitForTheHomeScene();
    Frames(1, kDt);
    ASSERT_EQ(E().ActiveScene().Name(), content::kMainScene);
    // The main scene's own copies went; the first instances carry on.
    EXPECT_EQ(GlobalHelper::Instance.Get(), helper);
    EXPECT_EQ(SoundManager::Instance.Get(), sound);
    // Counting components finds a surviving duplicate that a look at Instance alone would miss.
    EXPECT_EQ(E().FindComponents<GlobalHelper>(true).size(), 1u);
    EXPECT_EQ(E().FindComponents<SoundManager>(true).size(), 1u);
    EXPECT_EQ(E().FindComponents<TavikGlobalConfig>(true).size(), 1u);
    EXPECT_TRUE(MainController::Instance);
    EXPECT_EQ(E().FindComponents<MainSceneController>().size(), 1u);
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));
}

TEST_F(IntroScene, TheGameNameFollowsTheChosenLanguage) {
    ASSERT_TRUE(E().LoadSceneNow(content::kIntroScene));
    Frames(1, kDt);
    Velmar::I18N* i18n = Velmar::I18N::Instance();
    ASSERT_NE(i18n, nullptr);
    // The first entry names std::pair so that the list's element type can be deduced; the bare
    // braces after it give nothing to deduce from.
    for (auto [language, name] : {std::pair{Velmar::GameLanguage::EN, "Tavik"},
                                  {Velmar::GameLanguage::FR, "Tavik"},
                                  {Velmar::GameLanguage::RU, "Тавик"},
                                  {Velmar::GameLanguage::ZH_TW, "塔維克"}}) {
        i18n->SetLanguage(language);
        EXPECT_EQ(GlobalGameHelper::GetLocalizedGameName(), name) << Velmar::GameLanguageName(language);
    }
}

TEST_F(IntroScene, BringsUpTheHomeSceneThroughTheLoadingScreen) {
    // Stored before the scene loads, so the loading title is German from the start, before a
    // single frame has run.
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
    EXPECT_EQ(loader->percentText->text, "0%");
    // Starts at 1 for the frame already run above, so the count covers the whole time the panel
    // was up. The limit of 600 ends the loop if loading hangs.
    int frames = 1;
    while (loader->isLoading && frames < 600) {
        Frames(1, kDt);
        ++frames;
    }
    EXPECT_EQ(E().ActiveScene().Name(), "MainScene");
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
    // The label can still be read after the switch because it belongs to the loading screen in the
    // kept scene.
    EXPECT_EQ(title->text, "Chargement…");
}

// Coming back (target code 5) finds the loading screen kept: nothing loads on, and the intro's menu shows, its
// buttons carrying the numbers the intro's dispatch acts on, with Play as the way on.
TEST_F(IntroScene, AReturnShowsTheMenuWithItsWayOn) {
    ASSERT_TRUE(E().LoadSceneNow(content::kIntroScene));
    Frames(1, kDt);
    // The first load has to finish before the return: it is the kept, already used load manager
    // that leaves the intro's menu standing.
    WaitForTheHomeScene();
    Frames(1, kDt);
    ASSERT_EQ(E().ActiveScene().Name(), content::kMainScene);

    BtnManager::LoadSceneByName(BtnManager::kIntroScene);
    Frames(3, kDt);
    ASSERT_EQ(E().ActiveScene().Name(), content::kIntroScene);
    LoadSceneManager* loader = LoadSceneManager::Instance.Get();
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->isLoading);
    EXPECT_FALSE(loader->loadingPanel->ActiveInHierarchy());
    EXPECT_FALSE(loader->loadedHide->ActiveInHierarchy());
    engine::SceneObject* canvas = E().FindObject("Canvas");
    ASSERT_NE(canvas, nullptr);
    // Objects of the kept scene can be found by name as well, so this makes sure the canvas is the
    // intro's own.
    EXPECT_EQ(canvas->GetScene(), &E().ActiveScene());
    struct Wanted {
        const char* name;
        int targetCode, buttonId;
        const char* caption;
    };
    // Play carries target code 1 and button number 0. The other three have target code 0 and
    // differ by button number, for example 13 for the store.
    for (auto w : {Wanted{"BtnPlay", 1, 0, "Play"},
                   {"BtnStore", 0, 13, "Store"},
                   {"BtnWebsite", 0, 2, "Website"},
                   {"BtnCredits", 0, 3, "Sound credits"}}) {
        engine::SceneObject* button = canvas->Find(w.name);
        ASSERT_NE(button, nullptr) << w.name;
        EXPECT_TRUE(button->ActiveInHierarchy()) << w.name;
        auto* numbers = button->GetComponent<BtnManager>();
        ASSERT_NE(numbers, nullptr) << w.name;
        EXPECT_EQ(numbers->targetCode, w.targetCode) << w.name;
        EXPECT_EQ(numbers->buttonId, w.buttonId) << w.name;
        EXPECT_EQ(button->Find("Text")->GetComponent<engine::ui::TextLabel>()->text, w.caption) << w.name;
    }

    canvas->Find("BtnPlay")->GetComponent<engine::ui::Button>()->Click();
    // The click raises isLoading within this frame. Without the frame, WaitForTheHomeScene could
    // find the flag still false and return at once.
    Frames(1, kDt);
    EXPECT_TRUE(loader->isLoading);
    WaitForTheHomeScene();
    Frames(1, kDt);
    EXPECT_EQ(E().ActiveScene().Name(), content::kMainScene);
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));
}

TEST_F(IntroScene, LoadingScreenTemplatesAreWired) {
    engine::SceneObject* screen = engine::Templates::Instantiate(content::kLoadScreenTemplate);
    ASSERT_NE(screen, nullptr);
    auto* loader = screen->GetComponent<LoadSceneManager>();
    ASSERT_NE(loader, nullptr);
    // An assert, because the lines below dereference these references.
    ASSERT_TRUE(loader->loadingPanel && loader->percentText && loader->fillImage && loader->loadedHide);
    EXPECT_TRUE(loader->percentText->gameObject().IsChildOf(*loader->loadingPanel));
    EXPECT_TRUE(loader->fillImage->gameObject().IsChildOf(*loader->loadingPanel));
    // Kept outside the panel, so its visibility does not hang on the panel's.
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
