#pragma once
// The message window template (MsgWindow::kTemplatePath): a dimmed screen, a card with a title bar, the message
// and one button that closes the window. GlobalHelper::ShowMessageWindow instantiates and fills it.
namespace content {

struct MessageWindowValues {
    static constexpr int sortOrder = 90;  // over every scene's canvas, under the loading screen's
};

void RegisterMessageWindow();

}  // namespace content
