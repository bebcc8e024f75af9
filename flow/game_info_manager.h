#pragma once
// The game scene's holder of the two configuration assets: the tuning
// values (read by everything through TuningHolder::Parameters) and the
// level list.

#include "core/game_info_data.h"
#include "engine/core/object.h"
#include "floor/economy/tuning_holder.h"

namespace game {

class GameInfoManager : public TuningHolder {
public:
    static inline engine::Ref<GameInfoManager> instance;

    engine::Ref<GameInfoData> gameInfoData;

    // A second manager removes itself (the component only); the first
    // becomes the instance and the tuning holder in play.
    void Awake() override;
};

}  // namespace game
