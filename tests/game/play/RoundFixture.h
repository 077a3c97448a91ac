/*
 * Lets a round run without real sound, opponents or assets, by putting recorders behind the
 * service interfaces and building the scene in code. SetUp only registers templates and the
 * scene's builder; Boot installs the recorders and loads the scene, which calls Build. What a test
 * puts in the settings, worlds, loopWorlds or themeColors therefore has to be there before Boot,
 * while the accessors for scene objects work only after it. The recorders belong to the fixture,
 * so they keep their contents across scene loads until a test clears them.
 */
#pragma once
// A small "MainScene" for the round's tests: the managers, a world list, the round controller, the in-level
// panels with the widgets their operations touch, a recording game mode, recording sound and race, and the stick
// templates 0, 3 and 7. Tests load it with Boot and drive rounds, taps and scores directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimulatedInput.h"
#include "engine/ui/TextLabel.h"
#include "game/play/GamePacker.h"
#include "game/play/GamePackerWorldConfig.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundServices.h"
#include "game/play/RoundSounds.h"
#include "game/play/VersusRace.h"
#include "game/screens/BtnManager.h"
#include "game/screens/MainController.h"
#include "game/screens/MainSceneController.h"
#include "game/state/StateFixture.h"
#include "game/uikit/I18N.h"
#include "game/uikit/TextResources.h"

// Questions are answered from public fields a test can set; commands are written to calls as short
// strings in the order they arrive, so a test can compare a whole sequence or count one entry.
class RecordingSounds final : public Qarv::RoundSounds {
public:
    int soundState = 0;
    int musicMode = 2;
    // Follows the commands: true after play and resume, false after stop and pause.
    bool playing = false;
    std::vector<std::string> calls;

    int SoundState() const override { return soundState; }
    int MusicMode() const override { return musicMode; }
    bool IsMusicPlaying() const override { return playing; }
    void PlayMusic(Music music, bool loop) override {
        playing = true;
        // A looped menu track is logged as "play menu loop"; any music other than Menu is logged
        // as "level".
        calls.push_back(std::string("play ") + (music == Music::Menu ? "menu" : "level") + (loop ? " loop" : ""));
    }
    void StopMusic() override {
        playing = false;
        calls.push_back("stop");
    }
    void PauseMusic() override {
        playing = false;
        calls.push_back("pause");
    }
    void ResumeMusic() override {
        playing = true;
        calls.push_back("resume");
    }
    void PlayEffect(Effect effect, bool ignoreLimit, bool, float) override {
        // Indexed by the numeric value of Effect, so the order has to match that enum, and a value
        // above 5 would read past the end. With ignoreLimit the first entry becomes "win always";
        // the last two arguments are not recorded.
        static const char* const names[] = {"win", "fail", "tap", "collect", "record", "hit"};
        calls.push_back(std::string(names[static_cast<int>(effect)]) + (ignoreLimit ? " always" : ""));
    }
    // Matches whole entries: Count("win") does not find "win always".
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// The fields in front give the race's answers and are set by tests; the last three only count
// calls. Nothing is simulated, so a race is won simply by setting won.
class RecordingRace final : public Qarv::VersusRace {
public:
    float raceState = 0.0f;
    bool won = false;
    int connected = 0;
    int rounds = 0, wins = 0;
    int matchResults = 0, lobbies = 0, nameLoads = 0;

    float RaceState() const override { return raceState; }
    bool RaceWon() const override { return won; }
    void ShowMatchResult() override { ++matchResults; }
    int SessionConnected() const override { return connected; }
    int RoomRounds() const override { return rounds; }
    int RoomWins() const override { return wins; }
    // Fixed at 3, unlike the answers above, which come from fields.
    int LeadMargin() const override { return 3; }
    void StartLobby(engine::Component&) override { ++lobbies; }
    void LoadPlayerName() override { ++nameLoads; }
};

// A game mode that only counts what the round controller tells it.
class RecordingMode : public Qarv::GamePacker {
public:
    int restarts = 0, continues = 0;
    std::vector<std::string> commands;

    void Start() override {
        // Set before the controller is looked up, so Mode() finds this object even in a scene
        // without one.
        currentMode = this;
        auto* pc = PlayerController::Instance.Get();
        if (!pc) return;
        // These three hooks are the only source of the counts and commands. Without a controller
        // nothing is installed and they stay empty.
        pc->restartEvent.Install(*this, [this] { ++restarts; });
        pc->continueEvent.Install(*this, [this] { ++continues; });
        pc->commandEvent.Install(*this, [this](const std::string& c) { commands.push_back(c); });
    }
};

inline constexpr const char* kTestLevel = "Test/Level";
inline constexpr const char* kTestLevelWithoutMode = "Test/LevelWithoutMode";
inline constexpr const char* kTestStickHolder = "Test/StickHolder";
inline constexpr const char* kTestTranslations = "Test/RoundTranslations";

inline Qarv::GamePackerWorld TestWorld(bool arcade = false, int maxLevel = 0, const char* content = kTestLevel) {
    Qarv::GamePackerWorld w;
    w.isArcadeMode = arcade;
    w.maxLevel = maxLevel;
    w.mainPrefab = content;
    return w;
}

class RoundTest : public StateTest {
protected:
    // The base fixture is set up first. The builder is only stored here and reads the fixture's
    // members when the scene loads, which is why a test may still change them between SetUp and
    // Boot.
    void SetUp() override {
        StateTest::SetUp();
        RegisterTemplates();
        E().RegisterScene(PlayerController::kSceneName, [this](engine::Scene&) { Build(); });
    }
    static void RegisterTemplates() {
        // Tab-separated text with one header line: the first column is the key and each further
        // column a language, so "^success" gives "Success!" in EN.
        Velmar::TextResources::RegisterText(kTestTranslations,
                                            "KEY\tEN\n^success\tSuccess!\n^game_over\tGame over\n"
                                            "^high_score\tNew high score!\n^high_score_now\tNew best!\n");
        // The level content itself brings the recording mode, so Mode() depends on a world that
        // uses this content.
        engine::Templates::Register(kTestLevel, [](engine::SceneObject& root) { root.AddComponent<RecordingMode>(); });
        engine::Templates::Register(kTestLevelWithoutMode, [](engine::SceneObject&) {});
        engine::Templates::Register(kTestStickHolder,
                                    [](engine::SceneObject& root) { engine::CreateObject("Figure", &root); });
        // The ids have gaps on purpose for the tests' sake: a stick's id is part of its template's
        // name and cannot be taken for a position in a list. The templates themselves are bare
        // objects.
        for (int id : {0, 3, 7})
            engine::Templates::Register(PlayerController::kStickTemplatePrefix + std::to_string(id),
                                        [](engine::SceneObject&) {});
    }

    // Loads the scene and runs its first frame: every component has woken and started.
    void Boot() {
        // Both recorders are in place before the scene loads, so components can already use them
        // when they wake.
        Qarv::RoundSounds::Set(&sounds);
        Qarv::VersusRace::Set(&race);
        E().LoadSceneNow(PlayerController::kSceneName);
        Frames(1);
    }

    // Each case of a table starts from empty stored settings (the progress file follows its next save).
    void FreshSettings() {
        engine::Settings::DeleteAll();
        // Saving makes the deletion durable; without it the old values would remain in the store.
        engine::Settings::Save();
    }

    // These accessors follow the instance pointers without a check, so they need a booted scene.
    PlayerController& Pc() { return *PlayerController::Instance; }
    MainController& Mc() { return *MainController::Instance; }
    // The cast gives null when the current mode is of another type, so call this only when the
    // level content is kTestLevel.
    RecordingMode& Mode() { return *dynamic_cast<RecordingMode*>(Qarv::GamePacker::currentMode.Get()); }
    ScoreManager& Scores() { return *ScoreManager::Instance; }
    engine::SceneObject& PanelObject(int index) { return *Mc().panels[static_cast<std::size_t>(index)]; }
    bool PanelOn(int index) { return PanelObject(index).ActiveSelf(); }
    std::string Remaining() { return Pc().remainingLabel->text; }

    // Rounds up at 60 frames a second: 1.5 s runs 90 frames, and even 0.01 s runs one.
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60.0f))); }
    // A press and release on the scene, away from every UI element.
    void Tap(glm::vec2 at = {270.0f, 100.0f}) {
        // Press and release each get a frame of their own, so the scene sees the pointer down and
        // then up. A tap therefore moves the game on by two frames, which counts in tests with
        // tight timing.
        engine::ui::SimulatedInput::Press(at);
        Frames(1);
        engine::ui::SimulatedInput::Release(at);
        Frames(1);
    }
    void SetRecord(int world, int level, int reached, int count) {
        // A fatal assertion in a helper leaves only the helper: if the save fails, the test is
        // marked failed but goes on running.
        ASSERT_TRUE(GlobalHelper::SaveLevelRecord(world, level, reached, count, 1));
    }
    LevelRecord Record(int world) { return GlobalHelper::LoadLevelRecord(world); }
    // A lost round: the round end starts as a game mode starts it.
    void LoseRound() { Pc().StartRoutine(Pc().EndRound()); }
    // Goes through the score manager, so reaching the target ends the round just as in play.
    void AddScore(int points) { Scores().AddScore(points); }

    // What the scene is built with.
    std::vector<Qarv::GamePackerWorld> worlds{TestWorld(), TestWorld(), TestWorld(true)};
    int loopWorlds = 0;
    std::vector<glm::vec4> themeColors{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    RecordingSounds sounds;
    RecordingRace race;

private:
    static engine::SceneObject& Ui(const std::string& name, engine::SceneObject* parent) {
        auto& o = engine::CreateObject(name, parent);
        o.AddComponent<engine::ui::RectTransform>().sizeDelta = {200, 100};
        return o;
    }
    static engine::ui::TextLabel& Label(const std::string& name, engine::SceneObject* parent) {
        auto& label = Ui(name, parent).AddComponent<engine::ui::TextLabel>();
        // Labels, pictures and the buttons' images all refuse raycasts, so a simulated tap goes to
        // the scene and not to a widget.
        label.raycastTarget = false;
        return label;
    }
    static engine::ui::Image& Picture(const std::string& name, engine::SceneObject* parent) {
        auto& image = Ui(name, parent).AddComponent<engine::ui::Image>();
        image.raycastTarget = false;
        return image;
    }
    // Gives the button object an image of its own; a caller that needs the inner picture adds a
    // child for it.
    static engine::SceneObject& ButtonObject(const std::string& name, engine::SceneObject* parent) {
        auto& o = Ui(name, parent);
        o.AddComponent<engine::ui::Image>().raycastTarget = false;
        o.AddComponent<engine::ui::Button>();
        o.AddComponent<BtnManager>();
        return o;
    }

    void Build() {
        // Stored before the I18N component exists, so it can start in EN, the only language in the
        // test table.
        engine::Settings::SetString("game_language", "EN");
        engine::CreateObject("I18N").AddComponent<Velmar::I18N>()._languageFile = kTestTranslations;
        engine::CreateObject("GlobalHelper").AddComponent<GlobalHelper>();
        auto& helper = engine::CreateObject("GlobalGameHelper").AddComponent<GlobalGameHelper>();
        helper.themeColors = themeColors;
        engine::CreateObject("TavikGlobalConfig").AddComponent<TavikGlobalConfig>();
        engine::CreateObject("ScoreManager").AddComponent<ScoreManager>();
        auto& config = engine::CreateObject("WorldList").AddComponent<Qarv::GamePackerWorldConfig>();
        // The world list is taken over while loading; a change to worlds or loopWorlds after Boot
        // has no effect until the next load.
        config.worlds = worlds;
        config.loopWorlds = loopWorlds;

        // Both controllers are created before any widget, because the code below hands its panels,
        // labels and buttons to one or the other as it creates them.
        auto& pc = engine::CreateObject("PlayerController").AddComponent<PlayerController>();
        auto& mc = engine::CreateObject("MainController").AddComponent<MainController>();
        pc.worldConfig = &config;
        pc.levelParent = &engine::CreateObject("LevelRoot");
        pc.playerContainer = &engine::CreateObject("PlayerRoot");
        pc.blockContainer = &engine::CreateObject("Blocks");
        pc.followCamera = &engine::CreateObject("CameraRig");
        pc.stickHolderTemplate = kTestStickHolder;

        auto& canvas = engine::CreateObject("Canvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        // A panel's place in this list is the index that PanelObject and PanelOn take, so the
        // widgets below have to hang under the numbers MainController uses for them.
        for (int i = 0; i < MainController::kPanelCount; ++i)
            mc.panels.emplace_back(&Ui("Panel" + std::to_string(i), &canvas));
        auto panel = [&](int i) { return mc.panels[static_cast<std::size_t>(i)].Get(); };

        pc.backgroundImage = &Picture("Backdrop", panel(1));
        auto* hud = panel(2);
        pc.levelLabel = &Label("LevelLabel", hud);
        pc.remainingLabel = &Label("RemainingLabel", hud);
        auto& hint = ButtonObject("BtnHint", hud);
        // A second image, below the button's own. The hint tests look it up by the name "Image".
        Picture("Image", &hint);
        pc.hintButton = hint.GetComponent<engine::ui::Button>();
        pc.hintCountLabel = &Label("HintCount", hud);
        pc.hintOfferPanel = &Ui("HintOffer", hud);
        // Price and amount hang under the offer panel, so hiding that panel hides them too.
        pc.hintPriceLabel = &Label("HintPrice", pc.hintOfferPanel.Get());
        pc.hintAmountLabel = &Label("HintAmount", pc.hintOfferPanel.Get());

        auto* offer = panel(3);
        // The two offer buttons are wired differently: the controller gets the ring of the first
        // and the inner image of the second.
        auto& first = ButtonObject("BtnAdvert", offer);
        mc.offerRing = &Picture("Ring", &first);
        Picture("Image", &first);
        auto& second = ButtonObject("BtnCoins", offer);
        mc.offerSecondImage = &Picture("Image", &second);
        mc.offerTintImage = &Picture("Badge", offer);
        // The four colours all differ, so a test can tell which one was applied to which image.
        mc.offerEnabledColor = {0, 1, 0, 1};
        mc.offerDisabledColor = {0.5f, 0.5f, 0.5f, 1};
        mc.offerTintEnabledColor = {1, 1, 0, 1};
        mc.offerTintDisabledColor = {0.2f, 0.2f, 0.2f, 1};

        auto* result = panel(4);
        mc.resultTitle = &Label("Title", result);
        mc.resultCaption = &Label("Caption", result);
        mc.arcadeResultGroup = &Ui("ArcadeResult", result);
        mc.levelResultGroup = &Ui("LevelResult", result);
        // The three score labels are children of the arcade group and disappear with it when the
        // plain level result is shown.
        mc.highScoreLabel = &Label("HighScore", mc.arcadeResultGroup.Get());
        mc.levelBestLabel = &Label("LevelBest", mc.arcadeResultGroup.Get());
        mc.recordLabel = &Label("Record", mc.arcadeResultGroup.Get());
        mc.helpButton = &ButtonObject("BtnHelp", result);
        mc.unlockHintButton = &ButtonObject("BtnCharacters", result);
        mc.winColor = {1, 0.8f, 0.2f, 1};
        mc.loseColor = {1, 0.2f, 0.2f, 1};

        auto& help = Ui("HelpPages", &canvas);
        auto& rules = Ui("RulesPage", &help);
        Label("Text", &rules).text = "Lead by @ points; @ wins.";
        mc.helpRoot = &help;
        // The order is the page index: the rules page is 0 and the level help page 1.
        mc.helpPages = {&rules, &Ui("LevelHelpPage", &help)};
        mc.coinsLabel = &Label("Coins", &canvas);
        // An inline template needs no registration. Its root starts bare, so the builder adds the
        // transform and label itself.
        mc.coinPopupTemplate = engine::Template::Inline("CoinPopup", [](engine::SceneObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<engine::ui::TextLabel>();
        });
        // Created last, when the managers exist and the controllers' references are filled in.
        engine::CreateObject("MainSceneController").AddComponent<MainSceneController>();
    }
};
