#pragma once
// A one-line text entry. A tap focuses it; while focused, typed text goes
// through its content type's character rules and the character limit, and
// every change invokes `onValueChanged`; ending the edit (return, focus lost)
// invokes `onEndEdit`, and escape restores the text from before the edit.
// Headless and in tests, typing is AppendText / ProcessKey; a keyboard (the
// desktop window) types through the static TypeIntoFocused / KeyIntoFocused,
// which reach the field the event system has selected while it is focused.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/event/ui_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
    };
    enum class Key { Backspace, Return, Escape };

    const std::string& text() const { return content; }
    // Filtered by the content type and cut to the limit; invokes onValueChanged when it changed.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    // Characters (not bytes); 0 for no limit. Negative limits are refused.
    int32_t characterLimit() const { return limit; }
    void SetCharacterLimit(int32_t value);
    ContentType contentType() const { return type; }
    void SetContentType(ContentType value);
    bool readOnly = false;

    // Shows the text (masked for passwords and pins).
    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;

    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;
    UIEvent<std::string> onSubmit;

    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typing while focused; ignored otherwise.
    void AppendText(std::string_view typed);
    void ProcessKey(Key key);

    // The field the keyboard types into: the current event system's selected
    // object's field, while it is focused; nullptr when there is none.
    static InputField* Focused();
    // Typed text, and the editing keys, into the focused field; false (and
    // nothing changes) when no field is focused.
    static bool TypeIntoFocused(std::string_view typed);
    static bool KeyIntoFocused(Key key);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The text with only the characters the content type accepts, cut to the limit.
    std::string Filter(std::string_view value) const;
    bool Accepts(const std::string& before, char32_t c) const;
    void Set(std::string value, bool notify);
    void UpdateLabel();

    std::string content;
    std::string beforeEdit;
    int32_t limit = 0;
    ContentType type = ContentType::Standard;
    bool focused = false;
};

}  // namespace engine
