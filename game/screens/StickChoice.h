#pragma once
// What the buttons of "StickScene" ask of the character choice screen: whether its pager is on the move, the
// stick of the shown page, the video offer, the coin display, the owned list it keeps and the action button.
// The screen implements this and installs itself with Set; until one is installed the absent screen answers:
// every action is logged as not available and does nothing, its pager is at rest on stick 0 and it keeps no list.
// Buying and choosing need the real screen (its coins and its list), so the buttons ask Installed first.
#include <string>

class StickChoice {
public:
    virtual ~StickChoice() = default;

    // The drag speed of the stick pager; 0 or below when it is at rest.
    virtual float PagerSpeed() const = 0;
    // The stick of the shown page (negative: the random-stick entry).
    virtual int CurrentStickId() const = 0;
    // Shows the rewarded-video offer on page `page`.
    virtual void ShowVideoButton(int page) = 0;
    // Takes the rewarded-video offer away once its video has paid.
    virtual void HideVideoButton() = 0;
    // Changes the coins by `n` (negative spends) and shows the new total.
    virtual void ChangeCoins(int n) = 0;
    // The owned stick ids in the ",0,3," form, as the screen holds them.
    virtual std::string UnlockedSticks() const = 0;
    virtual void SetUnlockedSticks(const std::string& list) = 0;
    // Shows the action button of `state` (0 buy, 1 select, 2 the selected stick).
    virtual void ShowStickActionButton(int state, bool animate) = 0;

    // The screen in use; never null.
    static StickChoice& Current();
    static bool Installed();
    // Installs a screen the caller keeps alive while it is installed; nullptr returns to the absent one.
    static void Set(StickChoice* screen);
};

class AbsentStickChoice final : public StickChoice {
public:
    float PagerSpeed() const override { return 0.0f; }
    int CurrentStickId() const override { return 0; }
    void ShowVideoButton(int page) override;
    void HideVideoButton() override;
    void ChangeCoins(int n) override;
    std::string UnlockedSticks() const override { return {}; }
    void SetUnlockedSticks(const std::string& list) override;
    void ShowStickActionButton(int state, bool animate) override;
};
