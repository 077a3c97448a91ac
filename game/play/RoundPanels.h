#pragma once
// What the round asks of the in-level panels around it: the round state they hold, showing and hiding panels by
// index and by kind, the coin total, the theme colour and the two values that gate a continue. The panels of the
// main scene implement it and install themselves with Set for as long as their object lives; until then the
// absent panels answer: no round state (so no round runs), no panel objects, the continue gated as on a fresh
// scene, and every request is logged as not available and does nothing.
//
//   index  panel                                 index  panel
//   0      in-round layer (coin pop-ups)         6      language list
//   1      home menu                             7      game-mode help
//   2      round heads-up display                8      two-player lobby
//   3      continue offer                        9      two-player name entry
//   4      result panel                          10     two-player room
//   5      overlay opened by a button            11     two-player race layer
//
// Panel kinds: 0 home, 1 result, 2 continue offer, 5 overlay, 6 language list, 8 lobby, 9 name entry, 10 room;
// every other kind leaves only panel 0 on.
#include "game/play/RoundState.h"

namespace engine {
class Object;
class SceneObject;
}  // namespace engine

namespace Qarv {

class RoundPanels {
public:
    // Panel indices.
    static constexpr int kRoundLayerPanel = 0;
    static constexpr int kHomePanel = 1;
    static constexpr int kHudPanel = 2;
    static constexpr int kContinueOfferPanel = 3;
    static constexpr int kResultPanel = 4;
    static constexpr int kOverlayPanel = 5;
    static constexpr int kLanguagePanel = 6;
    static constexpr int kModeHelpPanel = 7;
    static constexpr int kLobbyPanel = 8;
    static constexpr int kNameEntryPanel = 9;
    static constexpr int kRoomPanel = 10;
    static constexpr int kRaceLayerPanel = 11;
    static constexpr int kPanelCount = 12;
    // Panel kinds.
    static constexpr int kNoKind = -1;  // as the last kind shown: a round is on and no named kind is covered
    static constexpr int kHomeKind = 0;
    static constexpr int kResultKind = 1;
    static constexpr int kContinueOfferKind = 2;
    static constexpr int kOverlayKind = 5;
    static constexpr int kLanguageKind = 6;
    static constexpr int kModeHelpKind = 7;
    static constexpr int kLobbyKind = 8;
    static constexpr int kNameEntryKind = 9;
    static constexpr int kRoomKind = 10;

    virtual ~RoundPanels() = default;

    // The state of the round these panels belong to; nullptr when there are no panels.
    virtual RoundState* Round() = 0;
    virtual void ShowPanel(int kind) = 0;
    // Shows / hides the panel of that index.
    virtual void SetPanelState(int index) = 0;
    virtual void HidePanels(int index) = 0;
    // Every panel but panel 0 off.
    virtual void HidePanels() = 0;
    // The panels a kind shows, without its animations.
    virtual void ApplyPanelLayout(int kind) = 0;
    // The panel object of that index; nullptr outside the list.
    virtual engine::SceneObject* Panel(int index) const = 0;
    // Changes the coins (negative spends) and shows the new total.
    virtual void AddCoins(int amount) = 0;
    // The theme colour of `index` (-2: the current one; -1: a random other one) tweened over `seconds`.
    virtual void TweenThemeColor(int index, float seconds) = 0;
    // No continue while only one stick is unlocked.
    virtual bool ContinueGuard() const = 0;
    // Continues only while this is negative or below the highest world index.
    virtual int ContinueThreshold() const = 0;

    // The panels in use; never null.
    static RoundPanels& Current();
    // Real panels are installed and their owner still lives.
    static bool Installed();
    // Installs `panels` for as long as `owner` lives (no owner: until the next Set); nullptr returns to the
    // absent panels.
    static void Set(RoundPanels* panels, const engine::Object* owner = nullptr);
};

class AbsentRoundPanels final : public RoundPanels {
public:
    RoundState* Round() override { return nullptr; }
    void ShowPanel(int kind) override;
    void SetPanelState(int index) override;
    void HidePanels(int index) override;
    void HidePanels() override;
    void ApplyPanelLayout(int kind) override;
    engine::SceneObject* Panel(int) const override { return nullptr; }
    void AddCoins(int amount) override;
    void TweenThemeColor(int index, float seconds) override;
    bool ContinueGuard() const override { return true; }
    int ContinueThreshold() const override { return -1; }
};

}  // namespace Qarv
