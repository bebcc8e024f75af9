#pragma once
// The first-run chat tutorial at the end of the level's intro: the factory's
// guide says nine lines, one per step, and on the second asks the player's
// name, which the third line greets. The HUD and the joystick are away
// meanwhile. Finished once per installation: the key-value store's
// "tutorialCompleted" is 1 from then on, and the tutorial never shows again.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/character_chat_info.h"
#include "core/structs.h"
#include "engine/core/object.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
class TextLabel;
class Transform;
}  // namespace engine

namespace game {

inline constexpr const char* kPanelTutorialPath = "UI/Panels/PanelTutorial";

class PanelTutorial : public PanelTransitions {
public:
    using TutorialSteps = Structs::TutorialSteps;

    static constexpr const char* kCompletedKey = "tutorialCompleted";
    // The name shown when the player saves an empty one.
    static constexpr const char* kDefaultName = "Player";
    // What the greeting line's name stands in for.
    static constexpr std::string_view kNameMarker = "{1}";

    engine::Ref<engine::Image> character;
    engine::Ref<engine::GameObject> characterContent;
    engine::Ref<engine::TextLabel> chatLabel;
    engine::Ref<engine::Button> characterButton;
    engine::Ref<CharacterChatInfo> characterChatInfo;
    engine::Ref<engine::GameObject> inputContent;
    engine::Ref<engine::InputField> inputName;
    engine::Ref<engine::GameObject> inputResultContent;
    engine::Ref<engine::Text> resultName;
    TutorialSteps currentStep = TutorialSteps::Step1;

    // Binds the intro's request (ITutorialPanel) to the scene's tutorial.
    static void BindAnswer();

    static bool tutorialCompleted();
    static void SetTutorialCompleted(bool completed);

    // Unless finished: the HUD away, the first line, the panel shown.
    void Setup();
    // The chat bubble's tap: the next line, or the end after the last.
    void ActionNext();
    // The name input's save button.
    void ActionSaveButton();
    void SetCharacter(size_t chatIndex, bool interactable = true);
    void SetCharacter(const CharacterChatInfo::CharacterChat& chat, bool interactable = true);
    // Reports the current step's landmark.
    void StepAnalytics();

    void Hide(float delay) override;
    using PanelTransitions::Hide;
    void Show(float delay, std::function<void()> callback) override;

    // `text` that reads the same in a rich-text label: no tag in it is taken
    // for markup.
    static std::string EscapeRichText(std::string_view text);

    void OnDestroy() override;

private:
    void SwitchJoystick(bool enable);
    bool joystickOff = false;
};

// The tutorial's template: the chat bubble low on the screen (the guide's
// picture, the line; a tap goes on), the name input with its save button
// in the middle and the saved name above it. Hidden until its set-up.
engine::GameObject& BuildPanelTutorial(engine::Transform* parent);

}  // namespace game
