/*
 * Holds a stack as two lists that change together, the coins and their item objects, plus a list
 * of slots that only grows here. Push inserts into a coin's group and shifts the groups above, Pop
 * closes the gap it leaves, and Setup throws the old items away and builds new ones from saved
 * counts. Index i means the same item in both lists and its slot in the third, so a slot has to
 * exist before an item is placed. Changes to the contents end in MarkForSaving.
 */
#include "floor/items/physical_currency_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"
#include "floor/items/floor_templates.h"
#include "flow/records/saved_game.h"

namespace game {

void PhysicalCurrencyManager::Setup(const StorageData& storageData, int32_t limit, bool hasCurrenciesStored) {
    Setup(std::span<const StorageData>(&storageData, 1), limit, hasCurrenciesStored);
}

void PhysicalCurrencyManager::Setup(std::span<const StorageData> storageData, int32_t limit,
                                    bool hasCurrenciesStored) {
    visualLimit = limit;
    // Empties both lists before the counts are read; otherwise old coins would stay in front of
    // the rebuilt ones.
    Clear();
    physicalResources = {};
    if (basePositions.empty()) {
        // Runs only while there is no base layer, so slots added later do not count as base. Four
        // authored slots all become the base; of twelve, the first nine do.
        const size_t count = std::min(kMaxBaseSlots, currencyPositions.size());
        basePositions.assign(currencyPositions.begin(), currencyPositions.begin() + static_cast<std::ptrdiff_t>(count));
    }
    // A record with amount 3 adds three entries, one with zero or less adds none. Groups follow
    // the order of the records.
    if (hasCurrenciesStored)
        for (const StorageData& record : storageData)
            for (int32_t i = 0; i < record.amount; ++i) resources.push_back(record.coin);

    for (size_t index = 0; index < resources.size(); ++index) {
        PhysicalCurrency& item = NewCurrencyItem(resources[index], &transform());
        // At this point physicalResources holds exactly `index` items, so the call makes sure that
        // Slot(index) exists below.
        CheckAndAddCurrencyPosition();
        item.Setup(static_cast<int32_t>(index), visualLimit);
        physicalResources.emplace_back(&item);
        item.MoveTo(Slot(index), std::nullopt, false);
    }
}

void PhysicalCurrencyManager::Push(PhysicalCurrency& item, bool destroyAfter) {
    if (destroyAfter) {
        // A paid item is on its way out whatever stack it came from, so it
        // shows while it flies even though a price tag shows nothing.
        item.gameObject().SetActive(true);
        // The item enters neither list, so from here on only this Ref in the callback leads to its
        // shrinking. A stack without slots throws from Slot(0).
        engine::Ref<PhysicalCurrency> paid(&item);
        item.MoveTo(Slot(0), std::nullopt, true, [paid] {
            if (paid) paid->Disappear();
        });
        MarkForSaving();
        return;
    }
    const CoinType coin = item.coinType;
    const auto firstOfCoin = std::find(resources.begin(), resources.end(), coin);
    // For a coin the stack does not hold yet, k equals the item count: the loop below does not run
    // and the new item goes on top.
    const size_t k = static_cast<size_t>(firstOfCoin - resources.begin());
    const size_t count = physicalResources.size();
    // Has to come before the list grows, since it compares the present item count with the number
    // of slots.
    CheckAndAddCurrencyPosition();
    // Each coin group above slot k moves up one slot. Its items look alike
    // (the look follows the slot), so only its first item moves: to the slot
    // past its group's end, which the group below has just freed. A push
    // costs one move per group above, not one per item held.
    physicalResources.emplace_back();
    // `placing` is the item still waiting for an index: first the new one, then the first item of
    // each group passed.
    engine::Ref<PhysicalCurrency> placing(&item);
    // Example: IceCream, IceCream, Money, Gems, Gems and a new IceCream give k = 0, count = 5. The
    // new item takes index 0, the old first IceCream goes to 2, the Money to 3 and the first Gems
    // to 5. Three items change place, and the second IceCream and second Gems stay where they
    // were.
    for (size_t at = k; at < count;) {
        size_t end = at + 1;
        while (end < count && resources[end] == resources[at]) ++end;
        std::swap(placing, physicalResources[at]);
        if (at != k) PlaceAtOnce(*physicalResources[at], at);
        at = end;
    }
    physicalResources[count] = placing;
    // When count equals k, `placing` is the new item itself, which must not jump to its slot
    // because MoveTo flies it there below.
    if (count != k) PlaceAtOnce(*placing, count);
    // Inserted only now because the loop finds the group ends from the old order of coins.
    resources.insert(resources.begin() + static_cast<std::ptrdiff_t>(k), coin);
    item.Setup(static_cast<int32_t>(k), visualLimit);
    item.MoveTo(Slot(k), std::nullopt, true);
    MarkForSaving();
}

void PhysicalCurrencyManager::PlaceAtOnce(PhysicalCurrency& item, size_t index) {
    engine::Transform& slot = Slot(index);
    item.transform().SetParent(&slot, false);
    item.transform().SetLocalPosition(engine::Vector3(0.0f));
    item.transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    item.Setup(static_cast<int32_t>(index), visualLimit);
}

engine::Ref<PhysicalCurrency> PhysicalCurrencyManager::Pop(CoinType coin) {
    const int32_t found = LastIndexOf(coin);
    if (found < 0)
        throw std::out_of_range("The stack on '" + gameObject().name() + "' holds no item of coin type " +
                                std::to_string(static_cast<int32_t>(coin)) + ".");
    const auto index = static_cast<std::ptrdiff_t>(found);
    // Copied out before the erase, which drops the list's own Ref. The item stays under its old
    // slot until the caller moves it.
    engine::Ref<PhysicalCurrency> item = physicalResources[static_cast<size_t>(found)];
    resources.erase(resources.begin() + index);
    physicalResources.erase(physicalResources.begin() + index);
    // The items below the popped one keep their slots and their look.
    for (size_t i = static_cast<size_t>(found); i < physicalResources.size(); ++i) {
        // After the erase, item i is the one that sat on slot i + 1. Popping index 2 of five sends
        // the items from slots 3 and 4 to slots 2 and 3.
        physicalResources[i]->MoveTo(Slot(i), std::nullopt, true);
        // The items that slid down take the look of their new position, so
        // the shown count and the alternation stay right between pushes.
        physicalResources[i]->Setup(static_cast<int32_t>(i), visualLimit);
    }
    MarkForSaving();
    return item;
}

engine::Ref<PhysicalCurrency> PhysicalCurrencyManager::Pop() {
    if (physicalResources.empty())
        throw std::out_of_range("The stack on '" + gameObject().name() + "' is empty.");
    // Nothing lies above the top item, so no other item has to move or change its look.
    engine::Ref<PhysicalCurrency> item = physicalResources.back();
    resources.pop_back();
    physicalResources.pop_back();
    MarkForSaving();
    return item;
}

engine::Ref<PhysicalCurrency> PhysicalCurrencyManager::Peek() const {
    return physicalResources.empty() ? engine::Ref<PhysicalCurrency>() : physicalResources.back();
}

engine::Ref<PhysicalCurrency> PhysicalCurrencyManager::Peek(CoinType coin) const {
    const int32_t index = LastIndexOf(coin);
    return index < 0 ? engine::Ref<PhysicalCurrency>() : physicalResources[static_cast<size_t>(index)];
}

int32_t PhysicalCurrencyManager::AmountOf(CoinType coin) const {
    return static_cast<int32_t>(std::count(resources.begin(), resources.end(), coin));
}

void PhysicalCurrencyManager::Clear() {
    // Noted before the lists are emptied, so clearing an empty stack does not mark the save as
    // changed.
    const bool held = !physicalResources.empty() || !resources.empty();
    resources.clear();
    for (const auto& item : physicalResources)
        if (item) engine::Destroy(item->gameObject());
    physicalResources.clear();
    if (held) MarkForSaving();
}

void PhysicalCurrencyManager::CheckAndAddCurrencyPosition() {
    const size_t n = physicalResources.size();
    // Slots outlive the items that used them, so a stack that shrank and grows again reuses them.
    if (n < currencyPositions.size()) return;
    if (basePositions.empty())
        throw std::invalid_argument("The stack on '" + gameObject().name() +
                                    "' has no base slots to lay a new slot on.");
    const int32_t b = static_cast<int32_t>(basePositions.size());
    const int32_t index = static_cast<int32_t>(n);
    engine::GameObject& slot = engine::GameObject::Create("Instantiated position", &transform());
    // With four base slots, index 9 lies above base slot 1 (9 mod 4), two layers up (9 / 4).
    slot.transform().SetLocalPosition(SlotPosition(basePositions[static_cast<size_t>(index % b)]->localPosition(), index,
                                                   b, TuningHolder::Parameters().stackDistanceBetweenItems));
    slot.transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // Appended at index n, the very slot the next item needs.
    currencyPositions.emplace_back(&slot.transform());
}

engine::Vector3 PhysicalCurrencyManager::SlotPosition(engine::Vector3 baseSlot, int32_t index, int32_t baseCount,
                                                      float stackDistanceBetweenItems) {
    // The division is done on integers, so all items of one layer get the same height. `baseCount`
    // must not be zero; CheckAndAddCurrencyPosition rules that out before it calls.
    return baseSlot + engine::Vector3(0.0f, 1.0f, 0.0f) * (stackDistanceBetweenItems * static_cast<float>(index / baseCount));
}

int32_t PhysicalCurrencyManager::LastIndexOf(CoinType coin) const {
    // Testing before the decrement lets the unsigned index reach 0 without wrapping, and an empty
    // stack falls through to -1.
    for (size_t i = resources.size(); i-- > 0;)
        if (resources[i] == coin) return static_cast<int32_t>(i);
    return -1;
}

engine::Transform& PhysicalCurrencyManager::Slot(size_t index) const {
    if (index >= currencyPositions.size())
        throw std::out_of_range("The stack on '" + gameObject().name() + "' has no slot " + std::to_string(index) + ".");
    return *currencyPositions[index];
}

void PhysicalCurrencyManager::MarkForSaving() const {
    MarkSavedGameDirty();
}

}  // namespace game
