/*
 * Moves the one bonus pile to a random point of a zone in use, creating it on first need. OnAwake
 * binds the counter's interface and registers the template; ActivateResource then retires the old
 * pile, picks a spot and shows the pile there if Setup finds a reward.
 */
#include "floor/bonus/resource_spawner.h"

#include <algorithm>

#include "core/bound.h"
#include "core/quillhaven_factory.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/random.h"
#include "floor/bonus/bonus_pile_spawner.h"
#include "floor/bonus/extra_resources.h"
#include "floor/zones/waypoint_group.h"

namespace game {

namespace {

// The play-time counter's call, handed to the live spawner.
class SpawnerAnswer : public IBonusPileSpawner {
public:
    void ActivateResource() override {
        // Looked up per call, so the binding isn't tied to one spawner; with none alive the
        // request is dropped.
        if (auto spawner = ResourceSpawner::Instance()) spawner->ActivateResource();
    }
};

bool InUse(const WaypointGroup& zone) { return zone.model && zone.model->gameObject().activeInHierarchy(); }

}  // namespace

void ResourceSpawner::OnAwake() {
    BindUnlessBound<SpawnerAnswer, IBonusPileSpawner>();
    RegisterExtraResourcesTemplate();
}

void ResourceSpawner::ActivateResource() {
    if (ExtraResources* pile = extraResources.TryGet()) {
        if (pile->AdPending()) return;
        if (pile->gameObject().activeSelf() && pile->OfferShowing()) return;
        // Smoke marks an unclaimed pile vanishing; a paid one is no longer Active and leaves
        // quietly.
        if (pile->Active && smokeVFX) {
            smokeVFX->transform().SetPosition(pile->transform().position());
            smokeVFX->Play();
        }
        pile->gameObject().SetActive(false);
    }

    std::vector<engine::Transform*> spots;
    int32_t zonesInUse = 0;
    for (const auto& zone : spawnZones) {
        if (!zone || !InUse(*zone)) continue;
        ++zonesInUse;
        // Points of the zones go into one pool, so a zone with more points is picked more often.
        for (const auto& point : zone->points)
            if (point) spots.push_back(point.TryGet());
    }
    if (spots.empty()) return;
    engine::Transform& spot = *spots[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(spots.size())))];

    if (!extraResources) {
        IQuillhavenFactory* factory = FindBound<IQuillhavenFactory>();
        engine::GameObject* made = factory ? factory->InstantiatePrefab(kExtraResourcesPath, spot) : nullptr;
        extraResources = made ? made->GetComponent<ExtraResources>() : nullptr;
        if (!extraResources) return;
    } else {
        extraResources->transform().SetParent(&spot, false);
    }
    extraResources->transform().SetLocalPosition(engine::Vector3(0.0f));

    // One zone in use: ice cream; two: ice cream or money, money twice as likely.
    int32_t coin = engine::Random::Range(0, 3);
    // With two zones, draws 0, 1 and 2 become 0, 1 and 1; from three zones on, the draw stands.
    // The count is at least 1 here, as spots isn't empty.
    if (coin >= zonesInUse) coin = std::clamp(zonesInUse - 1, 0, 2);
    const int32_t amount = extraResources->Setup(static_cast<CoinType>(coin));
    // A reward of 0 leaves the pile hidden at its new spot.
    extraResources->gameObject().SetActive(amount > 0);
}

}  // namespace game
