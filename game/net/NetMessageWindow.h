#pragma once
// Where the network session shows its errors to the player: a titled message with one button. By default that is
// the game's message window (GlobalHelper::ShowMessageWindow); tests install a recorder with Set.
#include <string>

namespace net {

class NetMessageWindow {
public:
    virtual ~NetMessageWindow() = default;
    virtual void Show(const std::string& title, const std::string& text) = 0;

    // The window in use; never null.
    static NetMessageWindow& Current();
    // Installs a window the caller keeps alive while it is installed; nullptr returns to the game's window.
    static void Set(NetMessageWindow* window);
};

// The game's message window, with its own button label.
class GameMessageWindow final : public NetMessageWindow {
public:
    void Show(const std::string& title, const std::string& text) override;
};

}  // namespace net
