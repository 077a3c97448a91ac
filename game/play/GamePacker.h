#pragma once
// The base of a game mode: a component on the level content of the main scene that takes part in the round
// controller's rounds. Exactly one mode runs at a time, held as `currentMode` by a weak handle (a destroyed mode
// reads as none).
//
// A mode calls InitMode first thing when it starts: it registers as currentMode, hooks its virtual operations
// to the round controller's events (and, with takesScoreChanges, to the score keeper's score-changed slot),
// decides whether its help is due and lays out the help. The round controller and the round end rely on the
// flag that holds round starts back, the flag that clears the level root at each round start, the help flag and
// the closing of the help, the result flag the result panel reads, and stopping the mode's routines.
//
// Round cycle: StartRound raises the restart event, OnRestart sets status -1 and builds the round, the build
// sets status 0, the mode's first-tap rule sets 1, a lost round sets -1 again.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/state/Callback.h"

class BlockManager;
class MapManager;
class PlayerController;

namespace engine {
struct Collision;
namespace ui {
class TextLabel;
}
}  // namespace engine

namespace QarvPuzzle {
class TileData;
class TileMaker;
}  // namespace QarvPuzzle

namespace Qarv {

struct RoundState;

// What a mode is told of an in-game control button's click.
struct ControlButton {
    int code = 0;       // 10 the paid action, 11 close the help; other codes are the mode's own
    int soundMode = 1;  // 1: the button clicked already; otherwise the sound answer when the mode does nothing
    engine::Ref<engine::SceneObject> image;  // shaken when the paid action succeeds
};

class GamePacker;

struct GamePackerStatics {
    // The running mode; a mode registers itself when it starts.
    engine::Ref<GamePacker> currentMode;
    // World whose help starts after the main scene is loaded again; -1 none.
    int pendingHelpWorld = -1;
    // Opens the gift panel (a paid action the player cannot afford); installed by the gift controller.
    Callback<void()> showGiftPanel;
    // Loads the main scene again (the help of another world); the scene loader installs its own, with the
    // loading screen.
    Callback<void(const std::string&)> loadScene;

    bool operator==(const GamePackerStatics&) const = default;
};

class GamePacker : public engine::Component {
    static inline GamePackerStatics statics_;

public:
    // The help version seen last is stored under this prefix and the mode's name.
    static constexpr const char* kHelpVersionPrefix = "GamePackerHelpVersion_";
    // A help code at or below this names a world: -helpCode - 10.
    static constexpr int kWorldHelpCode = -10;
    static constexpr int kPaidActionCode = 10;
    static constexpr int kCloseHelpCode = 11;

    static inline engine::Ref<GamePacker>& currentMode = statics_.currentMode;
    static inline int& pendingHelpWorld = statics_.pendingHelpWorld;
    static inline std::function<void()>& showGiftPanel = statics_.showGiftPanel;
    static inline std::function<void(const std::string&)>& loadScene = statics_.loadScene;
    static void ResetStatics() { statics_ = GamePackerStatics{}; }
    // The class-wide state as one value, to compare with a fresh GamePackerStatics.
    static const GamePackerStatics& Statics() { return statics_; }

    // --- set in the scene, in declaration order ---
    std::string modeName;
    float helpVersion = 0.0f;
    bool takesScoreChanges = false;    // OnScore replaces the score keeper's score-changed action
    engine::Template hudTemplate;      // optional, under the round controller's first UI anchor
    engine::Template overlayTemplate;  // optional, under the second UI anchor
    engine::Ref<engine::SceneObject> hudObject;
    engine::Ref<engine::SceneObject> overlayObject;
    int actionPrice = 0;           // coins of the paid control action
    int freeActionLevel = 0;       // levels up to this one get the paid action free
    bool clearLevelRoot = true;    // a round start destroys the children of the level root
    engine::Template mapTemplate;  // optional scenery (a MapManager) under the level root
    engine::Ref<MapManager> mapObject;
    bool showLevelResult = true;                   // the result panel of a level round shows its level part
    engine::Ref<QarvPuzzle::TileMaker> tileMaker;  // else the tile maker on this object
    std::vector<engine::Ref<QarvPuzzle::TileData>> tiles;
    engine::Template tileTemplate;
    engine::Ref<engine::SceneObject> boardRoot;  // the round controller's level root
    std::string seedSuffix;
    std::string seedText;           // the round controller's seed text followed by seedSuffix
    int helpCode = 0;               // 0 by version, 1 on level 1, <= -10 on level 1 of world -helpCode - 10
    engine::Template helpTemplate;  // optional help layout (a MapManager) laid into the help panel
    engine::Ref<MapManager> helpLayout;
    engine::Ref<engine::ui::TextLabel> helpText;
    engine::Ref<engine::SceneObject> helpObject;  // shown while the help is on screen
    int helpStep = 0;
    bool helpActive = false;
    int status = -1;  // -1 building or ended, 0 ready for the first tap, 1 running
    int level = 0;    // the round controller's level and world as the mode last read them
    int world = 0;
    bool holdRounds = false;  // while set, no round starts

    // --- virtual operations, in slot order ---
    virtual void OnScore(int /*score*/) {}
    virtual void OnContinue() {}
    virtual void OnRestart() {}
    // The coin check of the paid control action: false unless the mode is ready (status 0) in a round; true on
    // the free levels; otherwise spends actionPrice when the coins suffice, or opens the gift panel.
    virtual bool TryPaidAction(ControlButton& button);
    virtual void OnText(const std::string& /*text*/) {}
    virtual void OnBlocksParted(BlockManager* /*a*/, BlockManager* /*b*/, int /*code*/) {}
    virtual void OnBlockCollision(BlockManager* /*own*/, BlockManager* /*other*/, bool /*isTrigger*/,
                                  const engine::Collision* /*contact*/) {}
    // A control button was clicked; returns the sound code of the click (1 click, -1 reward, 0 none).
    virtual int OnControlButton(ControlButton& button);

    // --- the framework ---
    // The first step of a mode's start: registers it, installs its hooks and decides its help.
    void InitMode();
    // Records the help as seen (this help version under the mode's key, saved at once), switches the help off,
    // hides the mode-help panel of the in-level panels and the help object.
    void MarkHelpSeen();
    // The help button's action: plays the help again from level 1, in the world the help code names. Another
    // world is reached through a reload of the main scene, whose mode then starts the help.
    void ContinueToWorld();
    // Waits one frame, then starts a round.
    engine::Routine HelpStartRoutine();

    // --- tile pieces on the board of tileMaker ---
    // Moves the piece of cell `from` to cell `to` (put there with snap); whatever cell `to` held goes to `from`.
    void MoveTileData(int from, int to, bool snap);
    // Sends every piece to the starting cell of another, by a random permutation.
    void ShuffleTiles(bool snap);
    // Links the piece and cell `cell`, clearing the piece's old cell.
    void PlaceTileData(QarvPuzzle::TileData* piece, int cell, bool reparent, bool snap);

    static PlayerController* Controller();
    // The round state of the in-level panels; nullptr while there are none.
    static RoundState* Round();

private:
    static void PutAtCell(QarvPuzzle::TileData& piece, engine::SceneObject& cell);
};

}  // namespace Qarv
