/*
 * Builds message boxes from a template, fills them in and reacts to their buttons. The two show
 * methods both start from CreatePanelMessageBasic, which yields a hidden box with one button; the
 * two-button method then turns the second one on, and showing comes last. The key variants
 * translate their texts and pass on to the plain ones. A press runs the stored callback first and
 * then hides the box if it was made to close on a click.
 */
#include "ui/panels/panel_show_message.h"

#include <cstddef>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/ui/text_label.h"
#include "ui/panels/lazy_panel.h"

namespace game {

// The common base of both kinds of box. Each wired part is tested before use, so a template that
// lacks a label, a background or a button still gives a box without it.
PanelShowMessage& PanelShowMessage::CreatePanelMessageBasic(const std::string& title, const std::string& info,
                                                            PanelMessageType panelMessageType, ColorType colorType,
                                                            const std::string& button,
                                                            std::function<void()> callButton, bool hideOnClick) {
    engine::Transform& canvas = PanelCanvas();
    PanelShowMessage& box = CreatePanelFromTemplate<PanelShowMessage>(kTemplatePath);
    // The box takes the canvas's layer, whatever layer the template was saved with.
    box.gameObject().SetLayer(canvas.gameObject().layer());
    if (box.blackBackground) box.blackBackground->SetActive(false);
    box.hideOnClick = hideOnClick;

    // The message type's number doubles as the index into the backgrounds and the title colours,
    // so both lists must follow the enum's order.
    const size_t type = static_cast<size_t>(panelMessageType);
    for (size_t i = 0; i < box.listBacks.size(); ++i)
        if (box.listBacks[i]) box.listBacks[i]->SetActive(i == type);
    // Background 0 stays on under every type. With three backgrounds an Error box (2) shows 0 and
    // 2, and only 1 is off.
    if (!box.listBacks.empty() && box.listBacks[0]) box.listBacks[0]->SetActive(true);

    if (box.textTitle) {
        box.textTitle->SetText(title);
        // A colour list too short for the type leaves the title in the template's colour.
        if (type < box.listColorTitle.size()) box.textTitle->SetColor(box.listColorTitle[type]);
    }
    if (box.textInfo) box.textInfo->SetText(info);
    if (box.buttonOk) box.buttonOk->Setup(colorType, button);
    box.actionOk = std::move(callButton);
    // Off by default; ShowMessage2Buttons turns it on again.
    if (box.buttonCancel) box.buttonCancel->gameObject().SetActive(false);
    return box;
}

PanelShowMessage& PanelShowMessage::ShowMessage1Button(const std::string& title, const std::string& info,
                                                       PanelMessageType panelMessageType, ColorType colorType,
                                                       const std::string& button, std::function<void()> callButton,
                                                       bool hideOnClick) {
    PanelShowMessage& box =
        CreatePanelMessageBasic(title, info, panelMessageType, colorType, button, std::move(callButton), hideOnClick);
    // Shown only once filled in, so no template text appears first.
    box.Show(0.0f, {});
    return box;
}

PanelShowMessage& PanelShowMessage::ShowMessage2Buttons(const std::string& title, const std::string& info,
                                                        PanelMessageType panelMessageType, ColorType colorType1,
                                                        const std::string& button1, std::function<void()> callButton1,
                                                        ColorType colorType2, const std::string& button2,
                                                        std::function<void()> callButton2, bool hideOnClick) {
    PanelShowMessage& box = CreatePanelMessageBasic(title, info, panelMessageType, colorType1, button1,
                                                    std::move(callButton1), hideOnClick);
    // Undoes the hiding done in CreatePanelMessageBasic, before the box is shown.
    if (box.buttonCancel) {
        box.buttonCancel->gameObject().SetActive(true);
        box.buttonCancel->Setup(colorType2, button2);
    }
    box.actionCancel = std::move(callButton2);
    box.Show(0.0f, {});
    return box;
}

PanelShowMessage& PanelShowMessage::ShowMessage1ButtonWithKey(const std::string& keyTitle, const std::string& keyInfo,
                                                              PanelMessageType panelMessageType, ColorType colorType,
                                                              const std::string& keyButton,
                                                              std::function<void()> callButton, bool hideOnClick) {
    using engine::Localization;
    // The terms are translated here, once; the box holds only the resulting texts.
    return ShowMessage1Button(Localization::Translate(keyTitle), Localization::Translate(keyInfo), panelMessageType,
                              colorType, Localization::Translate(keyButton), std::move(callButton), hideOnClick);
}

PanelShowMessage& PanelShowMessage::ShowMessage2ButtonsWithKey(
    const std::string& keyTitle, const std::string& keyInfo, PanelMessageType panelMessageType, ColorType colorType1,
    const std::string& keyButton1, std::function<void()> callButton1, ColorType colorType2,
    const std::string& keyButton2, std::function<void()> callButton2, bool hideOnClick) {
    using engine::Localization;
    return ShowMessage2Buttons(Localization::Translate(keyTitle), Localization::Translate(keyInfo), panelMessageType,
                               colorType1, Localization::Translate(keyButton1), std::move(callButton1), colorType2,
                               Localization::Translate(keyButton2), std::move(callButton2), hideOnClick);
}

void PanelShowMessage::ButtonActionOk() {
    // Copies and a handle: the action may destroy this box.
    engine::Ref<PanelShowMessage> self(this);
    // An empty callback is allowed: the press then only hides the box, if hideOnClick is set.
    if (auto action = actionOk) action();
    // The flag is read after the action, so a change the action makes to it counts for this press.
    if (self && self->hideOnClick) self->Hide(0.0f);
}

void PanelShowMessage::ButtonActionCancel() {
    engine::Ref<PanelShowMessage> self(this);
    // Runs from a local copy, as in ButtonActionOk, so the callable outlives a box destroyed by
    // its own action.
    if (auto action = actionCancel) action();
    if (self && self->hideOnClick) self->Hide(0.0f);
}

}  // namespace game
