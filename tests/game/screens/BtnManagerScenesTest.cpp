// Target codes, scene loads by name, and the buttons of the intro, character, store and level scenes.
#include "ButtonFixture.h"

using engine::Settings;

namespace {

// Adds to ButtonTest what scene switches need: a real loading screen, a bounded wait for it and
// the name of the active scene. Tests that do not call MakeLoader add no loading screen, so they
// expect the new scene within the frame of the press or the one after it.
class SceneButtons : public ButtonTest {
protected:
    // A loading screen kept across loads, with a panel so no screen capture is needed, loading nothing yet.
    LoadSceneManager& MakeLoader() {
        auto& object = engine::CreateObject("LoadScreen");
        auto& loader = object.AddComponent<LoadSceneManager>();
        loader.loadingPanel = &engine::CreateObject("LoadingPanel", &object);
        // The fields are set before the first frame, because the loader begins its start-up load
        // once frames run.
        loader.defaultScene = E().ActiveScene().Name();  // its start-up load: the scene it is in, at once
        // With both times at zero a load lasts only as many frames as it needs.
        loader.minLoadMs = 0.0f;
        loader.firstLoadExtraMs = 0.0f;
        Frames(1);
        // Lets the start-up load finish here, so the isLoading and loadCount a test reads
        // afterwards belong to its own loads.
        WaitForLoads();
        return loader;
    }
    void WaitForLoads() {
        // The limit of 120 frames makes a load that never ends show up as a failed check instead
        // of a hanging test. Instance is tested on each pass, since it may be empty or go away
        // while frames run.
        for (int i = 0; i < 120 && LoadSceneManager::Instance && LoadSceneManager::Instance->isLoading; ++i) Frames(1);
        Frames(1);
    }
    std::string Active() { return E().ActiveScene().Name(); }
};

// Each press carries the id Home as well, which on its own would end the playing round, so a
// switch shows that the target code was looked at before the id.
TEST_F(SceneButtons, TargetCodesOneToFiveSwitchScenesWhateverTheId) {
    const char* scenes[] = {"MainScene", "StickScene", "LevelScene", "StoreScene", "IntroScene"};
    BootWithSound();
    for (int code = 1; code <= 5; ++code) {
        SCOPED_TRACE(code);
        // Every pass starts from MainScene again, because the previous code has left for another
        // scene.
        ASSERT_TRUE(E().LoadSceneNow("MainScene"));
        Frames(1);
        Mc().gameState = Qarv::RoundPhase::Playing;
        // A new capture for each pass keeps the line logged for one code from satisfying the check
        // for the next.
        engine::log::ScopedLogCapture log;
        Press("BtnGo", MainSceneButton::Home, code);  // id 1 would go home; the code decides first
        EXPECT_EQ(Active(), scenes[code - 1]);
        // For code 1 the scene is MainScene before and after the press, so only this log line
        // shows that a switch took place.
        EXPECT_TRUE(log.Contains(std::string("switching to ") + scenes[code - 1]));
    }
    // 0 and 6 lie just outside the range 1 to 5 at either end, and both give a null name.
    EXPECT_EQ(BtnManager::SceneOfTargetCode(0), nullptr);
    EXPECT_EQ(BtnManager::SceneOfTargetCode(6), nullptr);
}

// Three groups of codes: 6, 50 and 99 swallow the press, the two Destroy codes remove an object,
// and the last group lets the id act. Home turning Playing into Ended tells whether the id was
// reached.
TEST_F(SceneButtons, OtherTargetCodesDoNothingOrRemoveObjectsOrFallToTheId) {
    BootWithSound();
    for (int code : {6, 50, 99}) {
        Mc().gameState = Qarv::RoundPhase::Playing;
        Press("BtnNothing", MainSceneButton::Home, code);
        EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Playing) << code;
        EXPECT_EQ(Active(), "MainScene") << code;
    }

    BtnManager& gone = MakeButton("BtnSelf", MainSceneButton::Home, TargetCode::DestroySelf);
    // The Ref turns false once its object is destroyed, while the plain reference `gone` must not
    // be used after the click.
    engine::Ref<engine::SceneObject> self(&gone.gameObject());
    Frames(1);
    Click(gone);
    EXPECT_FALSE(self);
    auto& holder = engine::CreateObject("Popup");
    engine::Ref<engine::SceneObject> parent(&holder);
    // The default panel kind -1 is spelled out only to reach the parent argument. Removing the
    // parent takes the button with it.
    BtnManager& close = MakeButton("BtnClose", MainSceneButton::Home, TargetCode::DestroyParent, -1, &holder);
    Frames(1);
    Mc().gameState = Qarv::RoundPhase::Playing;
    Click(close);
    EXPECT_FALSE(parent);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Playing) << "a removing button does not act on its id";

    for (int code : {0, -1, -98, 100}) {
        // The phase is set back on each pass; otherwise the Ended left by the code before would
        // make the next check pass by itself.
        Mc().gameState = Qarv::RoundPhase::Playing;
        Press("BtnById", MainSceneButton::Home, code);
        EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended) << code;
    }
}

// Ids are read by the scene the button belongs to, and a kept button belongs to none of the game's
// scenes. Home therefore leaves the round Playing, although the same id ends it when pressed from
// a button of MainScene.
TEST_F(SceneButtons, AButtonKeptAcrossLoadsMatchesNoScene) {
    BootWithSound();
    BtnManager& kept = MakeButton("BtnKept", MainSceneButton::Home);
    E().KeepAcrossLoads(kept.gameObject());
    Frames(1);
    Mc().gameState = Qarv::RoundPhase::Playing;
    Click(kept);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);
    // Target codes do not depend on the button's scene, so the same kept button can still switch.
    // The code is read at the press, so changing it after the button has started is enough.
    kept.targetCode = AsInt(TargetCode::LevelScene);
    Click(kept);
    EXPECT_EQ(Active(), "LevelScene");
}

TEST_F(SceneButtons, TheLoadingScreenTakesTheMainAndCharacterScenesOnly) {
    struct Case {
        const char* target;
        bool viaLoadingScreen;
    };
    BootWithSound();
    LoadSceneManager& loader = MakeLoader();
    EXPECT_TRUE(static_cast<bool>(Qarv::GamePacker::loadScene)) << "a mode's reload goes the buttons' way";
    for (auto c : {Case{"StickScene", true},
                   {"MainScene", true},
                   {"LevelScene", false},
                   {"StoreScene", false},
                   {"IntroScene", false}}) {
        SCOPED_TRACE(c.target);
        // The pass must start in a scene other than its target, because a load of the active scene
        // skips the loading screen. Only the MainScene case needs IntroScene as its start.
        ASSERT_TRUE(E().LoadSceneNow(std::string(c.target) == "MainScene" ? "IntroScene" : "MainScene"));
        Frames(1);
        BtnManager::LoadSceneByName(c.target);
        // Read before any frame runs: a load handed to the loading screen has already set the
        // flag, while a direct switch leaves it false.
        EXPECT_EQ(loader.isLoading, c.viaLoadingScreen);
        if (c.viaLoadingScreen)
            WaitForLoads();
        else
            Frames(1);
        EXPECT_EQ(Active(), c.target);
    }

    // The active scene again goes straight to the engine, not through the loading screen.
    LoadScene("MainScene");
    // An unchanged count at the end shows that neither of the two calls below went through the
    // loader, even for a load that had already finished.
    int loads = loader.loadCount;
    BtnManager::LoadSceneByName("MainScene");
    Frames(1);
    BtnManager::LoadSceneByName("MainScene");
    EXPECT_FALSE(loader.isLoading);
    Frames(1);
    EXPECT_EQ(loader.loadCount, loads);
    EXPECT_EQ(Active(), "MainScene");

    // Once the loading screen is gone, every scene switches at once.
    engine::Destroy(&loader.gameObject());
    // The frame lets the destruction take effect, after which Instance must read as empty.
    Frames(1);
    ASSERT_FALSE(LoadSceneManager::Instance);
    // StickScene went through the loading screen in the table above, so arriving after a single
    // frame shows the direct path.
    BtnManager::LoadSceneByName("StickScene");
    Frames(1);
    EXPECT_EQ(Active(), "StickScene");
}

TEST_F(SceneButtons, ADoubleTapLoadsOnce) {
    BootWithSound();
    LoadSceneManager& loader = MakeLoader();
    // Taken after MakeLoader, so the loader's start-up load is already counted and exactly one
    // more is expected.
    int loads = loader.loadCount;
    // Both buttons are made before the first press, since each needs a frame to start before it
    // can be clicked.
    BtnManager& characters = MakeButton("BtnCharacters", 0, TargetCode::StickScene);
    BtnManager& levels = MakeButton("BtnLevels", 0, TargetCode::LevelScene);
    Frames(1);
    engine::log::ScopedLogCapture log;
    // The clicks go to the button itself because the Click helper runs a frame after each one, and
    // here both must fall in the same frame.
    characters.button->Click();
    characters.button->Click();
    Frames(1);
    levels.button->Click();  // a different switch while the first still loads
    WaitForLoads();
    EXPECT_EQ(log.Count("loading screen: loading StickScene"), 1);
    // The second switch is dropped rather than queued: even when the first load is over,
    // StickScene stays active and the count has grown by one.
    EXPECT_FALSE(log.Contains("switching to LevelScene"));
    EXPECT_EQ(loader.loadCount, loads + 1);
    EXPECT_EQ(Active(), "StickScene");
}

// An unknown name must leave the current scene in place and say so in the log.
TEST_F(SceneButtons, ASceneTheGameDoesNotHaveIsNotAvailable) {
    BootWithSound();
    engine::log::ScopedLogCapture log;
    BtnManager::LoadSceneByName("NoSuchScene");
    Frames(1);
    EXPECT_TRUE(log.Contains("scene NoSuchScene not available"));
    EXPECT_EQ(Active(), "MainScene");
}

TEST_F(SceneButtons, IntroSceneLinks) {
    struct Case {
        int id;
        const char* opened;  // nullptr: nothing
    };
    BootWithSound();
    LoadScene("IntroScene");
    // StorePage takes the first of the two configured store addresses and FirstLink takes entry 0
    // of linkUrls. The ids 1 and 60 open nothing in this scene.
    for (auto c : {Case{AsInt(IntroSceneButton::StorePage), "https://store.test/tavik"},
                   {AsInt(IntroSceneButton::SoundCredits), BtnManager::kSoundCreditsUrl},
                   {AsInt(IntroSceneButton::FirstLink), "https://links.test/0"},
                   {1, nullptr},
                   {60, nullptr}}) {
        links.opened.clear();
        Press("BtnLink", c.id);
        // Comparing the whole list also catches an address that is opened twice.
        EXPECT_EQ(links.opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{}) << c.id;
    }
    // Without configured links the link button opens nothing.
    TavikGlobalConfig::Instance->linkUrls.clear();
    links.opened.clear();
    Press("BtnLink", IntroSceneButton::FirstLink);
    EXPECT_TRUE(links.opened.empty());
}

TEST_F(SceneButtons, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* configured;
        bool opened;
    };
    BootWithSound();
    LoadScene("IntroScene");
    for (auto c : {Case{"https://links.test/0", true},
                   {"http://links.test/0", true},
                   {"", false},
                   {"file:///etc/passwd", false},
                   {"javascript:alert(1)", false},
                   {"--help", false},
                   {"/usr/bin/xterm", false},
                   {"HTTPS:/links.test", false}}) {
        // The list holds one entry, so FirstLink, which reads entry 0, always gets the address of
        // the case.
        TavikGlobalConfig::Instance->linkUrls = {c.configured};
        links.opened.clear();
        Press("BtnLink", IntroSceneButton::FirstLink);
        EXPECT_EQ(links.opened.size(), c.opened ? 1u : 0u) << c.configured;
    }
}

TEST_F(SceneButtons, StoreSceneCloudAndLinks) {
    BootWithSound();
    LoadScene("StoreScene");
    Press("BtnCloudLoad", StoreSceneButton::MergeCloud);
    EXPECT_EQ(merges, 1);
    Press("BtnCloudSave", StoreSceneButton::PushCloud);
    // One press pushes three kinds of progress, in this order.
    EXPECT_EQ(pushes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(storeScreen.done, (std::vector<std::string>{"BtnCloudLoad done", "BtnCloudSave done"}));

    BtnManager& link = MakeButton("BtnLink", StoreSceneButton::Link);
    Frames(1);
    // With buttonArg left alone the store link opens entry 1 of linkUrls, and with 1 it opens
    // entry 2: the index is one more than the argument.
    Click(link);
    link.buttonArg = 1;
    Click(link);
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://links.test/1", "https://links.test/2"}));
    // A link index beyond the configured links does nothing.
    TavikGlobalConfig::Instance->linkUrls.resize(2);
    // buttonArg is still 1, so the button asks for entry 2 while only entries 0 and 1 are left;
    // the count of opened links stays at 2.
    Click(link);
    EXPECT_EQ(links.opened.size(), 2u);
}

TEST_F(SceneButtons, CharacterSceneSelectsAStick) {
    BootWithSound();
    LoadScene("StickScene");
    stickChoice.current = 7;
    int clicks = Clicks();
    Press("BtnSelect", StickSceneButton::Select);
    // The default -5 is no stick of this test, so a missing key cannot pass for a stored choice.
    EXPECT_EQ(Settings::GetInt("StickId", -5), 7);
    EXPECT_EQ(Clicks() - clicks, 2);  // the press and the choice
    // The scene changes one frame after the press has been handled.
    Frames(1);
    EXPECT_EQ(Active(), "MainScene");

    // A pager still on the move picks nothing.
    LoadScene("StickScene");
    // A different stick is shown now, so finding 7 still stored proves that this press wrote
    // nothing.
    stickChoice.current = 9;
    stickChoice.speed = 3.0f;
    Press("BtnSelect", StickSceneButton::Select);
    Frames(1);
    EXPECT_EQ(Settings::GetInt("StickId", -5), 7);
    EXPECT_EQ(Active(), "StickScene");
}

// Stick 3 costs 77, so 100 coins leave 23 and 76 are one short. A button value of 25 replaces the
// price and 30 coins leave 5. A value of 5 is ignored, so 77 applies again and 76 coins do not
// suffice.
TEST_F(SceneButtons, CharacterSceneBuysTheShownStick) {
    struct Case {
        const char* name;
        int coins;
        int buttonArg;
        bool bought;
        int coinsAfter;
    };
    const Case cases[] = {
        {"the stick's price", 100, 0, true, 23},  // stick 3 costs 77
        {"coins short", 76, 0, false, 76},
        {"a price set on the button", 30, 25, true, 5},
        {"a button value below 6 is no price", 76, 5, false, 76},
    };
    BootWithSound();
    LoadScene("StickScene");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::SetInt("COINS", c.coins);
        Settings::SetString("StickUnlocked", ",0,");
        // -1 drops the cached balance so that GetCoins takes the COINS stored just above;
        // otherwise the total of the previous case would carry over.
        GlobalHelper::coins = -1;
        // Assigning a fresh recorder clears its calls and its owned list but keeps its address, so
        // the pointer registered in SetUp stays valid.
        stickChoice = RecordingStickChoice{};
        stickChoice.current = 3;
        pushes.clear();
        BtnManager& buy = MakeButton("BtnBuy", StickSceneButton::Buy);
        buy.buttonArg = c.buttonArg;
        Frames(1);
        Click(buy);
        EXPECT_EQ(GlobalHelper::GetCoins(), c.coinsAfter);
        if (c.bought) {
            // Ids are kept with a comma on both sides: buying 3 turns \",0,\" into \",0,3,\", both
            // on the screen and in the settings.
            EXPECT_EQ(stickChoice.owned, ",0,3,");
            EXPECT_EQ(Settings::GetString("StickUnlocked"), ",0,3,");
            // Only the last call is compared, since a purchase may tell the screen other things
            // first.
            EXPECT_EQ(stickChoice.calls.back(), "action 1 animated");
            EXPECT_EQ(pushes, std::vector<int>{0});
        } else {
            // The exact list shows that a refused purchase does nothing on the screen but offer
            // the video.
            EXPECT_EQ(stickChoice.calls, std::vector<std::string>{"video offer 0"});
            EXPECT_EQ(Settings::GetString("StickUnlocked"), ",0,");
            EXPECT_TRUE(pushes.empty());
        }
    }
}

TEST_F(SceneButtons, VideoForCoinsOnTheChoiceScreens) {
    BootWithSound();
    for (const char* scene : {"StickScene", "LevelScene"}) {
        SCOPED_TRACE(scene);
        LoadScene(scene);
        videos.clear();
        // The name from the StickScene vocabulary is used in both scenes, so the test relies on
        // its number meaning the video offer in LevelScene too.
        BtnManager& video = MakeButton("BtnVideo", StickSceneButton::VideoForCoins);
        // The image sits on a child and is added before the button's first frame. The press dims
        // this child to a quarter of its opacity.
        auto& image = engine::CreateObject("Image", &video.gameObject()).AddComponent<engine::ui::Image>();
        Frames(1);
        Click(video);
        EXPECT_EQ(videos, std::vector<int>{0});
        EXPECT_FALSE(video.button->Enabled());
        EXPECT_EQ(image.color, glm::vec4(1.0f, 1.0f, 1.0f, 0.25f));
        Click(video);  // a disabled button takes no second press
        EXPECT_EQ(videos.size(), 1u);
    }
}

// Opening a world, going back and picking a level build on each other: world 1, chosen by the
// first press, is the one whose record the level press writes.
TEST_F(SceneButtons, LevelSceneWorldsAndLevels) {
    BootWithSound();
    LoadScene("LevelScene");
    BtnManager& open = MakeButton("BtnWorld", LevelSceneButton::OpenWorld);
    open.buttonArg = 1;
    Frames(1);
    Click(open);
    EXPECT_EQ(Settings::GetInt("World", -1), 1);
    EXPECT_EQ(LevelSceneController::selectedWorld, 1);
    EXPECT_EQ(levelChoice.slides, std::vector<int>{LevelChoice::kLevelListPanel});
    Press("BtnBack", LevelSceneButton::BackToWorlds);
    EXPECT_EQ(levelChoice.slides, (std::vector<int>{LevelChoice::kLevelListPanel, LevelChoice::kWorldListPanel}));

    // A level cell starts its level with the selected world's record.
    LevelSceneController::maxLevelReached = 12;
    LevelSceneController::levelRecordCount = 4;
    BtnManager& level = MakeButton("BtnLevel", LevelSceneButton::PlayLevel);
    level.buttonArg = 7;
    Frames(1);
    Click(level);
    EXPECT_EQ(LevelSceneController::selectedLevel, 7);
    // The 7 comes from the button, the 12 and 4 from the two static fields set above. The record
    // is written during the press, before the scene changes.
    EXPECT_EQ(Record(1), (LevelRecord{7, 12, 4}));
    Frames(1);
    EXPECT_EQ(Active(), "MainScene");

    // Playing an arcade world starts it at once.
    LoadScene("LevelScene");
    BtnManager& arcade = MakeButton("BtnArcade", LevelSceneButton::PlayWorld);
    arcade.buttonArg = 2;
    Frames(1);
    Click(arcade);
    EXPECT_EQ(Settings::GetInt("World", -1), 2);
    Frames(1);
    EXPECT_EQ(Active(), "MainScene");
}

TEST_F(SceneButtons, LevelSceneRefusedAndLockedLevels) {
    BootWithSound();
    LoadScene("LevelScene");
    LevelSceneController::selectedWorld = 1;
    // A known record, so that a level started by mistake would show as a changed first value.
    SetRecord(1, 3, 3, 0);

    // A cell pressed while the list glides, or one without a level, starts nothing and turns silent.
    for (bool moving : {true, false}) {
        levelChoice.moving = moving;
        BtnManager& level = MakeButton("BtnLevel", LevelSceneButton::PlayLevel);
        // Each pass has a single reason to refuse: level 5 is a real level but the list is moving,
        // then the list rests but 0 is no level.
        level.buttonArg = moving ? 5 : 0;
        Frames(1);
        Click(level);
        EXPECT_EQ(level.soundMode, 0);
        Frames(1);
        EXPECT_EQ(Active(), "LevelScene");
        EXPECT_EQ(Record(1), (LevelRecord{3, 3, 0}));
    }

    // A locked level answers with the reward sound, now and later, and never with a click.
    BtnManager& locked = MakeButton("BtnLocked", LevelSceneButton::Locked);
    Frames(1);
    // Both counts are running totals, so the checks below use differences from here. The first
    // press gives a click and a reward sound, the second a reward sound only.
    int clicks = Clicks(), rewards = Rewards();
    Click(locked);
    EXPECT_EQ(locked.soundMode, -1);
    Click(locked);
    EXPECT_EQ(Clicks() - clicks, 1);  // only the first press clicked, before it knew
    EXPECT_EQ(Rewards() - rewards, 2);
}

TEST_F(SceneButtons, ScreensBuiltLaterAreNotAvailableYet) {
    BootWithSound();
    VersusSession::Set(nullptr);
    LevelChoice::Set(nullptr);
    StickChoice::Set(nullptr);
    StoreScreen::Set(nullptr);
    ButtonServices::Reset();
    Qarv::RoundServices::Reset();
    engine::platform::SetGames(nullptr);
    engine::log::ScopedLogCapture log;
    Press("BtnQuickMatch", MainSceneButton::QuickMatch);
    EXPECT_TRUE(log.Contains("two-player play not available"));
    Press("BtnLeaderboard", MainSceneButton::Leaderboards);
    EXPECT_TRUE(log.Contains("leaderboards not available"));
    LoadScene("LevelScene");
    Press("BtnBack", LevelSceneButton::BackToWorlds);
    EXPECT_TRUE(log.Contains("level choice not available"));
    Press("BtnVideo", LevelSceneButton::VideoForCoins);
    EXPECT_TRUE(log.Contains("rewarded videos not available"));
    LoadScene("StickScene");
    Settings::SetInt("COINS", 500);
    // Makes the balance come from the 500 just stored, so finding 500 afterwards shows that
    // nothing was charged.
    GlobalHelper::coins = -1;
    Press("BtnBuy", StickSceneButton::Buy);
    Press("BtnSelect", StickSceneButton::Select);
    EXPECT_TRUE(log.Contains("character choice not available"));
    EXPECT_EQ(GlobalHelper::GetCoins(), 500);
    EXPECT_FALSE(Settings::Has("StickUnlocked"));
    EXPECT_FALSE(Settings::Has("StickId"));
    EXPECT_EQ(Active(), "StickScene");
    LoadScene("StoreScene");
    Press("BtnCloudLoad", StoreSceneButton::MergeCloud);
    EXPECT_TRUE(log.Contains("cloud progress not available"));
    EXPECT_TRUE(log.Contains("store screen not available"));
    Press("BtnCloudSave", StoreSceneButton::PushCloud);
    // The save button goes on after a missing piece: each of the three pushes logs its own line.
    for (const char* piece : {"the unlocked sticks", "the highest world", "the levels"})
        EXPECT_TRUE(log.Contains(std::string("cloud progress not available: ") + piece)) << piece;
}

}  // namespace
