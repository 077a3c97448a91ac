#pragma once
// A one-line text entry. A press on it selects it (see PointerHandlers.h) and focuses it; while focused, typed
// text is appended, Backspace removes the last character, Return submits (onSubmit, then onEndEdit) and ends the
// edit, Escape ends the edit (onEndEdit only). A press elsewhere ends the edit too (onEndEdit).
//
// The text is shown in textComponent, always as plain text (typed "<b>" is not markup), and placeholder is
// enabled exactly while the text is empty. Typed control characters and malformed UTF-8 are dropped; the
// character limit counts Unicode code points (0: no limit). With IntegerNumber only digits, and a leading "-",
// are taken.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Signal.h"
#include "engine/ui/TextLabel.h"

namespace engine::ui {

enum class InputContent { Standard, IntegerNumber };

class InputField : public Component, public ISelectHandler {
public:
    bool interactable = true;
    int characterLimit = 0;
    InputContent contentType = InputContent::Standard;
    Ref<TextLabel> textComponent;
    Ref<TextLabel> placeholder;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    Signal<const std::string&> onSubmit;

    const std::string& Text() const { return text_; }
    // Sets the text as typing would leave it (filtered and cut to the limit); raises onValueChanged on a change.
    void SetText(std::string_view text);
    bool IsFocused() const { return focused_; }
    void Focus();
    // Ends the edit; raises onEndEdit when the field was focused.
    void Unfocus();

    void OnSelect() override { Focus(); }
    void OnDeselect() override { Unfocus(); }
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override { focused_ = false; }

private:
    std::string Filter(std::string_view typed, const std::string& current) const;
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
