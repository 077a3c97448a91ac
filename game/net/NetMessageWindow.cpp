#include "game/net/NetMessageWindow.h"

#include "engine/core/Log.h"

namespace net {

namespace {
AbsentNetMessageWindow absent;
NetMessageWindow* installed = nullptr;
}  // namespace

void AbsentNetMessageWindow::Show(const std::string& title, const std::string& text) {
    engine::log::Warn("message window not available: {}: {}", title, text);
}

NetMessageWindow& NetMessageWindow::Current() { return installed ? *installed : absent; }

void NetMessageWindow::Set(NetMessageWindow* window) { installed = window; }

}  // namespace net
