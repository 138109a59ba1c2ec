// One line of editable text.
#pragma once

#include "platform/event.h"
#include "platform/ui/control.h"
#include "platform/ui/input_event.h"
#include "platform/ui/text_label.h"

namespace clicker {

// Whatever it is given, it holds valid UTF-8 of bounded length: what cannot be shown becomes U+FFFD.
class TextInput final : public Control {
public:
    static constexpr size_t MAX_CHARACTERS = 32;

    Event<std::string> onTextChanged;
    Ref<TextLabel> label;
    Ref<SceneNode> placeholder;  // Shown while the input is empty and not focused.

    std::string Text() const;
    void SetText(std::string_view text);
    void MoveCaretToEnd() { caret = characters.size(); }

    void SetFocused(bool focused) { isFocused = focused; }
    bool IsFocused() const { return isFocused; }
    void Insert(std::string_view text);
    void Edit(EditKey key);

private:
    void OnPress(Vec2 /*point*/) override { MoveCaretToEnd(); }
    void OnAfterAnimation() override;
    void OnDisabled() override { isFocused = false; }

    void Replace(size_t first, size_t count, std::string_view text);

    std::u32string characters;
    size_t caret = 0;
    bool isFocused = false;
};

}  // namespace clicker
