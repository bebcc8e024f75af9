#pragma once
// Places the floor bonus pile when the play-time counter asks: at a random
// spot of the open areas' spawn zones, of a coin the open areas make. There
// is one pile, made from its template the first time and moved afterwards.

#include <vector>

#include "core/singleton.h"
#include "engine/core/object.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class ExtraResources;
class WaypointGroup;

class ResourceSpawner : public Singleton<ResourceSpawner> {
public:
    // In the order of the areas: ice cream, money, gems. A zone is in use
    // while its model is shown.
    std::vector<engine::Ref<WaypointGroup>> spawnZones;
    engine::Ref<ExtraResources> extraResources;
    // Played where an unclaimed pile goes.
    engine::Ref<engine::ParticleSystem> smokeVFX;

    // Moves the pile to a new spot with a new offer; nothing while the player
    // stands on the offer or its ad is on screen.
    void ActivateResource();

protected:
    // Answers IBonusPileSpawner and registers the pile's template.
    void OnAwake() override;
};

}  // namespace game
