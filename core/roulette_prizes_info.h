#pragma once
// The two prize wheels of the visiting character: `prizes` for the first
// spin of a visit, `resourcePrizes` for a repeated spin, each indexed by
// wheel segment.

#include <cstdint>
#include <vector>

#include "core/coin_type.h"
#include "engine/assets/asset.h"
#include "engine/json/json.h"

namespace game {

class RoulettePrizesInfo : public engine::Asset {
public:
    enum class PrizeTypes : int32_t {
        Resource = 0,    // a gift of coins
        SpeedBurst = 1,  // production speeds up for the visit
        Zef = 2,         // the player wears the Zef costume for the visit
        Fail = 3,        // production freezes for the visit
        None = 4,        // saved when no prize is in force
    };

    // What the level's working stations would make in a length of time, per
    // coin type: the answer of the game director's earnings query.
    struct Earnings {
        int32_t iceCreams = 0;
        int32_t money = 0;
        int32_t gems = 0;
    };

    struct RoulettePrize {
        PrizeTypes prizeType = PrizeTypes::Resource;
        CoinType coinType = CoinType::IceCream;
        // Seconds: for a Resource prize the length of production the gift is
        // worth, for the timed prizes the length of the effect.
        int32_t amount = 0;
        // Index into the visitor panel's chat lines of the line said with this prize.
        int32_t chatId = 0;

        // The coins a Resource prize gives: what the level produces of its
        // coin type in `amount` seconds, computed afresh at each read so it
        // grows with the level. A coin type outside the three gives `amount`.
        // Throws std::logic_error when nothing answers IPrizeEarnings.
        int32_t realAmount() const;
    };

    std::vector<RoulettePrize> prizes;
    std::vector<RoulettePrize> resourcePrizes;
};

// The earnings query of the Resource prizes. The game director answers it
// when it wakes; core cannot see the director.
class IPrizeEarnings {
public:
    virtual ~IPrizeEarnings() = default;
    // False while no director is there to answer.
    virtual bool present() const = 0;
    virtual RoulettePrizesInfo::Earnings EarningsIn(int32_t seconds) const = 0;
};

FROSTWORKS_RECORD(RoulettePrizesInfo::RoulettePrize, prizeType, coinType, amount, chatId)
FROSTWORKS_RECORD(RoulettePrizesInfo, prizes, resourcePrizes)

}  // namespace game
