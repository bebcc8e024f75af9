/*
 * Prepares a reward offer's canvas and icon from the shared camera and atlas managers.
 */
#include "floor/level/reward_offer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "floor/cameras/camera_manager.h"
#include "floor/cameras/main_camera.h"
#include "floor/level/atlas_manager.h"

namespace game {

void PrepareRewardOffer(const engine::Ref<engine::Canvas>& canvasWorld, const engine::Ref<engine::Image>& rewardIcon,
                        CoinType coinType) {
    // Without a camera manager or main camera the canvas keeps the camera it had.
    if (canvasWorld)
        if (auto cameras = CameraManager::Instance())
            if (cameras->mainCamera) canvasWorld->worldCamera = cameras->mainCamera->uiGameCamera;
    // The coin's name is also the name of its sprite in the UI atlas.
    if (rewardIcon)
        if (auto atlas = AtlasManager::instance)
            rewardIcon->SetSprite(atlas->GetSprite(Structs::AtlasTypes::UI, CoinTypeName(coinType)));
}

}  // namespace game
