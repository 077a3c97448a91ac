/*
 * Edits a line of text from the frame's typed input while focused, and mirrors it into a label and
 * a placeholder. SetText and Update both pass new text through Filter, then call Show before
 * raising onValueChanged, so listeners find the label current.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Input.h"
#include "engine/text/Utf8.h"

namespace engine::ui {

std::string InputField::Filter(std::string_view typed, const std::string& current) const {
    std::string clean = text::CleanTypedText(typed);
    if (contentType == InputContent::IntegerNumber) {
        // A minus is kept only at the very start: "-1-2" typed into an empty field becomes "-12".
        std::string digits;
        for (char c : clean)
            if ((c >= '0' && c <= '9') || (c == '-' && current.empty() && digits.empty())) digits += c;
        clean = std::move(digits);
    }
    // Runs after the digit filter, so dropped characters use up no room. With a limit of 5 and 3
    // code points present, 2 more fit.
    if (characterLimit > 0) {
        size_t have = text::CodePointCount(current);
        size_t room = have >= static_cast<size_t>(characterLimit) ? 0 : static_cast<size_t>(characterLimit) - have;
        clean = std::string(text::TruncateCodePoints(clean, room));
    }
    return clean;
}

void InputField::SetText(std::string_view value) {
    std::string next = Filter(value, "");
    if (next == text_) {
        Show();
        return;
    }
    text_ = std::move(next);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Focus() {
    if (!interactable || !IsActiveAndEnabled()) return;
    focused_ = true;
}

void InputField::Unfocus() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls Unfocus again does not raise it twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Update() {
    if (!focused_) return;
    if (!interactable) {
        Unfocus();
        return;
    }
    std::string before = text_;
    if (!Input::TypedText().empty()) text_ += Filter(Input::TypedText(), text_);
    if (Input::GetKeyDown(Key::Backspace)) text::PopCodePoint(text_);
    if (text_ != before) {
        Show();
        onValueChanged.Invoke(text_);
    }
    if (Input::GetKeyDown(Key::Return)) {
        // Submit comes before the end-edit event that Unfocus raises; Escape raises only the
        // latter and keeps the typed text.
        onSubmit.Invoke(text_);
        Unfocus();
    } else if (Input::GetKeyDown(Key::Escape)) {
        Unfocus();
    }
}

void InputField::Show() {
    if (TextLabel* label = textComponent.Get()) {
        label->text = text_;
        label->richText = false;
    }
    if (TextLabel* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

}  // namespace engine::ui
