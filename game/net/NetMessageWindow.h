#pragma once
// Where the network session shows its errors to the player: a titled message with one button. The message
// window implements this and installs itself with Set; until one is installed the absent window logs the title
// and the text as a warning, so nothing is lost and nothing crashes.
#include <string>

namespace net {

class NetMessageWindow {
public:
    virtual ~NetMessageWindow() = default;
    virtual void Show(const std::string& title, const std::string& text) = 0;

    // The window in use; never null.
    static NetMessageWindow& Current();
    // Installs a window the caller keeps alive while it is installed; nullptr returns to the absent one.
    static void Set(NetMessageWindow* window);
};

class AbsentNetMessageWindow final : public NetMessageWindow {
public:
    void Show(const std::string& title, const std::string& text) override;
};

}  // namespace net
