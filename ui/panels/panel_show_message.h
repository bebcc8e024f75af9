#pragma once
// The message box: a title, a text and one or two buttons, made anew under
// the menu director's canvas for every message from the template
// "UI/Panels/PanelShowMessage" and shown at once.

#include <functional>
#include <string>
#include <vector>

#include "core/ui_button_standard.h"
#include "engine/color.h"
#include "engine/core/object.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

namespace game {

class IQuillhavenFactory;

class PanelShowMessage : public PanelTransitions {
public:
    static constexpr const char* kTemplatePath = "UI/Panels/PanelShowMessage";

    enum class PanelMessageType : int32_t { Neutral = 0, Alert = 1, Error = 2 };
    using ColorType = UIButtonStandard::ColorType;

    // The title's colour and the background shown, per message type.
    std::vector<engine::Color> listColorTitle;
    engine::Ref<engine::TextLabel> textTitle;
    engine::Ref<engine::TextLabel> textInfo;
    std::vector<engine::Ref<engine::GameObject>> listBacks;
    engine::Ref<UIButtonStandard> buttonOk;
    engine::Ref<UIButtonStandard> buttonCancel;
    std::function<void()> actionOk;
    std::function<void()> actionCancel;
    bool hideOnClick = false;
    engine::Ref<engine::GameObject> blackBackground;
    // Never set or read.
    IQuillhavenFactory* quillhavenFactory = nullptr;

    // A new box, not shown yet. std::runtime_error when there is no canvas
    // to put it under, no factory, or the template makes no message box.
    static PanelShowMessage& CreatePanelMessageBasic(const std::string& title, const std::string& info,
                                                     PanelMessageType panelMessageType, ColorType colorType,
                                                     const std::string& button, std::function<void()> callButton,
                                                     bool hideOnClick);
    static PanelShowMessage& ShowMessage1Button(const std::string& title, const std::string& info,
                                                PanelMessageType panelMessageType, ColorType colorType,
                                                const std::string& button, std::function<void()> callButton,
                                                bool hideOnClick);
    static PanelShowMessage& ShowMessage2Buttons(const std::string& title, const std::string& info,
                                                 PanelMessageType panelMessageType, ColorType colorType1,
                                                 const std::string& button1, std::function<void()> callButton1,
                                                 ColorType colorType2, const std::string& button2,
                                                 std::function<void()> callButton2, bool hideOnClick);
    // The same with every text given as a term of the localisation.
    static PanelShowMessage& ShowMessage1ButtonWithKey(const std::string& keyTitle, const std::string& keyInfo,
                                                       PanelMessageType panelMessageType, ColorType colorType,
                                                       const std::string& keyButton, std::function<void()> callButton,
                                                       bool hideOnClick);
    static PanelShowMessage& ShowMessage2ButtonsWithKey(const std::string& keyTitle, const std::string& keyInfo,
                                                        PanelMessageType panelMessageType, ColorType colorType1,
                                                        const std::string& keyButton1,
                                                        std::function<void()> callButton1, ColorType colorType2,
                                                        const std::string& keyButton2,
                                                        std::function<void()> callButton2, bool hideOnClick);

    // The buttons' handlers (bound in the template).
    void ButtonActionOk();
    void ButtonActionCancel();
};

}  // namespace game
