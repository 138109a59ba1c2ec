/*
 * Holds the text as code points, so the caret and the length limit count characters and not bytes.
 * Typing, deleting and SetText all change it through Replace, which also places the caret and
 * reports the change. The label and placeholder catch up once a frame, after animation.
 */
#include "platform/ui/text_input.h"

#include "platform/utf8.h"

namespace clicker {

std::string TextInput::Text() const {
    return utf8::Encode(characters);
}

void TextInput::SetText(std::string_view text) {
    Replace(0, characters.size(), text);
}

void TextInput::Insert(std::string_view text) {
    Replace(caret, 0, text);
}

void TextInput::Edit(EditKey key) {
    switch (key) {
        case EditKey::Backspace:
            if (caret > 0) {
                Replace(caret - 1, 1, "");
            }
            break;
        case EditKey::Delete:
            // At the end of the text there is nothing to erase, so no change is reported.
            Replace(caret, 1, "");
            break;
        case EditKey::Left:
            caret -= caret > 0 ? 1 : 0;
            break;
        case EditKey::Right:
            caret = std::min(caret + 1, characters.size());
            break;
        case EditKey::Home:
            caret = 0;
            break;
        case EditKey::End:
            MoveCaretToEnd();
            break;
    }
}

// Needs first to be no greater than the length, or erase throws; a count that runs past the end is
// cut short.
void TextInput::Replace(size_t first, size_t count, std::string_view text) {
    const std::u32string before = characters;
    characters.erase(first, count);
    caret = first;
    // Whatever exceeds the limit is dropped from the new text, not from the old: with 30
    // characters present, pasting 5 inserts 2.
    while (!text.empty() && characters.size() < MAX_CHARACTERS) {
        const char32_t character = utf8::TakeFirst(text);
        characters.insert(caret++, 1, utf8::IsControl(character) ? utf8::REPLACEMENT : character);
    }
    // Putting in the same text again raises nothing, though the caret still moves.
    if (characters != before) {
        onTextChanged.Raise(Text());
    }
}

void TextInput::OnAfterAnimation() {
    if (label) {
        label->text = Text();
        label->caret = isFocused ? std::optional(caret) : std::nullopt;
    }
    if (placeholder) {
        placeholder->SetActive(characters.empty() && !isFocused);
    }
}

}  // namespace clicker
