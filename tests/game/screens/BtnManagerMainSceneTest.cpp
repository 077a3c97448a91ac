// The buttons of the main scene, by id and panel kind.
#include "ButtonFixture.h"
#include "engine/platform/PlatformProfile.h"
#include "game/uikit/TavikPanelMaker.h"

using engine::Settings;
using engine::platform::Platform;
using engine::platform::PlatformProfile;

namespace {

// Adds what the continue offer tests share. Press hands back the button it pressed, so a test can
// Click the same one again later under other conditions.
class MainSceneButtons : public ButtonTest {
protected:
    // A lost round whose continue offer is up, its countdown running.
    void OpenContinueOffer(int coins) {
        Settings::SetInt("COINS", coins);
        // The amount held in memory is put to -1 along with the stored one, so that the coins set
        // here are the ones counted afterwards.
        GlobalHelper::coins = -1;
        Pc().StartRound();
        Tap();
        LoseRound();
        // The offer is opened directly instead of waiting for the game to bring it up, and the
        // frame after it lets the offer start running.
        Mc().ShowPanel(MainController::kContinueOfferKind);
        Frames(1);
    }
    // Goes from an image inside an offer button to the button itself. The image must be a direct
    // child of an object with a BtnManager, as the result is dereferenced unchecked.
    BtnManager& OfferButton(engine::ui::Image* inside) {
        return *inside->gameObject().Parent()->GetComponent<BtnManager>();
    }
};

TEST_F(MainSceneButtons, HomeAndPlay) {
    BootWithSound();
    Pc().StartRound();
    Tap();
    ASSERT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);
    // Home ends a running round and leaves startReady at 1, the value that lets the play button
    // below start a new one.
    BtnManager& home = Press("BtnHome", MainSceneButton::Home);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));
    EXPECT_FALSE(PanelOn(MainController::kHudPanel));
    EXPECT_EQ(Mc().startReady, 1);

    // roundSerial goes up by one with each round started here, so comparing it tells a new round
    // from one that merely changed its phase.
    int serial = Pc().roundSerial;
    BtnManager& play = Press("BtnPlay", MainSceneButton::Play);
    EXPECT_EQ(Pc().roundSerial, serial + 1);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
    EXPECT_FALSE(PanelOn(MainController::kHomePanel));

    // Between a round's end and the result panel's re-arming the play button starts nothing.
    Click(home);
    // The click on home has just set this to 1, so it is lowered by hand to get the moment in
    // which play is held back.
    Mc().startReady = 0;
    Click(play);
    EXPECT_EQ(Pc().roundSerial, serial + 1);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);
}

TEST_F(MainSceneButtons, AgainRestartsTheLevelFromTheResult) {
    BootWithSound();
    Pc().StartRound();
    Tap();
    LoseRound();
    // The result panel does not have to be there right at the loss; after 1.6 seconds it must be,
    // and the button is pressed on it.
    Seconds(1.6f);
    ASSERT_TRUE(PanelOn(MainController::kResultPanel));
    int serial = Pc().roundSerial;
    Press("BtnAgain", MainSceneButton::Restart);
    EXPECT_EQ(Pc().roundSerial, serial + 1);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
    EXPECT_FALSE(PanelOn(MainController::kResultPanel));
    EXPECT_TRUE(PanelOn(MainController::kHudPanel));
}

TEST_F(MainSceneButtons, NoThanksShowsTheResult) {
    BootWithSound();
    OpenContinueOffer(50);
    Press("BtnNoThanks", MainSceneButton::NoContinue);
    EXPECT_EQ(Mc().lastPanelKind, MainController::kResultKind);
    EXPECT_TRUE(PanelOn(MainController::kResultPanel));
    EXPECT_FALSE(PanelOn(MainController::kContinueOfferPanel));
    // 50 coins would have paid for a continue, so an unchanged count shows that declining costs
    // nothing.
    EXPECT_EQ(GlobalHelper::GetCoins(), 50);
}

// A continue costs 20 coins: 25 leave 5, while 19 are too few, stay untouched and lead to the
// result. In the third case the round is already running when the press comes, so neither a
// continue nor a payment may follow.
TEST_F(MainSceneButtons, ContinueByCoinsSpendsThePriceOnlyForAContinue) {
    struct Case {
        const char* name;
        int coins;
        bool playingAlready;
        bool continues;
        int coinsAfter;
    };
    const Case cases[] = {
        {"coins enough", 25, false, true, 5},
        {"coins short", 19, false, false, 19},
        {"round already playing again", 25, true, false, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BootWithSound();
        OpenContinueOffer(c.coins);
        // Set after the offer has opened, as if the round had gone on while the offer was still on
        // screen.
        if (c.playingAlready) Mc().gameState = Qarv::RoundPhase::Playing;
        int continues = Mode().continues;
        // Without a video the first button of the offer is the coin continue.
        BtnManager& coins = OfferButton(Mc().offerRing.Get());
        ASSERT_EQ(coins.buttonId, AsInt(MainSceneButton::ContinueByCoins));
        Click(coins);
        EXPECT_EQ(Mode().continues, continues + (c.continues ? 1 : 0));
        EXPECT_EQ(GlobalHelper::GetCoins(), c.coinsAfter);
        if (c.continues) {
            EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);
            // Six seconds outlast the countdown. If the continue had left it running, the result
            // panel would come up over the round.
            Seconds(6.0f);  // the stopped countdown shows no result over the continued round
            EXPECT_FALSE(PanelOn(MainController::kResultPanel));
            EXPECT_TRUE(PanelOn(MainController::kHudPanel));
        } else if (!c.playingAlready) {
            EXPECT_TRUE(PanelOn(MainController::kResultPanel));
        }
        Restart();
    }
}

TEST_F(MainSceneButtons, ContinueByAdvertShowsAVideoOrEndsTheOffer) {
    struct Case {
        const char* name;
        bool videoReady;
        bool serviceThere;
        bool shown;
    };
    const Case cases[] = {
        {"a video ready", true, true, true},
        {"no video ready", false, true, false},
        {"no way to show one", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The platform decides whether a video is ready: on Editor one is, on Desktop none is. It
        // is chosen before booting so that the whole scene runs under it.
        PlatformProfile::Set(c.videoReady ? Platform::Editor : Platform::Desktop);
        BootWithSound();
        // Emptied after booting, so that a video counts as ready while nothing can show it. The
        // press must then end the offer as if there were no video.
        if (!c.serviceThere) ButtonServices::showRewardedVideo = nullptr;
        OpenContinueOffer(0);
        BtnManager& advert = OfferButton(Mc().offerRing.Get());
        advert.buttonId =
            AsInt(MainSceneButton::
                      ContinueByAdvert);  // the offer renumbers it without a video; the press is what is tested here
        // Drops whatever was recorded before the press, so that the list holds just what this
        // click asked for: one video of kind 0, or none.
        videos.clear();
        Click(advert);
        EXPECT_EQ(videos, c.shown ? std::vector<int>{0} : std::vector<int>{});
        if (c.shown) {
            Seconds(6.0f);  // the video decides what follows, not the countdown
            EXPECT_EQ(Mc().lastPanelKind, MainController::kContinueOfferKind);
            EXPECT_FALSE(PanelOn(MainController::kResultPanel));
        } else {
            EXPECT_EQ(Mc().lastPanelKind, MainController::kResultKind);
            EXPECT_TRUE(PanelOn(MainController::kResultPanel));
        }
        Restart();
        // The third case empties this class-wide function, so the recording one is put back for
        // whatever runs next.
        ButtonServices::showRewardedVideo = [this](int kind) { videos.push_back(kind); };
    }
}

TEST_F(MainSceneButtons, OverlayOpensOverTheHomeMenuAndClosesOntoIt) {
    BootWithSound();
    Press("BtnSettings", MainSceneButton::Overlay);
    EXPECT_TRUE(PanelOn(MainController::kOverlayPanel));
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));
    // The overlay does not enter lastPanelKind, which goes on naming the home menu beneath it.
    // Closing relies on that to know which panels belong on screen.
    EXPECT_EQ(Mc().lastPanelKind, MainController::kHomeKind);
    Press("BtnClose", 0, 0, kCloseOverlayPanelKind);
    EXPECT_FALSE(PanelOn(MainController::kOverlayPanel));
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));
    EXPECT_FALSE(PanelOn(MainController::kRoundLayerPanel));

    // Over a continued round nothing named is covered: closing puts the round's panels back.
    Mc().lastPanelKind = MainController::kNoKind;
    Mc().ShowPanel(MainController::kOverlayKind);
    BtnManager::CloseOverlay();
    EXPECT_FALSE(PanelOn(MainController::kOverlayPanel));
    EXPECT_TRUE(PanelOn(MainController::kRoundLayerPanel));
    EXPECT_TRUE(PanelOn(MainController::kHudPanel));
    EXPECT_FALSE(PanelOn(MainController::kHomePanel));
}

TEST_F(MainSceneButtons, PanelKindsOpenTheirPanelsAndLeaveOrStopTwoPlayerPlay) {
    BootWithSound();
    // Pretends that two-player play is on; opening the home kind must switch it off again.
    Pc().versusMode = 1;
    Press("BtnBack", 0, 0, MainController::kHomeKind);
    EXPECT_EQ(Pc().versusMode, 0);
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));

    Mc().gameState = Qarv::RoundPhase::Playing;
    Press("BtnTwoPlayers", 0, 0, MainController::kLobbyKind);
    // Opening the lobby in the middle of a round stops the race in the session and ends the round
    // here as well.
    EXPECT_EQ(session.calls, std::vector<std::string>{"stop race"});
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);
    EXPECT_EQ(Mc().lastPanelKind, MainController::kLobbyKind);

    // A panel kind wins over the id the button also carries.
    Press("BtnRoom", MainSceneButton::Play, 0, MainController::kRoomKind);
    EXPECT_TRUE(PanelOn(MainController::kRoomPanel));
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);
}

// With musicMode 2 the switch runs through three states, 0, -1, 1 and back to 0; with musicMode 0
// it leaves out -1. The step into state 1 is silent, because the sound is already off when the
// click would play.
TEST_F(MainSceneButtons, TheSoundSwitchCyclesAndShowsItsState) {
    struct Step {
        int state;
        const char* sprite;
        bool clicks;
    };
    struct Case {
        int musicMode;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {2,
         {{-1, "Qarv/Images/Btn/Btn_MusicOff", true},
          {1, "Qarv/Images/Btn/Btn_SoundOff", false},
          {0, "Qarv/Images/Btn/Btn_SoundOn", true}}},
        {0, {{1, "Qarv/Images/Btn/Btn_SoundOff", false}, {0, "Qarv/Images/Btn/Btn_SoundOn", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.musicMode);
        BootWithSound(c.musicMode);
        BtnManager& sound = MakeButton("BtnSound", MainSceneButton::SoundSwitch);
        // Sound mode 0 plays no click by itself, as the sound mode test below shows, so a click
        // counted here comes from the switch.
        sound.soundMode = 0;
        auto& icon = engine::CreateObject("Image", &sound.gameObject()).AddComponent<engine::ui::Image>();
        Frames(1);
        EXPECT_EQ(icon.sprite, "Qarv/Images/Btn/Btn_SoundOn");  // shown from the start
        for (const Step& step : c.steps) {
            int clicks = Clicks();
            Click(sound);
            EXPECT_EQ(SoundManager::Instance->soundState, step.state);
            EXPECT_EQ(icon.sprite, step.sprite);
            // The default 99 is none of the states, so a value that was never stored cannot pass
            // for one.
            EXPECT_EQ(StoredInt("Sound", 99), step.state);
            EXPECT_EQ(Clicks() - clicks, step.clicks ? 1 : 0) << step.state;
        }
        Restart();
    }
}

TEST_F(MainSceneButtons, TheLanguageListOffersEveryLanguageOfTheFile) {
    BootWithSound();
    // Two languages to a page: the file's four languages fill two pages, and a third, empty one follows.
    auto& viewport = engine::CreateObject("Viewport", &PanelObject(MainController::kLanguagePanel));
    viewport.AddComponent<engine::ui::RectTransform>().sizeDelta = {600, 500};
    auto& rows = engine::CreateObject("Rows", &viewport);
    rows.AddComponent<engine::ui::RectTransform>();
    auto& list = viewport.AddComponent<TavikPanelMaker>();
    list.panelRoot = &viewport;
    list.frontContent = &rows;
    list.cellTemplate = engine::Template::Inline(
        "Page", [](engine::SceneObject& root) { root.AddComponent<engine::ui::RectTransform>(); });
    // Four languages at two to a page fill 4 / 2 = 2 pages, and the empty one after them makes the
    // cell count 3.
    list.itemsPerCell = 2;
    list.cellHeight = 200;
    // The list, row height and row template must be in place before the language kind is opened,
    // since opening reads them to lay out and fill the list.
    Mc().languageList = &list;
    Mc().languageRowHeight = 100;
    Mc().languageButtonTemplate = engine::Template::Inline("Row", [](engine::SceneObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<engine::ui::Image>();
        root.AddComponent<engine::ui::Button>();
        root.AddComponent<BtnManager>();
        engine::CreateObject("Text", &root).AddComponent<engine::ui::TextLabel>();
    });
    Press("BtnLanguage", 0, 0, MainController::kLanguageKind);
    ASSERT_TRUE(PanelOn(MainController::kLanguagePanel));
    EXPECT_EQ(list.itemCount, 4);
    EXPECT_EQ(list.cellCount, 3);
    EXPECT_FLOAT_EQ(list.viewHeight, 500);
    EXPECT_FLOAT_EQ(list.firstRowOffset, 200);
    EXPECT_TRUE(list.selectionLock);
    // The rows are looked at after two frames, which gives the list time to build its pages.
    Frames(2);
    // The rows of every page, by language: page, place on the page, the row itself.
    std::vector<engine::SceneObject*> byLanguage;
    for (engine::SceneObject* page : rows.Children()) {
        int p = std::stoi(page->Name());
        ASSERT_LE(page->ChildCount(), 2) << p;
        for (int i = 0; i < page->ChildCount(); ++i) {
            engine::SceneObject* row = page->Child(i);
            EXPECT_FLOAT_EQ(row->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().y, 200 - i * 100.0f);
            // A page is named by its number, so page 1, place 1 is language 1 * 2 + 1 = 3. The
            // vector grows as needed whatever order the pages come in, and a language without a
            // row stays null and is caught below.
            std::size_t language = static_cast<std::size_t>(p * 2 + i);
            if (byLanguage.size() <= language) byLanguage.resize(language + 1);
            byLanguage[language] = row;
        }
    }
    // The third page holds no rows and so adds nothing; a fifth row anywhere would make this 5.
    ASSERT_EQ(byLanguage.size(), 4u);
    const char* names[] = {"ENGLISH", "ZHONGWEN", "POLSKI", "DEUTSCH"};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* row = byLanguage[static_cast<std::size_t>(i)];
        ASSERT_NE(row, nullptr) << i;
        // Row ids run on from FirstLanguage in the order of the file, 600 to 603 here, so the id
        // alone tells which language a press chooses.
        EXPECT_EQ(row->GetComponent<BtnManager>()->buttonId, AsInt(MainSceneButton::FirstLanguage) + i);
        EXPECT_EQ(row->FindChild("Text")->GetComponent<engine::ui::TextLabel>()->text, names[i]);
        EXPECT_EQ(row->GetComponent<engine::ui::Button>()->Enabled(), i != 0) << "the current language is not offered";
    }

    // Row 603 is the fourth language of the header; the list closes onto the home menu.
    Click(*byLanguage[3]->GetComponent<BtnManager>());
    EXPECT_EQ(Velmar::I18N::Instance()->_gameLang, Velmar::GameLanguage::DE);
    EXPECT_EQ(Settings::GetString("game_language"), "DE");
    EXPECT_FALSE(PanelOn(MainController::kLanguagePanel));
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));

    // Opened again, the rows are built anew on the new language's page, and its row is the one held back.
    Mc().ShowPanel(MainController::kLanguageKind);
    // The choice made above is item 3, which lies on page 3 / 2 = 1 at place 3 % 2 = 1. That is
    // why the second row of page 1 is the disabled one below.
    EXPECT_EQ(list.selectedItem, 3);
    EXPECT_EQ(list.currentCell, 1);
    Frames(2);
    engine::SceneObject* page1 = nullptr;
    int pages = 0;
    for (engine::SceneObject* page : rows.Children()) {
        // Pages of the first opening can still hang under the parent, already marked as destroyed.
        // Counting them would give more than three and could pick an old page 1.
        if (page->IsDestroyed()) continue;
        ++pages;
        if (page->Name() == "1") page1 = page;
    }
    EXPECT_EQ(pages, 3);
    ASSERT_NE(page1, nullptr);
    ASSERT_EQ(page1->ChildCount(), 2);
    EXPECT_FALSE(page1->Child(1)->GetComponent<engine::ui::Button>()->Enabled());
    EXPECT_TRUE(page1->Child(0)->GetComponent<engine::ui::Button>()->Enabled());
    // Closing by this button leaves the language as it was chosen, unlike a press on a row.
    Press("BtnClose", MainSceneButton::CloseLanguages);
    EXPECT_FALSE(PanelOn(MainController::kLanguagePanel));
    EXPECT_EQ(Velmar::I18N::Instance()->_gameLang, Velmar::GameLanguage::DE);
}

TEST_F(MainSceneButtons, ALanguageRowBeyondTheFilesLanguagesDoesNothing) {
    BootWithSound();
    Mc().ShowPanel(MainController::kLanguageKind);
    // The four languages take 600 to 603, so 604 is the first id without one. Such a press changes
    // no language and does not close the list either.
    for (int id : {604, 650, 700}) {
        Press("BtnLanguage", id);
        EXPECT_EQ(Velmar::I18N::Instance()->_gameLang, Velmar::GameLanguage::EN) << id;
        EXPECT_TRUE(PanelOn(MainController::kLanguagePanel)) << id;
    }
    EXPECT_EQ(Settings::GetString("game_language"), "EN");
}

TEST_F(MainSceneButtons, LeaderboardsShareAndTheStorePage) {
    BootWithSound();
    Press("BtnLeaderboard", MainSceneButton::Leaderboards);
    EXPECT_EQ(games.leaderboards, 1);
    Press("BtnShare", MainSceneButton::Share);
    EXPECT_EQ(GlobalHelper::screenshotRequest, 1);
    Press("BtnRate", MainSceneButton::StorePage);
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://store.test/tavik"});
    // With the addresses gone, the second press must leave the count of opened links at the 1 from
    // the press before.
    TavikGlobalConfig::Instance->storeUrls.clear();
    Press("BtnRate", MainSceneButton::StorePage);  // no store page configured: nothing opens
    EXPECT_EQ(links.opened.size(), 1u);
}

TEST_F(MainSceneButtons, HelpPagesAndNext) {
    BootWithSound();
    Mc().ShowHelpPage(1);
    Press("BtnClose", MainSceneButton::HideHelp);
    EXPECT_FALSE(Mc().helpRoot->ActiveSelf());
    Settings::SetInt(MainController::kP2PRuleReadKey, 1);
    Mc().ShowHelpPage(0);
    Press("BtnOk", MainSceneButton::RulesToLobby);
    EXPECT_FALSE(Mc().helpRoot->ActiveSelf());
    EXPECT_TRUE(PanelOn(MainController::kLobbyPanel));

    // A running mode plays its help again from level 1 of this world.
    Pc().helpStep = 3;
    Mc().gameState = Qarv::RoundPhase::Playing;
    // At 0 the play button would start nothing, as HomeAndPlay shows. Next must start the round
    // all the same.
    Mc().startReady = 0;
    int serial = Pc().roundSerial;
    Press("BtnHelp", MainSceneButton::Next);
    EXPECT_TRUE(Mode().helpActive);
    EXPECT_EQ(Pc().roundSerial, serial + 1);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);

    // A help of another world is played there: the main scene comes again, in that world.
    Mode().helpCode = -11;
    Mc().gameState = Qarv::RoundPhase::Playing;
    Press("BtnHelp", MainSceneButton::Next);
    EXPECT_EQ(Settings::GetInt("World", 0), 1);
    EXPECT_EQ(Qarv::GamePacker::pendingHelpWorld, 1);
    EXPECT_EQ(E().ActiveScene().Name(), "MainScene");
    Frames(1);  // the scene anew, started

    // With no mode, next puts the help back to its first step and opens the play button (the round itself
    // needs a mode to start).
    Qarv::GamePacker::currentMode.Reset();
    Pc().helpStep = 3;
    Mc().gameState = Qarv::RoundPhase::Playing;
    Mc().startReady = 0;
    Press("BtnHelp", MainSceneButton::Next);
    EXPECT_EQ(Pc().helpStep, 0);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);
    EXPECT_EQ(Mc().startReady, 1);
}

// Each row sets the session's mode, host flag and number of peers, presses one button and compares
// the calls in order. Leaving depends on these values: a host with a peer stops the race and stays
// in the room, while a guest also sends -10 to -1 before going back to mode 0, and ends in the
// lobby.
TEST_F(MainSceneButtons, TwoPlayerButtonsGoToTheSession) {
    struct Case {
        const char* name;
        MainSceneButton id;
        int mode;
        bool host;
        int peers;
        int versusBefore;
        std::vector<std::string> calls;
        int panel;  // the panel index shown after, or -1
    };
    const Case cases[] = {
        {"play a race round", MainSceneButton::Play, 0, false, 0, 1, {"reset round"}, -1},
        {"play as the room's host", MainSceneButton::Play, 1, true, 1, 1, {"reset room"}, -1},
        {"play as a guest", MainSceneButton::Play, 1, false, 1, 1, {"enter room"}, -1},
        {"back to the lobby", MainSceneButton::VersusLobby, 1, false, 0, 1, {"mode 0"}, MainController::kLobbyPanel},
        {"leave a matched race",
         MainSceneButton::LeaveRace,
         0,
         false,
         1,
         1,
         {"stop race"},
         MainController::kLobbyPanel},
        {"leave an empty room",
         MainSceneButton::LeaveRace,
         1,
         false,
         0,
         1,
         {"stop race", "mode 0"},
         MainController::kLobbyPanel},
        {"leave as the host", MainSceneButton::LeaveRace, 1, true, 1, 1, {"stop race"}, MainController::kRoomPanel},
        {"leave as a guest",
         MainSceneButton::LeaveRace,
         1,
         false,
         1,
         1,
         {"stop race", "send -10 to -1", "mode 0"},
         MainController::kLobbyPanel},
        {"quick match", MainSceneButton::QuickMatch, 0, false, 0, 0, {"reset round"}, -1},
        {"create a room", MainSceneButton::CreateRoom, 0, false, 0, 0, {"create room"}, MainController::kRoomPanel},
        {"join a room", MainSceneButton::JoinRoom, 0, false, 0, 0, {"join room"}, -1},
        {"invite", MainSceneButton::ShareRoomInvite, 0, false, 0, 0, {"share invite"}, -1},
        {"start the match", MainSceneButton::StartMatch, 0, false, 0, 0, {"start match"}, -1},
    };
    Settings::SetInt(MainController::kP2PRuleReadKey, 1);
    BootWithSound();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is not restarted between rows, so the recorder, the phase, versusMode and
        // startReady are put back by hand. A row would otherwise see the calls and the phase of
        // the one before it.
        session = RecordingSession{};
        session.mode = c.mode;
        session.host = c.host;
        session.peers = c.peers;
        Pc().versusMode = c.versusBefore;
        Mc().gameState = Qarv::RoundPhase::BeforeFirstRound;
        Mc().startReady = 1;
        Press("BtnVersus", c.id);
        EXPECT_EQ(session.calls, c.calls);
        // -1 means that the row makes no statement about panels, not that none may be open.
        if (c.panel >= 0) {
            EXPECT_TRUE(PanelOn(c.panel));
        }
        // This row begins with versusMode 0, so the press itself must have turned two-player play
        // on.
        if (c.id == MainSceneButton::QuickMatch) {
            EXPECT_EQ(Pc().versusMode, 1);
        }
    }

    // The room button marks two-player play, carries the room's code to the versus screen and asks the name.
    session = RecordingSession{};
    session.room = "4711";
    Pc().versusMode = 0;
    Press("BtnRooms", MainSceneButton::NameEntry);
    EXPECT_EQ(Pc().versusMode, 1);
    EXPECT_EQ(session.calls, std::vector<std::string>{"room label 4711"});
    EXPECT_TRUE(PanelOn(MainController::kNameEntryPanel));
    // A new session no longer has the code 4711, and without a code no label is sent to the versus
    // screen.
    session = RecordingSession{};
    Press("BtnRooms", MainSceneButton::NameEntry);
    EXPECT_TRUE(session.calls.empty());
}

TEST_F(MainSceneButtons, AHintFreeOnTheFirstLevelsThenSkip) {
    BootWithSound();
    UseCloud();
    // Puts world 0 at level 3 with level 3 as the furthest one reached, so that the hint below can
    // move that number from 3 to 4.
    SetRecord(0, 3, 3, 0);
    Pc().StartRound();
    Tap();
    LoseRound();
    // The round is lost and continued because a hint is refused before a continue, as
    // NoHintBeforeAContinue shows.
    Pc().ContinueRound();  // hints open after a continue
    ASSERT_EQ(PlayerController::level, 3);
    BtnManager& hint = *Pc().hintButton->gameObject().GetComponent<BtnManager>();
    hint.buttonId = AsInt(MainSceneButton::Hint);
    int clicks = Clicks();
    Click(hint);
    EXPECT_EQ(Mode().commands, std::vector<std::string>{"Hint"});
    EXPECT_EQ(Settings::GetInt("HintTotal", 0), 0);  // free: nothing spent
    EXPECT_EQ(Record(0)[1], 4);                      // the frontier level opened the next one
    EXPECT_EQ(games.KeysSet(), std::vector<std::string>{"WorldLevelData"});
    EXPECT_EQ(Clicks() - clicks, 2);  // at the press, and after the hint was taken
    EXPECT_EQ(hint.soundMode, 2);

    // Once the hint has been taken in this round, the same button, with its id unchanged, sends
    // Skip instead.
    Click(hint);
    EXPECT_EQ(Mode().commands, (std::vector<std::string>{"Hint", "Skip"}));
}

TEST_F(MainSceneButtons, WithoutHintsTheHintOfferOpensAndClosesAgain) {
    BootWithSound();
    Settings::SetInt("COINS", 3);
    // Level 5 lies past the levels with a free hint, and no hints are in stock, so the press has
    // to open the offer instead of giving one.
    SetRecord(0, 5, 5, 0);
    Pc().StartRound();
    Tap();
    LoseRound();
    Pc().ContinueRound();
    BtnManager& hint = *Pc().hintButton->gameObject().GetComponent<BtnManager>();
    hint.buttonId = AsInt(MainSceneButton::Hint);
    // Both offer buttons are placed under the offer panel, where opening it finds and colours
    // them. With 3 coins and no video ready, each gets the colour for lacking.
    auto& coinsOffer = MakeButton("BtnHintCoins", MainSceneButton::HintsForCoins, 0, -1, Pc().hintOfferPanel.Get());
    auto& videoOffer = MakeButton("BtnHintVideo", MainSceneButton::HintsByAdvert, 0, -1, Pc().hintOfferPanel.Get());
    Mc().hintLackColor = {1, 0, 0, 1};
    Mc().hintColors = {{0, 0, 1, 1}, {0, 1, 0, 1}};
    Frames(1);
    int clicks = Clicks();
    Click(hint);
    EXPECT_TRUE(Pc().hintOfferPanel->ActiveSelf());
    EXPECT_TRUE(Mode().commands.empty());
    EXPECT_EQ(coinsOffer.gameObject().GetComponent<engine::ui::Image>()->color, Mc().hintLackColor);
    EXPECT_EQ(videoOffer.gameObject().GetComponent<engine::ui::Image>()->color, Mc().hintLackColor);
    EXPECT_EQ(Clicks() - clicks, 1);
    Click(hint);
    EXPECT_FALSE(Pc().hintOfferPanel->ActiveSelf());
    EXPECT_TRUE(PanelOn(MainController::kHudPanel));
    EXPECT_EQ(Clicks() - clicks, 1) << "the hint button turned silent";

    // Hints bought for coins go to the count; once the coins run short the coin offer says so.
    Pc().hintOfferPanel->SetActive(true);
    // The colour from the first opening is wiped, so that finding it again below proves that the
    // purchase set it anew.
    coinsOffer.gameObject().GetComponent<engine::ui::Image>()->color = glm::vec4(1.0f);
    Settings::SetInt("COINS", 15);
    GlobalHelper::coins = -1;
    Click(coinsOffer);
    // Ten hints cost 10 coins: 15 - 10 leaves 5, which is too little for another ten, so the coin
    // offer changes to the lacking colour at once.
    EXPECT_EQ(Settings::GetInt("HintTotal", 0), 10);
    EXPECT_EQ(GlobalHelper::GetCoins(), 5);
    EXPECT_EQ(coinsOffer.gameObject().GetComponent<engine::ui::Image>()->color, Mc().hintLackColor);
    videos.clear();
    Click(videoOffer);
    EXPECT_TRUE(videos.empty()) << "no video ready";

    // With hints at hand the hint is taken from the count (the offer's own close button is the hint button).
    Pc().hintOfferPanel->SetActive(false);
    // One hint is taken from the stock, 10 - 1 = 9, and the command goes to the mode without the
    // offer opening.
    Click(hint);
    EXPECT_EQ(Mode().commands, std::vector<std::string>{"Hint"});
    EXPECT_EQ(Settings::GetInt("HintTotal", 0), 9);
}

// The same level and record as in the free hint test, but without the loss and the continue. The
// press must neither send a command nor move the furthest level from 3.
TEST_F(MainSceneButtons, NoHintBeforeAContinue) {
    BootWithSound();
    SetRecord(0, 3, 3, 0);
    Pc().StartRound();
    Tap();
    BtnManager& hint = *Pc().hintButton->gameObject().GetComponent<BtnManager>();
    hint.buttonId = AsInt(MainSceneButton::Hint);
    Click(hint);
    EXPECT_TRUE(Mode().commands.empty());
    EXPECT_EQ(Record(0)[1], 3);
}

TEST_F(MainSceneButtons, SoundModesDecideTheClickAndTheReward) {
    struct Case {
        int soundMode;
        int clicks, rewards;
    };
    BootWithSound();
    // Modes 1 and 2 play the click, -1 plays the reward sound instead, and 0 plays neither, which
    // also shows that this id adds no sound of its own.
    for (auto c : {Case{1, 1, 0}, {2, 1, 0}, {-1, 0, 1}, {0, 0, 0}}) {
        BtnManager& b = MakeButton("BtnSpare", MainSceneButton::Spare);
        b.soundMode = c.soundMode;
        Frames(1);
        // The counters run on over the whole test, so each case is measured as a difference from
        // here.
        int clicks = Clicks(), rewards = Rewards();
        Click(b);
        EXPECT_EQ(Clicks() - clicks, c.clicks) << c.soundMode;
        EXPECT_EQ(Rewards() - rewards, c.rewards) << c.soundMode;
    }
}

TEST_F(MainSceneButtons, IdsTheMainSceneDoesNotKnowDoNothing) {
    BootWithSound();
    // The result panel is opened first so that an id which did something, such as starting a round
    // or showing another panel, would change what is checked after each press.
    Mc().ShowPanel(MainController::kResultKind);
    Frames(1);
    for (int id : {0, 3, 14, 53, 597, 701, 1000}) {
        Press("BtnUnknown", id);
        EXPECT_EQ(Mc().lastPanelKind, MainController::kResultKind) << id;
        EXPECT_TRUE(PanelOn(MainController::kResultPanel)) << id;
    }
}

}  // namespace
