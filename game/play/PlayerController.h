#pragma once
// The round controller of the main scene. It reads the level pointer (world and level) and the world's progress,
// instantiates the world's level content, starts rounds with their target score, shows the remaining points,
// decides the win when the target is reached, offers the continue after a lost round, keeps the hint count and
// the chosen stick (the player figure), and raises the events through which the running game mode takes part.
// The round's end is RoundEndRoutine; the panels around the round are reached as RoundPanels.
//
// The round state (RoundState::gameState, held by the in-level panels): 0 before the first round, 2 waiting for
// the first tap, 1 playing, -1 after the round ended. Every round has a serial number, raised by StartRound and
// ContinueRound; a round end started for an older serial does nothing, so no panel of an old round lands on a
// new one.
//
// Class-wide state sits in PlayerControllerStatics; ResetStatics puts it back to its initial values.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/play/GamePackerWorld.h"
#include "game/state/HandlerSlot.h"

class BlockManager;
class PlayerController;
class ScoreManager;

namespace engine {
class MeshRenderer;
struct Collision;
namespace ui {
class Button;
class Image;
class TextLabel;
}  // namespace ui
}  // namespace engine

namespace Qarv {
class GamePacker;
class GamePackerWorldConfig;
class TavikPrefabFont;
class RoundPanels;
struct RoundState;
}  // namespace Qarv

struct PlayerControllerStatics {
    engine::Ref<PlayerController> Instance;
    int targetScore = 0;   // 0 or less: the round has no target
    int level = 0;         // the current level of the current world
    int reachedLevel = 0;  // the highest level opened in the current world
    int world = 0;
    int frontierAttempts = 0;  // rounds started at the highest opened level
    int worldMax = 0;          // the stored "WorldMax"
    int nextStickPrice = 10000;

    bool operator==(const PlayerControllerStatics&) const = default;
};

class PlayerController : public engine::Component {
    static inline PlayerControllerStatics statics_;

public:
    static constexpr const char* kSceneName = "MainScene";
    static constexpr const char* kStickUnlockedKey = "StickUnlocked";
    static constexpr const char* kStickIdKey = "StickId";
    static constexpr const char* kWorldKey = "World";
    static constexpr const char* kWorldMaxKey = "WorldMax";
    static constexpr const char* kHintTotalKey = "HintTotal";
    static constexpr const char* kDefaultUnlockedSticks = ",0,";
    static constexpr const char* kStickTemplatePrefix = "3rd/Stick/Stick_";
    // The stick falls this far behind the follow camera and the round is over.
    static constexpr float kStickLostDistance = 13.0f;
    static constexpr float kThemeChangeSeconds = 60.0f;

    // --- class-wide state ---
    static inline engine::Ref<PlayerController>& Instance = statics_.Instance;
    static inline int& targetScore = statics_.targetScore;
    static inline int& level = statics_.level;
    static inline int& reachedLevel = statics_.reachedLevel;
    static inline int& world = statics_.world;
    static inline int& frontierAttempts = statics_.frontierAttempts;
    static inline int& worldMax = statics_.worldMax;
    static inline int& nextStickPrice = statics_.nextStickPrice;
    static void ResetStatics() { statics_ = PlayerControllerStatics{}; }
    // The class-wide state as one value, to compare with a fresh PlayerControllerStatics.
    static const PlayerControllerStatics& Statics() { return statics_; }

    // --- round state ---
    int versusMode = 0;                       // above 0 while a two-player race is played
    int roundWon = 0;                         // 1 once the current round is won
    std::string levelSeedText;                // the modes derive the level's content from it
    std::string roundFilePath;                // the per-world round file
    int stickId = 0;                          // the stick of the next round
    int roundStickId = -2;                    // the stick of the round in progress
    std::string unlockedSticksText;           // the stored "StickUnlocked"
    std::vector<std::string> unlockedSticks;  // split at every ","; ",0," gives "", "0", ""
    std::vector<int> stickOrder;              // a shuffled pass over the positions of UnlockedStickIds()
    int stickOrderIndex = -1;
    int continueScore = 5;  // the score a round must reach before a continue is offered
    float continuesAllowed = 0;
    float continuesUsed = 0;
    float themeTimer = 0;  // seconds of play since the round started or the theme last changed
    int hintGate = -1;     // -1 after a round start, 0 after a continue
    bool helpShown = false;
    int helpStep = 0;
    float cameraSlack = 3.0f;  // distance along z the follow camera allows before it moves
    glm::vec3 stickSpawnPosition{0.0f, 0.0f, 0.5f};
    int giftCheckPlays = -1;  // play count above which a round start looks for a due gift; below 0: never
    engine::Ref<engine::SceneObject> stick;  // the spawned stick's holder
    std::optional<Qarv::GamePackerWorld> currentWorld;
    int roundSerial = 0;

    // --- scene references ---
    engine::Ref<Qarv::GamePackerWorldConfig> worldConfig;
    engine::Ref<engine::SceneObject> levelParent;      // parent of the instantiated level content
    engine::Ref<engine::SceneObject> playerContainer;  // holds the stick and the mode's spawned objects
    engine::Ref<engine::SceneObject> blockContainer;
    engine::Ref<engine::SceneObject> followCamera;
    engine::Template stickHolderTemplate;  // its first child receives the stick figure
    engine::Ref<engine::ui::TextLabel> levelLabel;
    engine::Ref<engine::ui::TextLabel> remainingLabel;
    engine::Ref<Qarv::TavikPrefabFont> remainingFontLabel;  // 3D glyphs, preferred when set
    engine::Ref<engine::ui::Button> hintButton;             // with a child image named "Image"
    engine::Ref<engine::ui::TextLabel> hintCountLabel;
    engine::Ref<engine::SceneObject> hintOfferPanel;
    engine::Ref<engine::ui::TextLabel> hintPriceLabel;
    engine::Ref<engine::ui::TextLabel> hintAmountLabel;
    engine::Ref<engine::SceneObject> roundEndHidden;  // switched off at the round end, when set
    engine::Ref<engine::ui::Image> backgroundImage;   // these follow the theme colour
    engine::Ref<engine::SceneObject> backgroundMesh;  // its mesh renderer's material
    std::vector<engine::Ref<engine::MeshRenderer>> themeRenderers;
    // Read by the game modes.
    engine::Ref<engine::SceneObject> hudAnchor;      // the first UI anchor
    engine::Ref<engine::SceneObject> overlayAnchor;  // the second UI anchor
    engine::Ref<engine::SceneObject> helpObject;
    engine::Ref<engine::ui::TextLabel> helpLabel;
    engine::Ref<engine::Component> tileMaker;  // the running mode's tile grid
    bool showCellMarkers = false;              // tile cells show their markers; picks reach pickDistanceAlt
    engine::Template hitParticleTemplate;

    // --- events: each holds one handler, installed by the running game mode ---
    HandlerSlot<> restartEvent;
    HandlerSlot<> continueEvent;
    HandlerSlot<BlockManager*, BlockManager*, bool, const engine::Collision*> blockCollisionEvent;
    HandlerSlot<BlockManager*, BlockManager*, int> blockEvent;
    HandlerSlot<const std::string&> commandEvent;

    void Awake() override;
    void Start() override;
    void Update() override;

    // World, level and round file from the stored "World" and the world's progress record.
    void LoadLevelPointer();
    // Starts a round when the round state allows it (0 or less, with the round-ready flag set).
    void StartRound();
    void OnScoreChanged(int score);
    // A new round end for the round in progress; the caller starts it.
    engine::Routine EndRound();
    void ContinueRound();
    bool CanContinueRound() const;
    void AddHints(int n);
    void UpdateHintButton();
    void ResetHintButtonLook();
    // The stick of the next round: the stored "StickId", or with -1 a shuffled pass over the unlocked sticks.
    int GetStickId();
    // Places the stick figure of `stickId` in its holder under the player container; nullptr when the holder
    // template is missing.
    engine::SceneObject* SpawnStick();
    void FollowStickCamera(bool follow);
    void OnBlocksCollide(BlockManager* a, BlockManager* b, bool isTrigger, const engine::Collision* collision);
    void OnBlockEvent(BlockManager* a, BlockManager* b, int code);
    // "Restart", or a command the result-panel buttons forward ("AR", "Hint", "Skip").
    void OnResultButton(const std::string& command);
    // -1 advances the help step, 0 restarts it, any other value sets it.
    void ShowHelpStep(int step);
    void NotifyRoundResult(int /*won*/, engine::SceneObject* /*stick*/) {}
    void HandleSpareButton() {}
    engine::Routine WaitOneFrame();
    // Writes the round file empty. Best effort: a failure is logged and play goes on.
    void ClearRoundFile();
    void PlayStartMusic();
    // Shows the points still to win (or the score in a round without a target) for `score`.
    void ShowRemainingScore(int score);
    // The same for the current score; the modes call it after they change the target.
    void RefreshRemainingLabel();
    // The stick ids of unlockedSticks that read as whole numbers, in list order.
    std::vector<int> UnlockedStickIds() const;

private:
    bool ReadyForRound(int gameState) const;
    // The steps of StartRound, in its order.
    Qarv::GamePacker* ModeForNewRound(const Qarv::RoundState& round);
    void ResetPanelsAndFlagsForRound(Qarv::RoundPanels& panels, Qarv::RoundState& round);
    void ChooseRoundStick();
    void ClearLevelForRound(const Qarv::GamePacker& mode);
    void ShowRoundLabelsAndTarget(const ScoreManager* scores);
    void SwitchRoundOn(Qarv::RoundState& round);
    void CountFrontierAttempt();
    void ShowOrHideBannerForRound();
    void SetRemainingText(const std::string& text);
};
