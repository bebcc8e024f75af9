/*
 * Runs a timed fly-over as one coroutine: it holds the player, sends the real camera to this one,
 * raises onComplete, waits, sends the view back to the game camera and releases the player. Switch
 * gives no signal when a blend ends, so each blend is followed by a delay of the same length.
 */
#include "floor/camera_for_panoramic.h"

#include "core/tavolin_utils.h"
#include "engine/async/waits.h"
#include "floor/camera_manager.h"
#include "floor/game_parameters.h"
#include "floor/main_camera.h"
#include "floor/player_manager.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"

namespace game {

namespace {

// The fly-over holds the player the way a modal panel does.
void HoldMainPlayer(bool hold) {
    if (!GameDirector::instance) return;
    auto player = GameDirector::instance->playerManagerMe();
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
    const GameParameters& parameters = GameInfoManager::Parameters();
    HoldMainPlayer(true);
    Switch(this, parameters.cameraPanoramicTransitionGo);
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(parameters.cameraPanoramicTransitionGo));
    onComplete.Invoke();
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(parameters.cameraPanoramicWait));
    engine::Ref<CameraForGameState> gameCamera;
    if (auto manager = CameraManager::Instance()) gameCamera = manager->GameCamera();
    Switch(gameCamera, parameters.cameraPanoramicTransitionBack);
    // The hold outlasts the blend back, so the player cannot move before the game view has had its
    // full time to return.
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(parameters.cameraPanoramicTransitionBack));
    HoldMainPlayer(false);
}

}  // namespace game
