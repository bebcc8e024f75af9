/*
 * Builds the level's intro as one tween sequence and hands control to the player when it ends.
 * Setup blocks the player, cuts to the start camera and chains the steps whose objects are
 * present; the last callback runs EndOfStartSequence, which releases the player and opens up the
 * HUD and tutorial. The held player is remembered between the two, so each hold is released once.
 */
#include "flow/start_game_director.h"

#include "core/bound.h"
#include "engine/core/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "floor/cameras/camera_manager.h"
#include "floor/cameras/main_camera.h"
#include "floor/economy/tuning_holder.h"
#include "floor/player/player_manager.h"
#include "flow/game_director.h"
#include "flow/game_hud.h"
#include "flow/tutorial_panel.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"

namespace game {

void StartGameDirector::Setup() {
    if (_sequence.IsActive()) _sequence.Kill();
    _endedAt.reset();
    auto director = GameDirector::instance;
    engine::Ref<PlayerManager> player = director ? director->playerManagerMe() : engine::Ref<PlayerManager>();
    // Setup called again before the end finds the earlier hold still in place. A second Block
    // would go unmatched, since ReleasePlayer gives one Unblock.
    if (player && !_heldPlayer) {
        player->Block();
        _heldPlayer = player;
    }

    auto main = MainCamera::Instance();
    if (main && StartCamera) main->SwitchCamera(StartCamera, 0.0f);

    const GameParameters& parameters = TuningHolder::Parameters();
    engine::Ref<StartGameDirector> self(this);
    _sequence = engine::Tweens::Sequence();
    // Paused while the steps are appended, and started once the chain is complete.
    _sequence.Pause();
    if (elevator) _sequence.Append(elevator->OpenDoors(parameters.openElevatorDoorsStartDelay));
    // The blend back is not waited for: the player turns while it runs.
    const float blend = parameters.cameraSwitchTransitionDuration;
    // Both cameras are looked up when the callback runs, so one that has gone by then just leaves
    // the switch out.
    _sequence.AppendCallback([blend] {
        auto cameras = CameraManager::Instance();
        auto real = MainCamera::Instance();
        if (cameras && real) real->SwitchCamera(cameras->GameCamera(), blend);
    });
    if (player && PlayerStartPosition) {
        _sequence.Append(engine::tween::LookAt(player->transform(), PlayerStartPosition->position(),
                                               kPlayerTurnDuration, engine::Vector3Up()));
        _sequence.Append(player->OverrideMove(PlayerStartPosition->position()));
    }
    if (elevatorCharacter && ConsumerStartPosition)
        _sequence.Append(elevatorCharacter->Move(ConsumerStartPosition->position(), kOperatorWalkDuration));
    _sequence.AppendCallback([self] {
        if (self) self->EndOfStartSequence();
    });
    _sequence.Play();
}

float StartGameDirector::Duration() {
    const GameParameters& parameters = TuningHolder::Parameters();
    // With a door delay of 1 s, an opening of 2 s and a player walk of 3 s this gives 1 + 2 + 0.1
    // + 3 + 2.5 = 8.6 s, whichever steps Setup appended.
    return parameters.openElevatorDoorsStartDelay + parameters.openElevatorDoorsDuration + kPlayerTurnDuration +
           parameters.playerMovementDuration + kOperatorWalkDuration;
}

void StartGameDirector::EndOfStartSequence() {
    auto director = GameDirector::instance;
    // Raised before the player is released and the HUD shows its hint, so both happen with the
    // flag already set.
    if (director) director->showingHandTutorial = true;
    ReleasePlayer();
    if (IGameHud* hud = FindBound<IGameHud>()) {
        hud->ShowHandTutorial();
        hud->EnablePanelResources(true);
    }
    if (director) director->StartSequenceEnded = true;
    if (elevator) elevator->CloseDoors();
    if (auto data = PersistentDataObject::instance) {
        // FtueStepEvent takes no step as an argument, so the step is stored before the event is
        // sent.
        data->SetFtueStep(FTUE_STEP_NAME::ExitElevator);
        if (auto analytics = AnalyticsManager::instance) analytics->FtueStepEvent();
    }
    if (ITutorialPanel* tutorial = FindBound<ITutorialPanel>()) tutorial->Setup();
    _endedAt = engine::Time::timeAsDouble();
}

void StartGameDirector::ReleasePlayer() {
    engine::Ref<PlayerManager> player = _heldPlayer;
    // Emptied before Unblock, so a second call releases nothing and the next Setup can take a new
    // hold.
    _heldPlayer = {};
    // The intro's own hold goes; a panel that still holds the player keeps
    // it Blocked, and that panel's release sets it walking.
    if (player) player->Unblock();
}

void StartGameDirector::OnDestroy() {
    // The camera callback has no reference to this object to test, so the kill is what keeps an
    // unfinished intro from switching cameras later.
    if (_sequence.IsActive()) _sequence.Kill();
}

}  // namespace game
