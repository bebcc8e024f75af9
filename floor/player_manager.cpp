/*
 * Answers the touch hooks, timed interactions and item transfers by changing the player's state
 * and its carried stack. The statePlayer value is the gate: drags and releases count only in
 * Movement, and Blocked refuses items unless the caller overrides it. Taking and dropping both go
 * through physicalCurrencyManager and add a sound and a soft haptic.
 */
#include "floor/player_manager.h"

#include "core/events_manager.h"
#include "core/haptics_helper.h"
#include "core/tavolin_utils.h"
#include "floor/game_parameters.h"
#include "floor/interact_with_duration.h"
#include "floor/physical_currency.h"
#include "floor/physical_currency_manager.h"
#include "flow/game_info_manager.h"
#include "services/sound_manager.h"

namespace game {

namespace {

// The clip is given as a member pointer, so the bank is read only once it and the sound manager
// are known to exist; without either, nothing plays.
void PlaySound(const std::string SoundBank::*clip) {
    if (auto sound = SoundManager::instance; sound && sound->soundBank)
        sound->PlaySfx((*sound->soundBank).*clip, false, 1.0f);
}

}  // namespace

void PlayerManager::DoPress() { isMoving = true; }

void PlayerManager::DoDrag(engine::Vector2 value) {
    // In other states, or with no finger held, the previous drag value stays.
    if (statePlayer == StatePlayer::Movement && isMoving) drag = value;
}

void PlayerManager::DoRelease() {
    if (statePlayer == StatePlayer::Movement && !GameInfoManager::Parameters().moveAutomaticallyForward)
        isMoving = false;
}

void PlayerManager::StartInteraction(InteractWithDuration& interactWithDuration) {
    _interactWithDuration = engine::Ref<InteractWithDuration>(&interactWithDuration);
    // Has to precede the state change: DoRelease clears isMoving only in Movement, so after the
    // next line it would have no effect.
    DoRelease();
    statePlayer = StatePlayer::InterruptibleBlock;
}

engine::Task<> PlayerManager::CompletedSomething() {
    statePlayer = StatePlayer::InterruptibleBlock;
    // The next touch releases the hold; nothing follows the wait.
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(GameInfoManager::Parameters().cameraCloseUpTime));
}

bool PlayerManager::TakePhysicalCurrency(PhysicalCurrency& physicalCurrency, bool takeWhenBlocked) {
    if (statePlayer == StatePlayer::Blocked && !takeWhenBlocked) return false;
    const CoinType coin = physicalCurrency.coinType;
    const GameParameters& parameters = GameInfoManager::Parameters();
    // With a factor of 0.75 and a maximum of 10 the capacity is 7.5: an item is accepted while 7
    // are held, making 8, and the next is refused. The product is not rounded.
    const double capacity =
        static_cast<double>(parameters.zefStorageFactor) * static_cast<double>(parameters.GetMaxCapacity(coin));
    if (static_cast<double>(physicalCurrencyManager->AmountOf(coin)) >= capacity) return false;
    physicalCurrencyManager->Push(physicalCurrency, false);
    // The amount is read again after the push, so listeners get the new total.
    EventsManager::CastTakeCoin(coin, physicalCurrencyManager->AmountOf(coin));
    PlaySound(&SoundBank::takeResource);
    HapticsHelper::SoftImpact();
    return true;
}

PhysicalCurrency& PlayerManager::DropPhysicalCurrency(CoinType coinType, bool withSound) {
    PhysicalCurrency& item = *physicalCurrencyManager->Pop(coinType);
    if (withSound) PlaySound(&SoundBank::releaseResource);
    HapticsHelper::SoftImpact();
    return item;
}

}  // namespace game
