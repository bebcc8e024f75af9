#include "flow/records/consumer_data.h"

#include "floor/economy/resource_pack.h"

namespace game::level_records {

ConsumerData Fresh(const ResourcePack& price) {
    std::vector<StorageData> remaining;
    for (const CoinAmount& entry : price.coinAmounts) remaining.push_back(StorageData{entry.coinType, entry.amount});
    return ConsumerData(std::move(remaining), false, price.active);
}

}  // namespace game::level_records
