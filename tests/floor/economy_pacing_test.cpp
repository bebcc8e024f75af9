// The first level's shape as the scene is laid out from it, and its pacing
// under a model of one active player, played on simulated seconds.
//
// The model of active play:
// - One player carrying up to `maxCapacity` items per trip. A trip grabs from
//   one place and drops at one place: kWalkSeconds of walking, plus
//   `interactionGrabTime` per item taken and `interactionPayTime` per item
//   dropped into a sink or paid into a price tag. Completing a tag holds the
//   player for `cameraCloseUpTime`. Nothing is kept in the hands between
//   trips: tags can be part-paid, so there is no reason to hoard.
// - Stations run through every trip. A producer makes one item per
//   production time while its area's output storage has room; a transformer
//   pops one item from its area's sink and makes one item per production time,
//   holding the finished item until the storage has room. Production times
//   come from the game's one formula with no buffs in force; capacities follow
//   the area's upgrade row as the game computes them.
// - What is on sale: the area tags one after the other (each next tag stands
//   in the zone the previous one opens); inside an open area its next slot and
//   its next upgrade; the museum pieces once the museum hall is open.
// - The strategy is greedy but sensible: aim at the thing on sale with the
//   smallest remaining price, counting each coin by the items the chain moves
//   to make it (ice cream 1, money 2, gems 3). Pay a full load of its coin
//   when there is one; otherwise feed the transformers that make it, then any
//   transformer whose coin something on sale still asks for; after
//   kPatienceSeconds of waiting, carry whatever part-load helps.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/level_config.h"
#include "floor/level/level_manager.h"
#include "floor/stations/production_time.h"
#include "floor/stations/resource_area.h"
#include "flow/game_info_manager.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

constexpr double kWalkSeconds = 10.0;
constexpr double kStepSeconds = 0.1;
constexpr double kWaitSeconds = 1.0;
constexpr double kPatienceSeconds = 15.0;
constexpr double kGiveUpSeconds = 6.0 * 3600.0;

constexpr size_t kAreaCount = 3;
constexpr size_t kAreaTagCount = 5;
constexpr size_t kMuseumHallTag = 4;
constexpr size_t kMuseumPieceCount = 4;

const char* CoinName(CoinType coin) {
    switch (coin) {
        case CoinType::IceCream: return "ice cream";
        case CoinType::Money: return "money";
        case CoinType::Gems: return "gems";
    }
    return "?";
}

int32_t Weight(CoinType coin) { return static_cast<int32_t>(coin) + 1; }

std::string Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

enum class Kind { AreaTag, Slot, Upgrade, Museum };

struct Tag {
    Kind kind = Kind::AreaTag;
    size_t index = 0;  // which tag of its kind (for slots and upgrades: which area)
    std::string label;
    ResourcePack remaining;
    bool onSale = false;
    bool bought = false;

    // The first coin still owed, with its amount.
    std::optional<CoinAmount> Owed() const {
        for (const CoinAmount& entry : remaining.coinAmounts)
            if (entry.amount > 0) return entry;
        return std::nullopt;
    }
    int64_t WeightedCost() const {
        int64_t sum = 0;
        for (const CoinAmount& entry : remaining.coinAmounts) sum += int64_t{entry.amount} * Weight(entry.coinType);
        return sum;
    }
};

struct Purchase {
    double at = 0.0;
    Kind kind = Kind::AreaTag;
    size_t index = 0;
    int32_t number = 0;  // slot index or upgrade row bought
    std::string what;
};

class PacingModel {
public:
    PacingModel(const LevelConfig& level, const GameParameters& parameters) : parameters(parameters) {
        for (size_t i = 0; i < level.resourceConfigs.size(); ++i) {
            Area area;
            area.config = &level.resourceConfigs[i];
            areas.push_back(area);
        }
        areas[0].stock = ResourceArea::kStarterIceCreams;
        pile = LevelManager::kStarterIceCreams;
        for (size_t i = 0; i < level.unlockAreaCosts.size(); ++i)
            areaTags.push_back(Tag{Kind::AreaTag, i, AreaTagName(i), level.unlockAreaCosts[i], i == 0, false});
        for (size_t i = 0; i < level.galleryPurchases.size(); ++i)
            museum.push_back(Tag{Kind::Museum, i, "museum " + level.galleryPurchases[i].name,
                                 level.galleryPurchases[i].firstUnlockCost, false, false});
        for (size_t i = 0; i < areas.size(); ++i) {
            areas[i].slotTag = Tag{Kind::Slot, i, "", {}, false, false};
            areas[i].upgradeTag = Tag{Kind::Upgrade, i, "", {}, false, false};
            RearmSlot(i);
            RearmUpgrade(i);
        }
    }

    void Run() {
        while (!Done() && now < kGiveUpSeconds) {
            if (Act()) {
                waited = 0.0;
            } else {
                Advance(kWaitSeconds);
                waited += kWaitSeconds;
            }
        }
    }

    // Bought over purchasable, counted as the level counts it.
    double Progression() const {
        int64_t done = 0;
        int64_t total = 0;
        for (const std::vector<Tag>* tags : {&areaTags, &museum})
            for (const Tag& tag : *tags) {
                ++total;
                if (tag.bought) ++done;
            }
        for (const Area& area : areas) {
            total += static_cast<int64_t>(area.config->upgrades.size() + area.config->nextStationsCost.size());
            done += area.level + area.slots;
        }
        return total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0.0;
    }

    std::optional<double> TimeOf(Kind kind, size_t index, int32_t number = 0) const {
        for (const Purchase& p : purchases)
            if (p.kind == kind && p.index == index && p.number == number) return p.at;
        return std::nullopt;
    }
    double Now() const { return now; }

    std::string Timeline() const {
        std::string text = "purchase timeline:\n";
        for (const Purchase& p : purchases) text += "  " + Clock(p.at) + "  " + p.what + "\n";
        text += "  ended at " + Clock(now) + ", progression " + std::to_string(Progression()) + "\n";
        return text;
    }

private:
    struct Station {
        bool busy = false;
        double left = 0.0;
    };
    struct Area {
        const ResourceConfiguration* config = nullptr;
        bool open = false;
        int32_t slots = 0;
        int32_t level = 0;
        int32_t stock = 0;
        int32_t sink = 0;
        std::vector<Station> stations;
        Tag slotTag;
        Tag upgradeTag;
    };

    static std::string AreaTagName(size_t i) {
        static const char* const names[] = {"ice-cream area", "money area", "gems area", "chef's kitchen",
                                            "museum hall"};
        return std::string(i < std::size(names) ? names[i] : "area " + std::to_string(i)) + " tag";
    }

    bool Producer(const Area& area) const { return area.config->consumedCoinTypes.empty(); }
    int32_t StorageCap(const Area& area) const {
        const UpgradeStation* row = area.config->UpgradeRow(area.level);
        return std::max(area.config->storageAmount, row ? row->storageAmount : 0);
    }
    int32_t SinkCap(const Area& area) const {
        const UpgradeStation* row = area.config->UpgradeRow(area.level);
        return row ? row->storageAmount : 0;
    }
    Area* AreaOf(CoinType coin) {
        for (Area& area : areas)
            if (area.config->producedCoinType == coin) return &area;
        return nullptr;
    }
    int32_t Available(CoinType coin) {
        Area* area = AreaOf(coin);
        return (area && area->open ? area->stock : 0) + (coin == CoinType::IceCream ? pile : 0);
    }
    // The most the player could ever find waiting for them in one place.
    int32_t MostHeld(CoinType coin) {
        Area* area = AreaOf(coin);
        return (area && area->open ? StorageCap(*area) : 0) + (coin == CoinType::IceCream ? pile : 0);
    }
    bool Obtainable(CoinType coin) {
        const Area* area = AreaOf(coin);
        return Available(coin) > 0 || (area && area->open && area->slots > 0);
    }
    void Take(CoinType coin, int32_t n) {
        if (coin == CoinType::IceCream) {
            const int32_t fromPile = std::min(pile, n);
            pile -= fromPile;
            n -= fromPile;
        }
        if (n > 0) AreaOf(coin)->stock -= n;
    }

    void RearmSlot(size_t i) {
        Area& area = areas[i];
        Tag& tag = area.slotTag;
        const auto& prices = area.config->nextStationsCost;
        tag.onSale = area.open && static_cast<size_t>(area.slots) < prices.size();
        tag.bought = false;
        if (static_cast<size_t>(area.slots) < prices.size()) tag.remaining = prices[static_cast<size_t>(area.slots)];
        tag.label = std::string(CoinName(area.config->producedCoinType)) + " slot " + std::to_string(area.slots);
    }
    void RearmUpgrade(size_t i) {
        Area& area = areas[i];
        Tag& tag = area.upgradeTag;
        const auto& rows = area.config->upgrades;
        tag.onSale = area.open && static_cast<size_t>(area.level) < rows.size();
        tag.bought = false;
        if (static_cast<size_t>(area.level) < rows.size())
            tag.remaining = rows[static_cast<size_t>(area.level)].upgradeCost;
        tag.label = std::string(CoinName(area.config->producedCoinType)) + " upgrade " + std::to_string(area.level);
    }

    std::vector<Tag*> OnSale() {
        std::vector<Tag*> tags;
        for (Tag& tag : areaTags)
            if (tag.onSale) tags.push_back(&tag);
        for (Area& area : areas) {
            if (area.slotTag.onSale) tags.push_back(&area.slotTag);
            if (area.upgradeTag.onSale) tags.push_back(&area.upgradeTag);
        }
        for (Tag& tag : museum)
            if (tag.onSale) tags.push_back(&tag);
        return tags;
    }
    bool Done() { return OnSale().empty(); }

    void Complete(Tag& tag) {
        std::string what = tag.label;
        int32_t number = 0;
        tag.onSale = false;
        tag.bought = true;
        switch (tag.kind) {
            case Kind::AreaTag:
                if (tag.index < areas.size()) {
                    areas[tag.index].open = true;
                    RearmSlot(tag.index);
                    RearmUpgrade(tag.index);
                }
                if (tag.index + 1 < areaTags.size()) areaTags[tag.index + 1].onSale = true;
                if (tag.index == kMuseumHallTag)
                    for (Tag& piece : museum) piece.onSale = true;
                break;
            case Kind::Slot: {
                Area& area = areas[tag.index];
                number = area.slots++;
                area.stations.emplace_back();
                RearmSlot(tag.index);
                break;
            }
            case Kind::Upgrade: {
                Area& area = areas[tag.index];
                number = area.level++;
                RearmUpgrade(tag.index);
                break;
            }
            case Kind::Museum: break;
        }
        purchases.push_back(Purchase{now, tag.kind, tag.index, number, what});
        Advance(parameters.cameraCloseUpTime);
    }

    // One trip: the items leave their place as the trip starts and arrive as it ends.
    double TripSeconds(int32_t n) const {
        return kWalkSeconds + n * static_cast<double>(parameters.interactionGrabTime) +
               n * static_cast<double>(parameters.interactionPayTime);
    }
    void Pay(Tag& tag, CoinType coin, int32_t n) {
        Take(coin, n);
        Advance(TripSeconds(n));
        tag.remaining.Remove(coin, n);
        if (!tag.Owed()) Complete(tag);
    }
    void Feed(Area& area, CoinType coin, int32_t n) {
        Take(coin, n);
        Advance(TripSeconds(n));
        area.sink += n;
    }

    // A feeding trip into the transformers making `coin`, when it is worth the walk.
    bool TryFeed(CoinType coin, bool partial) {
        Area* area = AreaOf(coin);
        if (!area || !area->open || area->slots == 0 || Producer(*area)) return false;
        const CoinType input = area->config->consumedCoinTypes.front();
        const int32_t room = SinkCap(*area) - area->sink;
        const int32_t load = std::min({parameters.maxCapacity, room, Available(input)});
        const int32_t worth = partial ? 1 : std::max(1, std::min(parameters.maxCapacity, SinkCap(*area)) / 2);
        if (load >= worth) {
            Feed(*area, input, load);
            return true;
        }
        // With the sink stocked there is nothing to do upstream; otherwise make its input.
        return room >= worth && TryFeed(input, partial);
    }

    // True when the player did something.
    bool Act() {
        std::vector<Tag*> tags = OnSale();
        for (Tag* tag : tags)
            if (!tag->Owed()) {  // a free price completes as the player walks by
                Complete(*tag);
                return true;
            }
        // A price in a coin that nothing makes yet (an upgrade of an area without stations) waits.
        Tag* target = nullptr;
        for (Tag* tag : tags)
            if (Obtainable(tag->Owed()->coinType) && (!target || tag->WeightedCost() < target->WeightedCost()))
                target = tag;
        if (!target) return false;
        const CoinAmount owed = *target->Owed();
        const int32_t load = std::min({parameters.maxCapacity, owed.amount, Available(owed.coinType)});
        const int32_t full = std::min({parameters.maxCapacity, owed.amount, MostHeld(owed.coinType)});
        if (load > 0 && load >= full) {
            Pay(*target, owed.coinType, load);
            return true;
        }
        if (TryFeed(owed.coinType, false)) return true;
        for (CoinType coin : {CoinType::Gems, CoinType::Money}) {
            const bool asked = std::any_of(tags.begin(), tags.end(), [coin](const Tag* tag) {
                return std::any_of(tag->remaining.coinAmounts.begin(), tag->remaining.coinAmounts.end(),
                                   [coin](const CoinAmount& entry) { return entry.amount > 0 && entry.coinType >= coin; });
            });
            if (asked && TryFeed(coin, false)) return true;
        }
        if (waited < kPatienceSeconds) return false;
        if (load > 0) {
            Pay(*target, owed.coinType, load);
            return true;
        }
        return TryFeed(owed.coinType, true);
    }

    void Advance(double seconds) {
        while (seconds > 1e-9) {
            const double dt = std::min(kStepSeconds, seconds);
            for (Area& area : areas)
                if (area.open)
                    for (Station& station : area.stations) Tick(area, station, dt);
            now += dt;
            seconds -= dt;
        }
    }

    void Tick(Area& area, Station& station, double dt) {
        double spare = dt;
        for (;;) {
            if (!station.busy) {
                if (Producer(area)) {
                    if (area.stock >= StorageCap(area)) return;
                } else {
                    if (area.sink <= 0) return;
                    --area.sink;
                }
                station.busy = true;
                station.left = ProductionTime(*area.config, area.level, area.config->producedCoinType,
                                              ProductionBuffs{}, parameters);
            }
            if (station.left > spare) {
                station.left -= spare;
                return;
            }
            spare -= station.left;
            station.left = 0.0;
            if (area.stock >= StorageCap(area)) return;  // the finished item waits for room
            ++area.stock;
            station.busy = false;
        }
    }

    const GameParameters& parameters;
    std::vector<Area> areas;
    std::vector<Tag> areaTags;
    std::vector<Tag> museum;
    std::vector<Purchase> purchases;
    int32_t pile = 0;
    double now = 0.0;
    double waited = 0.0;
};

class EconomyPacing : public testing_support::EngineTest {
protected:
    engine::Ref<LevelConfig> level = engine::Resources::Load<LevelConfig>("Levels/Level1");
};

bool IsPrice(const ResourcePack& pack, CoinType coin, int32_t amount) {
    return pack.coinAmounts.size() == 1 && pack.coinAmounts[0].coinType == coin && pack.coinAmounts[0].amount == amount;
}

TEST_F(EconomyPacing, TheShippedLevelHasTheShapeTheSceneIsBuiltFrom) {
    ASSERT_TRUE(level);
    ASSERT_EQ(level->resourceConfigs.size(), kAreaCount);
    struct Expected {
        CoinType produced;
        std::vector<CoinType> consumed;
        size_t slots;
    };
    const Expected expected[kAreaCount] = {
        {CoinType::IceCream, {}, 5}, {CoinType::Money, {CoinType::IceCream}, 5}, {CoinType::Gems, {CoinType::Money}, 4}};
    for (size_t i = 0; i < kAreaCount; ++i) {
        SCOPED_TRACE("area " + std::to_string(i));
        const ResourceConfiguration& config = level->resourceConfigs[i];
        EXPECT_EQ(config.producedCoinType, expected[i].produced);
        EXPECT_EQ(config.consumedCoinTypes, expected[i].consumed);
        EXPECT_EQ(config.nextStationsCost.size(), expected[i].slots);
        EXPECT_GE(config.upgrades.size(), 1u);
        EXPECT_GT(config.productionTime, 0.0f);
        for (const ResourcePack& price : config.nextStationsCost) EXPECT_GT(price.TotalAmount(), 0);
        for (const UpgradeStation& row : config.upgrades) {
            EXPECT_GT(row.upgradeCost.TotalAmount(), 0);
            // A full load of the player's hands fits into every sink and storage.
            EXPECT_GE(row.storageAmount, GameInfoManager::Parameters().maxCapacity);
        }
    }
    ASSERT_EQ(level->unlockAreaCosts.size(), kAreaTagCount);
    EXPECT_EQ(level->galleryPurchases.size(), kMuseumPieceCount);
    for (const GalleryData& piece : level->galleryPurchases) {
        EXPECT_FALSE(piece.name.empty());
        EXPECT_GT(piece.firstUnlockCost.TotalAmount(), 0);
    }
    // The opening: the starter pile pays the area tag, the starter storage the first slot.
    EXPECT_TRUE(IsPrice(level->unlockAreaCosts[0], CoinType::IceCream, LevelManager::kStarterIceCreams));
    EXPECT_TRUE(level->unlockAreaCosts[0].active);
    const ResourcePack& firstSlot = level->resourceConfigs[0].nextStationsCost[0];
    EXPECT_TRUE(IsPrice(firstSlot, CoinType::IceCream, ResourceArea::kStarterIceCreams));
    EXPECT_TRUE(firstSlot.active);
}

TEST_F(EconomyPacing, ActivePlayMeetsThePacingTargets) {
    ASSERT_TRUE(level);
    ASSERT_EQ(level->resourceConfigs.size(), kAreaCount);
    ASSERT_EQ(level->unlockAreaCosts.size(), kAreaTagCount);
    PacingModel model(*level, GameInfoManager::Parameters());
    model.Run();
    const std::string timeline = model.Timeline();

    const std::optional<double> firstSlot = model.TimeOf(Kind::Slot, 0, 0);
    ASSERT_TRUE(firstSlot) << timeline;
    EXPECT_LE(*firstSlot, 60.0) << timeline;

    const std::optional<double> moneyArea = model.TimeOf(Kind::AreaTag, 1);
    ASSERT_TRUE(moneyArea) << timeline;
    EXPECT_GE(*moneyArea, 3.0 * 60.0) << timeline;
    EXPECT_LE(*moneyArea, 7.0 * 60.0) << timeline;

    EXPECT_DOUBLE_EQ(model.Progression(), 1.0) << timeline;
    EXPECT_GE(model.Now(), 2.0 * 3600.0) << timeline;
    EXPECT_LE(model.Now(), 4.0 * 3600.0) << timeline;
}

}  // namespace
}  // namespace game
