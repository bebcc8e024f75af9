/*
 * Reads, checks and writes two tuned numbers through one shared pair of helpers, Read and Write,
 * which take a Tuned record naming the key, field, limit and controls. Awake binds the controls,
 * and Start then pushes the stored or default values everywhere. From there a slider or text event
 * goes through its handler to a setter and into Write, which keeps the tuning field, both controls
 * and the store in step.
 */
#include "floor/player/debug_menu.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"

namespace game {

namespace {

// These names are the keys in the store: after a rename, values saved under the old name are no
// longer found.
constexpr const char* kSpeedDragKey = "speedDrag";
constexpr const char* kMaxDragForceKey = "maxDragForce";

// The slider ranges; typed values may go beyond them up to the limits.
constexpr float kSpeedDragSliderMin = 0.001f;
// Far below the typed limit of 100, to give the slider fine control over small values.
constexpr float kSpeedDragSliderMax = 0.1f;
constexpr float kMaxDragForceSliderMin = 0.1f;
constexpr float kMaxDragForceSliderMax = 3.0f;

// One tuned value: its key, its field of the tuning asset, its upper limit
// and its controls.
struct Tuned {
    const char* key;
    float GameParameters::*field;
    float max;
    // References to the menu's own members, not copies; a Tuned is built for a single call and
    // must not outlive the menu.
    const engine::Ref<engine::Slider>& slider;
    const engine::Ref<engine::InputField>& inputField;
};

bool InRange(float value, float max) { return std::isfinite(value) && value > 0.0f && value <= max; }

float Read(const Tuned& tuned) {
    const float fallback = TuningHolder::Parameters().*tuned.field;
    if (!engine::PlayerPrefs::HasKey(tuned.key)) return fallback;
    const float stored = engine::PlayerPrefs::GetFloat(tuned.key, fallback);
    // The store outlives the run, so its value is checked again: a stored speedDrag of 250 fails
    // against 100 and the tuning value is returned instead.
    if (InRange(stored, tuned.max)) return stored;
    engine::Log::Warning(std::string("DebugMenu: the stored ") + tuned.key + " " + DebugMenu::FormatInvariant(stored) +
                         " is out of range; the tuning value is kept.");
    return fallback;
}

void Write(const Tuned& tuned, float value) {
    // The check comes before every write, so a refused value leaves the field, the controls and
    // the store agreeing with each other.
    if (!InRange(value, tuned.max)) {
        engine::Log::Warning(std::string("DebugMenu: ") + tuned.key + " " + DebugMenu::FormatInvariant(value) +
                             " is outside (0, " + DebugMenu::FormatInvariant(tuned.max) + "]; it was not changed.");
        return;
    }
    // The field and the store take the value as given, whatever the slider can show: 5 typed for
    // speedDrag is kept although the slider ends at 0.1.
    TuningHolder::Parameters().*tuned.field = value;
    // Setting the controls with notification would call the handlers bound in Awake and enter
    // Write again.
    if (tuned.slider) tuned.slider->SetValueWithoutNotify(value);
    if (tuned.inputField) tuned.inputField->SetTextWithoutNotify(DebugMenu::FormatInvariant(value));
    engine::PlayerPrefs::SetFloat(tuned.key, value);
}

}  // namespace

float DebugMenu::speedDrag() const {
    return Read({kSpeedDragKey, &GameParameters::speedDrag, kMaxSpeedDrag, speedDragSlider, speedDragInputField});
}

void DebugMenu::SetSpeedDrag(float value) {
    Write({kSpeedDragKey, &GameParameters::speedDrag, kMaxSpeedDrag, speedDragSlider, speedDragInputField}, value);
}

float DebugMenu::maxDragForce() const {
    return Read({kMaxDragForceKey, &GameParameters::maxDragForce, kMaxDragForce, maxDragForceSlider,
                 maxDragForceInputField});
}

void DebugMenu::SetMaxDragForce(float value) {
    Write({kMaxDragForceKey, &GameParameters::maxDragForce, kMaxDragForce, maxDragForceSlider, maxDragForceInputField},
          value);
}

void DebugMenu::OnSpeedDragChange(std::string text) {
    // Text that is no number is dropped here without a warning; a number out of range goes on and
    // is refused in Write.
    if (const std::optional<float> value = ParseInvariant(text)) SetSpeedDrag(*value);
}

void DebugMenu::OnSpeedDragChange(float value) { SetSpeedDrag(value); }

void DebugMenu::OnMaxDragForceChange(std::string text) {
    if (const std::optional<float> value = ParseInvariant(text)) SetMaxDragForce(*value);
}

void DebugMenu::OnMaxDragForceChange(float value) { SetMaxDragForce(value); }

std::optional<float> DebugMenu::ParseInvariant(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpaces);
    // Blank text ends here, which also guarantees that front() below has a character to look at.
    if (first == std::string_view::npos) return std::nullopt;
    // For " 0.5 " the first kept index is 1 and the last 3, so the length is 3 - 1 + 1 = 3.
    text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
    // from_chars takes no leading '+', which a typed number may have.
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, and the general format also takes exponents such as "1e-2".
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // The whole text must be used up: "0,5" stops at the comma and would otherwise count as 0. A
    // lone "+" is empty by now and fails through ec, as does a number too large for a float.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string DebugMenu::FormatInvariant(float value) {
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}

void DebugMenu::Awake() {
    using FloatHandler = void (DebugMenu::*)(float);
    using TextHandler = void (DebugMenu::*)(std::string);
    // The limits are set before the listener is added, so a change of value they cause does not
    // reach the handler and get stored.
    if (speedDragSlider) {
        speedDragSlider->SetMinValue(kSpeedDragSliderMin);
        speedDragSlider->SetMaxValue(kSpeedDragSliderMax);
        speedDragSlider->onValueChanged.AddListener(
            engine::Delegate<void(float)>(this, static_cast<FloatHandler>(&DebugMenu::OnSpeedDragChange)));
    }
    if (speedDragInputField)
        speedDragInputField->onEndEdit.AddListener(
            engine::Delegate<void(std::string)>(this, static_cast<TextHandler>(&DebugMenu::OnSpeedDragChange)));
    if (maxDragForceSlider) {
        maxDragForceSlider->SetMinValue(kMaxDragForceSliderMin);
        maxDragForceSlider->SetMaxValue(kMaxDragForceSliderMax);
        maxDragForceSlider->onValueChanged.AddListener(
            engine::Delegate<void(float)>(this, static_cast<FloatHandler>(&DebugMenu::OnMaxDragForceChange)));
    }
    if (maxDragForceInputField)
        maxDragForceInputField->onEndEdit.AddListener(
            engine::Delegate<void(std::string)>(this, static_cast<TextHandler>(&DebugMenu::OnMaxDragForceChange)));
}

// Passing each getter's result to its setter looks redundant but spreads the value to the field,
// the controls and the store. With nothing stored yet, the tuning value itself is saved, and later
// runs read that copy.
void DebugMenu::Start() {
    SetSpeedDrag(speedDrag());
    SetMaxDragForce(maxDragForce());
}

}  // namespace game
