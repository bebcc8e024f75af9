/*
 * Builds a plain-text snapshot of a level by walking its scene references and reading their live
 * state; nothing is changed on the way. DescribeLevel writes the sections in a fixed order into
 * one stream, and the small helpers turn a stack, a price tag or a component into words. The
 * helpers take plain pointers and accept null, so a reference that is not set becomes a word in
 * the text instead of a crash. Station upgrade totals come from the level's configuration, the
 * rest from the scene objects.
 */
#include "floor/level/level_report.h"

#include <cstdio>
#include <sstream>

#include "core/structs.h"
#include "engine/core/game_object.h"
#include "floor/characters/assistant.h"
#include "floor/economy/level_config.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_manager.h"
#include "floor/player/player_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/resource_station.h"
#include "floor/stations/sink.h"
#include "floor/stations/station_upgrader.h"
#include "floor/stations/storage.h"
#include "floor/stations/storage_station.h"
#include "floor/stations/ware_house.h"
#include "floor/zones/consumer.h"
#include "floor/zones/interactable.h"
#include "floor/zones/museum_piece.h"

namespace game {

namespace {

// "5 IceCream, 2 Money"; "empty" for an empty stack.
std::string Contents(const PhysicalCurrencyManager* stack) {
    // No stack and a stack with nothing on it read the same.
    if (!stack || stack->Count() == 0) return "empty";
    std::string text;
    // The fixed coin order keeps the text the same for the same amounts, however they were
    // stacked. Coins with a zero amount are skipped before the separator is added, so 5 IceCream,
    // 0 Money and 2 Gems give "5 IceCream, 2 Gems".
    for (CoinType coin : {CoinType::IceCream, CoinType::Money, CoinType::Gems}) {
        const int32_t n = stack->AmountOf(coin);
        if (n == 0) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(n) + " " + CoinTypeName(coin);
    }
    return text;
}

// "bought", "on sale: 5 IceCream left" or "hidden".
std::string TagState(const Consumer* tag) {
    if (!tag) return "missing";
    // Completed is tested before active, so a bought tag that has been switched off still reads
    // "bought" and not "hidden".
    if (tag->completed) return "bought";
    if (!tag->active) return "hidden";
    std::string owed;
    for (const CoinAmount& entry : tag->remaining.coinAmounts) {
        if (!owed.empty()) owed += ", ";
        owed += std::to_string(entry.amount) + " " + CoinTypeName(entry.coinType);
    }
    // An active tag with no remaining entries reads "on sale: nothing left".
    return "on sale: " + (owed.empty() ? std::string("nothing") : owed) + " left";
}

std::string Name(const engine::Component* component) {
    return component ? component->gameObject().name() : std::string("(none)");
}

}  // namespace

// Expects a level whose stations and tags are already set up, since it reports their current
// values.
std::string DescribeLevel(const LevelManager& level, const PlayerManager* player) {
    std::ostringstream out;
    char progression[32];
    std::snprintf(progression, sizeof progression, "%.3f", level.GetLevelProgression());
    out << "level " << level.gameObject().name() << ": progression " << progression << "\n";

    out << "  area tags:\n";
    // An unset tag keeps its line, as "(none)", area None and "missing", so the lines stay aligned
    // with the indices of unlockAreas.
    for (const auto& tag : level.unlockAreas)
        out << "    " << Name(tag.TryGet()) << " (" << Structs::AreaName(tag ? tag->area : Structs::Areas::None)
            << "): " << TagState(tag.TryGet()) << "\n";

    out << "  production areas:\n";
    for (const auto& areaRef : level.resourceAreas) {
        const ResourceArea* area = areaRef.TryGet();
        if (!area) continue;
        const StationUpgrader* upgrader = area->stationUpgrader.TryGet();
        // Null without an upgrader, without a levelConfig or when no configuration fits the
        // station type; the upgrade total is then printed as 0.
        const ResourceConfiguration* config =
            upgrader && level.levelConfig ? level.levelConfig->GetResourceConfig(upgrader->typeOfStation) : nullptr;
        // Counts the stations at work at this moment, not the slots that have been bought.
        int producing = 0;
        for (const auto& station : area->resourceStations)
            if (station && station->producing) ++producing;
        out << "    " << Name(area) << ": upgrades " << (upgrader ? upgrader->currentLevel : 0) << "/"
            << (config ? config->upgrades.size() : 0) << ", slots bought " << area->GetMaxUnlocked() << "/"
            << area->resourceStations.size() << ", producing " << producing << "\n";
        // An area without an output storage still gets its line: "(none): empty (capacity 0)".
        const StorageStation* output = area->producedStorage.TryGet();
        out << "      output " << Name(output) << ": " << Contents(output ? output->physicalCurrencyManager.TryGet() : nullptr)
            << " (capacity " << (output ? output->maxCapacity : 0) << ")\n";
        for (const auto& sink : area->sinks)
            out << "      input " << Name(sink.TryGet()) << ": "
                << Contents(sink ? sink->physicalCurrencyManager.TryGet() : nullptr) << " (capacity "
                << (sink ? sink->maxCapacity : 0) << ")\n";
        // The count of bought slots doubles as the index of the next one for sale, because slots
        // are numbered from 0. With 2 of 4 bought, slot 2 is described; with 4 of 4 the index is
        // past the end and no slot line is written.
        const size_t onSale = static_cast<size_t>(area->GetMaxUnlocked());
        if (onSale < area->resourceStations.size())
            out << "      slot " << onSale << ": " << TagState(area->SlotPriceTag(onSale)) << "\n";
        if (upgrader) out << "      upgrade: " << TagState(upgrader->upgradeCost.TryGet()) << "\n";
    }

    out << "  stacks:\n";
    // A pile that is switched off reads "gone", which keeps it apart from one that is still
    // standing but empty.
    if (const Storage* pile = level.initialResources.TryGet())
        out << "    " << Name(pile) << ": "
            << (pile->gameObject().activeSelf() ? Contents(pile->physicalCurrencyManager.TryGet()) : "gone") << "\n";
    // Storages that are switched off are left out altogether, unlike the starter pile above.
    if (const WareHouse* warehouse = level.warehouse.TryGet())
        for (const auto& storage : warehouse->storages)
            if (storage && storage->gameObject().activeSelf())
                out << "    " << Name(storage.TryGet()) << ": " << Contents(storage->physicalCurrencyManager.TryGet())
                    << "\n";
    if (player) {
        const engine::Vector3 at = player->transform().position();
        char where[64];
        // Two decimals keep the position readable, and snprintf cuts an overlong text at the
        // buffer's end.
        std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
        out << "    carried: " << Contents(player->physicalCurrencyManager.TryGet()) << ", player at " << where << "\n";
    }

    // Only the hired ones: the others wait, hidden, for their purchase.
    out << "  assistants:\n";
    for (const auto& ref : level.assistants) {
        const Assistant* assistant = ref.TryGet();
        if (!assistant || !assistant->gameObject().activeInHierarchy()) continue;
        // One flag picks both ends of the route, so the pick-up and the drop-off printed below
        // belong to the same path.
        const bool second = assistant->_secondPath;
        const Interactable* take = (second ? assistant->otherTake : assistant->take).TryGet();
        const Interactable* place = (second ? assistant->otherPlace : assistant->place).TryGet();
        const engine::Vector3 at = assistant->transform().position();
        char where[64];
        std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
        out << "    " << Name(assistant) << ": " << (second ? "second" : "first") << " route " << Name(take) << " -> "
            << Name(place) << ", carrying " << Contents(assistant->physicalCurrencyManager.TryGet()) << " of "
            << assistant->_capacity << ", at " << where << ", delivered " << assistant->delivered << "\n";
    }

    out << "  museum:\n";
    for (size_t i = 0; i < level.museumPieces.size(); ++i) {
        const MuseumPiece* piece = level.museumPieces[i].TryGet();
        // Pieces and tags are paired by index. The pieces drive the loop, so a piece beyond the
        // last tag is still listed, with its state as "missing".
        const Consumer* tag = i < level.museumPurchases.size() ? level.museumPurchases[i].TryGet() : nullptr;
        out << "    " << Name(piece) << ": " << TagState(tag) << "\n";
    }
    return out.str();
}

}  // namespace game
