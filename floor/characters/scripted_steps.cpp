/*
 * Places a figure under a camera, adds a camera blend to a sequence, and swaps a playing sequence
 * for a new one.
 */
#include "floor/characters/scripted_steps.h"

#include <utility>

#include "engine/core/game_object.h"
#include "floor/cameras/camera_manager.h"
#include "floor/cameras/main_camera.h"
#include "floor/economy/tuning_holder.h"

namespace game::scripted {

void Enter(Npc& figure, const engine::Ref<engine::Transform>& spot, const engine::Ref<CameraController>& camera) {
    if (spot) figure.transform().SetPositionAndRotation(spot->position(), spot->rotation());
    figure.gameObject().SetActive(true);
    if (auto main = MainCamera::Instance(); main && camera) main->SwitchCamera(camera, 0.0f);
}

void AppendBlendToGameCamera(engine::Sequence& sequence) {
    const float blend = TuningHolder::Parameters().cameraSwitchTransitionDuration;
    // The cameras are looked up when the step runs, but the blend time is the one read when it was
    // appended.
    sequence.AppendCallback([blend] {
        auto cameras = CameraManager::Instance();
        auto main = MainCamera::Instance();
        if (cameras && main) main->SwitchCamera(cameras->GameCamera(), blend);
    });
}

void Replace(engine::Sequence& running, engine::Sequence next) {
    // Killed first, or the old sequence would go on moving the figure alongside the new one.
    if (running.IsActive()) running.Kill();
    running = std::move(next);
    running.Play();
}

}  // namespace game::scripted
