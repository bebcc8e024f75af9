/*
 * Moves the chef between waiting and cooking, two phases that share the one stamp lastTime;
 * isCooking picks the duration it is measured against, so both must change together.
 */
#include "flow/records/chef_data.h"

#include "core/events_manager.h"
#include "core/structs.h"
#include "engine/random.h"
#include "floor/economy/game_parameters.h"

namespace game {

engine::TimeSpan ChefData::GetLeftTime() const {
    const GameParameters& p = TuningHolder::Parameters();
    return stamps::Left(stamps::Seconds(isCooking ? p.chefBuffDuration : p.chefEatTime), GetTimeElapsed());
}

void ChefData::InitCooking() {
    isCooking = true;
    lastTime = stamps::Text(stamps::Now());
    EventsManager::CastApplyBuff(Structs::BuffType::Tovibonus, true);
}

// A declined dish ends here too, so the boost may be switched off without having been on.
void ChefData::EndCooking() {
    EventsManager::CastApplyBuff(Structs::BuffType::Tovibonus, false);
    isCooking = false;
    lastTime = stamps::Text(stamps::Now());
}

void ChefData::SetRandomStation() { currentStation = static_cast<CoinType>(engine::Random::Range(0, 3)); }

}  // namespace game
