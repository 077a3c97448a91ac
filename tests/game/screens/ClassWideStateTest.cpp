// The one reset of the game's class-wide state: after a round that touched every piece of it, the reset leaves
// each *Statics equal to a fresh one and every seam at its absent default. The lists below are checked against
// the source tree, so class-wide state added to the game without a place here fails too.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/net/ClassWideState.h"
#include "game/net/NetMessageWindow.h"
#include "game/net/NetRaceHooks.h"
#include "game/net/PlayerP2PNet.h"
#include "game/net/TavikP2PNet.h"
#include "game/play/BgStarManager.h"
#include "game/play/GameSmashCoinCnf.h"
#include "game/play/RoundPanels.h"
#include "game/screens/BackKey.h"
#include "game/screens/ButtonFixture.h"
#include "game/screens/GiftPanel.h"
#include "game/screens/RatePopAd.h"
#include "game/screens/VipController.h"
#include "game/screens/StickSceneController.h"
#include "game/screens/StoreSceneCtroller.h"
#include "game/state/AdRewards.h"
#include "game/state/CurrentGameLanguage.h"
#include "game/state/GamesSocial.h"
#include "game/state/GlobalMarketHelper.h"
#include "game/state/ScreenShot.h"
#include "game/state/TavikGlobalManager.h"
#include "game/uikit/I18N.h"

namespace {

// Builds a value-initialised copy of the owner's Statics type and compares it with the live one.
// std::remove_cvref_t strips the reference from what Statics() returns, so that an object of the
// type can be made. The owner's Statics type needs an operator== that covers each field: a field
// left out of the comparison could survive a reset without being noticed.
template <class Owner>
bool AtInitialValues() {
    using Statics = std::remove_cvref_t<decltype(Owner::Statics())>;
    // The baseline is the struct's own default initialisers, not values copied into this test, so
    // a changed default moves the expectation along with it.
    return Owner::Statics() == Statics{};
}

// Pairs a class name with its check. A plain function pointer lets unrelated Statics types share
// one table, since each instantiation of AtInitialValues has the same signature.
struct StaticsEntry {
    const char* owner;  // the class; its state is the struct of that name with "Statics" added
    bool (*atInitialValues)();
};

// Names stand here without their namespace, because the source scan sees just the identifier after
// "struct". Qarv::GamePacker is listed as "GamePacker", which becomes "GamePackerStatics" and
// matches the header line. A new class with a *Statics struct needs a line here, and
// PlayARoundThatTouchesEverything must then change at least one of its fields.
const StaticsEntry kStatics[] = {
    {"GlobalHelper", &AtInitialValues<GlobalHelper>},
    {"GlobalGameHelper", &AtInitialValues<GlobalGameHelper>},
    {"GlobalMarketHelper", &AtInitialValues<GlobalMarketHelper>},
    {"PlayServicesSocial", &AtInitialValues<PlayServicesSocial>},
    {"DefaultSocial", &AtInitialValues<DefaultSocial>},
    {"TavikGlobalConfig", &AtInitialValues<TavikGlobalConfig>},
    {"TavikGlobalManager", &AtInitialValues<TavikGlobalManager>},
    {"ScoreManager", &AtInitialValues<ScoreManager>},
    {"ScreenShot", &AtInitialValues<ScreenShot>},
    {"SoundManager", &AtInitialValues<SoundManager>},
    {"I18N", &AtInitialValues<Velmar::I18N>},
    {"PlayerController", &AtInitialValues<PlayerController>},
    {"GamePacker", &AtInitialValues<Qarv::GamePacker>},
    {"GameSmashCoinCnf", &AtInitialValues<Qarv::GameSmashCoinCnf>},
    {"BgStarManager", &AtInitialValues<BgStarManager>},
    {"RoundServices", &AtInitialValues<Qarv::RoundServices>},
    {"MainController", &AtInitialValues<MainController>},
    {"VipController", &AtInitialValues<QarvVip::VipController>},
    {"RatePopAd", &AtInitialValues<Qarv::RatePopAd>},
    {"BtnManager", &AtInitialValues<BtnManager>},
    {"BackKey", &AtInitialValues<BackKey>},
    {"ButtonServices", &AtInitialValues<ButtonServices>},
    {"LevelSceneController", &AtInitialValues<LevelSceneController>},
    {"LoadSceneManager", &AtInitialValues<LoadSceneManager>},
    {"StickSceneController", &AtInitialValues<StickSceneController>},
    {"StoreSceneCtroller", &AtInitialValues<StoreSceneCtroller>},
    {"TavikP2PNet", &AtInitialValues<net::TavikP2PNet>},
    {"PlayerP2PNet", &AtInitialValues<net::PlayerP2PNet>},
};

struct SeamEntry {
    const char* seam;
    bool (*absent)();
};

// Most checks ask for the type of the installed object: dynamic_cast gives null when Current()
// refers to anything but the default class or one derived from it. Two seams differ. GiftPanel has
// no default object, so absent means a null pointer, and the language source is asked whether one
// is installed. The default of NetMessageWindow is GameMessageWindow.
const SeamEntry kSeams[] = {
    {"RoundSounds", [] { return dynamic_cast<Qarv::SilentRoundSounds*>(&Qarv::RoundSounds::Current()) != nullptr; }},
    {"VersusRace", [] { return dynamic_cast<Qarv::IdleVersusRace*>(&Qarv::VersusRace::Current()) != nullptr; }},
    {"RoundPanels", [] { return dynamic_cast<Qarv::AbsentRoundPanels*>(&Qarv::RoundPanels::Current()) != nullptr; }},
    {"VersusSession", [] { return dynamic_cast<AbsentVersusSession*>(&VersusSession::Current()) != nullptr; }},
    {"StickChoice", [] { return dynamic_cast<AbsentStickChoice*>(&StickChoice::Current()) != nullptr; }},
    {"LevelChoice", [] { return dynamic_cast<AbsentLevelChoice*>(&LevelChoice::Current()) != nullptr; }},
    {"StoreScreen", [] { return dynamic_cast<AbsentStoreScreen*>(&StoreScreen::Current()) != nullptr; }},
    {"AdRewards", [] { return dynamic_cast<AbsentAdRewards*>(&AdRewards::Current()) != nullptr; }},
    {"GiftPanel", [] { return GiftPanel::Current() == nullptr; }},
    {"GameLanguageSource", [] { return !Velmar::GameLanguageSourceInstalled(); }},
    {"NetMessageWindow",
     [] { return dynamic_cast<net::GameMessageWindow*>(&net::NetMessageWindow::Current()) != nullptr; }},
    {"NetRaceHooks", [] { return dynamic_cast<net::AbsentNetRaceHooks*>(&net::NetRaceHooks::Current()) != nullptr; }},
};

// Derives straight from the interface, as the three structs below do. If it derived from the
// default class, the dynamic_cast in kSeams would succeed and the seam would count as absent while
// this object is installed.
struct SilentWindow : net::NetMessageWindow {
    void Show(const std::string&, const std::string&) override {}
};
struct NoRewards : AdRewards {
    void Pay(const std::string&, int, int) override {}
};
struct NoGifts : GiftPanel {
    void AddCoinsAndRefresh(int) override {}
};
struct IdleRaceHooks : net::NetRaceHooks {
    void OnMatchStart() override {}
    void OnPeerMessage(const std::string&, int) override {}
    void ShowRoomCode(const std::string&) override {}
    void RefreshRoomList() override {}
    void ResetRoomRound() override {}
    void ZeroRoomCounters() override {}
    std::string PlayerName() const override { return {}; }
    bool SignedIn() const override { return false; }
};

// Strips leading spaces and tabs only. The result is a view into the caller's text, so that text
// has to outlive it.
std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line;
}

// Removes the prefix and returns true, or returns false and leaves the text as it was. Callers can
// therefore ignore the result when a prefix is optional.
bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The leading identifier of `text`.
std::string Identifier(std::string_view text) {
    // The cast to unsigned char is needed because std::isalnum is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::size_t n = 0;
    while (n < text.size() && (std::isalnum(static_cast<unsigned char>(text[n])) || text[n] == '_')) ++n;
    return std::string(text.substr(0, n));
}

// "struct XStatics {": the struct's name, else empty.
std::string StaticsStruct(std::string_view line) {
    line = Trimmed(line);
    if (!Consume(line, "struct ")) return {};
    std::string name = Identifier(line);
    // Something must follow the name on the same line. "struct ScoreManagerStatics {" gives
    // "ScoreManagerStatics", while "struct ScoreManager {" gives an empty string because the
    // suffix is missing.
    return name.ends_with("Statics") && line.size() > name.size() ? name : std::string();
}

// "static void Set(X* ...": the seam X, else empty.
std::string Seam(std::string_view line) {
    line = Trimmed(line);
    if (!Consume(line, "static void Set(")) return {};
    std::string name = Identifier(line);
    // The star must come directly after the type name: "static void Set(GiftPanel* panel)" gives
    // "GiftPanel", and "static void Set(int value)" gives an empty string.
    return line.substr(name.size()).starts_with("*") ? name : std::string();
}

// A static data member that is neither a constant nor a name (a reference) for a field of the class's *Statics.
bool LooseStatic(std::string_view line) {
    // Decides from the first telling character outside angle brackets. "static int Count();" meets
    // '(' first and is a function; "static int count = 0;" meets '=' first and is data.
    line = Trimmed(line);
    if (!Consume(line, "static ")) return false;
    // The result is ignored on purpose, since "inline" may or may not be there.
    Consume(line, "inline ");
    if (line.starts_with("constexpr ") || line.starts_with("const ") || line.find("operator") != line.npos)
        return false;
    // Depth of template brackets. In "static inline std::function<int()> source;" the parentheses
    // lie at depth 1 and are skipped, so the scan reaches ';' at depth 0 and reports a data
    // member. Without the count the line would pass for a function.
    int angle = 0;
    for (char c : line) {
        if (c == '<')
            ++angle;
        else if (c == '>')
            --angle;
        else if (angle > 0)
            continue;
        else if (c == '(' || c == '&')
            return false;  // a function, or a name for a field elsewhere
        else if (c == '=' || c == '{' || c == ';')
            return true;
    }
    // The line ended before any deciding character, so it isn't reported.
    return false;
}

class ClassWideStateReset : public ButtonTest {
protected:
    // A round that leaves something in every piece of class-wide state: a lost round, a continue, a free hint
    // (the hint level is remembered), the result, and the hooks and instances the round scene does not bring.
    void PlayARoundThatTouchesEverything() {
        BootWithSound();
        SetRecord(0, 3, 3, 0);
        Pc().StartRound();
        Tap();
        Seconds(0.5f);
        LoseRound();
        Pc().ContinueRound();
        BtnManager& hint = *Pc().hintButton->gameObject().GetComponent<BtnManager>();
        hint.buttonId = AsInt(MainSceneButton::Hint);
        Click(hint);
        LoseRound();
        Seconds(3.0f);
        // ASSERT_NE returns from the function it stands in, which is why this helper has to return
        // void.
        ASSERT_NE(Velmar::I18N::Instance(), nullptr);
        // The handler does nothing; being subscribed is what makes the event differ from a fresh
        // one.
        Velmar::I18N::LanguageChanged.Add([](Velmar::GameLanguage) {});
        ScoreManager::currentWorldSource = [] { return 1; };
        Qarv::RoundServices::giftDue = [] { return false; };
        Qarv::GamePacker::pendingHelpWorld = 2;
        LevelSceneController::selectedWorld = 2;
        engine::CreateObject("TavikGlobalManager").AddComponent<TavikGlobalManager>();
        engine::CreateObject("RunnerConfig").AddComponent<Qarv::GameSmashCoinCnf>();
        engine::CreateObject("Loader").AddComponent<LoadSceneManager>();
        engine::CreateObject("BackKey").AddComponent<BackKey>();
        engine::CreateObject("Gifts").AddComponent<QarvVip::VipController>();
        // The config is filled in through the reference AddComponent returns, so it is there when
        // CheckRatePopups runs on the next line.
        engine::CreateObject("RatePopAd").AddComponent<Qarv::RatePopAd>().configs = {{.id = "t", .popDaily = true}};
        Qarv::RatePopAd::CheckRatePopups();
        engine::CreateObject("StoreSceneCtroller").AddComponent<StoreSceneCtroller>();
        engine::CreateObject("StickSceneController").AddComponent<StickSceneController>();
        engine::CreateObject("Stars").AddComponent<BgStarManager>();
        engine::CreateObject("TavikP2PNet").AddComponent<net::TavikP2PNet>();
        engine::CreateObject("PlayerP2PNet").AddComponent<net::PlayerP2PNet>();
        net::NetMessageWindow::Set(&window);
        net::NetRaceHooks::Set(&raceHooks);
        AdRewards::Set(&rewards);
        GiftPanel::Set(&gifts);
        engine::CreateObject("Shot").AddComponent<ScreenShot>();
        engine::CreateObject("Market").AddComponent<GlobalMarketHelper>();
        PlayServicesSocial::signedIn = true;
        DefaultSocial::signedIn = true;
        GlobalHelper::screenshotRequest = 0;  // a capture that never comes stays under way
        // Lets the components created above run for two frames before the test inspects the state.
        Frames(2);
    }
    // The seams are given the addresses of these four objects, so they are members of the fixture
    // and not locals of the helper, which would be gone before the test reads the seams.
    SilentWindow window;
    IdleRaceHooks raceHooks;
    NoRewards rewards;
    NoGifts gifts;
};

TEST_F(ClassWideStateReset, LeavesEveryStaticsAsFreshAndEverySeamAbsent) {
    PlayARoundThatTouchesEverything();
    // Proves that the later checks mean something: a Statics still at its defaults here would pass
    // after the reset even if the reset skipped it. ASSERT stops at the first such entry.
    for (const auto& entry : kStatics)
        ASSERT_FALSE(entry.atInitialValues()) << entry.owner << ": the round left nothing to reset";
    for (const auto& entry : kSeams) ASSERT_FALSE(entry.absent()) << entry.seam << ": nothing installed";

    ResetClassWideState();
    // EXPECT instead of ASSERT, so one run names each piece of state that survived.
    for (const auto& entry : kStatics) EXPECT_TRUE(entry.atInitialValues()) << entry.owner << "Statics survived";
    for (const auto& entry : kSeams) EXPECT_TRUE(entry.absent()) << entry.seam << " is still installed";
}

// Every *Statics struct and every seam of the game's source has its line above, and no class keeps class-wide
// state in a static member of its own outside its *Statics.
TEST_F(ClassWideStateReset, EveryPieceOfClassWideStateInTheSourceIsChecked) {
    // This file is tests/game/screens/ in the source tree.
    const std::filesystem::path tests = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    // For root/tests/game/screens/ClassWideStateTest.cpp the three parent steps above end at
    // root/tests, and its parent gives root/game.
    const std::filesystem::path game = tests.parent_path() / "game";
    if (!std::filesystem::is_directory(game)) GTEST_SKIP() << "no source tree at " << game;
    std::set<std::string> listed, seams;
    for (const auto& entry : kStatics) listed.insert(std::string(entry.owner) + "Statics");
    for (const auto& entry : kSeams) seams.insert(entry.seam);

    int files = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(game)) {
        // Only headers are read, and they are matched one line at a time, so a declaration is
        // recognised by what stands on its first line.
        if (file.path().extension() != ".h") continue;
        ++files;
        std::ifstream in(file.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            const std::string where = file.path().filename().string() + ":" + std::to_string(number);
            if (std::string name = StaticsStruct(line); !name.empty()) {
                EXPECT_TRUE(listed.count(name)) << name << " (" << where << ") is not in the reset test";
            }
            if (std::string name = Seam(line); !name.empty()) {
                EXPECT_TRUE(seams.count(name)) << "seam " << name << " (" << where << ") is not in the reset test";
            }
            // A member that must outlive the reset says so on its line.
            bool exempt =
                line.find(" statics_;") != std::string::npos || line.find("outlives every reset") != std::string::npos;
            // The " statics_;" exemption covers the member that holds a *Statics itself;
            // LooseStatic would otherwise report it as data.
            if (!exempt && LooseStatic(line))
                ADD_FAILURE() << where << " keeps class-wide state outside a *Statics: " << line;
        }
    }
    // Guards against a walk that finds few or no headers, which would pass without having checked
    // anything.
    EXPECT_GT(files, 50);
}

}  // namespace
