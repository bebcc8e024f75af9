/*
 * Leads the player through the chat. Setup goes back to the first step and shows the panel; a tap
 * on the bubble then runs ActionNext, which moves currentStep on and has SetCharacter put up that
 * step's line and report its landmark. The second step waits until ActionSaveButton has put a name
 * into resultName. After the ninth the HUD returns, the completed flag is stored and the panel
 * hides. Setup and both actions check that flag first and do nothing once it is set.
 */
#include "ui/panels/panel_tutorial.h"

#include <string>

#include "core/bound.h"
#include "core/sound_bank.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/i18n/localization.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"
#include "floor/level/atlas_manager.h"
#include "flow/game_director.h"
#include "flow/tutorial_panel.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"
#include "services/sound_manager.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/template_parts.h"

namespace game {

namespace {

using Step = Structs::TutorialSteps;

// Sits between a "<" and what follows it, so that no tag opens there; it
// takes no room on screen.
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

constexpr auto PlayClip = &SoundManager::PlayBankClip;

// Either service may be absent; the other is still told.
void ReportLandmark(FTUE_STEP_NAME landmark) {
    if (auto store = PersistentDataObject::instance) store->SetFtueStep(landmark);
    if (auto analytics = AnalyticsManager::instance) analytics->FtueStepEvent();
}

PanelTransitions* Hud() {
    auto menu = MenuDirector::instance;
    return menu ? menu->panelGame.TryGet() : nullptr;
}

// Looks the panel up at each request instead of keeping a pointer, so it reaches whichever
// tutorial the current menu director has. With no director, or no tutorial in it, the request does
// nothing.
class TutorialAnswer : public ITutorialPanel {
public:
    void Setup() override {
        auto menu = MenuDirector::instance;
        if (auto* tutorial = menu ? dynamic_cast<PanelTutorial*>(menu->panelTutorial.TryGet()) : nullptr)
            tutorial->Setup();
    }
};

}  // namespace

void PanelTutorial::BindAnswer() { BindUnlessBound<TutorialAnswer, ITutorialPanel>(); }

bool PanelTutorial::tutorialCompleted() { return engine::PlayerPrefs::GetInt(kCompletedKey, 0) == 1; }

void PanelTutorial::SetTutorialCompleted(bool completed) {
    engine::PlayerPrefs::SetInt(kCompletedKey, completed ? 1 : 0);
}

// Works byte by byte, which cannot split a character: in UTF-8 no byte of a longer character
// equals "<". The mark takes three bytes, so "<b>" grows from 3 bytes to 6 and still looks the
// same.
std::string PanelTutorial::EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '<') out += kZeroWidthSpace;
    }
    return out;
}

void PanelTutorial::Setup() {
    if (tutorialCompleted()) return;
    if (PanelTransitions* hud = Hud()) hud->Hide(0.0f);
    // Set before SetCharacter, which takes the landmark and the name handling from currentStep,
    // not from the index passed to it.
    currentStep = Step::Step1;
    // A chat begun earlier starts over, its name not yet saved.
    if (inputName) inputName->SetTextWithoutNotify({});
    if (resultName) resultName->SetText({});
    SetActive(inputContent, false);
    SetActive(inputResultContent, false);
    // The step's number doubles as the index of its chat line, so the order of the chat list has
    // to follow the steps.
    SetCharacter(static_cast<size_t>(currentStep));
    Show(0.0f, {});
    PlayClip(&SoundBank::zefAppear);
}

void PanelTutorial::SetCharacter(size_t chatIndex, bool interactable) {
    if (characterChatInfo && chatIndex < characterChatInfo->chats.size()) {
        SetCharacter(characterChatInfo->chats[chatIndex], interactable);
        return;
    }
    // A chat list short of the step: the bubble stays tappable, so the
    // player can still go on to the end.
    engine::Log::Error("The tutorial has no chat line " + std::to_string(chatIndex) + ".");
    if (chatLabel) chatLabel->SetText({});
    if (characterButton) characterButton->SetInteractable(true);
    SetActive(characterContent, true);
    StepAnalytics();
}

void PanelTutorial::SetCharacter(const CharacterChatInfo::CharacterChat& chat, bool interactable) {
    std::string text = chat.chat();
    if (currentStep == Step::Step3) {
        // The name the player sees below the line, read as plain text.
        const std::string name = EscapeRichText(resultName ? resultName->text() : std::string(kDefaultName));
        // The search resumes behind the inserted name. Starting again at the same place would
        // never end for a player who typed "{1}" as the name.
        for (size_t at = text.find(kNameMarker); at != std::string::npos; at = text.find(kNameMarker, at + name.size()))
            text.replace(at, kNameMarker.size(), name);
    }
    if (character) {
        character->SetSprite(AtlasManager::UiSprite(chat.character));
    }
    if (chatLabel) chatLabel->SetText(std::move(text));
    if (characterButton) characterButton->SetInteractable(interactable);
    SetActive(characterContent, true);
    PlayClip(&SoundBank::showMessage);
    StepAnalytics();
}

// ActionNext counts steps up by one, so if Step2 has the number n, its line reports n + 5 and the
// third line, at n + 1, reports n + 7. The n + 6 in between is left for the name.
void PanelTutorial::StepAnalytics() {
    const auto step = static_cast<int32_t>(currentStep);
    // The name's own landmark comes between the second and the third line.
    const int32_t landmark = currentStep < Step::Step3 ? step + 5 : step + 6;
    ReportLandmark(static_cast<FTUE_STEP_NAME>(landmark));
}

void PanelTutorial::ActionNext() {
    // The flag is stored before the panel hides, so a further tap during the fade-out ends here
    // and neither reports the end nor shows the HUD a second time.
    if (tutorialCompleted()) return;
    // Setup emptied resultName, so tapping the bubble does nothing at this step until
    // ActionSaveButton has filled it.
    if (currentStep == Step::Step2 && (!resultName || resultName->text().empty())) return;
    if (currentStep == Step::Step9) {
        ReportLandmark(FTUE_STEP_NAME::PlayerControl);
        if (PanelTransitions* hud = Hud()) hud->Show(0.0f, {});
        SetTutorialCompleted(true);
        Hide(0.0f);
        return;
    }
    // Relies on the steps being numbered without gaps. Step9 has returned above, so this never
    // counts past the last one.
    currentStep = static_cast<Step>(static_cast<int32_t>(currentStep) + 1);
    SetCharacter(static_cast<size_t>(currentStep));
    // Both boxes are set again at each step, so leaving a step also puts its box away.
    SetActive(inputContent, currentStep == Step::Step2);
    SetActive(inputResultContent, currentStep == Step::Step3);
}

void PanelTutorial::ActionSaveButton() {
    if (tutorialCompleted() || currentStep != Step::Step2) return;
    // Goes out before ActionNext reports the third line, which keeps the landmarks in order.
    ReportLandmark(FTUE_STEP_NAME::FinishName);
    const std::string typed = inputName ? inputName->text() : std::string();
    // Has to be filled before ActionNext, which refuses to leave this step while it is empty. An
    // empty input becomes "Player"; one of blanks alone is not empty and is kept as typed.
    if (resultName) resultName->SetText(typed.empty() ? std::string(kDefaultName) : typed);
    ActionNext();
}

// joystickOff remembers that this panel switched the joystick off. Switching off passes the first
// check only while the flag is false, switching on only while it is true, so Hide followed by
// OnDestroy gives the joystick back once, and a tutorial that was never shown leaves it alone.
// Without a director the flag stays as it was, so a later call can still make the change.
void PanelTutorial::SwitchJoystick(bool enable) {
    if (joystickOff != enable) return;
    auto director = GameDirector::instance;
    if (!director) return;
    joystickOff = !enable;
    director->SetJoystick(enable);
}

void PanelTutorial::Show(float delay, std::function<void()> callback) {
    SwitchJoystick(false);
    PanelTransitions::Show(delay, std::move(callback));
}

// HideForceDestroy and the timed "Hide" step come through this form too, so they also give the
// joystick back.
void PanelTutorial::Hide(float delay) {
    SwitchJoystick(true);
    PanelTransitions::Hide(false, delay);
}

// Covers a panel destroyed while still on screen. The base call has to stay, since it releases the
// modal hold.
void PanelTutorial::OnDestroy() {
    SwitchJoystick(true);
    PanelTransitions::OnDestroy();
}

}  // namespace game

// --- The template ------------------------------------------------------------------

namespace game {

// Makes the widgets and stores each one the panel works with in its field; the panel's methods
// find them only through those references.
engine::GameObject& BuildPanelTutorial(engine::Transform* parent) {
    using engine::Color;
    using namespace template_parts;
    engine::GameObject& object = PanelRoot("PanelTutorial", parent);
    auto& panel = AddPanel<PanelTutorial>(object, PanelTransitions::TypeTransitions::Fade,
                                          PanelTransitions::TypeTransitions::Fade, 0.3f);
    panel.characterChatInfo = engine::Resources::Load<CharacterChatInfo>("TutorialChatInfo");
    Backdrop("Dim", object.transform(), Color(0.0f, 0.0f, 0.0f, 0.3f));
    const Color ink{0.15f, 0.17f, 0.22f, 1.0f};

    engine::GameObject& chat = Box("CharacterContent", object.transform(), {1000.0f, 420.0f}, {0.0f, -620.0f});
    chat.AddComponent<engine::Image>().SetColor(Color::White());
    auto& face = Box("Character", chat.transform(), {260.0f, 260.0f}, {-340.0f, 0.0f}).AddComponent<engine::Image>();
    face.raycastTarget = false;
    panel.character = &face;
    panel.chatLabel = &Label("Chat", chat.transform(), {640.0f, 380.0f}, {150.0f, 0.0f}, 44.0f, ink);
    auto& bubble = chat.AddComponent<engine::Button>();
    bubble.onClick.AddListener(OnLive(panel, &PanelTutorial::ActionNext));
    panel.characterButton = &bubble;
    panel.characterContent = &chat;

    engine::GameObject& input = Box("InputContent", object.transform(), {900.0f, 440.0f}, {0.0f, 100.0f});
    input.AddComponent<engine::Image>().SetColor(Color(0.85f, 0.93f, 1.0f, 1.0f));
    Label("Title", input.transform(), {820.0f, 100.0f}, {0.0f, 150.0f}, 48.0f, ink)
        .SetText(engine::Localization::Translate("Tutorial_NameTitle"));
    auto& name = TextInput("InputName", input.transform(), {700.0f, 130.0f}, {0.0f, 10.0f}, "Tutorial_NamePlaceholder");
    // Limits what is typed. The marks EscapeRichText adds to the copy in the chat line come later
    // and don't count.
    name.SetCharacterLimit(20);
    panel.inputName = &name;
    TextButton("ButtonSave", input.transform(), {360.0f, 130.0f}, {0.0f, -140.0f}, "Tutorial_Save",
               Color(0.3f, 0.75f, 0.35f, 1.0f), OnLive(panel, &PanelTutorial::ActionSaveButton));
    panel.inputContent = &input;

    engine::GameObject& result = Box("InputResultContent", object.transform(), {700.0f, 140.0f}, {0.0f, 150.0f});
    result.AddComponent<engine::Image>().SetColor(Color(0.85f, 0.93f, 1.0f, 1.0f));
    // Holds the raw name, and SetCharacter reads it back from here, escaping just the copy that
    // goes into the greeting.
    auto& shown = Box("ResultName", result.transform(), {660.0f, 120.0f}, {0.0f, 0.0f}).AddComponent<engine::Text>();
    shown.SetFontSize(56);
    shown.SetColor(ink);
    shown.SetAlignment(engine::TextAnchor::MiddleCenter);
    // The name as typed: no tag in it is markup.
    shown.SetSupportRichText(false);
    shown.raycastTarget = false;
    panel.resultName = &shown;
    panel.inputResultContent = &result;

    // All three start inactive: Setup activates the panel through Show, and ActionNext turns on
    // each box at its own step.
    input.SetActive(false);
    result.SetActive(false);
    object.SetActive(false);
    return object;
}

}  // namespace game
