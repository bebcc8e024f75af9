/*
 * Walks the player through the rate-us pages, driven by the state saved in PlayerDirector. A
 * request or a button press ends up in ShowRateUs, which hides the pages and raises the one the
 * saved state calls for. Button handlers first check that the state still fits their page, then
 * move it on, and only afterwards show, pay or report, so a repeated press does nothing twice. The
 * state runs from NotShown through LikeGameShown to RewardShown, then to RateUsLater or
 * RateUsCompleted. The last part builds the template and wires its buttons to these handlers.
 */
#include "ui/panels/panel_rate_us.h"

#include "core/bound.h"
#include "core/coin_type.h"
#include "core/structs.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/device/device.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "floor/economy/game_parameters.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/player_director.h"
#include "flow/rate_us_panel.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/panel_show_toast.h"
#include "ui/panels/template_parts.h"

namespace game {

namespace {

using State = Structs::RateUsStates;

// Without a PlayerDirector the state reads as NotShown, so Wanted is true then; ShowRateUs makes
// its own check for the missing save and stops.
State SavedState() {
    auto saved = PlayerDirector::instance;
    return saved ? static_cast<State>(saved->rateUsState) : State::NotShown;
}

void SetState(State state) {
    if (auto saved = PlayerDirector::instance) saved->rateUsState = static_cast<int32_t>(state);
}

void SaveNow() {
    if (auto saved = PlayerDirector::instance) saved->SavePlayer(true);
}

void SetAnalyticsText(STRING_PARAMS key, const std::string& value) {
    if (auto store = PersistentDataObject::instance) store->SetString(key, value);
}

// The like or dislike page's answers count only once the reward was claimed
// and before the flow ended.
bool OnLastPage() {
    const State state = SavedState();
    return state == State::RewardShown || state == State::RateUsLater;
}

// Either sign is enough, so a page that is active but not marked as showing, or the reverse, is
// still taken down.
bool Up(const engine::Ref<PanelTransitions>& page) {
    return page && (page->gameObject().activeSelf() || page->isShowing);
}

class RateUsAnswer : public IRateUsPanel {
public:
    void ShowRateUs() override {
        // The second test matters once the flow is finished: a panel that already exists still
        // gets the request and can close itself, while without one instance() is not reached and
        // no panel is made.
        if (PanelRateUs::Wanted() || PanelRateUs::IsIntantiate()) PanelRateUs::instance().ShowRateUs();
    }
};

}  // namespace

void PanelRateUs::BindAnswer() { BindUnlessBound<RateUsAnswer, IRateUsPanel>(); }

// The range includes NotShown and excludes RateUsCompleted, so it relies on the order of the
// enum's values; a saved number outside it is not wanted.
bool PanelRateUs::Wanted() {
    const auto state = static_cast<int32_t>(SavedState());
    return state >= static_cast<int32_t>(State::NotShown) && state < static_cast<int32_t>(State::RateUsCompleted);
}

void PanelRateUs::ResetPanels() {
    // The list holds pointers to the members, so the loop works on the panel's own references, not
    // on copies.
    for (auto* page : {&panelQuestion, &panelReward, &panelLikeGame, &panelDislikeGame})
        if (Up(*page)) (*page)->Hide(true, 0.0f);
}

// Moving the flow on means changing the saved state and calling this again, as Answer and
// OnClickClaimReward do. The old page is hidden first, so two pages are not up together.
void PanelRateUs::ShowRateUs() {
    ResetPanels();
    auto saved = PlayerDirector::instance;
    if (!saved) return;
    switch (static_cast<State>(saved->rateUsState)) {
        case State::NotShown:
            if (panelQuestion) panelQuestion->Show(0.0f, {});
            break;
        case State::LikeGameShown: {
            if (panelReward) panelReward->Show(kPageDelay, {});
            if (rewardPanelTitle)
                rewardPanelTitle->SetText(
                    engine::Localization::Translate(saved->playerLikeGame() ? "RateUs_Answer_Yes" : "RateUs_Answer_No"));
            auto director = GameDirector::instance;
            // Worked out each time the page opens and kept in `reward`, so the label and the later
            // payment use the same number. Without a game director it is 0.
            reward = director ? director->GetEarnings(GameInfoManager::Parameters().rateRewardTimeAmount).iceCreams : 0;
            if (rewardLabel) rewardLabel->SetText("x" + std::to_string(reward));
            break;
        }
        case State::RewardShown:
        case State::RateUsLater: {
            // The answer saved on the question page picks the page here, also when a later request
            // resumes from RateUsLater.
            auto& page = saved->playerLikeGame() ? panelLikeGame : panelDislikeGame;
            if (page) page->Show(kPageDelay, {});
            break;
        }
        case State::RateUsCompleted:
            // Only a panel that is up goes; one that is not stays untouched.
            if (isShowing) Hide(0.0f);
            // Returning skips the Show at the end, which would bring the finished panel back up.
            return;
        default:
            return;
    }
    // When the panel is already showing only the page inside it changes, and Show, with its hold
    // on the player, is not run again.
    if (!isShowing) Show(0.0f, {});
}

// Only the first answer counts: once it moves the state to LikeGameShown, a second press on either
// button returns here. The answer is stored before ShowRateUs, which reads it for the reward
// page's title.
void PanelRateUs::Answer(bool likeGame) {
    auto saved = PlayerDirector::instance;
    if (!saved || SavedState() != State::NotShown) return;
    saved->SetPlayerLikeGame(likeGame);
    SetState(State::LikeGameShown);
    SaveNow();
    ShowRateUs();
}

void PanelRateUs::OnClickLikeGame() { Answer(true); }
void PanelRateUs::OnClickDislikeGame() { Answer(false); }

void PanelRateUs::OnClickClaimReward() {
    // Paid once: a second press finds the reward already claimed.
    auto saved = PlayerDirector::instance;
    if (!saved || SavedState() != State::LikeGameShown) return;
    // The state moves on before the ice cream is given, so a claim arriving in the meantime fails
    // the check above.
    SetState(State::RewardShown);
    saved->MarkForSaving();
    if (auto director = GameDirector::instance) director->GiveRewards(CoinType::IceCream, reward, true, {});
    ShowRateUs();
}

// Null means there is no rate state to send, either because the caller has sent its own event or
// because closing reports none.
void PanelRateUs::Finish(const char* rateState) {
    if (rateState) {
        SetAnalyticsText(STRING_PARAMS::rate_state, rateState);
        if (auto analytics = AnalyticsManager::instance) analytics->RateUs();
    }
    Hide(0.0f);
}

// The flow stays open: RateUsLater still counts as wanted, so the next request brings back the
// last page without paying again.
void PanelRateUs::OnClickLater() {
    if (!OnLastPage()) return;
    SetState(State::RateUsLater);
    SaveNow();
    Finish("LATER");
}

void PanelRateUs::OnClickRateUs() {
    if (!OnLastPage()) return;
    // Completed and saved before the store opens, since opening a link can send the game to the
    // background.
    SetState(State::RateUsCompleted);
    SaveNow();
    SetAnalyticsText(STRING_PARAMS::rate_state, "RATE");
    if (auto analytics = AnalyticsManager::instance) analytics->RateUs();
    engine::Device::OpenURL(StorePage());
    // Null, because the RATE event went out above and must not be sent twice.
    Finish(nullptr);
}

void PanelRateUs::OnClickSendFeedback() {
    if (!OnLastPage()) return;
    SetState(State::RateUsCompleted);
    SaveNow();
    // A missing input field is reported as empty text. The text is stored before Feedback is
    // called, as that call takes no argument.
    SetAnalyticsText(STRING_PARAMS::feedback_text, CutFeedback(feedbackText ? feedbackText->text() : std::string()));
    if (auto analytics = AnalyticsManager::instance) analytics->Feedback();
    auto menu = MenuDirector::instance;
    if (menu && menu->panelShowToast)
        menu->panelShowToast->ShowToast(engine::Localization::Translate("RateUs_Toast"), 0.0f);
    Finish(nullptr);
}

void PanelRateUs::OnClickCloseFeedback() {
    if (!OnLastPage()) return;
    SetState(State::RateUsCompleted);
    SaveNow();
    Finish(nullptr);
}

void PanelRateUs::Show(float delay, std::function<void()> callback) {
    PanelTransitions::Show(delay, std::move(callback));
    HoldPlayer(false);
}

// Releases the hold taken in Show, so each way of closing the panel has to pass through here.
void PanelRateUs::Hide(bool obligue, float delay) {
    PanelTransitions::Hide(obligue, delay);
    ReleasePlayer();
}

std::string PanelRateUs::StorePage() const { return storeAddress + engine::Application::identifier(); }

// Counts UTF-8 characters, so a two-byte letter counts once and 500 of them, 1000 bytes, are kept
// whole. The count is compared before it goes up: the first byte of character 501 finds 500 and
// the text ends just before it. Continuation bytes fail the first test and are not counted, so no
// character is split.
std::string PanelRateUs::CutFeedback(std::string_view text) {
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // A character starts at every byte that does not continue one.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && characters++ == kFeedbackLimit)
            return std::string(text.substr(0, at));
    }
    return std::string(text);
}

}  // namespace game

// --- The template ------------------------------------------------------------------

namespace game {

namespace {

using engine::Color;
using namespace template_parts;

const Color kGreen{0.3f, 0.75f, 0.35f, 1.0f};
const Color kRed{0.9f, 0.3f, 0.3f, 1.0f};
const Color kBlue{0.2f, 0.55f, 0.95f, 1.0f};
const Color kGrey{0.55f, 0.6f, 0.68f, 1.0f};
const Color kInk{0.15f, 0.17f, 0.22f, 1.0f};

// A page filling the window, hidden, with its line of text near the top.
PanelTransitions& Page(const std::string& name, engine::Transform& window, const char* term) {
    // A null `term` leaves the text line out, as for the reward page, whose title depends on the
    // answer and is written when it opens.
    engine::GameObject& object = PanelRoot(name, &window);
    auto& page = AddPanel<PanelTransitions>(object, PanelTransitions::TypeTransitions::Fade,
                                            PanelTransitions::TypeTransitions::Fade, 0.2f);
    if (term)
        Label("Text", object.transform(), {820.0f, 260.0f}, {0.0f, 300.0f}, 56.0f, kInk)
            .SetText(engine::Localization::Translate(term));
    object.SetActive(false);
    return page;
}

}  // namespace

// Builds the dimmed screen, the window and the four pages, and stores each page in the panel's
// fields, which is how ShowRateUs finds them. The panel and its pages all start inactive.
engine::GameObject& BuildPanelRateUs(engine::Transform* parent) {
    engine::GameObject& object = PanelRoot("PanelRateUs", parent);
    auto& panel = AddPanel<PanelRateUs>(object, PanelTransitions::TypeTransitions::Fade,
                                        PanelTransitions::TypeTransitions::Fade, 0.3f);
    Backdrop("Dim", object.transform(), Color(0.0f, 0.0f, 0.0f, 0.6f));
    engine::GameObject& window = Box("Window", object.transform(), {900.0f, 1100.0f}, {0.0f, 0.0f});
    window.AddComponent<engine::Image>().SetColor(Color(0.97f, 0.97f, 0.98f, 1.0f));
    engine::Transform& inside = window.transform();

    PanelTransitions& question = Page("PanelQuestion", inside, "RateUs_Question");
    TextButton("ButtonYes", question.transform(), {320.0f, 140.0f}, {-190.0f, -300.0f}, "RateUs_Yes", kGreen,
               OnLive(panel, &PanelRateUs::OnClickLikeGame));
    TextButton("ButtonNo", question.transform(), {320.0f, 140.0f}, {190.0f, -300.0f}, "RateUs_No", kRed,
               OnLive(panel, &PanelRateUs::OnClickDislikeGame));
    panel.panelQuestion = &question;

    PanelTransitions& reward = Page("PanelReward", inside, nullptr);
    panel.rewardPanelTitle = &Label("Title", reward.transform(), {820.0f, 200.0f}, {0.0f, 360.0f}, 60.0f, kInk);
    Label("Text", reward.transform(), {820.0f, 160.0f}, {0.0f, 180.0f}, 44.0f, kInk)
        .SetText(engine::Localization::Translate("RateUs_RewardText"));
    auto& icon = Box("Icon", reward.transform(), {200.0f, 200.0f}, {-120.0f, -20.0f}).AddComponent<engine::Image>();
    icon.SetColor(Color(1.0f, 0.8f, 0.9f, 1.0f));
    icon.raycastTarget = false;
    panel.rewardLabel = &Label("Amount", reward.transform(), {300.0f, 160.0f}, {120.0f, -20.0f}, 72.0f, kInk);
    TextButton("ButtonClaim", reward.transform(), {400.0f, 140.0f}, {0.0f, -330.0f}, "RateUs_Claim", kGreen,
               OnLive(panel, &PanelRateUs::OnClickClaimReward));
    panel.panelReward = &reward;

    PanelTransitions& like = Page("PanelLikeGame", inside, "RateUs_LikeText");
    TextButton("ButtonRate", like.transform(), {440.0f, 140.0f}, {0.0f, -150.0f}, "RateUs_Rate", kBlue,
               OnLive(panel, &PanelRateUs::OnClickRateUs));
    TextButton("ButtonLater", like.transform(), {440.0f, 120.0f}, {0.0f, -330.0f}, "RateUs_Later", kGrey,
               OnLive(panel, &PanelRateUs::OnClickLater));
    panel.panelLikeGame = &like;

    PanelTransitions& dislike = Page("PanelDislikeGame", inside, "RateUs_DislikeText");
    auto& feedback = TextInput("FeedbackText", dislike.transform(), {800.0f, 160.0f}, {0.0f, 60.0f},
                               "RateUs_FeedbackPlaceholder");
    // The field stops at the same limit that CutFeedback applies on sending, so the two must keep
    // using one constant.
    feedback.SetCharacterLimit(static_cast<int32_t>(PanelRateUs::kFeedbackLimit));
    panel.feedbackText = &feedback;
    TextButton("ButtonSend", dislike.transform(), {440.0f, 140.0f}, {0.0f, -200.0f}, "RateUs_Send", kBlue,
               OnLive(panel, &PanelRateUs::OnClickSendFeedback));
    TextButton("ButtonClose", dislike.transform(), {440.0f, 120.0f}, {0.0f, -380.0f}, "RateUs_Close", kGrey,
               OnLive(panel, &PanelRateUs::OnClickCloseFeedback));
    panel.panelDislikeGame = &dislike;

    object.SetActive(false);
    return object;
}

}  // namespace game
