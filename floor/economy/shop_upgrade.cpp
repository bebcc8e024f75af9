#include "floor/economy/shop_upgrade.h"

#include <cstdio>
#include <stdexcept>

#include "core/bound.h"
#include "engine/random.h"

namespace game {

void ShopUpgrade::OnPurchase() {
    IUpgradePurchases* purchases = FindBound<IUpgradePurchases>();
    if (!purchases) throw std::logic_error("A shop upgrade was bought with no PlayerDirector to record it.");
    purchases->Purchase(*this);
}

void ShopUpgrade::GenerateId(bool forceNew) {
    if (id.empty() || forceNew) id = NewGuid();
}

std::string ShopUpgrade::NewGuid() {
    // A version-4 GUID from the game's generator.
    uint8_t bytes[16];
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(engine::Random::Range(0, 256));
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0], bytes[1],
                  bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

}  // namespace game
