// Every screen of the game keeps its whole layout on the screen at any window shape from 16:9 landscape to 9:21
// portrait: its buttons inside the window, clear of each other and of the texts, each reached by a press in its
// middle. Laid out headless at each shape, screen by screen as a player reaches them.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/WindowShapeFixture.h"
#include "content/scenes/IntroScene.h"
#include "engine/ui/Button.h"
#include "game/screens/BtnManager.h"
#include "support/LayoutFaults.h"

namespace {

// 9:16 (the phone's), 16:9 twice, 4:3 and square between, a 3:4 tablet and a very tall 9:21 phone.
const WindowShape kShapes[] = {{540, 960}, {960, 540},  {1280, 720}, {1024, 768},
                               {800, 800}, {768, 1024}, {450, 1050}, {1080, 1920}};

class ScreenLayout : public WindowShapeTest {
protected:
    // The screen as it stands has no fault, and shows (at least) these buttons, named by the end of their path.
    void ExpectSound(const std::string& screen, const std::vector<std::string>& buttons) {
        layout_check::LayoutCheck check;
        for (const auto& fault : check.Faults()) ADD_FAILURE() << Shape() << ", " << screen << ": " << fault;
        std::vector<std::string> shown = check.Buttons();
        for (const auto& wanted : buttons) {
            bool there = std::any_of(shown.begin(), shown.end(), [&](const std::string& path) {
                return path.size() >= wanted.size() && path.substr(path.size() - wanted.size()) == wanted;
            });
            EXPECT_TRUE(there) << Shape() << ", " << screen << ": " << wanted << " is not shown";
        }
    }
    int ShownButtonsUnder(const std::string& part) {
        auto shown = layout_check::LayoutCheck().Buttons();
        auto under = [&](const std::string& path) { return path.find(part) != std::string::npos; };
        return static_cast<int>(std::count_if(shown.begin(), shown.end(), under));
    }
    void Click(const std::string& path) {
        engine::SceneObject* o = E().FindObject("Canvas")->Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<engine::ui::Button>()->Click();
        Frames(2);
    }
    // A tap on the play field: the middle of the screen, a little below the centre, where no button is.
    void TapField() {
        glm::vec2 at{static_cast<float>(Shape().width) * 0.5f, static_cast<float>(Shape().height) * 0.4f};
        engine::ui::SimulatedInput::Press(at);
        Frames(1);
        engine::ui::SimulatedInput::Release(at);
        Frames(1);
    }
};

TEST_P(ScreenLayout, TheLoadingScreenIsWhole) {
    ASSERT_TRUE(E().LoadSceneNow(content::kIntroScene));
    Frames(3);
    ASSERT_TRUE(LoadSceneManager::Instance && LoadSceneManager::Instance->isLoading);
    ExpectSound("loading screen", {});
}

TEST_P(ScreenLayout, TheIntroMenuIsWhole) {
    ASSERT_TRUE(E().LoadSceneNow(content::kIntroScene));
    Frames(1);
    for (int i = 0; i < 600 && (!LoadSceneManager::Instance || LoadSceneManager::Instance->isLoading); ++i) Frames(1);
    BtnManager::LoadSceneByName(BtnManager::kIntroScene);  // a return shows the menu
    Frames(3);
    ASSERT_EQ(E().ActiveScene().Name(), content::kIntroScene);
    ExpectSound("intro menu", {"Canvas/BtnPlay", "Canvas/BtnStore", "Canvas/BtnWebsite", "Canvas/BtnCredits"});
}

TEST_P(ScreenLayout, EveryMenuAndOverlayOfTheHomeScreenIsWhole) {
    Boot();
    Seconds(1.0f);
    ExpectSound("home menu",
                {"HomePanel/BtnPlay", "HomePanel/BtnLevels", "HomePanel/BtnCharacters", "HomePanel/BtnStore",
                 "HomePanel/BtnTwoPlayers", "HomePanel/BtnSound", "HomePanel/BtnLanguage", "HomePanel/BtnShare",
                 "HomePanel/BtnLeaderboard", "HomePanel/BtnSettings"});

    Click("HomePanel/BtnSettings");
    Seconds(0.7f);  // it grows in
    ExpectSound("settings overlay",
                {"OverlayPanel/Card/BtnLanguage", "OverlayPanel/Card/BtnRate", "OverlayPanel/Card/BtnClose"});

    Click("OverlayPanel/Card/BtnLanguage");
    Seconds(0.7f);
    ExpectSound("language list", {"LanguagePanel/Card/BtnClose"});
    EXPECT_EQ(ShownButtonsUnder("LanguagePanel/Card/Viewport/Content/"), Velmar::kGameLanguageCount) << Shape();

    Mc().ShowPanel(MainController::kHomeKind);
    Click("HomePanel/BtnTwoPlayers");  // the rules come first
    Seconds(0.7f);
    ExpectSound("two-player rules", {"HelpPages/RulesPage/BtnOk"});
    Click("HelpPages/RulesPage/BtnOk");
    Seconds(0.7f);
    ExpectSound("two-player lobby",
                {"LobbyPanel/Card/BtnQuickMatch", "LobbyPanel/Card/BtnRooms", "LobbyPanel/Card/BtnBack"});
}

TEST_P(ScreenLayout, TheRoundItsResultsAndTheContinueOfferAreWhole) {
    // A player far enough in to be offered the level help and a character: both buttons hop on the result.
    engine::Settings::SetInt(GlobalHelper::kPlayTimesKey, 10);
    engine::Settings::SetInt(GlobalHelper::kCoinsKey, 1000);
    Boot();
    Click("HomePanel/BtnPlay");
    Seconds(0.5f);
    ASSERT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap) << "the play button did not start a round";
    ASSERT_TRUE(PanelOn(MainController::kModeHelpPanel));
    ExpectSound("round waiting for its first tap", {"Hud/TopBar/BtnHome", "Hud/BtnHint"});
    TapField();
    Seconds(0.5f);
    ASSERT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);
    ExpectSound("round in progress", {"Hud/TopBar/BtnHome", "Hud/BtnHint"});

    Mc().ShowPanel(MainController::kContinueOfferKind);
    Seconds(0.7f);  // it slides in
    ExpectSound("continue offer",
                {"ContinueOffer/Card/BtnAdvert", "ContinueOffer/Card/BtnCoins", "ContinueOffer/Card/BtnNoThanks"});

    for (int won : {1, 0}) {
        Pc().roundWon = won;
        Mc().ShowPanel(MainController::kResultKind);
        Seconds(0.6f);  // the character button slides in from beyond the right edge
        // The help and character buttons hop for ever: every moment of a hop counts.
        for (int i = 0; i < 8; ++i) {
            Seconds(0.15f);
            ExpectSound(fmt::format("result panel ({}, {:.2f} s in)", won ? "won" : "lost", 0.15f * (i + 1)),
                        {"ResultPanel/Card/BtnAgain", "ResultPanel/Card/BtnHome", "ResultPanel/Card/BtnShare"});
        }
    }
    Mc().ShowHelpPage(1);
    Seconds(0.7f);
    ExpectSound("level help", {"HelpPages/LevelHelpPage/BtnClose"});
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ScreenLayout, ::testing::ValuesIn(kShapes), ShapeName);

}  // namespace
