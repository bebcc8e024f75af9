#pragma once
// A visible stack of item objects on slot points, grouped by coin type:
// what the player, an assistant, a station, a sink, the warehouse or a price
// tag holds. Items of one coin are contiguous and groups keep the order in
// which their coin first arrived; slot i holds item i. Only the first
// `visualLimit` items are shown: the count, not the look, is the economy.
// Every change marks the save document dirty; the level records save a
// stack as counts per coin and rebuild it with Setup.
//
// An item's look always follows its position in the stack that holds it:
// Push lays out every item by its new position, and Pop leaves the popped
// item's visibility alone, so an item taken over by another stack keeps
// the visibility that stack gave it.

#include <cstdint>
#include <span>
#include <vector>

#include "core/coin_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "floor/items/physical_currency.h"
#include "flow/records/storage_data.h"

namespace game {

class PhysicalCurrencyManager : public engine::Behaviour {
public:
    static constexpr size_t kMaxBaseSlots = 9;

    // One entry per item, in stack order; parallel to physicalResources.
    std::vector<CoinType> resources;
    // Authored slots (children of this transform), then slots added at run time.
    std::vector<engine::Ref<engine::Transform>> currencyPositions;
    // The layer of slots that added slots repeat upwards; Setup takes the
    // first nine slots when none are authored.
    std::vector<engine::Ref<engine::Transform>> basePositions;
    std::vector<engine::Ref<PhysicalCurrency>> physicalResources;
    int32_t visualLimit = 0;

    // Rebuilds the stack from saved counts; without `hasCurrenciesStored` it
    // ends empty but set up.
    void Setup(const StorageData& storageData, int32_t visualLimit, bool hasCurrenciesStored);
    void Setup(std::span<const StorageData> storageData, int32_t visualLimit, bool hasCurrenciesStored);

    // Adds the item at the bottom of its coin's group (or on top for a new
    // coin); the items above move up one slot at once (of each coin group,
    // the first item goes past the group's end: the same picture) and the
    // new one flies in. With `destroyAfter` (a price tag) the item flies to slot 0, shows
    // while it flies, shrinks and is destroyed; the stack does not keep it.
    void Push(PhysicalCurrency& item, bool destroyAfter);
    // The top item of that coin; the items above it glide down one slot.
    // std::out_of_range when the stack holds none of that coin.
    engine::Ref<PhysicalCurrency> Pop(CoinType coin);
    // The top item; std::out_of_range on an empty stack.
    engine::Ref<PhysicalCurrency> Pop();
    // Empty Refs when there is no such item.
    engine::Ref<PhysicalCurrency> Peek() const;
    engine::Ref<PhysicalCurrency> Peek(CoinType coin) const;

    int32_t Count() const { return static_cast<int32_t>(physicalResources.size()); }
    int32_t AmountOf(CoinType coin) const;
    // Every slot made so far is taken.
    bool IsFull() const { return physicalResources.size() >= currencyPositions.size(); }
    // Destroys every item the stack holds.
    void Clear();
    // Makes sure there is a slot for one more item: a new slot sits above
    // base slot n mod b, one layer of stackDistanceBetweenItems per b items.
    // std::invalid_argument naming the holder when it has no base slots.
    void CheckAndAddCurrencyPosition();
    // The local position of slot `index` above base slot `index mod b`.
    static engine::Vector3 SlotPosition(engine::Vector3 baseSlot, int32_t index, int32_t baseCount,
                                        float stackDistanceBetweenItems);

private:
    int32_t LastIndexOf(CoinType coin) const;
    engine::Transform& Slot(size_t index) const;
    // Puts the item on slot `index` now, with that slot's look.
    void PlaceAtOnce(PhysicalCurrency& item, size_t index);
    void MarkForSaving() const;
};

}  // namespace game
