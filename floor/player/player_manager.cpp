/*
 * Once per frame the player's step turns the stored drag into a move on the ground, adds the fall
 * and the push, slides the result along walls and applies it to the transform. The touch hooks
 * only write the drag and isMoving; statePlayer decides whether they and the step act, and panels,
 * timed zones, cutscenes and the scripted walk hold or free the player by changing it. Setup comes
 * first: it makes the main player's avatar, without which no step is taken, fills the carried
 * stack and leaves the player Blocked. Taking and dropping items changes that stack and passes the
 * event on to sound, haptics, the HUD and the tutorial.
 */
#include "floor/player/player_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/bound.h"
#include "core/collection_extensions.h"
#include "core/events_manager.h"
#include "core/haptics_helper.h"
#include "core/tavolin_utils.h"
#include "engine/assets/resources.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "floor/cameras/camera_manager.h"
#include "floor/cameras/main_camera.h"
#include "floor/characters/npc.h"
#include "floor/characters/supervisor_character.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/shop_upgrade.h"
#include "floor/economy/tuning_holder.h"
#include "floor/items/prefabs_manager.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/game_state.h"
#include "floor/level/layer_manager.h"
#include "floor/level/level_director.h"
#include "floor/player/carried_highlight.h"
#include "floor/player/character.h"
#include "floor/player/player_animator.h"
#include "floor/player/player_input.h"
#include "floor/zones/interact_with_duration.h"
#include "flow/records/saved_game.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"
#include "services/sound_manager.h"

namespace game {

namespace {

using GameState = Structs::GameState;

// The clip is chosen by a pointer to a SoundBank member, so the string is read only once the
// manager and its bank are known to exist; without either nothing plays.
void PlaySound(const std::string SoundBank::*clip) {
    if (auto sound = SoundManager::instance; sound && sound->soundBank)
        sound->PlaySfx((*sound->soundBank).*clip, false, 1.0f);
}

// Stores `to` as the tutorial step when the step is `at`, and reports it.
bool AdvanceTutorial(FTUE_STEP_NAME at, FTUE_STEP_NAME to) {
    auto data = PersistentDataObject::instance;
    // Any step other than `at` leaves the save untouched and sends no event, so callers can try
    // one transition after another.
    if (!data || data->GetFtueStep() != at) return false;
    data->SetFtueStep(to);
    if (auto analytics = AnalyticsManager::instance) analytics->FtueStepEvent();
    return true;
}

// The camera's heading on the ground: its forward flattened, or, when it
// looks straight down or up, its up flattened; zero when neither has a
// horizontal part. Turning by the full angle between the world's forward
// and the camera's would add the camera's pitch to the joystick's turn.
engine::Vector3 CameraHeading(const engine::Transform& camera) {
    constexpr float kFlat = 1e-4f;
    const engine::Vector3 up = engine::Vector3Up();
    engine::Vector3 heading = engine::ProjectOnPlane(camera.forward(), up);
    // A camera looking straight down has forward (0, -1, 0), which flattens to nothing, while its
    // up lies on the ground and points to the top of the screen. The threshold also keeps
    // Normalize away from near-zero vectors.
    if (engine::Magnitude(heading) < kFlat) heading = engine::ProjectOnPlane(camera.up(), up);
    if (engine::Magnitude(heading) < kFlat) return engine::Vector3(0.0f);
    return engine::Normalize(heading);
}

// Removes from `w` its part along the surface normal `n`.
engine::Vector3 Slide(engine::Vector3 w, engine::Vector3 n) {
    // Dividing by the normal's squared length makes any length of `n` work. A step (1, 0, 1)
    // against the normal (0, 0, -1) has a dot product of -1 and becomes (1, 0, 0): the part into
    // the wall goes, the part along it stays. A zero normal returns the step unchanged.
    const float nn = engine::Dot(n, n);
    return nn > 0.0f ? w - n * (engine::Dot(w, n) / nn) : w;
}

}  // namespace

void PlayerManager::OnEnable() {
    EventsManager::OnUpdate += EventsManager::ActionEvent(this, &PlayerManager::DoUpdate);
}

void PlayerManager::OnDisable() {
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &PlayerManager::DoUpdate);
}

// --- Set-up ------------------------------------------------------------------

void PlayerManager::Setup(engine::Transform& initPosition, std::string playerName, bool isMain) {
    drag = engine::Vector2(0.0f);
    const auto cutsceneStart = EventsManager::ActionEvent(this, &PlayerManager::OnCameraCutsceneStart);
    const auto cutsceneEnd = EventsManager::ActionEvent(this, &PlayerManager::OnCameraTransitionEnd);
    // Each handler is removed before it is added, so a repeated Setup does not leave it subscribed
    // twice.
    EventsManager::OnCameraCutsceneStart -= cutsceneStart;
    EventsManager::OnCameraCutsceneStart += cutsceneStart;
    EventsManager::OnCameraCutsceneEnd -= cutsceneEnd;
    EventsManager::OnCameraCutsceneEnd += cutsceneEnd;

    transform().SetPositionAndRotation(initPosition.position(), initPosition.rotation());
    externalForce = engine::Vector3(0.0f);
    if (nameText) nameText->SetText(playerName);
    // Steps from before the placement would otherwise still weigh in the averaged facing.
    lastSpeeds = {};

    if (!playerAnimator) {
        PlayerAnimator* found = GetComponent<PlayerAnimator>();
        playerAnimator = found ? found : &gameObject().AddComponent<PlayerAnimator>();
    }

    if (_model) {
        // The carried stack hangs on the old avatar's backpack: take it back
        // before the avatar goes, or it would go with it.
        if (physicalCurrencyManager && physicalCurrencyManager->transform().IsChildOf(_model->transform()))
            physicalCurrencyManager->transform().SetParent(&transform(), true);
        engine::Destroy(_model->gameObject());
        // A player that is not the main one gets no new avatar below, and the empty reference is
        // what makes DoUpdate skip its step.
        _model = nullptr;
    }

    if (isMain) {
        const std::string& avatar = PrefabsManager::Instance()->mainCharacter;
        engine::GameObject* made = engine::Instantiate(avatar, &transform());
        Character* character = made ? made->GetComponent<Character>() : nullptr;
        if (!character) throw std::logic_error("The template \"" + avatar + "\" made no Character.");
        _model = character;
        character->Setup();
        PlayerInput* input = GetComponent<PlayerInput>();
        // A touch input left by an earlier Setup is used again, so two components never answer the
        // same finger.
        if (!input) input = &gameObject().AddComponent<PlayerInput>();
        playerInput = input;
        input->Setup(*this);
        character->transform().SetPosition(transform().position());
        // The factor multiplies the template's own scale: a template at 2 ends at 2.3. The avatar
        // is newly made in each Setup, so the factor does not build up.
        character->transform().SetLocalScale(character->transform().localScale() * kModelScale);
    }

    // A player without an avatar keeps its wrapper as it was: there is no
    // body to bind.
    if (_model) playerAnimator->Setup(_model->GetAnimator());

    _isFalling = false;
    fallSpeed = 0.0f;
    isMoving = false;
    // Set directly and not through Block, so no hold is counted; with none outstanding, a single
    // Unblock sets the player walking.
    statePlayer = StatePlayer::Blocked;
    _isMainPlayer = isMain;

    if (physicalCurrencyManager) {
        const int32_t limit = TuningHolder::Parameters().visualLimitPlayer;
        if (ISavedGame* director = SavedGame())
            physicalCurrencyManager->Setup(director->currentCharacter().characterInventory, limit, true);
        else
            physicalCurrencyManager->Setup(StorageData{}, limit, false);
    }
    LayoutStack();
    // The player is Blocked by now, so the DoRelease inside does nothing and isMoving was already
    // cleared above; the call serves to drop the drag and the push.
    StopPlayer();
    RefreshSpeedUpgradeInfos();
}

void PlayerManager::RefreshSpeedUpgradeInfos() {
    // A missing upgrade or a missing save gives null, which WalkingSpeed reads as not bought. The
    // pointers lead into the save's own list, so Purchased checks them again before each use.
    auto find = [](const ShopUpgrade* upgrade) -> ShopUpgradesData::ShopUpgradeInfo* {
        ISavedGame* director = SavedGame();
        if (!upgrade || !director) return nullptr;
        return director->shopUpgradesData().GetUpgradeInfo(upgrade->id);
    };
    _speedUpgrade1Info = find(speedUpgrade1);
    _speedUpgrade2Info = find(speedUpgrade2);
    _speedUpgrade3Info = find(speedUpgrade3);
}

void PlayerManager::LayoutStack() {
    if (!physicalCurrencyManager) return;
    const GameParameters& p = TuningHolder::Parameters();
    // A column holds at least one item, whatever the tuning says.
    const int32_t n = std::max(1, p.stackMaxSize);
    engine::Transform& stack = physicalCurrencyManager->transform();
    const int count = stack.childCount();
    for (int i = 0; i < count; ++i) {
        // With 10 items per column, child 23 is in column 2: c / 2 = 1 moves it one stack distance
        // along negative x, c % 2 = 0 puts it in the first row, and 23 % 10 = 3 lifts it by three
        // item distances.
        const int32_t c = i / n;
        stack.GetChild(i).SetLocalPosition({-p.stackDistanceBetweenStacks * static_cast<float>(c / 2),
                                            p.stackDistanceBetweenItems * static_cast<float>(i % n),
                                            p.stackDistanceBetweenStacks * static_cast<float>(c % 2)});
    }
}

// --- Input hooks -------------------------------------------------------------

void PlayerManager::DoPress() {
    if (CurrentGameState() != GameState::Game) return;
    // A touch is what ends an interruptible hold, and it cancels the remembered interaction. In
    // Blocked, Waiting and Finish the touch is ignored and isMoving stays as it was.
    if (statePlayer == StatePlayer::InterruptibleBlock) {
        statePlayer = StatePlayer::Movement;
        if (_interactWithDuration) _interactWithDuration->CancelInteraction();
    } else if (statePlayer != StatePlayer::Movement) {
        return;
    }
    if (ILevelDirector* director = LevelDirector(); director && director->showingHandTutorial()) {
        director->HideHandTutorial();
        if (IVisitorPanel* panel = FindBound<IVisitorPanel>()) panel->Setup(0.5f);
    }
    isMoving = true;
}

void PlayerManager::DoDrag(engine::Vector2 value) {
    // isMoving is set by an accepted DoPress, so unless the player always walks forward, a finger
    // that went down while it was held cannot start a walk by moving afterwards.
    if (CurrentGameState() == GameState::Game && statePlayer == StatePlayer::Movement && isMoving)
        drag = value;
}

void PlayerManager::DoRelease() {
    if (CurrentGameState() == GameState::Game && statePlayer == StatePlayer::Movement &&
        !TuningHolder::Parameters().moveAutomaticallyForward)
        isMoving = false;
}

void PlayerManager::StopPlayer() {
    DoRelease();
    externalForce = engine::Vector3(0.0f);
    drag = engine::Vector2(0.0f);
}

// --- Holding and releasing ---------------------------------------------------

void PlayerManager::SetRunning(bool running) {
    if (playerAnimator) playerAnimator->SetRunning(running);
}

void PlayerManager::Block() {
    if (playerAnimator && playerAnimator->_animator) playerAnimator->SetRunning(false);
    // DoRelease acts only in the Movement state, so it has to run before the state changes, here
    // and in the two interruptible holds below; in the other order isMoving would stay true.
    DoRelease();
    ++_holds;
    statePlayer = StatePlayer::Blocked;
}

void PlayerManager::Unblock() {
    // The count stops at zero. If a spare Unblock took it to -1, two later Blocks would bring it
    // only to 1, and the first of those panels to hide would free the player while the other still
    // showed.
    if (_holds > 0) --_holds;
    // Another panel still shows: the player stays where that panel keeps it.
    statePlayer = _holds > 0 ? StatePlayer::Blocked : StatePlayer::Movement;
}

void PlayerManager::StartInteraction(InteractWithDuration& interactWithDuration) {
    // This hold is not counted in _holds, since it belongs to no panel and the next touch ends it.
    _interactWithDuration = engine::Ref<InteractWithDuration>(&interactWithDuration);
    DoRelease();
    statePlayer = StatePlayer::InterruptibleBlock;
    SetRunning(false);
}

engine::Task<> PlayerManager::CompletedSomething() {
    // Released first, as a timed interaction does: a zone that waits for the
    // player to stand still sees it standing while it is held.
    DoRelease();
    statePlayer = StatePlayer::InterruptibleBlock;
    SetRunning(false);
    // The next touch releases the hold; nothing follows the wait.
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(TuningHolder::Parameters().cameraCloseUpTime));
}

engine::Sequence PlayerManager::OverrideMove(engine::Vector3 targetPosition) {
    // The callbacks hold a reference they can test, because the sequence may run after the player
    // is gone; a bare `this` could not be checked.
    engine::Ref<PlayerManager> self(this);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Pause();
    // Blocking happens when the sequence gets here, not when it is built. It keeps DoUpdate from
    // moving the transform against the tween. The last callback ends only the running animation,
    // so the player stays Blocked until released.
    sequence.AppendCallback([self] {
        if (self) self->statePlayer = StatePlayer::Blocked;
    });
    sequence.AppendCallback([self] {
        if (self) self->SetRunning(true);
    });
    sequence.Append(engine::tween::Move(transform(), targetPosition, TuningHolder::Parameters().playerMovementDuration)
                        .SetEase(engine::Ease::InOutQuad));
    sequence.AppendCallback([self] {
        if (self) self->SetRunning(false);
    });
    return sequence;
}

// --- The carried stack -------------------------------------------------------

bool PlayerManager::TakePhysicalCurrency(PhysicalCurrency& physicalCurrency, bool takeWhenBlocked) {
    // Blocked is the only state that refuses: a player waiting in a timed interaction still takes
    // items.
    if (statePlayer == StatePlayer::Blocked && !takeWhenBlocked) return false;
    const CoinType coin = physicalCurrency.coinType;
    // Both refusals come before anything changes, so a refused item is left as it was. With a
    // limit of 5, the fifth item is taken and the sixth refused.
    if (physicalCurrencyManager->AmountOf(coin) >= TuningHolder::Parameters().CarryingLimit(coin)) return false;
    physicalCurrencyManager->Push(physicalCurrency, false);
    // The amount is read again after the push, so listeners get the new count including this item.
    EventsManager::CastTakeCoin(coin, physicalCurrencyManager->AmountOf(coin));
    PlaySound(&SoundBank::takeResource);
    HapticsHelper::SoftImpact();
    if (ICarriedHighlight* hud = FindBound<ICarriedHighlight>()) hud->Highlight(coin);
    // The second transition is tried only when the first did not apply, so one taken item moves
    // the tutorial by at most one step.
    if (!AdvanceTutorial(FTUE_STEP_NAME::PlayerControl, FTUE_STEP_NAME::InitialIceCream))
        AdvanceTutorial(FTUE_STEP_NAME::UnlockIceCreamStation, FTUE_STEP_NAME::TakeIceCreams);
    return true;
}

PhysicalCurrency& PlayerManager::DropPhysicalCurrency(CoinType coinType, bool withSound) {
    PhysicalCurrency& item = *physicalCurrencyManager->Pop(coinType);
    if (withSound) PlaySound(&SoundBank::releaseResource);
    HapticsHelper::SoftImpact();
    if (ICarriedHighlight* hud = FindBound<ICarriedHighlight>()) hud->Highlight(coinType);
    // The last landmark also completes the tutorial.
    if (AdvanceTutorial(FTUE_STEP_NAME::UnlockGemSlot, FTUE_STEP_NAME::PlaceMoneyToGems)) {
        if (auto analytics = AnalyticsManager::instance) analytics->TutorialComplete();
    } else {
        AdvanceTutorial(FTUE_STEP_NAME::UnlockMoneySlot, FTUE_STEP_NAME::PlaceIceCreamsToMoney);
    }
    return item;
}

// --- Operations nothing in the game calls -------------------------------------

void PlayerManager::ReceiveHitFrom(Npc& npc, float force) {
    const engine::Vector3 between = (transform().position() + npc.transform().position()) * 0.5f;
    engine::Instantiate(PrefabsManager::Instance()->VFX_GetHit, nullptr, between + engine::Vector3(0.0f, 2.0f, 0.0f),
                        engine::QuaternionIdentity());
    if (playerAnimator) playerAnimator->SetHit();
    engine::Vector3 away = transform().position() - npc.transform().position();
    // The height difference is dropped before normalizing, so the whole force goes into the
    // horizontal push even when the two stand at different heights.
    away.y = 0.0f;
    const engine::Vector3 push = CheckCollisionForForce(engine::Normalize(away) * force);
    // CheckCollisionForForce may shorten or reverse the push; a zero push has no direction to look
    // along, so both rotations stay.
    if (engine::Magnitude(push) > 0.0f) {
        transform().SetRotation(engine::LookRotation(-push));
        npc.transform().SetRotation(engine::LookRotation(push));
    }
    engine::tween::Move(transform(), transform().position() + push, 0.5f).SetEase(engine::Ease::OutQuad);
    Stun();
}

engine::Vector3 PlayerManager::CheckCollisionForForce(engine::Vector3 hitForce) {
    const float length = engine::Magnitude(hitForce);
    engine::RaycastHit hit;
    // Without a layer manager the mask names no layer, the ray finds no limit and the push keeps
    // its full length.
    const int32_t mask = LayerManager::Instance() ? LayerManager::Instance()->worldLimitsMask.value : 0;
    if (!engine::Physics::Raycast(transform().position(), hitForce, hit, length, mask))
        return {hitForce.x, 0.0f, hitForce.z};
    // For a push of 2, a limit at 1.0 is under 0.7 * 2 = 1.4 and turns the push back at full
    // length; a limit at 1.6 shortens it to 1.6 * 0.9 = 1.44, so the player ends before it.
    if (hit.distance < 0.7f * length) return {-hitForce.x, 0.0f, -hitForce.z};
    engine::Vector3 shortened = engine::Normalize(hitForce) * (hit.distance * 0.9f);
    shortened.y = 0.0f;
    return shortened;
}

engine::Task<> PlayerManager::Stun() {
    statePlayer = StatePlayer::Blocked;
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(TuningHolder::Parameters().stunDuration));
    statePlayer = StatePlayer::Movement;
}

void PlayerManager::StartDancing() {
    if (playerAnimator) playerAnimator->SetVictory(static_cast<float>(engine::Random::Range(0, 2)));
}

engine::Task<> PlayerManager::WaitForGameCamera() {
    // Without a camera rig there is nothing to wait for.
    co_await engine::WaitUntil([] {
        auto cameras = CameraManager::Instance();
        return !cameras || !cameras->mainCamera || cameras->mainCamera->IsGameCamera();
    });
}

void PlayerManager::OnCameraCutsceneStart() {
    statePlayer = StatePlayer::Waiting;  // the HUD hides here once it exists
}

void PlayerManager::OnCameraTransitionEnd() {
    statePlayer = StatePlayer::Movement;  // the HUD shows again here once it exists
}

void PlayerManager::DoTutorialArrow() {
    ISavedGame* director = SavedGame();
    ILevelDirector* level = LevelDirector();
    const bool introEnded = level && level->introEnded();
    // Until the first money is collected, and once the intro has ended, the initial resources are
    // the target. If that target is unset, the arrow keeps its present state.
    if (director && !director->collectedFirstMoney() && introEnded) {
        if (auto target = arrowTargets.initialResourcesPosition) PointArrowAt(*target);
        return;
    }
    const bool secondSlotShown = arrowTargets.secondAreaFirstSlotShown && arrowTargets.secondAreaFirstSlotShown();
    // Past the first stage the arrow shows only between the second slot's appearance and the first
    // money produced. The intro is tested again because the branch above also falls through while
    // it is running.
    if ((director && director->producedFirstMoney()) || !secondSlotShown || !introEnded) {
        DeactivateArrow();
        return;
    }
    const bool carriesIceCream = physicalCurrencyManager && physicalCurrencyManager->AmountOf(CoinType::IceCream) > 0;
    // The choice is made anew on each call, so taking the first ice cream or dropping the last one
    // switches the target.
    auto target = carriesIceCream ? arrowTargets.secondStationTutotialTarget : arrowTargets.secondStationTutotialResources;
    if (target) PointArrowAt(*target);
}

void PlayerManager::PointArrowAt(engine::Transform& target) {
    if (!arrow) return;
    arrow->SetActive(true);
    arrow->transform().LookAt(target.position());
}

void PlayerManager::DeactivateArrow() {
    if (arrow) arrow->SetActive(false);
}

float PlayerManager::CheckWallDistance(engine::Vector3 step) {
    const GameParameters& p = TuningHolder::Parameters();
    const float length = engine::Magnitude(step);
    engine::RaycastHit hit;
    const int32_t mask = LayerManager::Instance() ? LayerManager::Instance()->worldLimitsMask.value : 0;
    // The ray reaches at least distanceToWalls, so a short step still notices a wall within that
    // distance.
    if (!engine::Physics::Raycast(transform().position(), step, hit, std::max(length, p.distanceToWalls), mask))
        return length;
    // With a distance of 0.5 to keep, a step of 1 and a wall at 0.8, 0.3 remains. A wall closer
    // than the distance gives a negative result, which means backing away.
    return std::min(length, hit.distance - p.distanceToWalls);
}

// --- The movement step -------------------------------------------------------

bool PlayerManager::Purchased(ShopUpgradesData::ShopUpgradeInfo*& info, const ShopUpgrade* upgrade) {
    // A record that was not found at set-up counts as not bought and is not searched for here.
    if (!info) return false;
    ISavedGame* director = SavedGame();
    if (!director) return false;
    std::vector<ShopUpgradesData::ShopUpgradeInfo>& records = director->shopUpgradesData().shopUpgrades;
    // Only addresses are compared, because `info` may point into memory the list has given up;
    // reading through it before this test could touch a dead record.
    const bool live = std::any_of(records.begin(), records.end(),
                                  [&](const ShopUpgradesData::ShopUpgradeInfo& record) { return &record == info; });
    // The save's list was rebuilt since set-up (the old place may now hold
    // another record): find the record again by id.
    if (!live || !upgrade || info->id != upgrade->id)
        info = upgrade ? director->shopUpgradesData().GetUpgradeInfo(upgrade->id) : nullptr;
    return info && info->purchased;
}

float PlayerManager::WalkingSpeed() {
    const GameParameters& p = TuningHolder::Parameters();
    // The upgrades are tested from the third down and the first bought one wins: their speeds
    // replace the base speed and do not add up. zefSpeedFactor scales whichever was chosen.
    float v = p.speedForward;
    if (Purchased(_speedUpgrade3Info, speedUpgrade3))
        v = p.speedForwardUpgrade3;
    else if (Purchased(_speedUpgrade2Info, speedUpgrade2))
        v = p.speedForwardUpgrade2;
    else if (Purchased(_speedUpgrade1Info, speedUpgrade1))
        v = p.speedForwardUpgrade1;
    return v * p.zefSpeedFactor;
}

float PlayerManager::FallStep(float dt) {
    if (lockYPosition) return 0.0f;
    const GameParameters& p = TuningHolder::Parameters();
    // The upper bound of 0 rules out rising, the lower one caps the fall. With gravity -10 and dt
    // 0.02, the first step from rest gives a speed of -0.2 and a drop of 0.004.
    fallSpeed = std::clamp(fallSpeed + engine::Physics::gravity().y * dt, -p.maxFallingSpeed, 0.0f);
    auto layers = LayerManager::Instance();
    const int32_t floorMask = layers ? layers->floorMask.value : 0;
    // The ray is just as long as this step's drop. A floor within it cancels the drop, so the
    // player stops where it is instead of passing through, and the next fall starts from rest.
    if (engine::Physics::Raycast(transform().position(), -engine::Vector3Up(), -fallSpeed * dt, floorMask)) {
        _isFalling = false;
        fallSpeed = 0.0f;
        return 0.0f;
    }
    _isFalling = true;
    return fallSpeed * dt;
}

void PlayerManager::DoUpdate() {
    // The layout comes before every early return, so the stack stays in order in the menu and
    // while the player is held.
    LayoutStack();
    const GameState gameState = CurrentGameState();
    if (gameState == GameState::Menu || !_model) return;
    const GameParameters& p = TuningHolder::Parameters();
    if (p.moveAutomaticallyForward) isMoving = true;
    // A held player does not fall either, and a push waits unfaded until walking is allowed again.
    if (statePlayer != StatePlayer::Movement || gameState != GameState::Game) return;

    const float dt = engine::Time::smoothDeltaTime();

    if (!isMoving) {
        // The fraction is lost per frame, not per second: with a factorBrake of 0.25, a drag of 1
        // goes to 0.75 and then 0.5625. Such a fade never quite reaches zero, so the deadzone ends
        // it.
        drag += (engine::Vector2(0.0f) - drag) * std::clamp(p.factorBrake, 0.0f, 1.0f);
        if (engine::Magnitude(drag) < p.deadzone) drag = engine::Vector2(0.0f);
    }

    const float v = WalkingSpeed();
    // Speed follows the drag's length: a drag of (0, 0.5) at speed 4 and dt 0.02 moves 0.04 along
    // z before the turn to the camera.
    engine::Vector3 move(drag.x * dt * v, 0.0f, drag.y * dt * v);

    // Up on the joystick is up the screen: along the camera's heading.
    if (auto cameras = MainCamera::Instance(); cameras && cameras->mainCamera) {
        const engine::Vector3 heading = CameraHeading(cameras->mainCamera->transform());
        // The rotation carries the world's forward onto the heading. With a zero heading the move
        // stays on the world's axes.
        if (engine::Magnitude(heading) > 0.0f) move = engine::LookRotation(heading, engine::Vector3Up()) * move;
    }

    // Decided before the fall and the push are added, so neither makes a standing player play the
    // run.
    SetRunning(engine::Magnitude(move) > 0.0f);
    move.y = FallStep(dt);

    // The push loses the fraction dt of itself per step, 2 becoming 1.96 at dt 0.02. The cut at a
    // squared length of 0.1 ends it at a length of about 0.32.
    externalForce += (engine::Vector3(0.0f) - externalForce) * std::clamp(dt, 0.0f, 1.0f);
    if (engine::SqrMagnitude(externalForce) < 0.1f) externalForce = engine::Vector3(0.0f);
    // Added before the wall test, so a push is stopped by walls like a walk.
    move += externalForce;

    auto layers = LayerManager::Instance();
    const int32_t wallMask = layers ? layers->worldLimitsMask.value : 0;
    const engine::Vector3 origin = transform().position();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, move, hit, std::max(engine::Magnitude(move), p.distanceToWalls), wallMask)) {
        engine::Vector3 w = Slide({move.x, 0.0f, move.z}, hit.normal);
        engine::RaycastHit second;
        // In a corner, sliding along the first wall can lead straight into the second, so the slid
        // step is tested once more from the same origin.
        if (engine::Physics::Raycast(origin, w, second, std::max(engine::Magnitude(w), p.distanceToWalls), wallMask))
            w = Slide(w, second.normal);
        // The fall is kept from before the slide: a tilted wall normal would otherwise lift or
        // lower the player.
        move = {w.x, move.y, w.z};
    }

    const engine::Vector3 flat(move.x, 0.0f, move.z);
    // Recorded after the slide, so the player turns along a wall instead of facing into it. Steps
    // of zero are recorded as well.
    lastSpeeds.push_back(flat);
    // At least the newest step stays, so the mean is always defined.
    const size_t kept = static_cast<size_t>(std::max(1, p.playerSoftRotationFrames));
    while (lastSpeeds.size() > kept) lastSpeeds.pop_front();
    const engine::Vector3 facing = CollectionExtensions::Mean(lastSpeeds);
    // A standing player keeps its facing, and recent steps that cancel out give no direction to
    // turn to. Each frame covers half the remaining angle: 90 degrees leave 45, then 22.5.
    if (engine::Magnitude(flat) > 0.0f && engine::Magnitude(facing) > 0.0f)
        transform().SetRotation(
            engine::Nlerp(transform().rotation(), engine::LookRotation(facing, engine::Vector3Up()), 0.5f));

    // The move is already in world axes; applied in local space, the player's own rotation would
    // turn it again.
    transform().Translate(move, engine::Space::World);
    // A frame of no length gives a velocity of zero instead of a division by zero.
    playerSpeed = dt > 0.0f ? move / dt : engine::Vector3(0.0f);
}

}  // namespace game
