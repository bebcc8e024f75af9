/*
 * Takes a recurring visitor through four pages: the countdown to the arrival, the arrival, a prize
 * roulette, and a timer for the stay when the first prize is a lasting one. DoUpdate changes pages
 * by the clock, while the button handlers and RouletteNextStepAction move the roulette from step
 * to step. The visit record in the player director holds the prize and the times, so Setup can
 * restore a running visit and its effect. DoUpdate does nothing until the show started by Setup
 * has finished and set the ready flag.
 */
#include "ui/panels/panel_supervisor.h"

#include <cmath>
#include <stdexcept>

#include "core/bound.h"
#include "core/events_manager.h"
#include "core/sound_bank.h"
#include "core/structs.h"
#include "core/tavolin_utils.h"
#include "engine/async/waits.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/random.h"
#include "engine/render/material.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "floor/characters/supervisor_character.h"
#include "floor/level/atlas_manager.h"
#include "floor/level/level_manager.h"
#include "floor/player/character.h"
#include "floor/player/player_manager.h"
#include "flow/game_director.h"
#include "flow/game_manager.h"
#include "flow/player_director.h"
#include "flow/records/supervisor_data.h"
#include "services/analytics_manager.h"
#include "services/i_ads_rv_displayer.h"
#include "services/persistent_data_object.h"
#include "services/sound_manager.h"
#include "ui/panels/menu_director.h"

namespace game {

namespace {

using Prize = RoulettePrizesInfo::PrizeTypes;
using Buff = Structs::BuffType;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The prizes whose amount is a duration and which Setup can restore; a Resource prize is paid out
// at once and leaves nothing running.
bool Lasting(Prize type) { return type == Prize::SpeedBurst || type == Prize::Zef || type == Prize::Fail; }

// The main player's avatar puts on (or takes off) the costume as the saved
// visit says.
void DressAvatar() {
    auto director = GameDirector::instance;
    if (!director) return;
    if (auto player = director->playerManagerMe())
        if (auto model = player->model()) model->Setup();
}

constexpr auto UiSprite = &AtlasManager::UiSprite;

// The scene's visitor panel, which the menu director holds.
PanelSupervisor* ScenePanel() {
    // Looked up at every call rather than kept, so the answers below hold no pointer to a panel
    // that may be gone. Without a menu, or with another kind of panel in its place, the result is
    // nullptr and the request is dropped.
    auto menu = MenuDirector::instance;
    return menu ? dynamic_cast<PanelSupervisor*>(menu->panelSupervisor.TryGet()) : nullptr;
}

// The floor's set-up call, forwarded to the scene's visitor panel.
class VisitorPanelAnswer : public IVisitorPanel {
public:
    void Setup(float delay) override {
        if (auto* panel = ScenePanel()) panel->Setup(delay);
    }
};

// The visitor's arrival opening the roulette page of the scene's panel.
class VisitorRouletteAnswer : public IVisitorRoulette {
public:
    void ShowRoulettePanel(bool show) override {
        if (auto* panel = ScenePanel()) panel->ShowRoulettePanel(show);
    }
};

}  // namespace

int32_t PanelSupervisor::Offset() {
    // The shader property is resolved on the first call and kept, since the wheel asks for it at
    // every turn.
    static const int32_t id = engine::Shader::PropertyToID("_Offset");
    return id;
}

PanelSupervisor::PanelSupervisor() {
    // Invoke and CancelInvoke find the method by this name, so the string must match the ones they
    // are given.
    RegisterInvokable("ActionStartSupervisionButton", [this] { ActionStartSupervisionButton(); });
}

void PanelSupervisor::BindSetup() {
    BindUnlessBound<VisitorPanelAnswer, IVisitorPanel>();
    BindUnlessBound<VisitorRouletteAnswer, IVisitorRoulette>();
}

void PanelSupervisor::OnEnable() {
    // Paired with OnDisable: a disabled panel gets no updates, so its wheel and its page changes
    // stand still.
    EventsManager::OnUpdate += EventsManager::ActionEvent(this, &PanelSupervisor::DoUpdate);
}

void PanelSupervisor::OnDisable() {
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &PanelSupervisor::DoUpdate);
}

SupervisorData* PanelSupervisor::Visit() {
    // Gives nullptr while there is no player director; the callers then skip whatever needs the
    // record.
    auto saved = PlayerDirector::instance;
    return saved ? &saved->supervisorData : nullptr;
}

// Returns a description of the first fault found, or an empty text when the data can be used. The
// null tests must come first, because the later checks read through both pointers.
std::string PanelSupervisor::CheckPrizes(const RoulettePrizesInfo* prizesInfo, const CharacterChatInfo* chatInfo) {
    if (!prizesInfo) return "the roulette has no prize list";
    if (!chatInfo) return "the roulette has no chat lines";
    if (prizesInfo->prizes.empty() || prizesInfo->resourcePrizes.empty())
        return "a wheel of the roulette has no prizes";
    const size_t chats = chatInfo->chats.size();
    // kChatBye is used as an index, so a list of exactly that size is still one line short.
    if (chats <= kChatBye) return "the roulette's chat lines lack the fixed lines";
    // Both wheels are checked up front, since a bad chat id would otherwise throw in Chat only
    // after a spin had landed on that prize.
    for (const auto* wheel : {&prizesInfo->prizes, &prizesInfo->resourcePrizes})
        for (const auto& prize : *wheel)
            if (prize.chatId < 0 || static_cast<size_t>(prize.chatId) >= chats)
                return "a prize names chat line " + std::to_string(prize.chatId) + " of " + std::to_string(chats);
    return {};
}

// Rounds to the nearest segment border, not down. With 8 segments, 0.30 / 0.125 = 2.4 gives 2 and
// 0.35 gives 2.8, so 3. An offset of 0.95 gives 7.6, so 8, one past the last index; SetReward
// wraps that back to 0.
int32_t PanelSupervisor::StopSegment(float offset, size_t count) {
    const float width = 1.0f / static_cast<float>(count);
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(std::fmod(offset, 1.0f) / width));
}

// --- Pages ------------------------------------------------------------------

void PanelSupervisor::SwitchPage(SupervisorPanels page) {
    // DoUpdate branches on this field, so it must change together with the visible page. One page
    // object is on at a time.
    currentPanel = page;
    SetActive(arrivingPanel, page == SupervisorPanels::ArrivingPanel);
    SetActive(arrivedPanel, page == SupervisorPanels::ArrivedPanel);
    SetActive(partyTimerPanel, page == SupervisorPanels::PartyTimerPanel);
    SetActive(roulettePanel, page == SupervisorPanels::Roulette);
}

void PanelSupervisor::ShowArrivingPanel(bool show) {
    // The arriving and timer pages let the player go; the arrived and roulette pages hold the
    // player. Each page method sets this itself, so pages can follow in any order.
    ReleasePlayer();
    SwitchPage(SupervisorPanels::ArrivingPanel);
    // Without show only the page is selected; Setup uses that and does its own showing and ad
    // report later.
    if (!show) return;
    Show(0.0f, {});
    AdOption(kAccelPlacement);
}

void PanelSupervisor::ShowArrivedPanel(bool show) {
    HoldPlayer(true);
    SwitchPage(SupervisorPanels::ArrivedPanel);
    // Starts the visit even if nobody presses the button; a press before then cancels this call.
    Invoke("ActionStartSupervisionButton", kAutoStartDelay);
    if (show) Show(0.0f, {});
}

void PanelSupervisor::ShowPartyTimerPanel(bool show) {
    ReleasePlayer();
    SwitchPage(SupervisorPanels::PartyTimerPanel);
    if (show) Show(0.0f, {});
}

void PanelSupervisor::ShowRoulettePanel(bool show) {
    HoldPlayer(true);
    SwitchPage(SupervisorPanels::Roulette);
    // Resets the steps and flags, so each visit starts at the first chat line with no repeat spin
    // pending.
    SetupRoulette();
    if (show) Show(0.0f, {});
}

// Selects the page from the saved visit first and shows the panel only if the data and the level
// allow it. Returning early leaves ready unset, and DoUpdate then stays idle.
void PanelSupervisor::Setup(float delay) {
    SupervisorData* visit = Visit();
    if (visit && visit->visiting()) {
        ShowPartyTimerPanel(false);
        if (auto* figure = FindBound<ISupervisorCharacter>()) {
            figure->Setup(false);
            figure->InitWalkWaypoints();
        }
        // Only the record survives a restart, so the buff or costume has to be applied again.
        // After None or Resource this does nothing.
        ApplyLastingEffect(visit->prizeType);
    } else {
        ShowArrivingPanel(false);
    }

    // Checked after the effect is back, so faulty roulette data keeps the panel away but doesn't
    // cost the player a running prize.
    const std::string fault = CheckPrizes(roulettePrizesInfo.TryGet(), characterChatInfo.TryGet());
    if (!fault.empty()) {
        engine::Log::Error("The visitor's panel stays away: " + fault + ".");
        return;
    }
    auto director = GameDirector::instance;
    auto level = director ? director->currentLevel : engine::Ref<LevelManager>();
    // All three areas must be open before the visitor's panel appears.
    if (!level || !level->IsAreaUnlocked(Structs::Areas::SorbelloStation) ||
        !level->IsAreaUnlocked(Structs::Areas::MoneyStation) || !level->IsAreaUnlocked(Structs::Areas::GemsStation))
        return;
    // The show ends later, when the panel may already be destroyed, so the callback holds a handle
    // and tests it.
    engine::Ref<PanelSupervisor> self(*this);
    Show(delay, [self] {
        if (self) self->ready = true;
    });
    // ShowArrivingPanel(false) returned before its own report, so the offer is reported here, once
    // the panel is really being shown.
    if (currentPanel == SupervisorPanels::ArrivingPanel) AdOption(kAccelPlacement);
}

void PanelSupervisor::DoUpdate() {
    if (!ready) return;
    SupervisorData* visit = Visit();
    if (!visit) return;
    // Read once for the whole update, so the text, the slider and the page change below agree on
    // the same moment.
    const engine::TimeSpan left = visit->GetLeftTime();
    const bool visiting = visit->visiting();
    if (visiting) {
        if (visitTimer) visitTimer->SetText(TavolinUtils::FormatTime(left));
    } else {
        if (sliderBar) sliderBar->SetValue(visit->GetLeftPercent());
        if (sliderTimer) sliderTimer->SetText(TavolinUtils::FormatTime(left));
    }

    switch (currentPanel) {
        case SupervisorPanels::Roulette:
            if (_spinning) {
                // The speed grows by a fixed step per update, not per second, and the limit is
                // tested before adding. With a step of 0.02 and a maximum of 0.05 it runs 0.02,
                // 0.04, 0.06 and then stays at 0.05.
                _rouletteCurrentVelocity = _rouletteCurrentVelocity >= rouletteMaxVelocity
                                               ? rouletteMaxVelocity
                                               : _rouletteCurrentVelocity + rouletteAcceleration;
                TurnWheel(_rouletteCurrentVelocity);
            }
            break;
        case SupervisorPanels::PartyTimerPanel:
            // The stay is over. Both buffs are lifted whichever prize it was, and the costume only
            // after Zef. The Bye step then moves to the arriving page, so this branch runs once
            // per visit.
            if (!visiting) {
                EventsManager::CastApplyBuff(Buff::SpeedBurst, false);
                EventsManager::CastApplyBuff(Buff::FrozenBurst, false);
                if (visit->prizeType == Prize::Zef) DressAvatar();
                currentRouletteStep = RouletteSteps::Bye;
                RouletteNextStepAction();
            }
            break;
        case SupervisorPanels::ArrivingPanel: {
            auto director = GameDirector::instance;
            // The visitor waits for the start sequence to end even when the time is already up.
            // Opening the arrived page changes currentPanel, which keeps this from repeating on
            // the next update.
            if (left <= engine::TimeSpan::Zero() && director && director->StartSequenceEnded) {
                ShowArrivedPanel(true);
                visit->CancelNotification();
            }
            break;
        }
        case SupervisorPanels::ArrivedPanel:
            break;
    }
}

void PanelSupervisor::ActionStartSupervisionButton() {
    // Drops the timed start that a press has overtaken.
    CancelInvoke("ActionStartSupervisionButton");
    // The press and the timed start may both come: the visit starts once.
    if (currentPanel != SupervisorPanels::ArrivedPanel) return;
    if (SupervisorData* visit = Visit()) {
        // No prize until the wheel stops: a visit left mid-roulette restores
        // nothing and its reminder counts from now.
        visit->prizeType = Prize::None;
        visit->InitVisit();
    }
    // Saved after InitVisit and before the roulette opens, so leaving mid-spin keeps the started
    // visit.
    Save();
    ShowRoulettePanel(true);
    SetActive(arrivedPanel, false);
}

// --- The roulette -----------------------------------------------------------

const CharacterChatInfo::CharacterChat& PanelSupervisor::Chat(size_t index) const {
    // Chat ids are cast to an unsigned index by the callers, so a negative one becomes huge and is
    // caught here too.
    if (!characterChatInfo || index >= characterChatInfo->chats.size())
        throw std::out_of_range("The visitor has no chat line " + std::to_string(index) + ".");
    return characterChatInfo->chats[index];
}

void PanelSupervisor::SetupRoulette() {
    currentRouletteStep = RouletteSteps::ZefRandom;
    SetActive(repeatSpinContent, false);
    SetActive(rouletteContent, false);
    SetCharacter(Chat(kChatRandom), true);
    // None matches no won prize, so the earlier prize views go off and the gatcha content comes
    // on.
    SetPrizeContent(Prize::None);
    _spinning = false;
    _repeat = false;
}

void PanelSupervisor::SetCharacter(const CharacterChatInfo::CharacterChat& chat, bool interactable) {
    if (character) character->SetSprite(UiSprite(chat.character));
    if (chatLabel) chatLabel->SetText(chat.chat());
    SetActive(characterContent, true);
    // A line that is not interactable can't be pressed; SetRepeatSpin uses that to leave the
    // choice to its own buttons.
    if (characterButton) characterButton->SetInteractable(interactable);
    PlayClip(&SoundBank::showMessage);
}

void PanelSupervisor::SetPrizeContent(Prize prizeType) {
    for (auto& view : prizes) SetActive(view.prizeContent, view.prizeType == prizeType);
    SetActive(gatchaContent, prizeType == Prize::None);
}

// Advances the roulette by one step. The field names the step being left, and each case sets the
// next one before showing it. A first prize runs SpinRoulette, GetReward, VideoRepeat; a repeat
// spin goes from VideoRepeat back to GetReward, where _repeat ends the loop.
void PanelSupervisor::RouletteNextStepAction() {
    switch (currentRouletteStep) {
        case RouletteSteps::ZefRandom:
            currentRouletteStep = RouletteSteps::ZefHi;
            SetCharacter(Chat(kChatHi), true);
            break;
        case RouletteSteps::ZefHi:
            currentRouletteStep = RouletteSteps::SpinRoulette;
            // The step stays at SpinRoulette while the wheel turns; StopSpinRoutine makes the next
            // call once it has settled.
            SetRouletteSpin(false);
            break;
        case RouletteSteps::SpinRoulette:
            currentRouletteStep = RouletteSteps::GetReward;
            // SetReward has already filled _firstPrize and paid it out; this step only presents
            // it.
            SetCharacter(Chat(static_cast<size_t>(_firstPrize.chatId)), true);
            SetPrize(_firstPrize);
            break;
        case RouletteSteps::GetReward:
            if (auto sound = SoundManager::instance; sound && sound->soundBank)
                sound->StopClip(sound->soundBank->zefRoulette);
            // After a repeat spin no further video is offered.
            if (_repeat) {
                AfterFirstPrize();
            } else {
                currentRouletteStep = RouletteSteps::VideoRepeat;
                SetActive(repeatSpinContent, true);
                SetRepeatSpin();
            }
            break;
        case RouletteSteps::VideoRepeat:
            // Returns to GetReward so that the next call leaves through AfterFirstPrize.
            currentRouletteStep = RouletteSteps::GetReward;
            SetCharacter(Chat(static_cast<size_t>(_repeatPrize.chatId)), true);
            SetPrize(_repeatPrize);
            break;
        // The farewell, reached after a Resource prize, after a declined repeat of one, or from
        // DoUpdate when a stay runs out.
        case RouletteSteps::Bye:
            SetCharacter(Chat(kChatBye), true);
            SetActive(rouletteContent, false);
            if (auto* figure = FindBound<ISupervisorCharacter>()) figure->GoBack();
            // The arriving page releases the hold, which gives back the joystick.
            ShowArrivingPanel(true);
            break;
        case RouletteSteps::Supervising:
            break;
    }
}

// The first prize alone decides how the visit goes on, even after a repeat spin. A lasting one
// opens the timer page and sends the figure walking.
void PanelSupervisor::AfterFirstPrize() {
    if (_firstPrize.prizeType != Prize::Resource) {
        ShowPartyTimerPanel(true);
        if (auto* figure = FindBound<ISupervisorCharacter>()) figure->InitWalkWaypoints();
    } else {
        // Nothing is left to time, so the goodbye line shows now and the next step call sends the
        // visitor away.
        currentRouletteStep = RouletteSteps::Bye;
        SetCharacter(Chat(kChatBye), true);
        SetActive(rouletteContent, false);
    }
}

void PanelSupervisor::SetBye() { currentRouletteStep = RouletteSteps::Bye; }

void PanelSupervisor::SetRouletteSpin(bool repeat) {
    SetActive(repeatSpinContent, false);
    if (firstZefRoulettePrizes) firstZefRoulettePrizes->gameObject().SetActive(!repeat);
    if (repeatRoulettePrizes) repeatRoulettePrizes->gameObject().SetActive(repeat);
    // Must be chosen before ShowWheelOffset below, which writes to whichever wheel this names.
    rouletteImage = repeat ? repeatRoulettePrizes : firstZefRoulettePrizes;
    _spinning = true;
    _rouletteCurrentVelocity = 0.0f;
    _rouletteOffset = 0.0f;
    ShowWheelOffset(0.0f);
    SetActive(characterContent, false);
    // SetRepeatSpin switched the wheel and the gatcha content off, so a second spin has to bring
    // them back.
    SetActive(roulette, true);
    SetActive(rouletteContent, true);
    SetActive(gatchaContent, true);
    if (stopRouletteButton) stopRouletteButton->gameObject().SetActive(true);
    if (auto sound = SoundManager::instance; sound && sound->soundBank) {
        // Stopped before it is played, so a second spin restarts the sound instead of layering it
        // over the first.
        sound->StopClip(sound->soundBank->zefRoulette);
        sound->PlaySfx(sound->soundBank->zefRoulette, false, 1.0f);
    }
}

void PanelSupervisor::SetRepeatSpin() {
    SetPrizeContent(Prize::None);
    // SetPrizeContent(None) has just turned this on, so the order of the two calls matters.
    SetActive(gatchaContent, false);
    SetActive(roulette, false);
    SetActive(rouletteContent, true);
    SetCharacter(Chat(kChatRepeat), false);
    SetActive(repeatSpinContent, true);
    // Hidden at first; NoThanksRoutine brings it in after a delay, leaving the video offer alone
    // on the page until then.
    SetActive(noThanksButton, false);
    // On the game manager, so the decline button comes even if the panel is
    // switched off meanwhile.
    if (auto manager = GameManager::instance)
        manager->StartRoutine(NoThanksRoutine(noThanksButton));
    else
        StartRoutine(NoThanksRoutine(noThanksButton));
    AdOption(kRepeatPlacement);
}

// Takes the button as a handle and touches no member of the panel, so it can run on another object
// and finish after the panel is gone.
engine::Routine PanelSupervisor::NoThanksRoutine(engine::Ref<engine::GameObject> button) {
    co_await engine::WaitForSeconds{kNoThanksDelay};
    if (button) button->SetActive(true);
}

void PanelSupervisor::TurnWheel(float speed) {
    // Keeps the offset within one turn: 0.98 plus a step of 0.05 becomes 0.03.
    _rouletteOffset = std::fmod(_rouletteOffset + speed, 1.0f);
    ShowWheelOffset(_rouletteOffset);
}

// Writes the material only and leaves _rouletteOffset alone, which lets the settle move the wheel
// without changing the stored turn.
void PanelSupervisor::ShowWheelOffset(float offset) {
    if (!rouletteImage) return;
    if (auto material = rouletteImage->material()) material->SetFloat(Offset(), offset);
}

void PanelSupervisor::StopSpin() {
    // Hidden at once, so a second press can't start a second stopping routine on the same wheel.
    if (stopRouletteButton) stopRouletteButton->gameObject().SetActive(false);
    StartRoutine(StopSpinRoutine());
}

// Brings the wheel to rest in two eased phases, 2 to 3 seconds of slowing and 1 to 2 of settling,
// and then grants the prize. The segment is fixed between the two phases, so the settle only shows
// a result already known.
engine::Routine PanelSupervisor::StopSpinRoutine() {
    // Takes the wheel over from DoUpdate; with the flag still on, both would turn it in the same
    // frame.
    _spinning = false;
    const float slowDown = engine::Random::Range(2.0f, 3.0f);
    const float settle = engine::Random::Range(1.0f, 2.0f);
    // The slow-down: the speed eases from where it is to the spin-up step,
    // the wheel turning by it each frame.
    const float from = _rouletteCurrentVelocity;
    float elapsed = 0.0f;
    while (elapsed < slowDown) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        // Capped at 1, so a long last frame can't carry the easing past its end.
        const float t = std::min(elapsed / slowDown, 1.0f);
        _rouletteCurrentVelocity = from + (rouletteAcceleration - from) * engine::ease::OutSine(t);
        TurnWheel(_rouletteCurrentVelocity);
    }
    TurnWheel(_rouletteCurrentVelocity);
    // Without a list a count of 1 avoids a division by zero here; SetReward then throws.
    const size_t count = roulettePrizesInfo ? roulettePrizesInfo->prizes.size() : 1;
    const int32_t segment = StopSegment(_rouletteOffset, count);
    const float width = 1.0f / static_cast<float>(count);
    // The segment was rounded to the nearest border, so its centre lies at or ahead of the offset.
    // With 8 segments, 0.30 gives segment 2 and a target of 0.3125; 0.95 gives 8 and 1.0625, past
    // a full turn rather than back to 0.0625.
    const float target = width * static_cast<float>(segment) + width * 0.5f;
    // The settle: forward to the segment's centre; the field keeps the turn
    // from before it.
    const float start = _rouletteOffset;
    elapsed = 0.0f;
    while (elapsed < settle) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        const float t = std::min(elapsed / settle, 1.0f);
        ShowWheelOffset(start + (target - start) * engine::ease::OutSine(t));
    }
    // Must precede the step call, which reads the prize stored here. The prize is also applied and
    // saved before it is presented.
    SetReward(segment);
    RouletteNextStepAction();
}

void PanelSupervisor::SetReward(int32_t rewardIndex) {
    if (!roulettePrizesInfo) throw std::logic_error("The roulette has no prize list.");
    const auto& info = *roulettePrizesInfo;
    const auto index = static_cast<size_t>(rewardIndex);
    if (_repeat) {
        _repeatPrize = info.resourcePrizes.at(index % info.resourcePrizes.size());
        ApplyReward(_repeatPrize);
        return;
    }
    const size_t count = info.prizes.size();
    // Wraps the index one past the end that StopSegment can return. With 8 prizes, 8 becomes 0,
    // and in the shift below 6 becomes (6 + 3) % 8 = 1.
    size_t i = index % count;
    // A landed freeze or costume gives the prize three places on, round the wheel.
    if (info.prizes[i].prizeType == Prize::Fail || info.prizes[i].prizeType == Prize::Zef) i = (i + 3) % count;
    _firstPrize = info.prizes[i];
    ApplyReward(_firstPrize);
}

void PanelSupervisor::ApplyReward(const RoulettePrizesInfo::RoulettePrize& prize) {
    // A repeat spin leaves the visit record alone, so its gift can't overwrite a lasting first
    // prize that Setup would have to restore.
    if (!_repeat) {
        if (SupervisorData* visit = Visit()) {
            visit->prizeType = prize.prizeType;
            // Only a lasting prize sets the length of the stay; the amount of a Resource prize is
            // a quantity of coins.
            if (Lasting(prize.prizeType)) visit->visitDuration = prize.amount;
        }
    }
    switch (prize.prizeType) {
        case Prize::Resource:
            if (auto director = GameDirector::instance)
                director->GiveRewards(prize.coinType, prize.realAmount(), false, nullptr);
            PlayClip(&SoundBank::upgradeStation);
            break;
        case Prize::SpeedBurst:
        case Prize::Zef:
        case Prize::Fail:
            ApplyLastingEffect(prize.prizeType);
            break;
        case Prize::None:
            break;
    }
    // Saved last, so the record's new prize and the items given are both in place.
    Save();
}

// Shared by a fresh win and by Setup's restore, so it must stay free of payouts: a coin gift here
// would be paid again at each load.
void PanelSupervisor::ApplyLastingEffect(Prize type) {
    switch (type) {
        case Prize::SpeedBurst:
            EventsManager::CastApplyBuff(Buff::SpeedBurst, true);
            PlayClip(&SoundBank::upgradeStation);
            break;
        case Prize::Zef:
            DressAvatar();
            PlayClip(&SoundBank::goodZef);
            break;
        case Prize::Fail:
            EventsManager::CastApplyBuff(Buff::FrozenBurst, true);
            PlayClip(&SoundBank::badZef);
            break;
        case Prize::Resource:
        case Prize::None:
            break;
    }
}

void PanelSupervisor::SetPrize(const RoulettePrizesInfo::RoulettePrize& prize) {
    SetPrizeContent(prize.prizeType);
    PrizeResult& view = GetPrizeResult(prize.prizeType);
    const bool gift = prize.prizeType == Prize::Resource;
    // A lasting prize keeps its amount in seconds and shows it in minutes, so 300 reads as 5.
    if (view.amountLabel)
        view.amountLabel->SetText(gift ? std::to_string(prize.realAmount()) : std::to_string(prize.amount / 60) + " min");
    if (gift && view.icon) view.icon->SetSprite(UiSprite(CoinTypeName(prize.coinType)));
}

PanelSupervisor::PrizeResult& PanelSupervisor::GetPrizeResult(Prize prizeType) {
    for (auto& view : prizes)
        if (view.prizeType == prizeType) return view;
    // A missing view can't be passed over, because the caller needs a reference to fill in.
    throw std::logic_error("The visitor's panel has no view of a prize of type " +
                           std::to_string(static_cast<int32_t>(prizeType)) + ".");
}

// --- Rewarded videos --------------------------------------------------------

engine::Task<> PanelSupervisor::ActionAccelButton() {
    // Both video buttons share this flag, so neither can start a video while the other's is
    // pending.
    if (adPending) co_return;
    IAdsRVDisplayer* ads = FindBound<IAdsRVDisplayer>();
    if (!ads) co_return;
    // Set before the wait, because OnGetReward chooses the reward by it.
    lastVideoRewardType = VideoRewardTypes::Accel;
    adPending = true;
    engine::Ref<PanelSupervisor> self(*this);
    // Named rather than a temporary of the co_await, which g++ 12 can destroy twice.
    engine::Task<bool> show = ads->DisplayAd(kAccelPlacement);
    const bool rewarded = co_await show;
    // The panel may be destroyed while the video plays; no member may be touched before this test.
    if (!self) co_return;
    adPending = false;
    if (rewarded) OnGetReward();
}

engine::Task<> PanelSupervisor::ActionRepeatSpinButton() {
    if (adPending) co_return;
    IAdsRVDisplayer* ads = FindBound<IAdsRVDisplayer>();
    if (!ads) co_return;
    lastVideoRewardType = VideoRewardTypes::Repeat;
    adPending = true;
    engine::Ref<PanelSupervisor> self(*this);
    engine::Task<bool> show = ads->DisplayAd(kRepeatPlacement);
    const bool rewarded = co_await show;
    if (!self) co_return;
    adPending = false;
    if (rewarded) OnGetReward();
    _repeat = true;
}

void PanelSupervisor::OnGetReward() {
    switch (lastVideoRewardType) {
        case VideoRewardTypes::Accel:
            // Shortens the wait only; DoUpdate notices the changed time and opens the arrived page
            // when it has run out.
            if (SupervisorData* visit = Visit()) visit->AccelTimer();
            Save();
            break;
        case VideoRewardTypes::Repeat:
            // Runs while the step is still VideoRepeat, which makes the end of this spin present
            // _repeatPrize.
            SetRouletteSpin(true);
            break;
    }
}

// Declining leaves the first prize in force: a lasting one goes on to its timer page.
void PanelSupervisor::ActionNoRepeatSpinButton() {
    if (_firstPrize.prizeType != Prize::Resource) {
        AfterFirstPrize();
    } else {
        // Unlike AfterFirstPrize, this runs the Bye step at once, so the visitor leaves without a
        // further press.
        currentRouletteStep = RouletteSteps::Bye;
        RouletteNextStepAction();
    }
}

// --- Services ---------------------------------------------------------------

void PanelSupervisor::PlayClip(std::string SoundBank::*clip) {
    SoundManager::PlayBankClip(clip);
}

void PanelSupervisor::Save() {
    if (auto saved = PlayerDirector::instance) saved->SavePlayer(true);
}

void PanelSupervisor::AdOption(const char* placement) {
    // Stored before the analytics call, so the placement's name is already in place when the offer
    // is reported.
    if (auto store = PersistentDataObject::instance) store->SetString(STRING_PARAMS::ad_name, placement);
    if (auto analytics = AnalyticsManager::instance) analytics->AdOption();
}

}  // namespace game
