/*
 * Sends the session's messages to an installed window, or to the built-in one while none is
 * installed. Only a raw pointer is kept.
 */
#include "game/net/NetMessageWindow.h"

#include <optional>

#include "game/state/GlobalHelper.h"

namespace net {

namespace {
GameMessageWindow gameWindow;
NetMessageWindow* installed = nullptr;
}  // namespace

void GameMessageWindow::Show(const std::string& title, const std::string& text) {
    // The text goes before the title here.
    GlobalHelper::ShowMessageWindow(text, title, std::nullopt, 0);
}

NetMessageWindow& NetMessageWindow::Current() { return installed ? *installed : gameWindow; }

void NetMessageWindow::Set(NetMessageWindow* window) { installed = window; }

}  // namespace net
