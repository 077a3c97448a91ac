#pragma once
// The root component of the message window template: a title bar ("TitleBg" with the label "Title"), the message
// (the label "Message") and one button ("Button" with the label "Text"). GlobalHelper::ShowMessageWindow fills it
// in. The button's press is handled by a higher folder's button component, so the template hands over how the
// button's id is set, and how a translation key becomes its text, instead of this folder reaching up for them.
#include <functional>
#include <string>

#include "engine/core/Component.h"

class MsgWindow : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Qarv/Prefabs/MsgWindow";

    // Sets the id of the window's button; empty when the template has no button component.
    std::function<void(int buttonId)> setButtonId;
    // The text a label shows for what the caller gave: a translation key's text in the current language, any
    // other text as it is. Empty: every text as it is.
    std::function<std::string(const std::string& text)> translate;
};
