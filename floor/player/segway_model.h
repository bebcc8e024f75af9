#pragma once
// The player's vehicle: shown once its shop upgrade is bought, lifting the
// player's body onto it, with the body's animator "speed" following how many
// speed upgrades are bought in a row. It follows the save document every
// frame; only the catalogue links are kept.

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "floor/economy/shop_upgrade.h"

namespace game {

class SegwayModel : public engine::Behaviour {
public:
    static const int32_t kSpeed;

    // The upgrade whose purchase shows the vehicle.
    const ShopUpgrade* speedUpgrade = nullptr;
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    engine::Ref<engine::GameObject> model;
    // Required: the player body's animator, lifted by offsetY while the vehicle shows.
    engine::Ref<engine::Animator> animator;
    float offsetY = 0.0f;
    // The player's speed upgrades in order of level.
    std::vector<const ShopUpgrade*> speedUpgrades;
    // Shown only while the vehicle shows and the body runs.
    std::vector<engine::Ref<engine::ParticleSystem>> segwayVFXs;

    void OnEnable() override;
    void OnDisable() override;

    // How many entries of speedUpgrades are bought, counting from the first
    // and stopping at the first that is not (or that the catalogue lacks).
    int32_t GetMaxPurchased() const;

    // The per-frame handler.
    void DoUpdate();

private:
    // Swaps the scene's upgrade links for the catalogue's entries of the same
    // id, once. A link whose id the catalogue lacks becomes null: it counts
    // as not bought, and one warning names it.
    void ResolveCatalogueLinks();

    bool _linksResolved = false;
};

}  // namespace game
