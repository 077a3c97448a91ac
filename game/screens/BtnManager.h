#pragma once
// The one component on every push button of the game. Each button carries a few numbers set in the scene: a
// target code that switches scenes or removes an object, a button id, an argument, a panel kind for the main
// scene and a sound mode. A press plays the click, then acts on the name of the scene the button's own object
// lives in and on its id (the kept pseudo-scene matches no section, so a kept button acts only by its target
// code). The ids by scene are the whole vocabulary of the game's menus, named in ButtonIds.h:
//
//   targetCode  1 "MainScene", 2 "StickScene", 3 "LevelScene", 4 "StoreScene", 5 "IntroScene"; 6 to 99 nothing;
//               -100 destroys the button's parent object, -99 the button's own object; any other value acts by
//               scene and buttonId
//   MainScene   panelKind 0 or more opens that panel kind (0 leaves two-player play, 8 stops the race first,
//               100 closes an overlay); otherwise ids 1 home, 2 play, 10 overlay, 11 leaderboards, 12 share,
//               13 store page, 15 sound switch, 20 / 21 / 22 the continue offer (none, advert, coins), 47 / 48
//               help pages, 49 next, 50 hint, 51 / 52 hints for coins / by advert, 79 restart, 80 spare,
//               98 / 99 / 100 to 105 two-player play, 599 close the language list, 600 + i language i
//   IntroScene  13 store page, 3 sound-effects credits, 2 the first configured link
//   StickScene  above 98 (pager at rest): 99 buy the shown stick, 100 and up select it; 10 video for coins,
//               11 close the video offer
//   StoreScene  2 merge the cloud progress, 3 push it, 10 a configured link (buttonArg 0: the second, else the third)
//   LevelScene  0 locked level, 1 back to the worlds, 10 video for coins, 50 open world buttonArg, 51 play world
//               buttonArg, 60 play level buttonArg
//
// Screens built later are reached through their interfaces (LevelChoice, StickChoice, StoreScreen,
// VersusSession, ButtonServices), which log "not available" until those screens install themselves.
// Class-wide state sits in BtnManagerStatics; ResetStatics puts it back to its initial values.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

class MainController;
class PlayerController;
class StickChoice;

struct BtnManagerStatics {
    // The level a hint was taken on; a second hint press there skips the level instead.
    int hintWorld = -1;
    int hintLevel = -1;

    bool operator==(const BtnManagerStatics&) const = default;
};

class BtnManager : public engine::Component {
    static inline BtnManagerStatics statics_;

public:
    static constexpr const char* kMainScene = "MainScene";
    static constexpr const char* kIntroScene = "IntroScene";
    static constexpr const char* kStickScene = "StickScene";
    static constexpr const char* kStoreScene = "StoreScene";
    static constexpr const char* kLevelScene = "LevelScene";
    static constexpr const char* kSoundSpritePrefix = "Qarv/Images/Btn/Btn_";
    // The sound effects' credits, opened by the intro scene's button 3.
    static constexpr const char* kSoundCreditsUrl = "https://tavik.example/credits/sounds";

    static void ResetStatics() { statics_ = BtnManagerStatics{}; }
    // The class-wide state as one value, to compare with a fresh BtnManagerStatics.
    static const BtnManagerStatics& Statics() { return statics_; }

    // --- set in the scene ---
    int panelKind = -1;  // main scene: 0 or more opens this panel kind instead of acting on buttonId
    int buttonId = 0;
    int buttonArg = 0;  // a world, a level, a stick price or a link choice, by id
    int soundMode = 1;  // 1 click at the press, 2 click after the action, -1 reward sound after it, 0 silent;
                        // some actions change it for the button's later presses
    int targetCode = 0;
    bool backKey = false;  // the back or close button of its panel: the back key presses it (see BackKey)
    engine::Ref<engine::ui::Button> button;

    // Takes the button of this object.
    void Awake() override;
    // Takes it again and listens to its clicks; a sound switch of the main scene shows the current state.
    void Start() override;

    // The press.
    void OnClick();

    // Switches to `sceneName`: through the loading screen for "MainScene" and "StickScene" when there is one and
    // the scene is not already the active one, at once otherwise. A scene the game does not have is logged as
    // not available; while a scene is loading every further switch is ignored, so a double tap loads once.
    static void LoadSceneByName(const std::string& sceneName);
    // The scene of a target code 1 to 5, or nullptr.
    static const char* SceneOfTargetCode(int code);
    // Closes an overlay of the main scene onto what it covered (the round's panels after a continue).
    static void CloseOverlay();
    // Shows the sound switch's state on this button's child "Image": sound on, music off or sound off.
    void RefreshSoundButtons();
    // The sprite name after kSoundSpritePrefix for a state of the sound switch.
    static const char* SoundSpriteName(int soundState);
    // Asks for a screenshot to share and waits one frame.
    engine::Routine ShareRequestRoutine();

private:
    // Each section answers whether the press reached its end (the sound of soundMode 2 and -1 follows then).
    bool MainSceneClick();
    bool MainScenePanelKind(MainController& panels);
    // The ids that need neither the round nor the panels; nothing for any other id.
    std::optional<bool> MenuClick();
    bool PlayButton(MainController& panels, PlayerController& round);
    bool ContinueOfferClick(MainController& panels, PlayerController& round);
    bool NextButton(MainController& panels, PlayerController& round);
    bool VersusClick(MainController& panels, PlayerController& round);
    bool SoundSwitch();
    bool HintClick(MainController& panels, PlayerController& round);
    bool HintsForCoins(MainController& panels, PlayerController& round);
    bool LeaveRace(MainController& panels);
    bool ChooseLanguage();
    bool IntroSceneClick();
    bool StickSceneClick();
    // Buys `stick` for the shown screen: refused for an owned stick or the random entry, the video offer when
    // the coins are short.
    bool BuyStick(StickChoice& screen, int stick);
    bool StoreSceneClick();
    bool LevelSceneClick();
    // The rewarded video that pays coins on the choice screens: this button off, its image dimmed.
    void VideoForCoins();
    static void StopRace(MainController& panels);
    // The continue offer's countdown and tweens stop, so no result panel follows by itself.
    static void StopContinueOffer(MainController& panels);
    // Opens entry `index` of the configured links; an index outside them does nothing.
    static void OpenConfiguredLink(int index);
    static void OpenLink(const std::string& url, const char* what);
    void PlayClick() const;
    void PlayReward() const;
};
