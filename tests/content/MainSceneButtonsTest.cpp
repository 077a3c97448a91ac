// The buttons of the game's own "MainScene": the numbers each carries, and presses where they are on screen.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "content/ListReach.h"
#include "content/MainSceneFixture.h"
#include "content/templates/GameSounds.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/BackKey.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/state/SoundManager.h"

namespace {

// The numbers of one button, filled positionally in the table below, so the order of the members
// matters. Members an entry leaves out keep the defaults here, and the comparison covers all four:
// {0, 0, kLobbyKind} also demands sound 1, and {AsInt(MainSceneButton::Play)} also demands target
// 0, kind -1 and sound 1.
struct Numbers {
    int buttonId = 0;
    int targetCode = 0;
    int panelKind = -1;
    int soundMode = 1;
    bool operator==(const Numbers&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Numbers. With it a mismatch prints as the four named numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Numbers& n) {
    return os << "{id " << n.buttonId << ", target " << n.targetCode << ", kind " << n.panelKind << ", sound "
              << n.soundMode << "}";
}

// Adds access by path to the scene fixture. Paths are relative to the object "Canvas", which the
// helpers dereference unchecked, so Boot has to come before any of them.
class MainSceneButtons : public MainSceneTest {
protected:
    engine::SceneObject& Canvas() { return *E().FindObject("Canvas"); }
    // A wrong path is recorded as a failure with the path in its message, and the canvas stands in
    // for the missing object. Callers so get a valid reference, though a component they then ask
    // for may be absent.
    engine::SceneObject& At(const std::string& path) {
        engine::SceneObject* o = Canvas().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? *o : Canvas();
    }
    using MainSceneTest::PressOn;
    // An overload declared here hides the fixture's PressOn(SceneObject&), which this one calls;
    // the using-declaration above brings it back.
    void PressOn(const std::string& path) { PressOn(At(path)); }
    // Returns a copy, so a text read earlier stays as it was when the language changes. The object
    // at the path must carry a TextLabel itself; for a button that is its "Text" child.
    std::string Text(const std::string& path) { return At(path).GetComponent<engine::ui::TextLabel>()->text; }
};

TEST_F(MainSceneButtons, EveryButtonCarriesTheNumbersOfItsAction) {
    // Keyed by path under the canvas. BtnSound is the entry that departs from the default sound
    // mode, and must spell out target 0 and kind -1 to get to the fourth member.
    const std::map<std::string, Numbers> expected = {
        {"HomePanel/BtnPlay", {AsInt(MainSceneButton::Play)}},
        {"HomePanel/BtnLevels", {0, AsInt(TargetCode::LevelScene)}},
        {"HomePanel/BtnCharacters", {0, AsInt(TargetCode::StickScene)}},
        {"HomePanel/BtnStore", {0, AsInt(TargetCode::StoreScene)}},
        {"HomePanel/BtnTwoPlayers", {0, 0, MainController::kLobbyKind}},
        {"HomePanel/BtnSound", {AsInt(MainSceneButton::SoundSwitch), 0, -1, 0}},
        {"HomePanel/BtnLanguage", {0, 0, MainController::kLanguageKind}},
        {"HomePanel/BtnShare", {AsInt(MainSceneButton::Share)}},
        {"HomePanel/BtnLeaderboard", {AsInt(MainSceneButton::Leaderboards)}},
        {"HomePanel/BtnSettings", {AsInt(MainSceneButton::Overlay)}},
        {"Hud/TopBar/BtnHome", {AsInt(MainSceneButton::Home)}},
        {"Hud/BtnHint", {AsInt(MainSceneButton::Hint)}},
        {"Hud/HintOffer/BtnHintCoins", {AsInt(MainSceneButton::HintsForCoins)}},
        {"Hud/HintOffer/BtnHintVideo", {AsInt(MainSceneButton::HintsByAdvert)}},
        {"Hud/HintOffer/BtnClose", {AsInt(MainSceneButton::Hint)}},
        {"ContinueOffer/Card/BtnAdvert", {AsInt(MainSceneButton::ContinueByAdvert)}},
        {"ContinueOffer/Card/BtnCoins", {AsInt(MainSceneButton::ContinueByCoins)}},
        {"ContinueOffer/Card/BtnNoThanks", {AsInt(MainSceneButton::NoContinue)}},
        {"ResultPanel/Card/BtnAgain", {AsInt(MainSceneButton::Restart)}},
        {"ResultPanel/Card/BtnHome", {AsInt(MainSceneButton::Home)}},
        {"ResultPanel/Card/BtnShare", {AsInt(MainSceneButton::Share)}},
        {"ResultPanel/Card/BtnHelp", {AsInt(MainSceneButton::Next)}},
        {"ResultPanel/Card/CharactersSlot/BtnCharacters", {0, AsInt(TargetCode::StickScene)}},
        {"OverlayPanel/Card/BtnLanguage", {0, 0, MainController::kLanguageKind}},
        {"OverlayPanel/Card/BtnRate", {AsInt(MainSceneButton::StorePage)}},
        {"OverlayPanel/Card/BtnClose", {0, 0, kCloseOverlayPanelKind}},
        {"LanguagePanel/Card/BtnClose", {AsInt(MainSceneButton::CloseLanguages)}},
        {"LobbyPanel/Card/BtnQuickMatch", {AsInt(MainSceneButton::QuickMatch)}},
        {"LobbyPanel/Card/BtnRooms", {AsInt(MainSceneButton::NameEntry)}},
        {"LobbyPanel/Card/BtnBack", {0, 0, MainController::kHomeKind}},
        {"NameEntryPanel/Card/BtnCreate", {AsInt(MainSceneButton::CreateRoom)}},
        {"NameEntryPanel/Card/BtnJoin", {AsInt(MainSceneButton::JoinRoom)}},
        {"NameEntryPanel/Card/BtnBack", {0, 0, MainController::kLobbyKind}},
        {"RoomPanel/Card/BtnStart", {AsInt(MainSceneButton::StartMatch)}},
        {"RoomPanel/Card/BtnInvite", {AsInt(MainSceneButton::ShareRoomInvite)}},
        {"RoomPanel/Card/BtnLeave", {AsInt(MainSceneButton::LeaveRace)}},
        {"RaceLayer/Waiting/BtnLeave", {AsInt(MainSceneButton::LeaveRace)}},
        {"HelpPages/RulesPage/BtnOk", {AsInt(MainSceneButton::RulesToLobby)}},
        {"HelpPages/LevelHelpPage/BtnClose", {AsInt(MainSceneButton::HideHelp)}},
    };
    Boot();
    for (const auto& [path, numbers] : expected) {
        auto* b = At(path).GetComponent<BtnManager>();
        // Stops the test here, as the next lines read through the pointer.
        ASSERT_NE(b, nullptr) << path;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((Numbers{b->buttonId, b->targetCode, b->panelKind, b->soundMode}), numbers) << path;
        EXPECT_NE(b->gameObject().GetComponent<engine::ui::Button>(), nullptr) << path;
    }
    // No button is left out of the table.
    EXPECT_EQ(Canvas().GetComponentsInChildren<BtnManager>(true).size(), expected.size());
}

TEST_F(MainSceneButtons, PlayAndHomeFromTheRound) {
    Boot();
    PressOn("HomePanel/BtnPlay");
    // The play button only readies the round; it takes the tap in the lane below to move it on to
    // Playing.
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
    EXPECT_FALSE(PanelOn(MainController::kHomePanel));
    Tap();
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);
    PressOn("Hud/TopBar/BtnHome");
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));
    EXPECT_FALSE(PanelOn(MainController::kHudPanel));
}

TEST_F(MainSceneButtons, TheHomeTaglineSendsThePlayerToThePlayButtonAsATapElsewhereStartsNothing) {
    Boot();
    PressOn("HomePanel/Tagline");
    PressOn("HomePanel/Title");
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));
    // WaitingForFirstTap is the phase a press on the play button leads to, so finding it here
    // would mean that one of the two labels had started a round.
    EXPECT_NE(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
    using Velmar::GameLanguage;
    for (GameLanguage lang : {GameLanguage::EN, GameLanguage::ZH, GameLanguage::DE, GameLanguage::FR, GameLanguage::ES,
                              GameLanguage::RU, GameLanguage::JP}) {
        // No frame runs between this call and the reads below, so the labels must already give the
        // new language's text when they are read.
        Velmar::I18N::Instance()->SetLanguage(lang);
        // Taken from the button itself rather than written out, so the check holds for any
        // wording. The search is case-sensitive: a tagline with the word in other capitals fails.
        std::string play = Text("HomePanel/BtnPlay/Text");
        EXPECT_NE(Text("HomePanel/Tagline").find(play), std::string::npos)
            << Velmar::GameLanguageName(lang) << ": \"" << Text("HomePanel/Tagline") << "\" names no \"" << play
            << "\"";
    }
}

TEST_F(MainSceneButtons, TheSoundButtonShowsSoundOnMusicOffAndSoundOff) {
    Boot();
    auto& icon = *At("HomePanel/BtnSound/Image").GetComponent<engine::ui::Image>();
    // The sprites expected below are a cycle counted from this mode, so another starting point
    // would make them meaningless.
    ASSERT_EQ(SoundManager::Instance->musicMode, content::kGameMusicMode);
    EXPECT_EQ(icon.sprite, "Qarv/Images/Btn/Btn_SoundOn");
    // Three presses go once round the cycle, and the last brings back the icon the test began
    // with.
    for (const char* sprite :
         {"Qarv/Images/Btn/Btn_MusicOff", "Qarv/Images/Btn/Btn_SoundOff", "Qarv/Images/Btn/Btn_SoundOn"}) {
        PressOn("HomePanel/BtnSound");
        EXPECT_EQ(icon.sprite, sprite);
    }
    // The fallback of 99 makes a setting that was never written fail, instead of passing for 0.
    EXPECT_EQ(engine::Settings::GetInt("Sound", 99), 0);
}

TEST_F(MainSceneButtons, TheSettingsOverlayOpensAndCloses) {
    Boot();
    PressOn("HomePanel/BtnSettings");
    EXPECT_TRUE(PanelOn(MainController::kOverlayPanel));
    // At 60 frames a second this is 36 frames. PressOn takes the middle of the button at the
    // moment of the press, so the card should have its final size by then.
    Seconds(0.6f);  // it grows in
    PressOn("OverlayPanel/Card/BtnClose");
    EXPECT_FALSE(PanelOn(MainController::kOverlayPanel));
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));
}

TEST_F(MainSceneButtons, TheLanguageListSwitchesEveryLabel) {
    Boot();
    PressOn("HomePanel/BtnLanguage");
    ASSERT_TRUE(PanelOn(MainController::kLanguagePanel));
    Seconds(0.6f);  // it grows in
    engine::SceneObject& viewport = At("LanguagePanel/Card/Viewport");
    // The rows are children of the content, while the drag starts from the middle of the viewport.
    // With steps of 60 pixels, a stroke of four steps moves the finger 240 pixels.
    engine::SceneObject& rows = At("LanguagePanel/Card/Viewport/Content");
    // A drag through the list reaches every language's row, each by a press in its middle, and picks none.
    std::set<int> reached = ButtonIdsReachedByDragging(
        viewport, rows, [this](int n) { Frames(n); }, 60.0f);
    std::set<int> every;
    // The row ids run on without gaps from FirstLanguage, one for each language, up to
    // FirstLanguage + kGameLanguageCount - 1.
    for (int i = 0; i < Velmar::kGameLanguageCount; ++i) every.insert(AsInt(MainSceneButton::FirstLanguage) + i);
    // Comparing whole sets catches a row that cannot be reached as well as a button in the list
    // with an id outside the range.
    EXPECT_EQ(reached, every);
    // A stroke whose release counted as a press on a row would have closed the list, as the press
    // on the German row does below, and stored another language.
    EXPECT_TRUE(PanelOn(MainController::kLanguagePanel));
    EXPECT_EQ(engine::Settings::GetString("game_language", "EN"), "EN");
    // Back at the top, the fourth row is German.
    engine::SceneObject* german = nullptr;
    // Offsets count from 0, so FirstLanguage + 3 is the fourth row.
    for (BtnManager* numbers : rows.GetComponentsInChildren<BtnManager>())
        if (numbers->buttonId == AsInt(MainSceneButton::FirstLanguage) + 3) german = &numbers->gameObject();
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->FindChild("Text")->GetComponent<engine::ui::TextLabel>()->text, "DEUTSCH");
    // The list's backdrop covers the home menu: a press on the sound button beside the card switches nothing.
    PressOn("HomePanel/BtnSound");
    EXPECT_EQ(SoundManager::Instance->soundState, 0);
    EXPECT_TRUE(PanelOn(MainController::kLanguagePanel));
    // The press goes to a point on the screen, not to the object, so this works only while the row
    // lies inside the viewport, where the upward and downward strokes have left it.
    PressOn(*german);
    EXPECT_FALSE(PanelOn(MainController::kLanguagePanel));
    EXPECT_EQ(engine::Settings::GetString("game_language"), "DE");
    EXPECT_EQ(Text("HomePanel/BtnPlay/Text"), Velmar::I18N::Instance()->GetText("^play"));
    // The line above would also hold if label and lookup had both stayed English; this one shows
    // that the text really changed.
    EXPECT_NE(Text("HomePanel/BtnPlay/Text"), "Play");
}

// The back key in each situation of the main scene: the button it presses (none on the home menu) and where the
// player is afterwards.
TEST_F(MainSceneButtons, EscapePressesTheBackOrCloseButtonOfWhatIsOnTop) {
    using Mc_ = MainController;
    // One situation: `arrange` brings it about in a freshly booted scene, then Escape is pressed
    // and the other members say what to expect.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* button;  // the back button pressed, under the canvas; nullptr: none
        int panelAfter;      // a panel that is on afterwards
    };
    const Case cases[] = {
        {"the home menu", [] {}, nullptr, Mc_::kHomePanel},
        {"a round",
         [this] {
             PressOn("HomePanel/BtnPlay");
             Tap();
         },
         "Hud/TopBar/BtnHome", Mc_::kHomePanel},
        {"the hint offer over the round",
         [this] {
             PressOn("HomePanel/BtnPlay");
             // Switched on directly, without going through the hint button. The round has had no
             // tap yet, and the HUD has to be still there once the offer closes.
             Pc().hintOfferPanel->SetActive(true);
         },
         "Hud/HintOffer/BtnClose", Mc_::kHudPanel},
        {"the continue offer", [this] { Mc().ShowPanel(Mc_::kContinueOfferKind); }, "ContinueOffer/Card/BtnNoThanks",
         Mc_::kResultPanel},
        {"the result", [this] { Mc().ShowPanel(Mc_::kResultKind); }, "ResultPanel/Card/BtnHome", Mc_::kHomePanel},
        {"the settings overlay", [this] { PressOn("HomePanel/BtnSettings"); }, "OverlayPanel/Card/BtnClose",
         Mc_::kHomePanel},
        {"the language list", [this] { PressOn("HomePanel/BtnLanguage"); }, "LanguagePanel/Card/BtnClose",
         Mc_::kHomePanel},
        {"the two-player rules, the first time", [this] { PressOn("HomePanel/BtnTwoPlayers"); },
         "HelpPages/RulesPage/BtnOk", Mc_::kLobbyPanel},
        {"the lobby",
         [this] {
             // As the rules case above shows, the first opening leads to the rules page; the
             // second call gets past it to the lobby itself.
             Mc().ShowPanel(Mc_::kLobbyKind);  // the rules, the first time
             Mc().ShowPanel(Mc_::kLobbyKind);
         },
         "LobbyPanel/Card/BtnBack", Mc_::kHomePanel},
        {"the name entry", [this] { Mc().ShowPanel(Mc_::kNameEntryKind); }, "NameEntryPanel/Card/BtnBack",
         Mc_::kLobbyPanel},
        {"the room", [this] { Mc().ShowPanel(Mc_::kRoomKind); }, "RoomPanel/Card/BtnLeave", Mc_::kLobbyPanel},
        {"the wait for an opponent",
         [this] {
             // Puts the waiting screen up by hand, so no match has to be started for it.
             Mc().SetPanelState(Mc_::kRaceLayerPanel);
             At("RaceLayer/Waiting").SetActive(true);
         },
         "RaceLayer/Waiting/BtnLeave", Mc_::kLobbyPanel},
        {"the level help page", [this] { Mc().ShowHelpPage(1); }, "HelpPages/LevelHelpPage/BtnClose", Mc_::kHomePanel},
    };
    // Holds full paths, because names repeat: four of the buttons are called BtnClose and would
    // count as one.
    std::set<std::string> backButtons;
    for (const Case& c : cases) {
        // Each case needs its own cleared state and data folder, or the rules, for one, would no
        // longer be shown for the first time.
        SetUp();
        Boot();
        c.arrange();
        Seconds(0.6f);  // overlays grow in, offers slide in
        BtnManager* expected = c.button ? At(c.button).GetComponent<BtnManager>() : nullptr;
        // Asked before the key is pressed, this settles which button it is. The log line checked
        // below gives only the name, which several back buttons share.
        EXPECT_EQ(BackKey::TopBackButton(), expected) << c.what;
        // Begins after `arrange`, whose own presses on buttons would otherwise be mixed up with
        // the one Escape makes.
        engine::log::ScopedLogCapture log;
        engine::ui::SimulatedInput::KeyPress(engine::Key::Escape);
        Frames(2);
        if (expected) {
            EXPECT_TRUE(log.Contains(fmt::format("button {} pressed", expected->gameObject().Name()))) << c.what;
            backButtons.insert(c.button);
        } else {
            // Matches the press of any button, since on the home menu Escape must press none.
            EXPECT_FALSE(log.Contains("pressed")) << c.what;
        }
        EXPECT_TRUE(PanelOn(c.panelAfter)) << c.what;
        // The two pages that are no panel of their own are gone too.
        EXPECT_FALSE(Mc().helpRoot->ActiveSelf()) << c.what;
        EXPECT_FALSE(Pc().hintOfferPanel->ActiveSelf()) << c.what;
        TearDown();
    }
    // Every back button of the scene had its turn.
    SetUp();
    // The loop's TearDown has ended the last case's scene, so counting the buttons needs a new
    // one.
    Boot();
    int marked = 0;
    // Passing true takes in buttons on hidden panels too, and each one marked as a back button
    // adds 1.
    for (BtnManager* b : Canvas().GetComponentsInChildren<BtnManager>(true)) marked += b->backKey;
    // Twelve of the thirteen cases name a button, each a different one. Marking another button as
    // a back button therefore fails here until a case is added for it.
    EXPECT_EQ(marked, static_cast<int>(backButtons.size()));
}

}  // namespace
