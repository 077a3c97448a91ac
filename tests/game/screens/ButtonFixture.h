/*
 * Presses buttons in a small booted game and records what comes out at the other end. SetUp
 * registers the fixture's own recorders with the global access points, so a press runs from the
 * engine button through BtnManager into a recorder, whose lists the test then compares. A test
 * calls BootWithSound first, since it fills the link configuration and the sound manager, then
 * makes a button, runs a frame so that it starts, and clicks it. Recorders keep their entries
 * across presses and scene loads, so a test clears them itself between cases.
 */
#pragma once
// The round's small "MainScene" with a sound manager whose plays are recorded, four languages, recording
// stand-ins for every screen and service the buttons call, and empty stand-ins of the other four scenes. Tests
// make buttons with their numbers in whichever scene is active and press them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/LinkOpener.h"
#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/play/RoundFixture.h"
#include "game/play/RoundServices.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/ButtonServices.h"
#include "game/screens/LevelChoice.h"
#include "game/screens/LevelSceneController.h"
#include "game/screens/LoadSceneManager.h"
#include "game/screens/StickChoice.h"
#include "game/screens/StoreScreen.h"
#include "game/screens/VersusSession.h"
#include "game/state/RecordingAudio.h"
#include "game/state/SoundManager.h"
#include "game/uikit/TextResources.h"

// Keeps the addresses in the order of the calls and opens none of them, so no browser starts
// during a test.
struct RecordingLinks final : engine::platform::LinkOpener {
    std::vector<std::string> opened;
    void OpenLink(const std::string& url) override { opened.push_back(url); }
};

// Answers as a service that is present and signed in, so a leaderboard press goes straight on to
// ShowLeaderboards, which is counted.
struct RecordingGames final : engine::platform::GamesService {
    int leaderboards = 0;
    bool IsAvailable() override { return true; }
    bool IsAuthenticated() override { return true; }
    // Reports success before it returns, so callers must cope with the callback running inside
    // their own call.
    void Authenticate(std::function<void(bool)> done) override { done(true); }
    void ReportScore(const std::string&, std::int64_t) override {}
    void ReportProgress(const std::string&, double) override {}
    void ShowLeaderboards() override { ++leaderboards; }
    // Every key reads as empty, because CloudSet keeps nothing.
    std::string CloudGet(const std::string&) override { return {}; }
    void CloudSet(const std::string&, const std::string&) override {}
};

// A test sets the fields to choose what the getters answer, while the commands append to one list,
// so their order can be checked as well. Commands do not change the answers, except for the mode:
// CreateRoom, for one, leaves `host` as it was.
struct RecordingSession final : VersusSession {
    int mode = 0;
    bool host = false;
    int peers = 0;
    std::string room;
    std::vector<std::string> calls;

    void StopRace() override { calls.push_back("stop race"); }
    void ResetVersusRound() override { calls.push_back("reset round"); }
    int SessionMode() const override { return mode; }
    void SetSessionMode(int m) override {
        mode = m;
        calls.push_back("mode " + std::to_string(m));
    }
    bool HostsRoom() const override { return host; }
    int PeerCount() const override { return peers; }
    void ResetRoomToSelf() override { calls.push_back("reset room"); }
    void EnterRoom() override { calls.push_back("enter room"); }
    void SendPeerMessageNextFrame(const std::string& message, int peer, const std::string& address) override {
        // The address follows the peer number without a space: message \"hi\" for peer 2 with an
        // empty address becomes \"send hi to 2\".
        calls.push_back("send " + message + " to " + std::to_string(peer) + address);
    }
    std::string RoomText() const override { return room; }
    void ShowRoomText(const std::string& text) override { calls.push_back("room label " + text); }
    void CreateRoom() override { calls.push_back("create room"); }
    void JoinRoom() override { calls.push_back("join room"); }
    void ShareRoomInvite() override { calls.push_back("share invite"); }
    void StartMatchIfPeers() override { calls.push_back("start match"); }
};

// Slides are kept apart from the other calls, so the order between a slide and a coin change is
// not recorded.
struct RecordingLevelChoice final : LevelChoice {
    bool moving = false;
    std::vector<int> slides;
    std::vector<std::string> calls;
    void SlideToPanel(int panel) override { slides.push_back(panel); }
    bool LevelPagerMoving() const override { return moving; }
    void HideVideoButton() override { calls.push_back("hide video offer"); }
    void ChangeCoins(int n) override {
        // The coins really change, so a test can check the balance as well as the call.
        GlobalHelper::AddCoins(n);
        calls.push_back("coins " + std::to_string(n));
    }
};

struct RecordingStickChoice final : StickChoice {
    float speed = 0.0f;
    int current = 0;
    // The list a new player has: stick 0 only. The comma on both sides of each id keeps 3 from
    // being found inside 13.
    std::string owned = ",0,";
    std::vector<std::string> calls;
    float PagerSpeed() const override { return speed; }
    int CurrentStickId() const override { return current; }
    void ShowVideoButton(int page) override { calls.push_back("video offer " + std::to_string(page)); }
    void HideVideoButton() override { calls.push_back("hide video offer"); }
    void ChangeCoins(int n) override {
        GlobalHelper::AddCoins(n);
        calls.push_back("coins " + std::to_string(n));
    }
    std::string UnlockedSticks() const override { return owned; }
    void SetUnlockedSticks(const std::string& list) override { owned = list; }
    void ShowStickActionButton(int state, bool animate) override {
        // State 1 gives \"action 1 animated\" with animation and \"action 1\" without.
        calls.push_back("action " + std::to_string(state) + (animate ? " animated" : ""));
    }
};

struct RecordingStoreScreen final : StoreScreen {
    std::vector<std::string> done;
    void MarkButtonDone(engine::SceneObject& button, bool d) override {
        // Only the name is stored, so the entry can still be compared after the button and its
        // scene are gone.
        done.push_back(button.Name() + (d ? " done" : ""));
    }
};

// The four languages the buttons' tests switch between, in the order of the file's header.
inline constexpr const char* kButtonTestTranslations =
    "KEY\tEN\tZH\tPL\tDE\n"
    "^language_name\tEnglish\tZhongwen\tPolski\tDeutsch\n"
    "^success\tSuccess!\t\t\tGeschafft!\n"
    "^game_over\tGame over\n";

class ButtonTest : public RoundTest {
protected:
    void SetUp() override {
        // The base comes first, because the scenes below are registered with the engine it sets
        // up.
        RoundTest::SetUp();
        Velmar::TextResources::RegisterText(kTestTranslations, kButtonTestTranslations);
        for (const char* name : {"StickScene", "LevelScene", "StoreScene", "IntroScene"})
            E().RegisterScene(name, [](engine::Scene&) {});
        // The setters from here on take addresses of fixture members and the lambdas capture
        // `this`, so none of them may be used once the fixture is destroyed.
        engine::platform::SetLinks(&links);
        engine::platform::SetGames(&games);
        VersusSession::Set(&session);
        LevelChoice::Set(&levelChoice);
        StickChoice::Set(&stickChoice);
        StoreScreen::Set(&storeScreen);
        ButtonServices::showRewardedVideo = [this](int kind) { videos.push_back(kind); };
        ButtonServices::mergeCloudProgress = [this] { ++merges; };
        Qarv::RoundServices::pushCloudProgress = [this](int kind) { pushes.push_back(kind); };
    }
    void TearDown() override {
        // The links are detached after the base teardown, so an address opened while that runs
        // still lands in the recorder.
        RoundTest::TearDown();
        engine::platform::SetLinks(nullptr);
    }

    // The main scene with its first frame run, a sound manager kept across loads and the configured links.
    void BootWithSound(int musicMode = 2) {
        Boot();
        auto& object = engine::CreateObject("SoundManager");
        // The two sources are added before the manager and do not play on their own, so they add
        // no starts to the recording.
        for (int i = 0; i < 2; ++i) object.AddComponent<engine::AudioSource>().playOnAwake = false;
        auto& manager = object.AddComponent<SoundManager>();
        // The clip's name is what Clicks and Rewards search for, so renaming \"click\" or
        // \"reward\" here would make those counts stay at 0.
        auto clip = [](const char* name) { return Sound::Make(std::make_shared<engine::AudioClip>(name, 0.2f)); };
        manager.clickSound = clip("click");
        manager.rewardSound = clip("reward");
        manager.menuMusic = clip("menu");
        manager.levelMusic = clip("level");
        manager.musicMode = musicMode;
        auto& config = *TavikGlobalConfig::Instance;
        config.storeUrls = {"https://store.test/tavik", "https://store.test/android"};
        config.linkUrls = {"https://links.test/0", "https://links.test/1", "https://links.test/2"};
        // The manager gets its first frame only after its clips and music mode are set.
        Frames(1);
    }
    // A button in the active scene (under `parent` when given), ready to be pressed after the next frame.
    // A button number as a name of its vocabulary, or as a bare number where the number itself is under test.
    struct Number {
        int value;
        // Deliberately not explicit, so that a call can pass a plain 60 as well as a named button.
        Number(int number) : value(number) {}
        // Limited to enums, so that other types are turned away at the call instead of failing
        // inside AsInt.
        template <class Name>
        requires std::is_enum_v<Name> Number(Name name) : value(AsInt(name)) {}
    };
    BtnManager& MakeButton(const std::string& name, Number id, Number targetCode = 0, int panelKind = -1,
                           engine::SceneObject* parent = nullptr) {
        auto& object = engine::CreateObject(name, parent);
        object.AddComponent<engine::ui::RectTransform>().sizeDelta = {100, 100};
        object.AddComponent<engine::ui::Image>();
        object.AddComponent<engine::ui::Button>();
        auto& numbers = object.AddComponent<BtnManager>();
        // The numbers are set before any frame runs, so the button starts with them. A test that
        // needs buttonArg too sets it on the returned button before its own first frame.
        numbers.buttonId = id.value;
        numbers.targetCode = targetCode.value;
        numbers.panelKind = panelKind;
        return numbers;
    }
    // Makes the button, lets it start, presses it and runs the frame the press happens in.
    BtnManager& Press(const std::string& name, Number id, Number targetCode = 0, int panelKind = -1) {
        // There is no way to pass a parent or a buttonArg here; tests that need one call
        // MakeButton and Click themselves. The returned reference must not be used if the press
        // removed the button.
        BtnManager& b = MakeButton(name, id, targetCode, panelKind);
        Frames(1);
        Click(b);
        return b;
    }
    void Click(BtnManager& b) {
        // `button` must be filled in by now, which is why a frame has to pass between MakeButton
        // and the first click. The frame afterwards carries out work the press put off, such as a
        // destruction.
        b.button->Click();
        Frames(1);
    }
    void LoadScene(const char* name) {
        // Loads through the engine directly, past any loading screen. A failed ASSERT leaves only
        // this helper, so the test itself would go on in the old scene.
        ASSERT_TRUE(E().LoadSceneNow(name));
        Frames(1);
    }
    // Counts every start since the recording began, so a test takes the value before a press and
    // compares the difference.
    int Clicks() const { return static_cast<int>(audio->StartsOf("click").size()); }
    int Rewards() const { return static_cast<int>(audio->StartsOf("reward").size()); }

    // Declared first, so it is constructed before the other recorders here and destroyed after
    // them.
    ScopedRecordingAudio audio;
    RecordingLinks links;
    RecordingGames games;
    RecordingSession session;
    RecordingLevelChoice levelChoice;
    RecordingStickChoice stickChoice;
    RecordingStoreScreen storeScreen;
    std::vector<int> videos;
    std::vector<int> pushes;
    int merges = 0;
};
