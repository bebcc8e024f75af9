/*
 * Edits one line of UTF-8 text, one code point at a time. New text passes through Accepts, either
 * in Filter for whole values or in AppendText for typing, and then reaches Set, which stores it,
 * refreshes the label and notifies. An edit runs from ActivateInputField, which saves the text for
 * Escape, to DeactivateInputField, which reports the result. The static functions find the field
 * through the event system's selection.
 */
#include "engine/ui/input_field.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Splits UTF-8 text into code points, each with the bytes it came from;
// a stray byte passes as itself.
template <class Fn>
void ForEachCodePoint(std::string_view text, Fn&& fn) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length. For C3 A9 the length is 2, the mask 0x1F
        // leaves 3, and 3 << 6 | 0x29 makes U+00E9.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is passed on byte by byte, which keeps the
        // reads below in bounds.
        if (i + length > text.size()) length = 1;
        char32_t c = length == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> length));
        for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        fn(c, text.substr(i, length));
        i += length;
    }
}

size_t CodePointCount(std::string_view text) {
    size_t n = 0;
    ForEachCodePoint(text, [&](char32_t, std::string_view) { ++n; });
    return n;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

// `before` is the text accepted so far, so the answer depends on position: as an integer, "1-2"
// becomes "12" because the minus may only come first.
bool InputField::Accepts(const std::string& before, char32_t c) const {
    if (c == U'\n' || c == U'\r' || c == U'\0') return false;  // one line only
    switch (type) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
        case ContentType::Name:
            return true;
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && before.empty());
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return true;
            if (c == U'-') return before.empty();
            // Point and comma share one allowance, so "1.5,2" becomes "1.52".
            if (c == U'.' || c == U',') return before.find_first_of(".,") == std::string::npos;
            return false;
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::EmailAddress:
            if (c == U'@') return before.find('@') == std::string::npos;
            return IsDigit(c) || IsAsciiLetter(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) !=
                                                                 std::u32string_view::npos;
    }
    return true;
}

std::string InputField::Filter(std::string_view value) const {
    std::string out;
    size_t count = 0;
    ForEachCodePoint(value, [&](char32_t c, std::string_view bytes) {
        // Only accepted characters count towards the limit: digits from "1a23" with limit 3 give
        // "123".
        if (limit > 0 && count >= static_cast<size_t>(limit)) return;
        if (!Accepts(out, c)) return;
        out += bytes;
        ++count;
    });
    return out;
}

void InputField::Set(std::string value, bool notify) {
    // Equal text stops here, so listeners hear only of real changes.
    if (value == content) return;
    content = std::move(value);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(content);
}

void InputField::SetText(std::string_view value) { Set(Filter(value), true); }
void InputField::SetTextWithoutNotify(std::string_view value) { Set(Filter(value), false); }

void InputField::SetCharacterLimit(int32_t value) {
    if (value < 0) throw std::invalid_argument("An input field's character limit cannot be negative.");
    limit = value;
    // Existing text must obey the new limit too, so lowering it can shorten the text and notify.
    Set(Filter(content), true);
}

void InputField::SetContentType(ContentType value) {
    type = value;
    Set(Filter(content), true);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.TryGet()) {
        bool masked = type == ContentType::Password || type == ContentType::Pin;
        // One star per code point, not per byte, so a two-byte letter shows as a single star.
        label->SetText(masked ? std::string(CodePointCount(content), '*') : content);
    }
    if (Graphic* p = placeholder.TryGet()) p->SetEnabled(content.empty());
}

void InputField::ActivateInputField() {
    // Leaving early when already focused keeps a second tap from overwriting the text Escape
    // restores.
    if (focused || !IsActive() || !IsInteractable()) return;
    focused = true;
    beforeEdit = content;
    // Focused() looks up the selected object, so keyboard typing reaches this field only once it
    // is selected.
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the event, so a listener that deactivates the field again does not cause a
    // second onEndEdit.
    focused = false;
    onEndEdit.Invoke(content);
}

void InputField::AppendText(std::string_view typed) {
    if (!focused || readOnly) return;
    // Starts from the current text so that the limit and position rules take it into account. The
    // whole batch is stored by one Set, giving at most one onValueChanged.
    std::string next = content;
    size_t count = CodePointCount(next);
    ForEachCodePoint(typed, [&](char32_t c, std::string_view bytes) {
        if (limit > 0 && count >= static_cast<size_t>(limit)) return;
        if (!Accepts(next, c)) return;
        next += bytes;
        ++count;
    });
    Set(std::move(next), true);
}

void InputField::ProcessKey(Key key) {
    if (!focused) return;
    switch (key) {
        case Key::Backspace: {
            if (readOnly || content.empty()) return;
            // Steps back over continuation bytes (10xxxxxx) to remove a whole code point: in 61 C3
            // A9 the cut moves from 2 to 1, leaving "a".
            size_t cut = content.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(content[cut]) & 0xC0) == 0x80) --cut;
            Set(content.substr(0, cut), true);
            return;
        }
        case Key::Return:
            // Submit is reported before the end of the edit.
            onSubmit.Invoke(content);
            DeactivateInputField();
            return;
        case Key::Escape:
            // Restored before deactivating, so onEndEdit receives the old text.
            Set(beforeEdit, true);
            DeactivateInputField();
            return;
    }
}

InputField* InputField::Focused() {
    EventSystem* es = EventSystem::current();
    GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    // A selected field may have ended its edit already, hence the focus check.
    return field && field->isFocused() ? field : nullptr;
}

bool InputField::TypeIntoFocused(std::string_view typed) {
    InputField* field = Focused();
    if (!field) return false;
    field->AppendText(typed);
    // True means a field was focused, even if it was read-only or refused every character.
    return true;
}

bool InputField::KeyIntoFocused(Key key) {
    InputField* field = Focused();
    if (!field) return false;
    field->ProcessKey(key);
    return true;
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Disabling during an edit ends it and still invokes onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
