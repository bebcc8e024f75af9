#pragma once
// The game's static event hub. Gameplay components do not take the engine's
// frame callbacks themselves: they subscribe a handler to OnUpdate (or the
// fixed or late tick) when they are enabled and remove it when they are
// disabled, and UpdateManager relays the engine's ticks here. The game's
// notifications (a coin taken, a coin dropped into a sink, a station
// upgraded, a boost applied, the game state changed, the camera asked to
// focus) travel the same way: the raising object calls the event's Cast
// raiser and every subscribed handler runs at once, inside that call.
//
// Anyone may subscribe and remove; only the hub's raisers raise. A handler
// that throws ends that raise and the exception goes to the raiser's caller
// (for the ticks, the frame loop, which logs it); the next raise calls every
// handler again. A handler whose target object has been destroyed is skipped:
// calling into a destroyed component is not something C++ forgives.
//
//     void OnEnable() override { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &Sink::DoUpdate); }
//     void OnDisable() override { EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &Sink::DoUpdate); }

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "core/coin_type.h"
#include "core/structs.h"
#include "engine/color.h"
#include "engine/event/delegate.h"
#include "engine/event/event.h"

namespace engine {
class Transform;
}

namespace game {

class Sink;
class StorageStation;
class Activable;
class EventsManager;

// One event of the hub: subscribe and remove are public, raising is the hub's.
template <class Handler>
class HubEvent;

template <class... Args>
class HubEvent<engine::Delegate<void(Args...)>> {
public:
    using Handler = engine::Delegate<void(Args...)>;

    HubEvent() = default;
    HubEvent(const HubEvent&) = delete;
    HubEvent& operator=(const HubEvent&) = delete;

    // A handler already present is appended again and then runs twice per raise.
    void Add(Handler handler) { event.Add(std::move(handler)); }
    // Removes the last occurrence of an equal handler; removing one that is
    // not subscribed changes nothing.
    void Remove(const Handler& handler) { event.Remove(handler); }
    HubEvent& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    HubEvent& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    // Subscribed handlers whose target is still alive.
    size_t Count() const { return event.Count(); }

private:
    friend class EventsManager;

    void Raise(Args... args) const { event.Raise(args...); }
    void Clear() { event.Clear(); }

    engine::Event<Args...> event;
};

class EventsManager {
public:
    EventsManager() = delete;

    using ActionEvent = engine::Delegate<void()>;
    using ActionEventBool = engine::Delegate<void(bool b)>;
    using ActionEventBoolInt = engine::Delegate<void(bool b, int32_t val)>;
    using ActionEventBoolBool = engine::Delegate<void(bool b1, bool b2)>;
    using ActionEventBoolString = engine::Delegate<void(bool b, const std::string& val)>;
    using ActionEventColor = engine::Delegate<void(engine::Color color)>;
    using ActionEventString = engine::Delegate<void(const std::string& val)>;
    using ActionEventInt = engine::Delegate<void(int32_t val)>;
    using ActionEventStringInt = engine::Delegate<void(const std::string& val, int32_t val2)>;
    using ActionEventIntInt = engine::Delegate<void(int32_t val, int32_t val2)>;
    using ActionEventIntDoubleBool = engine::Delegate<void(int32_t val, double val2, bool val3)>;
    using ActionEventFloat = engine::Delegate<void(float val)>;
    using ActionEventGameState = engine::Delegate<void(Structs::GameState val)>;
    using ActionEventCoinType = engine::Delegate<void(CoinType val)>;
    using ActionEventCoinTypeInt = engine::Delegate<void(CoinType val, int32_t val2)>;
    using ActionEventCoinTypeSink = engine::Delegate<void(CoinType val, Sink& val2)>;
    using ActionEventStorageStation = engine::Delegate<void(StorageStation& storage)>;
    using ActionEventBuffType = engine::Delegate<void(Structs::BuffType val, bool b)>;
    using ActionEventTransform = engine::Delegate<void(engine::Transform& t)>;
    using ActionEventActivable = engine::Delegate<void(Activable& activable)>;

    // The events in the hub's declared order. Many have no raiser or no
    // listener left in the game; they stay part of the hub all the same.
    static inline HubEvent<ActionEvent> OnUpdate;
    static inline HubEvent<ActionEvent> OnFixedUpdate;
    static inline HubEvent<ActionEvent> OnLateUpdate;
    static inline HubEvent<ActionEvent> OnChangeSound;
    static inline HubEvent<ActionEvent> OnChangeLanguage;
    static inline HubEvent<ActionEventBoolString> OnWatchAd;
    static inline HubEvent<ActionEventActivable> OnDeactivateActivable;
    static inline HubEvent<ActionEvent> OnFacebookNotConnected;
    static inline HubEvent<ActionEvent> OnFacebookConnected;
    static inline HubEvent<ActionEvent> OnChangeFriends;
    static inline HubEvent<ActionEvent> OnChangeImageFB;
    static inline HubEvent<ActionEventStringInt> OnChangeFriendStatus;
    static inline HubEvent<ActionEventBool> OnMailNotification;
    static inline HubEvent<ActionEventBoolInt> OnChangeCharacterSelected;
    static inline HubEvent<ActionEventString> OnChangeName;
    static inline HubEvent<ActionEventInt> OnChangePoints;
    static inline HubEvent<ActionEventInt> OnChangeGems;
    static inline HubEvent<ActionEventInt> OnChangeLevel;
    static inline HubEvent<ActionEvent> OnChangeSeason;
    static inline HubEvent<ActionEventGameState> OnChangeGameState;
    static inline HubEvent<ActionEventCoinType> OnEnterMainStation;
    static inline HubEvent<ActionEventCoinType> OnExitMainStation;
    static inline HubEvent<ActionEvent> OnStartCloseUp;
    static inline HubEvent<ActionEvent> OnEndCloseUp;
    static inline HubEvent<ActionEvent> OnCameraCutsceneStart;
    static inline HubEvent<ActionEvent> OnCameraCutsceneEnd;
    static inline HubEvent<ActionEvent> OnEnterCameraFarArea;
    static inline HubEvent<ActionEvent> OnExitCameraFarArea;
    static inline HubEvent<ActionEvent> OnGameOver;
    static inline HubEvent<ActionEventCoinTypeInt> OnTakeCoin;
    static inline HubEvent<ActionEventCoinTypeSink> OnDropCoin;
    static inline HubEvent<ActionEventCoinTypeInt> OnUpgradeStation;
    static inline HubEvent<ActionEventBuffType> OnApplyBuff;
    static inline HubEvent<ActionEventStorageStation> OnTakeCoinStorageStation;
    static inline HubEvent<ActionEvent> OnCloseShop;
    static inline HubEvent<ActionEventTransform> OnFocus;
    static inline HubEvent<ActionEvent> OnStartGame;
    static inline HubEvent<ActionEventIntInt> OnChangeAmountPlayers;
    static inline HubEvent<ActionEvent> OnConnect;
    static inline HubEvent<ActionEvent> OnDisconnect;

    static void CastUpdate();
    static void CastFixedUpdate();
    static void CastLateUpdate();
    static void CastChangeSound();
    static void CastChangeLanguage();
    static void CastOnWatchAd(bool b, const std::string& s);
    static void CastDeactivateActivable(Activable& activable);
    static void CastFacebookNotConnected();
    static void CastFacebookConnected();
    static void CastChangeFriends();
    static void CastChangeImageFB();
    static void CastChangeFriendStatus(const std::string& val, int32_t val2);
    static void CastMailNotification(bool enable);
    static void CastChangeCharacterSelected(bool isKid, int32_t idkid);
    static void CastChangeName(const std::string& name);
    static void CastChangePoints(int32_t points);
    static void CastChangeGems(int32_t gems);
    static void CastChangeLevel(int32_t level);
    static void CastChangeSeason();
    static void CastChangeGameState(Structs::GameState gameState);
    static void CastEnterMainStation(CoinType coinType);
    static void CastExitMainStation(CoinType coinType);
    static void CastStartCloseUp();
    static void CastEndCloseUp();
    static void CastCameraCutsceneStart();
    static void CastCameraCutsceneEnd();
    static void CastEnterCameraFarArea();
    static void CastExitCameraFarArea();
    static void CastGameOver();
    static void CastTakeCoin(CoinType coin, int32_t level);
    static void CastDropCoin(CoinType coin, Sink& sink);
    static void CastUpgradeStation(CoinType coin, int32_t level);
    static void CastApplyBuff(Structs::BuffType buff, bool active);
    static void CastTakeCoinStorageStation(StorageStation& storageStation);
    static void CastCloseShop();
    static void CastFocus(engine::Transform& target);
    static void CastStartGame();
    // Spelled without the u, as every caller writes it.
    static void CastChangeAmontPlayers(int32_t currentPlayers, int32_t totalPlayers);
    static void CastConnect();
    static void CastDisconnect();

    // Empties OnChangeSound and OnChangeLanguage, and only those two: every
    // other event keeps its handlers.
    static void ClearAllEvents();

    // Empties every event. The hub lives as long as the program, so tests
    // that make a fresh engine per case start from a clean hub with this.
    static void ResetAllForTests();
};

}  // namespace game
