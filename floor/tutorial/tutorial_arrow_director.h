#pragma once
// The first level's chain of pointer arrows: one arrow at a time leads a new
// player through the first moves (pick up ice cream, pay the first price
// tags, feed a sink, take from a station's output). Each arrow stays until a
// game event shows its step done; then the next one shows and the step is
// stored, so that the chain goes on where it stopped after a restart.

#include <cstdint>
#include <vector>

#include "core/coin_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class Activable;
class Sink;
class StorageStation;

class TutorialArrowDirector : public engine::Behaviour {
public:
    // The store key of the current step; absent means 0.
    static constexpr const char* kStepKey = "TutorialArrow";
    // The steps of the chain, 0 to 9; from step 10 on no arrow shows.
    static constexpr int32_t kStepCount = 10;

    static inline engine::Ref<TutorialArrowDirector> instance;

    // One arrow per step, in step order.
    std::vector<engine::Ref<engine::GameObject>> listArrows;
    // The objects whose hiding ends steps 1, 3, 4, 5 and 9 (a paid price
    // tag hides itself).
    engine::Ref<Activable> phase0;
    engine::Ref<Activable> phase3;
    engine::Ref<Activable> phase4;
    engine::Ref<Activable> phase5;
    // The sink whose intake ends step 7.
    engine::Ref<Sink> phase7;
    // The station output whose hand-out ends step 8.
    engine::Ref<StorageStation> phase8;
    engine::Ref<Activable> phase9;
    // The current step: the index of the arrow shown.
    int32_t currentID = 0;

    // Reads the stored step and shows its arrow. A list with fewer arrows
    // than steps is refused with an error in the log, and the director
    // switches itself off: no step advances then.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Hides the current arrow, shows the next and stores the step.
    void ActiveNextArrow();

    void DeactivateActivable(Activable& activable);
    void TakeCoin(CoinType coinType, int32_t amount);
    void DropCoin(CoinType coinType, Sink& sink);
    void TakeCoinStorageStation(StorageStation& storage);

private:
    bool refused = false;
};

}  // namespace game
