#pragma once
// The rate-us panel: a few milestones ask for it after a delay, and the
// saved rate-us state picks its page. The question asks whether the player
// likes the game; the reward page pays ice cream once for the answer; then
// the like page asks for a store rating (or later) and the dislike page for
// written feedback (or close). Rating, sending or closing ends the flow for
// good. It holds the player while it shows.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "ui/panels/lazy_panel.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class GameObject;
class InputField;
class TextLabel;
class Transform;
}  // namespace engine

namespace game {

class PanelRateUs : public PanelTransitions, public LazyPanel<PanelRateUs> {
public:
    static constexpr const char* kTemplatePath = "UI/Panels/PanelRateUs";
    // Seconds before a page after the question shows.
    static constexpr float kPageDelay = 0.3f;
    // Characters of feedback that reach analytics; the rest is cut.
    static constexpr size_t kFeedbackLimit = 500;

    engine::Ref<PanelTransitions> panelQuestion, panelReward, panelLikeGame, panelDislikeGame;
    engine::Ref<engine::TextLabel> rewardPanelTitle, rewardLabel;
    engine::Ref<engine::InputField> feedbackText;
    // The ice cream the reward page offers, worked out when it opens.
    int32_t reward = 0;
    // The store page's address before the application identifier.
    std::string storeAddress = "market://details?id=";

    // Binds the director's request (IRateUsPanel) to this panel.
    static void BindAnswer();
    // Whether a request in the saved state needs the panel at all: a
    // finished flow (or a state the game does not know) only hides a
    // panel that is up, and never makes one.
    static bool Wanted();

    // The page the saved state calls for, the panel shown if it is not.
    void ShowRateUs();
    void OnClickLikeGame();
    void OnClickDislikeGame();
    void OnClickClaimReward();
    void OnClickLater();
    void OnClickRateUs();
    void OnClickSendFeedback();
    void OnClickCloseFeedback();
    // Every page that is up (or coming up) goes at once.
    void ResetPanels();

    using PanelTransitions::Hide;
    void Hide(bool obligue, float delay) override;
    void Show(float delay, std::function<void()> callback) override;

    // The store address of this application.
    std::string StorePage() const;
    // `text` cut to its first kFeedbackLimit characters (not bytes).
    static std::string CutFeedback(std::string_view text);

private:
    void Answer(bool likeGame);
    // Reports `rateState` (unless null) with the rate_us event; the panel hides.
    void Finish(const char* rateState);
};

// The panel's template: a dimmed screen and a white window in its middle
// holding the four pages, each with its own buttons.
engine::GameObject& BuildPanelRateUs(engine::Transform* parent);

}  // namespace game
