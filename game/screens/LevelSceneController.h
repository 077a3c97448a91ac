#pragma once
// The world and level choice of "LevelScene". Two vertical cell lists (TavikPanelMaker): pager 0 lists the worlds
// 0 to "WorldMax" + 1 (never beyond the highest world index), pager 1 the levels of the selected world. Every
// listed world is open: its cell opens the level list (an arcade world starts play at once). A reached level
// starts play in "MainScene"; a level beyond the highest reached one shows a lock and takes no press. The screen
// slides between the two lists, shows the coin total and can offer a rewarded video for coins.
//
// The class-wide selection (selected world and level, the world's highest level and record count, the stored
// "WorldMax") outlives the scene: the buttons of the scene write it and the round reads it. It sits in
// LevelSceneControllerStatics; ResetStatics puts it back to its initial values. The world-unlock credits every
// finished round adds are kept by WorldUnlockCredits, which the round reaches itself.
//
// The live component is the scene's LevelChoice while it lives.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/screens/LevelChoice.h"
#include "game/state/WorldUnlockCredits.h"

class LevelSceneController;
class TavikPanelMaker;

namespace Qarv {
class GamePackerWorldConfig;
}

namespace engine::ui {
class Image;
class InputField;
class TextLabel;
}  // namespace engine::ui

struct LevelSceneControllerStatics {
    engine::Ref<LevelSceneController> Instance;
    int selectedWorld = 0;     // the world whose levels are listed and in which play starts
    int maxWorld = 0;          // the stored "WorldMax": the world list ends at the world after it
    int selectedLevel = 0;     // the selected world's record: current level,
    int maxLevelReached = 0;   // highest level reached
    int levelRecordCount = 0;  // and its third value

    bool operator==(const LevelSceneControllerStatics&) const = default;
};

class LevelSceneController : public engine::Component, public LevelChoice {
    static inline LevelSceneControllerStatics statics_;

public:
    static constexpr const char* creditsKey = WorldUnlockCredits::kKey;
    static constexpr const char* kHelpLevelUsedKey = "HelpLevelUsed";
    static constexpr const char* kWorldNamePrefix = "^worldname_";
    static constexpr const char* kArcadeSprite = "Qarv/Images/Btn/Btn_Arcade";
    // Every level list lays out at least this many levels, locked ones included.
    static constexpr int kMinimumLevelItems = 30;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideDistance = 1024.0f;

    static inline engine::Ref<LevelSceneController>& Instance = statics_.Instance;
    static inline int& selectedWorld = statics_.selectedWorld;
    static inline int& maxWorld = statics_.maxWorld;
    static inline int& selectedLevel = statics_.selectedLevel;
    static inline int& maxLevelReached = statics_.maxLevelReached;
    static inline int& levelRecordCount = statics_.levelRecordCount;
    static void ResetStatics() { statics_ = LevelSceneControllerStatics{}; }
    // The class-wide state as one value, to compare with a fresh LevelSceneControllerStatics.
    static const LevelSceneControllerStatics& Statics() { return statics_; }

    // Adds `amount` to the stored credit total and saves at once. Returns false (nothing waits on it).
    static bool AddWorldUnlockCredits(float amount) { return WorldUnlockCredits::Add(amount); }

    // --- scene values ---
    engine::Ref<Qarv::GamePackerWorldConfig> worldConfig;
    engine::Ref<engine::ui::InputField> levelNumberField;  // optional
    engine::Ref<engine::ui::Image> backgroundImage;        // takes the shown list's theme colour
    engine::Ref<engine::ui::TextLabel> coinsText;
    engine::Ref<engine::ui::TextLabel> levelHeaderText;
    glm::vec4 currentLevelColor{1.0f};
    glm::vec4 currentWorldColor{1.0f};
    // Cell templates with a BtnManager, an image and named children: a world cell "Text", "Title" and
    // "Unlocked" (an image), a level cell "Text" and "Locked"; "Unlocked" and "Locked" at scale zero.
    engine::Template worldButtonTemplate;
    engine::Template levelButtonTemplate;
    std::vector<glm::vec4> buttonColors;  // cell tints by row; none: the templates' own
    // 0 the world list, 1 the level list; each slides with the object that carries it.
    std::vector<engine::Ref<TavikPanelMaker>> pagers;
    std::vector<engine::Ref<engine::SceneObject>> pagerCompanions;  // slide with their pager
    engine::Ref<engine::SceneObject> videoOfferPanel;
    std::vector<engine::Ref<engine::SceneObject>> videoOfferPages;  // page 0 holds "VideoBtn" with "Image"

    // --- run-time ---
    int currentPanel = 0;  // 0 the world list, 1 the level list
    int slideBusy = 0;     // slide moves still running

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fills the world list (0) or the level list of selectedWorld (1); other modes only set currentPanel.
    void ShowPanel(int mode);
    // The pagers' fill callbacks: the cells of one page under its front object.
    void DrawWorldPage(int page, std::array<engine::SceneObject*, 2> pageObjects);
    void DrawLevelPage(int page, std::array<engine::SceneObject*, 2> pageObjects);
    // Slides to the world list (0) or the level list (1); dropped while a slide runs.
    void SlideToPanel(int mode) override;
    bool LevelPagerMoving() const override;
    // Draws the world list of the live screen again where it was scrolled to.
    static void RefreshCurrentPanel();
    // A typed level number: not an integer does nothing; otherwise the level, clamped to 1 .. the highest level
    // reached (and the world's level count), is stored as the world's current level and play starts there.
    void OnLevelNumberEntered(const std::string& text);
    // Changes the coins by n (negative spends) and shows the total as "{0:D4}".
    void ChangeCoins(int n) override;
    // Shows the video offer with page `page` alone; page 0's video button only when a video is ready, and its
    // "NotReady" line (when the page has one) when none is.
    void ShowVideoButton(int page);
    // Takes the video offer away (after its video paid, or by its close button).
    void HideVideoButton() override;
    // False for an arcade world; true otherwise and without a world list.
    bool HasLevelList(int world) const;

private:
    // The number of levels of `world` (the level cap for 0, no limit below 0).
    int LevelCountOf(int world) const;
    void SlidePager(int index, bool target);
    TavikPanelMaker* Pager(int index) const;
};
