#include "floor/economy/resource_pack.h"

#include <stdexcept>

#include "floor/economy/currencies.h"

namespace game {

ResourcePack::ResourcePack(std::span<const CoinAmount> amounts) {
    for (const CoinAmount& value : amounts) Add(value);
}

ResourcePack::ResourcePack(std::initializer_list<CoinAmount> amounts)
    : ResourcePack(std::span<const CoinAmount>(amounts.begin(), amounts.size())) {}

ResourcePack::ResourcePack(std::span<const CoinType> coins) { Add(coins); }

CoinAmount& ResourcePack::Get(CoinType coin) {
    for (CoinAmount& entry : coinAmounts)
        if (entry.coinType == coin) return entry;
    return coinAmounts.emplace_back(coin, 0);
}

bool ResourcePack::Has(CoinType coin) const {
    for (const CoinAmount& entry : coinAmounts)
        if (entry.coinType == coin) return true;
    return false;
}

int32_t ResourcePack::Amount(CoinType coin) { return Get(coin).amount; }

void ResourcePack::Add(const CoinAmount& value) { Get(value.coinType).Add(value.amount); }

void ResourcePack::Add(CoinType coin, int32_t n) { Get(coin).Add(n); }

void ResourcePack::Add(std::span<const CoinType> coins) {
    for (CoinType coin : coins) Get(coin).Add(1);
}

void ResourcePack::Remove(const CoinAmount& value) { Get(value.coinType).Remove(value.amount); }

void ResourcePack::Remove(CoinType coin, int32_t n) { Get(coin).Remove(n); }

int32_t ResourcePack::TotalAmount() const {
    int32_t total = 0;
    for (const CoinAmount& entry : coinAmounts) total = (CoinAmount(entry.coinType, total) + entry).amount;
    return total;
}

int32_t ResourcePack::VisibleAmount() const {
    int32_t total = 0;
    for (const CoinAmount& entry : coinAmounts)
        if (!Currencies::Instance()->IsCurrencyHidden(entry.coinType))
            total = (CoinAmount(entry.coinType, total) + entry).amount;
    return total;
}

int32_t ResourcePack::PhysicalAmount() const {
    int32_t total = 0;
    for (const CoinAmount& entry : coinAmounts)
        if (Currencies::Instance()->IsCurrencyPhysical(entry.coinType))
            total = (CoinAmount(entry.coinType, total) + entry).amount;
    return total;
}

bool ResourcePack::AllNegative() const {
    for (const CoinAmount& entry : coinAmounts)
        if (entry.amount >= 0) return false;
    return true;
}

CoinType ResourcePack::Peek() const {
    if (coinAmounts.empty()) throw std::out_of_range("ResourcePack.Peek: the pack has no entries.");
    return coinAmounts.back().coinType;
}

}  // namespace game
