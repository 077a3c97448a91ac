#pragma once
// What the buttons of "LevelScene" ask of the world and level choice screen: the slide between its two lists and
// whether the level list is on the move. The class-wide selection they write lives on LevelSceneController.
// The screen implements this and installs itself with Set; until one is installed the absent screen answers:
// every action is logged as not available and does nothing, and its level list never moves.
class LevelChoice {
public:
    // The two panels SlideToPanel moves between.
    static constexpr int kWorldListPanel = 0;
    static constexpr int kLevelListPanel = 1;

    virtual ~LevelChoice() = default;

    // Slides to the world list (0) or to the level list of the selected world (1).
    virtual void SlideToPanel(int panel) = 0;
    // The level list is being dragged or still gliding: a press on one of its cells is no choice.
    virtual bool LevelPagerMoving() const = 0;
    // Takes the rewarded-video offer away once its video has paid.
    virtual void HideVideoButton() = 0;
    // Changes the coins by `n` (negative spends) and shows the new total.
    virtual void ChangeCoins(int n) = 0;

    // The screen in use; never null.
    static LevelChoice& Current();
    // Installs a screen the caller keeps alive while it is installed; nullptr returns to the absent one.
    static void Set(LevelChoice* screen);
};

class AbsentLevelChoice final : public LevelChoice {
public:
    void SlideToPanel(int panel) override;
    bool LevelPagerMoving() const override { return false; }
    void HideVideoButton() override;
    void ChangeCoins(int n) override;
};
