// GlobalHelper's message window: a title, a message and one button over the scene.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/TextLabel.h"
#include "game/state/GlobalHelper.h"
#include "game/state/MsgWindow.h"

namespace {

// Null covers both a path with no object and an object without a TextLabel, so one check at the
// caller is enough.
engine::ui::TextLabel* LabelAt(engine::SceneObject& root, std::string_view path) {
    engine::SceneObject* o = root.Find(path);
    return o ? o->GetComponent<engine::ui::TextLabel>() : nullptr;
}

// A template that lacks this label just goes without the text; nothing else fails. The text goes
// through the window's translate handler when one is set, and is shown as passed otherwise.
void ShowText(engine::SceneObject& root, std::string_view path, const std::string& text) {
    engine::ui::TextLabel* label = LabelAt(root, path);
    if (!label) return;
    auto* window = root.GetComponent<MsgWindow>();
    label->text = window && window->translate ? window->translate(text) : text;
}

}  // namespace

// Returns null when the template cannot be instantiated, so a caller must check before touching
// the window.
engine::SceneObject* GlobalHelper::ShowMessageWindow(const std::string& message,
                                                     const std::optional<std::string>& title,
                                                     const std::optional<std::string>& buttonLabel, int buttonId) {
    engine::SceneObject* window = engine::Templates::Instantiate(MsgWindow::kTemplatePath);
    if (!window) {
        // Without the window the player cannot see it, but the log keeps it.
        engine::log::Warn("message: {}: {}", title.value_or(""), message);
        return nullptr;
    }
    engine::log::Info("message window: {}: {}", title.value_or(""), message);
    // A missing or empty title hides the whole bar rather than leaving it blank.
    if (engine::SceneObject* titleBar = window->FindChild("TitleBg")) {
        if (title && !title->empty())
            ShowText(*window, "TitleBg/Title", *title);
        else
            titleBar->SetActive(false);
    }
    ShowText(*window, "Message", message);
    // The window always keeps its one button, the only way to close it.
    std::string label = buttonLabel && !buttonLabel->empty()
                            ? *buttonLabel
                            : (Instance ? Instance->popupButtonText : kDefaultPopupButtonText);
    // With no helper alive the constant default stands in for popupButtonText, so the label does
    // not depend on an instance.
    ShowText(*window, "Button/Text", label);
    // Without a MsgWindow or its handler, the id is dropped and the window still shows.
    if (auto* parts = window->GetComponent<MsgWindow>(); parts && parts->setButtonId) parts->setButtonId(buttonId);
    return window;
}

// No title and no label means a hidden title bar, the default button text and button id 0.
engine::SceneObject* GlobalHelper::ShowMessage(const std::string& message) {
    return ShowMessageWindow(message, std::nullopt, std::nullopt, 0);
}
