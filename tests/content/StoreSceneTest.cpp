// "StoreScene" as the player meets it: the coin total, the cloud buttons (live only with a signed-in games
// service, and then marked done once they ran) and the links laid out for the platform.
#include <functional>
#include <string>

#include "content/MainSceneFixture.h"
#include "content/scenes/StoreScene.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/PlatformProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/ButtonServices.h"
#include "game/screens/StoreSceneCtroller.h"
#include "game/state/ScriptedGames.h"

namespace {

using engine::platform::Platform;

// The games service and the platform profile are set for the whole program rather than per scene,
// so each test has to leave them as it found them for the next one.
class StoreScene : public MainSceneTest {
protected:
    // A test hands SetGames the address of a ScriptedGames on its own stack, which no longer
    // exists once the body has returned. The pointer is therefore dropped before the base class
    // tears down the engine.
    void TearDown() override {
        engine::platform::SetGames(nullptr);
        engine::platform::PlatformProfile::Set(Platform::Desktop);
        MainSceneTest::TearDown();
    }
    // Each call loads the scene again, so objects and components fetched before it belong to the
    // replaced scene and must be looked up anew.
    void Open() {
        ASSERT_TRUE(E().LoadSceneNow(content::kStoreScene));
        Frames(2);
    }
    // The path is relative to "Canvas". Hidden objects are found as well, which the checks for an
    // inactive button or note rely on.
    engine::SceneObject& At(const std::string& path) {
        engine::SceneObject* o = E().FindObject("Canvas")->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    std::string Coins() { return At("TopBar/CoinBar/Coins").GetComponent<engine::ui::TextLabel>()->text; }
    // Clicks the component directly instead of sending a screen tap, so a dimmed button has to
    // refuse the click itself.
    void Press(const std::string& path) {
        At(path).GetComponent<engine::ui::Button>()->Click();
        Frames(1);
    }
};

TEST_F(StoreScene, ShowsAndChangesTheCoinTotalInFourDigits) {
    // Stored before the scene opens, because the label's first text comes from the saved total.
    engine::Settings::SetInt("COINS", 57);
    Open();
    ASSERT_TRUE(StoreSceneCtroller::Instance);
    EXPECT_EQ(Coins(), "0057");
    // 57 - 7 = 50, padded to "0050"; the label and the saved value must both follow.
    StoreSceneCtroller::ChangeCoins(-7);
    EXPECT_EQ(Coins(), "0050");
    EXPECT_EQ(engine::Settings::GetInt("COINS"), 50);
    // Without a coin label the coins still change and nothing is written.
    StoreSceneCtroller::Instance->coinsText = nullptr;
    // The saved total goes from 50 to 55. Coins() finds the label by its path, not through
    // coinsText, so it can still read the old "0050".
    StoreSceneCtroller::ChangeCoins(5);
    EXPECT_EQ(GlobalHelper::GetCoins(), 55);
    EXPECT_EQ(Coins(), "0050");
}

TEST_F(StoreScene, TheAppleOnlyButtonGivesWayToItsStandInElsewhere) {
    struct Case {
        Platform platform;
        bool appleOnlyShown;
    };
    for (auto [platform, shown] : {Case{Platform::Desktop, false},
                                   {Platform::PhoneA, false},
                                   {Platform::PhoneB, true},
                                   {Platform::DesktopB, true},
                                   {Platform::Editor, true}}) {
        SCOPED_TRACE(static_cast<int>(platform));
        // Set before Open, so that the links are laid out under this platform.
        engine::platform::PlatformProfile::Set(platform);
        Open();
        engine::SceneObject& appleOnly = At("LinksCard/BtnMoreGames");
        engine::SceneObject& standIn = At("LinksCard/BtnCommunity");
        EXPECT_EQ(appleOnly.ActiveSelf(), shown);
        EXPECT_TRUE(standIn.ActiveSelf());
        if (shown) {
            EXPECT_LT(standIn.transform().Position().y, appleOnly.transform().Position().y);  // below it
        } else {
            EXPECT_EQ(standIn.transform().Position(), appleOnly.transform().Position());  // in its place
        }
    }
}

TEST_F(StoreScene, CloudButtonsRunOnlyWithASignedInServiceAndThenLookDone) {
    // The desktop has no games service: the buttons are dimmed, take no press, and the note says why.
    Open();
    auto* load = At("CloudCard/BtnCloudLoad").GetComponent<engine::ui::Image>();
    EXPECT_TRUE(At("CloudCard/Note").ActiveSelf());
    EXPECT_FALSE(At("CloudCard/BtnCloudLoad").GetComponent<engine::ui::Button>()->Enabled());
    EXPECT_LT(load->color.a, 1.0f);
    // This press must have no effect: the sprite stays other than the done one.
    Press("CloudCard/BtnCloudLoad");
    EXPECT_NE(load->sprite, StoreSceneCtroller::kDoneSprite);

    ScriptedGames games;
    // The service has to be in place before the scene is opened again, since the buttons' state is
    // checked right after loading.
    engine::platform::SetGames(&games);
    Open();
    load = At("CloudCard/BtnCloudLoad").GetComponent<engine::ui::Image>();
    EXPECT_FALSE(At("CloudCard/Note").ActiveSelf());
    EXPECT_EQ(load->color.a, 1.0f);
    Press("CloudCard/BtnCloudLoad");
    EXPECT_EQ(load->sprite, StoreSceneCtroller::kDoneSprite);
    Press("CloudCard/BtnCloudSave");
    EXPECT_EQ(At("CloudCard/BtnCloudSave").GetComponent<engine::ui::Image>()->sprite, StoreSceneCtroller::kDoneSprite);
}

TEST_F(StoreScene, TheBackButtonLeadsHome) {
    Open();
    Press("TopBar/BtnBack");
    // Gives the scene change time to happen before the active scene is asked for its name.
    Frames(2);
    EXPECT_EQ(E().ActiveScene().Name(), content::kMainScene);
}

}  // namespace
