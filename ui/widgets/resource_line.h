#pragma once
// One line of a price pop-up: a coin's icon and its amount, or the amount
// against its maximum with a tick once the maximum is reached.

#include "core/coin_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "floor/economy/coin_amount.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace game {

class ResourceLine : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<UITools::FlexibleUITextMesh> amount;
    // May be absent on lines that are never shown against a maximum.
    engine::Ref<engine::Image> tick;

    // `maxCoinAmount` is none for an amount without a maximum.
    void Show(const CoinAmount& coinAmount, const CoinAmount* maxCoinAmount);

    CoinType coinType() const { return _coinType; }

private:
    CoinType _coinType = CoinType::IceCream;
};

}  // namespace game
