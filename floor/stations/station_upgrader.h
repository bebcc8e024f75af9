#pragma once
// The level of a production area: each upgrade bought through its own price
// tag raises it by one, speeding up the area's stations and enlarging its
// storages; the next upgrade's tag comes back 1.5 s after each purchase
// until the table is exhausted and the label reads "MAX".

#include <cstdint>
#include <functional>
#include <string>

#include "core/coin_type.h"
#include "engine/core/object.h"
#include "floor/zones/activable.h"
#include "flow/records/station_data.h"

namespace engine {
class TextLabel;
}

namespace game {

class Consumer;
class Sink;
class StorageStation;
struct ResourceConfiguration;

class StationUpgrader : public Activable {
public:
    static constexpr float kReshowDelay = 1.5f;

    CoinType typeOfStation = CoinType::IceCream;
    engine::Ref<Consumer> upgradeCost;
    engine::Ref<Sink> storageSink;
    engine::Ref<StorageStation> storageStation;
    engine::Ref<engine::TextLabel> levelLabel;
    int32_t currentLevel = 0;
    StationData _stationData;
    const ResourceConfiguration* resourceConfig = nullptr;

    StationUpgrader();

    void Setup(const StationData& data);
    // Wired into the upgrade price tag's completion callbacks.
    void OnUpgradeBought();
    // Re-shows the upgrade price tag; the timed call "DoActivate".
    void DoActivate();
    void SetLevelText();

private:
    int32_t RowCount() const;
};

}  // namespace game
