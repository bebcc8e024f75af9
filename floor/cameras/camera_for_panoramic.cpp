/*
 * Plays a panoramic shot by the clock: each delay repeats the duration just given to SwitchCamera,
 * which starts a blend and returns at once. With 1 s to go, 2 s of wait and 1 s back, onComplete
 * is raised at about 1 s and the player is released at about 4 s.
 */
#include "floor/cameras/camera_for_panoramic.h"

#include "core/tavolin_utils.h"
#include "engine/async/waits.h"
#include "floor/cameras/camera_manager.h"
#include "floor/cameras/main_camera.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"
#include "floor/level/level_director.h"
#include "floor/player/player_manager.h"

namespace game {

namespace {

// The fly-over holds the player the way a modal panel does.
void HoldMainPlayer(bool hold) {
    PlayerManager* player = MainPlayer();
    if (!player) return;
    if (hold)
        player->Block();
    else
        player->Unblock();
}

void Switch(engine::Ref<CameraController> camera, float duration) {
    if (auto real = MainCamera::Instance()) real->SwitchCamera(camera, duration);
}

}  // namespace

engine::Task<> CameraForPanoramic::DoPanoramic() {
    const GameParameters& parameters = TuningHolder::Parameters();
    HoldMainPlayer(true);
    Switch(this, parameters.cameraPanoramicTransitionGo);
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(parameters.cameraPanoramicTransitionGo));
    onComplete.Invoke();
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(parameters.cameraPanoramicWait));
    engine::Ref<CameraForGameState> gameCamera;
    // Without a manager the reference stays null and SwitchCamera ignores it: the view stays here,
    // but the player is still released.
    if (auto manager = CameraManager::Instance()) gameCamera = manager->GameCamera();
    Switch(gameCamera, parameters.cameraPanoramicTransitionBack);
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(parameters.cameraPanoramicTransitionBack));
    HoldMainPlayer(false);
}

}  // namespace game
