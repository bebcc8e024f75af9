#pragma once
// The visiting character's panel. Once set up at a launch it stays on screen
// and switches between four pages: the countdown to the next arrival (with a
// rewarded video that shortens the wait), the arrival, the prize roulette
// and the countdown of a lasting prize. The visit's state lives in the saved
// SupervisorData; the walking figure is reached through ISupervisorCharacter.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/character_chat_info.h"
#include "core/roulette_prizes_info.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/object.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class TextLabel;
}  // namespace engine

namespace game {

class SoundBank;
struct SupervisorData;

class PanelSupervisor : public PanelTransitions {
public:
    enum class SupervisorPanels : int32_t { ArrivingPanel = 0, ArrivedPanel = 1, PartyTimerPanel = 2, Roulette = 3 };
    enum class RouletteSteps : int32_t {
        ZefRandom = 0,
        ZefHi = 1,
        SpinRoulette = 2,
        GetReward = 3,
        VideoRepeat = 4,
        Supervising = 5,  // never entered
        Bye = 6,
    };
    enum class VideoRewardTypes : int32_t { Accel = 0, Repeat = 1 };

    // One prize view per prize type.
    struct PrizeResult {
        RoulettePrizesInfo::PrizeTypes prizeType = RoulettePrizesInfo::PrizeTypes::Resource;
        engine::Ref<engine::GameObject> prizeContent;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::TextLabel> amountLabel;
    };

    // The placements of the two rewarded videos.
    static constexpr const char* kAccelPlacement = "ZEF_REDUCE_TIME";
    static constexpr const char* kRepeatPlacement = "ZEF_EXTRA_REWARD";
    // The fixed chat lines: the greeting, the hello, the second-spin offer, the goodbye.
    static constexpr size_t kChatRandom = 0, kChatHi = 1, kChatRepeat = 6, kChatBye = 7;
    // Seconds from the arrived page to the visit's own start.
    static constexpr float kAutoStartDelay = 2.0f;
    // Seconds of game time before the second-spin offer can be declined.
    static constexpr float kNoThanksDelay = 3.0f;

    SupervisorPanels currentPanel = SupervisorPanels::ArrivingPanel;
    engine::Ref<engine::GameObject> arrivingPanel, arrivedPanel, partyTimerPanel, roulettePanel;
    engine::Ref<engine::Slider> sliderBar;
    engine::Ref<engine::TextLabel> sliderTimer;
    engine::Ref<engine::Button> accelButton;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::TextLabel> visitTimer;
    engine::Ref<engine::Image> firstZefRoulettePrizes, repeatRoulettePrizes;
    // Wheel turns per frame: the top speed, and what spinning up adds each
    // frame (also the speed at which the stopping wheel ends its slow-down).
    float rouletteMaxVelocity = 0.05f;
    float rouletteAcceleration = 0.002f;
    RouletteSteps currentRouletteStep = RouletteSteps::ZefRandom;
    engine::Ref<engine::Image> character;
    engine::Ref<engine::TextLabel> chatLabel;
    engine::Ref<engine::Button> stopRouletteButton;
    engine::Ref<CharacterChatInfo> characterChatInfo;
    engine::Ref<RoulettePrizesInfo> roulettePrizesInfo;
    // The wheel that spins now; its material's "_Offset" turns it.
    engine::Ref<engine::Image> rouletteImage;
    engine::Ref<engine::Button> characterButton;
    engine::Ref<engine::GameObject> rouletteContent, roulette, characterContent, repeatSpinContent, gatchaContent;
    std::vector<PrizeResult> prizes;

    bool _spinning = false;
    bool _repeat = false;
    float _rouletteOffset = 0.0f;
    float _rouletteCurrentVelocity = 0.0f;
    RoulettePrizesInfo::RoulettePrize _firstPrize, _repeatPrize;
    VideoRewardTypes lastVideoRewardType = VideoRewardTypes::Accel;
    // The first show of this launch has ended; the per-frame step waits for it.
    bool ready = false;
    // A rewarded video is on screen: the watch buttons do nothing meanwhile.
    bool adPending = false;

    // The shader property id of "_Offset", looked up on first use.
    static int32_t Offset();

    PanelSupervisor();
    // Binds the floor's way to the scene's visitor panel (IVisitorPanel),
    // which the menu director holds.
    static void BindSetup();
    void OnEnable() override;
    void OnDisable() override;

    // Once per launch at the player's first press: the page the saved visit
    // calls for (a running visit's prize acts again) and, when the three
    // station areas are open, the panel shows after `delay` and gets ready.
    void Setup(float delay);

    void ShowArrivingPanel(bool show);
    void ShowArrivedPanel(bool show);
    void ShowPartyTimerPanel(bool show);
    void ShowRoulettePanel(bool show);
    void SetupRoulette();
    void RouletteNextStepAction();
    void StopSpin();
    engine::Task<> ActionAccelButton();
    engine::Task<> ActionRepeatSpinButton();
    void ActionNoRepeatSpinButton();
    void ActionStartSupervisionButton();
    void SetBye();
    void TestPanel() { ShowRoulettePanel(true); }

    void SetCharacter(const CharacterChatInfo::CharacterChat& chat, bool interactable);
    void SetPrizeContent(RoulettePrizesInfo::PrizeTypes prizeType);
    void SetRouletteSpin(bool repeat);
    void SetRepeatSpin();
    void SetPrize(const RoulettePrizesInfo::RoulettePrize& prize);
    PrizeResult& GetPrizeResult(RoulettePrizesInfo::PrizeTypes prizeType);
    void SetReward(int32_t rewardIndex);
    void ApplyReward(const RoulettePrizesInfo::RoulettePrize& prize);
    void OnGetReward();

    // The per-frame step: the countdowns, the spinning wheel, the pages'
    // own switches.
    void DoUpdate();

    // The segment a wheel stopped at `offset` (0 ≤ offset < 1) settles on,
    // among `count`: the nearest segment boundary, halves to even. `count`
    // itself stands for segment 0 one turn on.
    static int32_t StopSegment(float offset, size_t count);
    // What is wrong with a prize list and its chat lines for the roulette,
    // or empty when they are fit to spin.
    static std::string CheckPrizes(const RoulettePrizesInfo* prizesInfo, const CharacterChatInfo* chatInfo);

    // The saved visit; null while no player is loaded.
    static SupervisorData* Visit();

private:
    engine::Routine StopSpinRoutine();
    engine::Routine NoThanksRoutine(engine::Ref<engine::GameObject> button);
    // Adds `speed` turns to the wheel and shows it.
    void TurnWheel(float speed);
    void ShowWheelOffset(float offset);
    const CharacterChatInfo::CharacterChat& Chat(size_t index) const;
    void SwitchPage(SupervisorPanels page);
    // A first prize that lasts goes on to its countdown and the patrol; a
    // gift says goodbye.
    void AfterFirstPrize();
    // The lasting prize's effect on the floor, raised again on a restore.
    static void ApplyLastingEffect(RoulettePrizesInfo::PrizeTypes type);
    static void PlayClip(std::string SoundBank::*clip);
    static void Save();
    static void AdOption(const char* placement);
};

}  // namespace game
