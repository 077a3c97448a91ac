#pragma once
// What the rewarded video of the gift kind asks of the gift panel: coins added and shown. The panel implements
// this and installs itself with Set while it is open; with no panel installed a gift video pays nothing, as there
// is no panel that offered it.
class GiftPanel {
public:
    virtual ~GiftPanel() = default;
    // Adds `coins` to the total and shows the new total on the panel.
    virtual void AddCoinsAndRefresh(int coins) = 0;

    // The panel in use, or nullptr while none is open.
    static GiftPanel* Current();
    // Installs a panel the caller keeps alive while it is installed; nullptr: no panel.
    static void Set(GiftPanel* panel);
};
