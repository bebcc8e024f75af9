#pragma once
// The player character: walks by joystick and carries its stack of items
// between the stations. Stations, price tags, timed interactions, panels and
// the intro hold, release, feed and empty it through the operations below;
// once per frame, while enabled, it lays out its stack and takes one step.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "core/coin_type.h"
#include "engine/anim/particle_system.h"
#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math.h"
#include "engine/tween/sequence.h"
#include "flow/records/shop_upgrades_data.h"

namespace engine {
class TextLabel;
}

namespace game {

class Character;
class InteractWithDuration;
class Npc;
class PhysicalCurrency;
class PhysicalCurrencyManager;
class PlayerAnimator;
class PlayerInput;
class ShopUpgrade;

class PlayerManager : public engine::Behaviour {
public:
    // Only Movement lets the player walk.
    enum class StatePlayer : int32_t { Waiting = 0, Movement = 1, Finish = 2, InterruptibleBlock = 3, Blocked = 4 };

    // The model's scale on the player, relative to its template.
    static constexpr float kModelScale = 1.15f;

    // Set in the scene; Setup finds or adds one on the player when it is not.
    engine::Ref<PlayerAnimator> playerAnimator;
    // Optional: shows the player's name.
    engine::Ref<engine::TextLabel> nameText;
    // Nothing plays it.
    engine::Ref<engine::ParticleSystem> collectableFX;
    StatePlayer statePlayer = StatePlayer::Blocked;
    // A push added to the movement and faded out.
    engine::Vector3 externalForce{0.0f};
    // The carried stack; its slots are the stack object's children.
    engine::Ref<PhysicalCurrencyManager> physicalCurrencyManager;
    // The tutorial pointer of the arrow operations.
    engine::Ref<engine::GameObject> arrow;
    // The three walking-speed upgrades of the shop catalogue.
    const ShopUpgrade* speedUpgrade1 = nullptr;
    const ShopUpgrade* speedUpgrade2 = nullptr;
    const ShopUpgrade* speedUpgrade3 = nullptr;
    // Their purchase records in the save, found by id at set-up; null when
    // the save lacks the id (not bought). The records themselves are read
    // each frame, so a purchase changes the speed at once.
    ShopUpgradesData::ShopUpgradeInfo* _speedUpgrade1Info = nullptr;
    ShopUpgradesData::ShopUpgradeInfo* _speedUpgrade2Info = nullptr;
    ShopUpgradesData::ShopUpgradeInfo* _speedUpgrade3Info = nullptr;
    // The player never moves vertically.
    bool lockYPosition = false;
    // The touch input, added at the main player's set-up.
    engine::Ref<PlayerInput> playerInput;
    // The velocity of the last step, in units per second.
    engine::Vector3 playerSpeed{0.0f};
    // A finger is held (or the player always walks forward).
    bool isMoving = false;
    // The current drag from the joystick.
    engine::Vector2 drag{0.0f, 0.0f};
    // Vertical speed, never above 0.
    float fallSpeed = 0.0f;
    // The recent horizontal steps the soft turn averages.
    std::deque<engine::Vector3> lastSpeeds;
    // The last timed interaction that held the player; never cleared.
    engine::Ref<InteractWithDuration> _interactWithDuration;

    // The avatar model; empty for a player that is not the main one.
    engine::Ref<Character> model() const { return _model; }
    void SetModel(engine::Ref<Character> value) { _model = std::move(value); }
    bool isMainPlayer() const { return _isMainPlayer; }
    void SetIsMainPlayer(bool value) { _isMainPlayer = value; }
    bool IsMoving() const { return isMoving; }
    // No floor was found under the player in the last step.
    bool IsFalling() const { return _isFalling; }
    void SetIsFalling(bool value) { _isFalling = value; }

    void OnEnable() override;
    void OnDisable() override;

    // The level start: places the player at `initPosition`, names it, makes
    // the main player's avatar from the catalogue's template and its touch
    // input, rebuilds the carried stack from the save and holds the player
    // (Blocked) until the intro ends.
    void Setup(engine::Transform& initPosition, std::string playerName, bool isMainPlayer);

    // The touch input's hooks: a finger goes down, moves, lifts. They act
    // only in the Game state.
    void DoPress();
    void DoDrag(engine::Vector2 drag);
    // Releases the finger: the player stops unless it always walks forward.
    void DoRelease();
    // Releases and drops the drag and the push.
    void StopPlayer();

    // The modal hold: every modal panel holds the player once while it shows
    // (Block) and releases it once when it hides (Unblock); the player is
    // Blocked while anyone holds it and walks again (Movement) when the last
    // holder lets go. An Unblock that nobody's Block matches releases the
    // player as well, so the intro's end still frees it.
    void Block();
    void Unblock();
    // How many holders keep the player Blocked now.
    int32_t holdCount() const { return _holds; }
    // The player stops, remembers the zone and waits until the next touch.
    void StartInteraction(InteractWithDuration& interactWithDuration);
    // A completed price tag: released and held until the next touch.
    engine::Task<> CompletedSomething();
    // A paused sequence that holds the player and walks it to `targetPosition`
    // over playerMovementDuration; the intro appends it and releases later.
    engine::Sequence OverrideMove(engine::Vector3 targetPosition);

    // Puts the item on the carried stack; false while Blocked (unless
    // `takeWhenBlocked`) or at the carrying capacity of the item's coin.
    bool TakePhysicalCurrency(PhysicalCurrency& physicalCurrency, bool takeWhenBlocked);
    // Pops the last item of the coin; the caller has checked that there is one.
    PhysicalCurrency& DropPhysicalCurrency(CoinType coinType, bool withSound);

    // Knocked back by a character: pushed away from it (short of the world's
    // limits), turned to face it, and stunned.
    void ReceiveHitFrom(Npc& npc, float force);
    // The push, flattened, shortened before a world limit or turned back when
    // the limit is too near.
    engine::Vector3 CheckCollisionForForce(engine::Vector3 hitForce);
    // Held for stunDuration, then free to move.
    engine::Task<> Stun();
    void StartDancing();
    // Ends once the real camera shows the game camera.
    engine::Task<> WaitForGameCamera();
    void OnCameraCutsceneStart();
    void OnCameraTransitionEnd();

    // The first-run pointer: what it points at follows the player's progress.
    void DoTutorialArrow();
    void PointArrowAt(engine::Transform& target);
    void DeactivateArrow();

    // How far the player may go along `step` before a world limit, keeping
    // distanceToWalls from it; the walk uses the slide of DoUpdate instead.
    float CheckWallDistance(engine::Vector3 step);

    // Places the carried stack's slots: columns of stackMaxSize along y, two
    // rows in z, each further pair of columns along negative x.
    void LayoutStack();

    // The per-frame step: lays out the stack and, while the player may walk,
    // moves it by the drag, relative to the camera's heading, falling, pushed,
    // sliding along walls and turning softly.
    void DoUpdate();

    // What the tutorial arrow points at; the level director fills it.
    struct ArrowTargets {
        engine::Ref<engine::Transform> initialResourcesPosition;
        engine::Ref<engine::Transform> secondStationTutotialResources;
        engine::Ref<engine::Transform> secondStationTutotialTarget;
        // The first slot of the second area shows.
        std::function<bool()> secondAreaFirstSlotShown;
    };
    static inline ArrowTargets arrowTargets;

private:
    // The walking speed from the best bought speed upgrade.
    float WalkingSpeed();
    // The record of the field, looked up again by id when the save's list
    // was rebuilt since it was found.
    bool Purchased(ShopUpgradesData::ShopUpgradeInfo*& info, const ShopUpgrade* upgrade);
    float FallStep(float dt);
    void SetRunning(bool running);
    void RefreshSpeedUpgradeInfos();

    engine::Ref<Character> _model;
    int32_t _holds = 0;
    bool _isMainPlayer = false;
    bool _isFalling = false;
};

}  // namespace game
