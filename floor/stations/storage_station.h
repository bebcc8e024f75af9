#pragma once
// The output storage of a production area: the stations put what they make
// here, and from time to time it offers a rewarded-ad bonus of what the
// level's stations make of its coin in a while.

#include <cstdint>

#include "engine/async/task.h"
#include "engine/core/object.h"
#include "floor/stations/storage.h"

namespace engine {
class Canvas;
class Image;
class TextLabel;
}  // namespace engine

namespace game {

class StorageStation : public Storage {
public:
    static constexpr const char* kPlacement = "RESOURCES_STATION";

    engine::Ref<engine::Canvas> canvasWorld;
    engine::Ref<engine::TextLabel> amountText;
    engine::Ref<engine::Image> rewardIcon;
    int32_t amount = 0;
    bool watchingAd = false;

    void OnTriggerExit(engine::Collider& other) override;
    void Interact(PlayerManager& player) override;
    void InteractRepeated(PlayerManager& player) override;
    using Storage::Interact;
    using Storage::Setup;
    using Storage::InteractRepeated;
    void Setup(const StorageData& data) override;

    void UpdateProductionCycles();
    // The offer's button.
    engine::Task<> OnClickVideo();
    void OnGetReward();

    bool OfferShowing() const;

private:
    void PlayerStep(PlayerManager& player, bool repeated);
    void SetOfferShown(bool shown);
};

}  // namespace game
