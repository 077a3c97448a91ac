#pragma once
// The panels of the main scene. The scene gives an ordered list of twelve panel objects (the table in
// game/play/RoundPanels.h); they are switched by panel index (SetPanelState, HidePanels) and by panel kind
// (ShowPanel), a named situation such as the result or the continue offer that shows several panels at once and
// animates them. The controller also holds the round state shared with the round (gameState and its friends, a
// RoundState), the coin label and its pop-ups, the play time that the result panel pays out as coins, the
// five-second continue offer, the help pages and the theme colour. It is the round's RoundPanels: the instance
// installs itself there whenever it takes the instance over.
//
// Callers reach it through Instance. Class-wide state sits in MainControllerStatics.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/play/RoundPanels.h"
#include "game/play/RoundState.h"

class MainController;

namespace Qarv::ImageEffect {
class ImageRectMove;
}

namespace engine::ui {
class Button;
class Image;
class TextLabel;
}  // namespace engine::ui

struct MainControllerStatics {
    engine::Ref<MainController> Instance;
    float playTime = 0;  // seconds of play not yet paid out as coins

    bool operator==(const MainControllerStatics&) const = default;
};

class MainController : public engine::Component, public Qarv::RoundPanels, public Qarv::RoundState {
    static inline MainControllerStatics statics_;

public:
    static constexpr const char* kHelpLevelUsedKey = "HelpLevelUsed";
    static constexpr const char* kP2PRuleReadKey = "HelpP2PRuleReaded";
    static constexpr const char* kAdvertOfferSprite = "Qarv/Images/Btn/Btn_WatchAd0";
    static constexpr const char* kCoinOfferSprite = "Qarv/Images/Btn/Btn_CoinContinue";
    static constexpr float kOfferSeconds = 5.0f;
    static constexpr float kCoinPopupSeconds = 2.5f;
    static constexpr float kRearmSeconds = 0.25f;
    // One coin per this many whole seconds of play.
    static constexpr float kSecondsPerCoin = 10.0f;

    static inline engine::Ref<MainController>& Instance = statics_.Instance;
    static inline float& playTime = statics_.playTime;
    static void ResetStatics() { statics_ = MainControllerStatics{}; }
    // The class-wide state as one value, to compare with a fresh MainControllerStatics.
    static const MainControllerStatics& Statics() { return statics_; }

    // --- scene values ---
    std::vector<engine::Ref<engine::SceneObject>> panels;
    engine::Ref<engine::SceneObject> helpRoot;
    std::vector<engine::Ref<engine::SceneObject>> helpPages;
    bool earlyInterstitial = false;  // a result may show an interstitial before the first counted play
    bool continueGuard = true;       // no continue while only one stick is unlocked
    int continueThreshold = -1;      // continues only while this is negative or below the highest world index
    // Slides the arcade scores in on every new arcade result (when its duration is above 0).
    engine::Ref<Qarv::ImageEffect::ImageRectMove> resultMover;
    engine::Ref<engine::SceneObject> arcadeResultGroup;
    engine::Ref<engine::SceneObject> levelResultGroup;
    engine::Ref<engine::ui::TextLabel> highScoreLabel;
    engine::Ref<engine::ui::TextLabel> levelBestLabel;
    engine::Ref<engine::ui::TextLabel> recordLabel;
    engine::Ref<engine::ui::TextLabel> coinsLabel;
    engine::Template coinPopupTemplate;               // a text object; its first label shows "+amount"
    engine::Ref<engine::SceneObject> coinPopupLayer;  // where the pop-ups rise, over every panel; none: panel 0
    engine::Ref<engine::ui::Image> offerRing;         // countdown ring in the first offer button
    engine::Ref<engine::ui::Image> offerSecondImage;  // image in the second offer button
    glm::vec4 offerEnabledColor{1.0f};
    glm::vec4 offerDisabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::ui::Image> offerTintImage;
    glm::vec4 offerTintEnabledColor{1.0f};
    glm::vec4 offerTintDisabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 hintLackColor{1.0f, 0.4f, 0.4f, 1.0f};
    std::vector<glm::vec4> hintColors;  // 0: a rewarded video is ready; 1: the coins suffice
    engine::Ref<engine::SceneObject> unlockHintButton;
    engine::Ref<engine::SceneObject> helpButton;
    glm::vec3 unlockHintButtonHome{0.0f};
    glm::vec3 helpButtonHome{0.0f};
    engine::Ref<engine::ui::TextLabel> resultTitle;
    engine::Ref<engine::ui::TextLabel> resultCaption;
    glm::vec4 winColor{1.0f};
    glm::vec4 loseColor{1.0f};
    engine::Template languageButtonTemplate;
    // Where the language rows go. Until the list scrolls as a paged cell list, every language is one row here,
    // centred on the parent.
    engine::Ref<engine::SceneObject> languageRows;
    float languageRowHeight = 160.0f;
    glm::vec4 currentLanguageColor{1.0f};

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- the round's panels ---
    Qarv::RoundState* Round() override { return this; }
    void ShowPanel(int kind) override;
    // Shows / hides the panel of that index; an index outside the list is refused with a log line.
    void SetPanelState(int index) override;
    void HidePanels(int index) override;
    // Every panel but panel 0 off.
    void HidePanels() override;
    void HideOtherPanels() { HidePanels(); }
    // Kind 1: panels 0, 4 and 2 on; kind 0: panel 0 off and panel 1 on; other kinds nothing.
    void ApplyPanelLayout(int kind) override;
    engine::SceneObject* Panel(int index) const override;
    // Changes the coins (negative spends), writes the total, and pops up a positive amount on the pop-up layer.
    void AddCoins(int amount) override;
    bool ContinueGuard() const override { return continueGuard; }
    int ContinueThreshold() const override { return continueThreshold; }
    // Only while the continue offer is up: stops its countdown and shows the result panel.
    void EndContinueOffer();
    engine::Routine StartOfferCountdown();
    // Shows help page `page` alone (page 0 with the race's winning margin in place of "@"); nothing for a page
    // outside the list. The three texts are not used.
    void ShowHelpPage(int page, const std::string& = {}, const std::string& = {}, const std::string& = {});
    void HideHelp();
    // 1 when the level help was used already; -1 when it cannot be offered; 0 when it may be.
    int UseLevelHelpOnce() const;
    // The theme colour of `index` (-2: the current one; out of range: a random other one) tweened over `seconds`
    // onto the scene's background. Nothing when no theme colours are set.
    void TweenThemeColor(int index, float seconds) override;
    void RearmStart() { startReady = 1; }
    // One row per language of the translation file under languageRows, in the file's order: its own name in
    // capitals, button id 600 plus its place; the current language's row tinted and not clickable.
    void FillLanguageRows();

private:
    // The steps of ShowPanel, in its order.
    void PlayMenuMusicFor(int kind);
    void PayPlayTimeCoins();
    void ShowPanelsOfKind(int kind);
    void AnimatePanelsOfKind(int kind);
    void ShowResult();
    void ShowContinueOffer();
    void StartEndlessJump(engine::SceneObject& button, const glm::vec3& home, bool jump, float power);
};
