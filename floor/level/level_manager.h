#pragma once
// The root of one level of the factory: the scene references of everything
// the level's saved records describe. Every level start rebuilds them from
// the records; during play it answers how far the level has come.

#include <string>
#include <string_view>
#include <vector>

#include "core/coin_type.h"
#include "core/structs.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace game {

class ActivateChefMenu;
class ActivateExpeditionMenu;
class Assistant;
class Consumer;
class LevelConfig;
class MuseumPiece;
class ResourceArea;
class ShopUpgrade;
class StationUpgrader;
class Storage;
class WareHouse;
class Zone;

class LevelManager : public engine::Behaviour {
public:
    engine::Ref<LevelConfig> levelConfig;
    // The main player uses the first.
    std::vector<engine::Ref<engine::Transform>> listSpawns;
    engine::Ref<engine::Transform> exitZone;
    engine::Ref<engine::Transform> initialCameraFocus;
    // The starter pile; optional.
    engine::Ref<Storage> initialResources;
    engine::Ref<WareHouse> warehouse;
    // In the order of the level's station records.
    std::vector<engine::Ref<ResourceArea>> resourceAreas;
    // In the order of the saved area records; zone i belongs to tag i.
    std::vector<engine::Ref<Consumer>> unlockAreas;
    std::vector<engine::Ref<Zone>> zones;
    // In the order of the saved museum records.
    std::vector<engine::Ref<Consumer>> museumPurchases;
    std::vector<engine::Ref<MuseumPiece>> museumPieces;
    std::vector<engine::Ref<Assistant>> assistants;
    // The shop upgrade that hires the assistant of the same index; entries of
    // the shop catalogue, which outlives every level.
    std::vector<const ShopUpgrade*> assistantUnlocks;
    engine::Ref<ActivateExpeditionMenu> activateExpeditionMenu;
    engine::Ref<ActivateChefMenu> activateChefMenu;
    engine::Ref<engine::Transform> iceCreamAreaFocusPoint;
    engine::Ref<engine::Transform> moneyAreaFocusPoint;
    engine::Ref<engine::Transform> gemsAreaFocusPoint;
    // Set at the end of Setup and never cleared: until then the save cycle
    // leaves the level's records alone.
    bool ready = false;

    static constexpr int32_t kStarterIceCreams = 5;

    void Awake() override;

    // Rebuilds the level from the current records of the player director;
    // LevelDataError when scene, configuration and records disagree.
    void Setup();
    // Bought items over all purchasable items, in [0, 1]; 0 for a level
    // with nothing to buy.
    float GetLevelProgression() const;
    // The area of the highest-indexed completed area tag; None when none is.
    Structs::Areas GetMaxArea() const;
    bool IsAreaUnlocked(Structs::Areas area) const;
    void SetupAssistant(std::string_view id);
    // The level a floor object belongs to: the one it stands under in the
    // scene, else (a part placed on its own, as tests place them) the level
    // being played; nullptr when there is neither.
    static LevelManager* Of(const engine::Component& part);
    // The level that woke last, while it lives: the one a shop hire reaches.
    static LevelManager* HiringLevel() { return hiringLevel.TryGet(); }
    Assistant* GetAssistant(std::string_view id) const;
    // Debug panel: completes every area tag.
    void UnlockAll();

    // The upgrader of the first area whose output storage holds `coin`;
    // nullptr when no area produces it.
    StationUpgrader* GetStationUpgrader(CoinType coin) const;

private:
    void BringIn(Assistant& assistant);
    // The level whose assistants a hire reaches: the last one woken.
    static inline engine::Ref<LevelManager> hiringLevel;
};

}  // namespace game
