/*
 * Carries out a purchase and makes the ids that purchases are recorded under. The record is
 * written first, and what follows is presentation or setup that may stop early when an object is
 * absent. The Player tab ends after moving the focus; other tabs go on to the assistant and then
 * the elevator doors.
 */
#include "floor/shop_upgrade.h"

#include <cstdio>
#include <stdexcept>

#include "core/events_manager.h"
#include "engine/random.h"
#include "engine/tween/sequence.h"
#include "floor/elevator.h"
#include "floor/game_parameters.h"
#include "floor/player_manager.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/player_director.h"
#include "flow/start_game_director.h"

namespace game {

void ShopUpgrade::OnPurchase() {
    auto director = PlayerDirector::instance;
    if (!director) throw std::logic_error("A shop upgrade was bought with no PlayerDirector to record it.");
    director->shopUpgradesData.PurchaseUpgrade(id);

    if (shopTab == Structs::ShopTab::Player) {
        if (auto game = GameDirector::instance)
            if (auto player = game->playerManagerMe()) EventsManager::CastFocus(player->transform());
        return;
    }
    // Setup runs before the lookup, so that the transform of an assistant just brought in can be
    // found.
    if (setupAssistant) setupAssistant(id);
    engine::Transform* assistant = getAssistant ? getAssistant(id) : nullptr;
    if (!assistant) return;
    EventsManager::CastFocus(*assistant);

    auto game = GameDirector::instance;
    if (!game || !game->startGameDirector || !game->startGameDirector->elevator) return;
    engine::Ref<Elevator> elevator = game->startGameDirector->elevator;
    engine::Sequence doors = elevator->OpenDoors(GameInfoManager::Parameters().openElevatorDoorsStartDelay);
    // Runs later in the sequence, so it holds its own reference to the elevator and tests it again
    // before closing.
    doors.AppendCallback([elevator] {
        if (elevator) elevator->CloseDoors();
    });
    doors.Play();
}

void ShopUpgrade::GenerateId(bool forceNew) {
    // An existing id is kept unless forced, because purchases are recorded by id and a new one
    // would no longer match them.
    if (id.empty() || forceNew) id = NewGuid();
}

std::string ShopUpgrade::NewGuid() {
    // A version-4 GUID from the game's generator.
    uint8_t bytes[16];
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(engine::Random::Range(0, 256));
    // The high four bits become 4, the version digit: 0xAB turns into 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, the variant: 0xFF turns into 0xBF and 0x00 into 0x80, so this
    // group starts with 8, 9, a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    // 32 hex digits, 4 hyphens and the terminating zero make 37.
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0], bytes[1],
                  bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

}  // namespace game
