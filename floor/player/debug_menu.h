#pragma once
// A tuning overlay for play-testing the controls: changes the drag factor of
// the position control and the joystick's largest drag while the game runs,
// and keeps them in the key-value store, so that from then on the stored
// values replace the tuning asset's. Every control is optional.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

namespace game {

class DebugMenu : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> speedDragSlider;
    engine::Ref<engine::InputField> speedDragInputField;
    engine::Ref<engine::Slider> maxDragForceSlider;
    engine::Ref<engine::InputField> maxDragForceInputField;

    // Values outside these are refused: a drag factor of zero, a negative
    // one or a huge one leaves the player unable to move or flung off the
    // floor, and a stored one would do so at every start.
    static constexpr float kMaxSpeedDrag = 100.0f;
    static constexpr float kMaxDragForce = 10.0f;

    // The stored value, else the tuning asset's (also when the stored one is
    // out of range).
    float speedDrag() const;
    // Writes the tuning asset's field, the slider, the text field and the
    // store; a value out of range changes nothing and logs a warning.
    void SetSpeedDrag(float value);
    float maxDragForce() const;
    void SetMaxDragForce(float value);

    // The text forms set the value only when the text is a number written
    // with a '.' decimal point, whatever the device's language.
    void OnSpeedDragChange(std::string text);
    void OnSpeedDragChange(float value);
    void OnMaxDragForceChange(std::string text);
    void OnMaxDragForceChange(float value);

    // The number in `text` ('.' decimal point, surrounding spaces allowed),
    // or none when it is not one whole number.
    static std::optional<float> ParseInvariant(std::string_view text);
    // The shortest text that reads back as the same float.
    static std::string FormatInvariant(float value);

    // Binds the controls to the handlers.
    void Awake() override;
    // The stored values replace the tuning asset's for the rest of the run.
    void Start() override;
};

}  // namespace game
