#pragma once
// The small enumerations of the UI toolkit and the record every skinned
// widget keeps of the style it was last given.

#include <cstdint>
#include <string>

namespace game::UITools {

// Which of a button style's sprites a button takes.
enum class ButtonMode : int32_t { Default = 0, Free = 1, Cancel = 2, Special = 3 };

// Which clip a pressable button plays when tapped.
enum class SoundTapType : int32_t { UIForward = 0, UIBack = 1 };

// The name of the style a widget was skinned with, and the kind of widget,
// so that the authoring tools list only the styles of that kind.
class FlexibleEnum {
public:
    enum class FlexibleEnumTypes : int32_t { Text = 0, TextMesh = 1, Button = 2, Toggle = 3 };

    std::string enumSelected;
    FlexibleEnumTypes flexibleEnumType = FlexibleEnumTypes::Text;

    explicit FlexibleEnum(FlexibleEnumTypes type) : flexibleEnumType(type) {}
};

}  // namespace game::UITools
