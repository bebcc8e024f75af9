/*
 * Implements the raisers of the static hub: each Cast method passes its arguments to the Raise of
 * one event, and the handlers run before it returns. Raise and Clear are private to HubEvent, with
 * EventsManager as its friend, so other code has to come through these methods to raise or empty
 * an event. The events keep handlers but no values, and the hub doesn't check the order or pairing
 * of calls.
 */
#include "core/events_manager.h"

namespace game {

void EventsManager::CastUpdate() { OnUpdate.Raise(); }
void EventsManager::CastFixedUpdate() { OnFixedUpdate.Raise(); }
void EventsManager::CastLateUpdate() { OnLateUpdate.Raise(); }
void EventsManager::CastChangeSound() { OnChangeSound.Raise(); }
void EventsManager::CastChangeLanguage() { OnChangeLanguage.Raise(); }
// The string goes through by reference, so a handler that needs it after the call must keep its
// own copy.
void EventsManager::CastOnWatchAd(bool b, const std::string& s) { OnWatchAd.Raise(b, s); }
void EventsManager::CastDeactivateActivable(Activable& activable) { OnDeactivateActivable.Raise(activable); }
void EventsManager::CastFacebookNotConnected() { OnFacebookNotConnected.Raise(); }
void EventsManager::CastFacebookConnected() { OnFacebookConnected.Raise(); }
void EventsManager::CastChangeFriends() { OnChangeFriends.Raise(); }
void EventsManager::CastChangeImageFB() { OnChangeImageFB.Raise(); }
void EventsManager::CastChangeFriendStatus(const std::string& val, int32_t val2) { OnChangeFriendStatus.Raise(val, val2); }
void EventsManager::CastMailNotification(bool enable) { OnMailNotification.Raise(enable); }
void EventsManager::CastChangeCharacterSelected(bool isKid, int32_t idkid) { OnChangeCharacterSelected.Raise(isKid, idkid); }
void EventsManager::CastChangeName(const std::string& name) { OnChangeName.Raise(name); }
// Only handlers subscribed at this moment learn the number: one added after CastChangePoints(50)
// hears nothing until the next change is cast.
void EventsManager::CastChangePoints(int32_t points) { OnChangePoints.Raise(points); }
void EventsManager::CastChangeGems(int32_t gems) { OnChangeGems.Raise(gems); }
void EventsManager::CastChangeLevel(int32_t level) { OnChangeLevel.Raise(level); }
void EventsManager::CastChangeSeason() { OnChangeSeason.Raise(); }
void EventsManager::CastChangeGameState(Structs::GameState gameState) { OnChangeGameState.Raise(gameState); }
// Nothing ties an enter to an exit: two enters in a row reach the handlers twice, so a listener
// that counts them must allow for that itself.
void EventsManager::CastEnterMainStation(CoinType coinType) { OnEnterMainStation.Raise(coinType); }
void EventsManager::CastExitMainStation(CoinType coinType) { OnExitMainStation.Raise(coinType); }
void EventsManager::CastStartCloseUp() { OnStartCloseUp.Raise(); }
void EventsManager::CastEndCloseUp() { OnEndCloseUp.Raise(); }
void EventsManager::CastCameraCutsceneStart() { OnCameraCutsceneStart.Raise(); }
void EventsManager::CastCameraCutsceneEnd() { OnCameraCutsceneEnd.Raise(); }
void EventsManager::CastEnterCameraFarArea() { OnEnterCameraFarArea.Raise(); }
void EventsManager::CastExitCameraFarArea() { OnExitCameraFarArea.Raise(); }
void EventsManager::CastGameOver() { OnGameOver.Raise(); }
void EventsManager::CastTakeCoin(CoinType coin, int32_t level) { OnTakeCoin.Raise(coin, level); }
void EventsManager::CastDropCoin(CoinType coin, Sink& sink) { OnDropCoin.Raise(coin, sink); }
// Shares its handler type with OnTakeCoin, so a handler added to the wrong one of the two still
// compiles.
void EventsManager::CastUpgradeStation(CoinType coin, int32_t level) { OnUpgradeStation.Raise(coin, level); }
void EventsManager::CastApplyBuff(Structs::BuffType buff, bool active) { OnApplyBuff.Raise(buff, active); }
void EventsManager::CastTakeCoinStorageStation(StorageStation& storageStation) {
    OnTakeCoinStorageStation.Raise(storageStation);
}
void EventsManager::CastCloseShop() { OnCloseShop.Raise(); }
void EventsManager::CastFocus(engine::Transform& target) { OnFocus.Raise(target); }
void EventsManager::CastStartGame() { OnStartGame.Raise(); }
// Both counts are int32_t, so the compiler won't notice them swapped: the current number goes
// first, as in (2, 4) for two of four.
void EventsManager::CastChangeAmontPlayers(int32_t currentPlayers, int32_t totalPlayers) {
    OnChangeAmountPlayers.Raise(currentPlayers, totalPlayers);
}
void EventsManager::CastConnect() { OnConnect.Raise(); }
void EventsManager::CastDisconnect() { OnDisconnect.Raise(); }

// Handlers of the frame ticks stay subscribed through this call. A component whose handler was
// dropped can still remove it later, since removing an absent handler does nothing.
void EventsManager::ClearAllEvents() {
    OnChangeSound.Clear();
    OnChangeLanguage.Clear();
}

// Lists the events by hand, so an event added to the header needs its line here too, or its
// handlers carry over from one test case into the next.
void EventsManager::ResetAllForTests() {
    OnUpdate.Clear();
    OnFixedUpdate.Clear();
    OnLateUpdate.Clear();
    OnChangeSound.Clear();
    OnChangeLanguage.Clear();
    OnWatchAd.Clear();
    OnDeactivateActivable.Clear();
    OnFacebookNotConnected.Clear();
    OnFacebookConnected.Clear();
    OnChangeFriends.Clear();
    OnChangeImageFB.Clear();
    OnChangeFriendStatus.Clear();
    OnMailNotification.Clear();
    OnChangeCharacterSelected.Clear();
    OnChangeName.Clear();
    OnChangePoints.Clear();
    OnChangeGems.Clear();
    OnChangeLevel.Clear();
    OnChangeSeason.Clear();
    OnChangeGameState.Clear();
    OnEnterMainStation.Clear();
    OnExitMainStation.Clear();
    OnStartCloseUp.Clear();
    OnEndCloseUp.Clear();
    OnCameraCutsceneStart.Clear();
    OnCameraCutsceneEnd.Clear();
    OnEnterCameraFarArea.Clear();
    OnExitCameraFarArea.Clear();
    OnGameOver.Clear();
    OnTakeCoin.Clear();
    OnDropCoin.Clear();
    OnUpgradeStation.Clear();
    OnApplyBuff.Clear();
    OnTakeCoinStorageStation.Clear();
    OnCloseShop.Clear();
    OnFocus.Clear();
    OnStartGame.Clear();
    OnChangeAmountPlayers.Clear();
    OnConnect.Clear();
    OnDisconnect.Clear();
}

}  // namespace game
