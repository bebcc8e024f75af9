#pragma once
// The price pop-up of a price tag: one line per coin of the remaining price,
// in order. With hideWhenEmpty it shrinks away when nothing is left to pay;
// without it, it stays up showing ice cream 0.

#include <vector>

#include "core/coin_type.h"
#include "engine/core/object.h"
#include "floor/economy/coin_amount.h"
#include "ui/widgets/resource_line.h"
#include "ui/widgets/resource_panel.h"

namespace game {

class MultiResourcePanel : public ResourcePanel {
public:
    std::vector<engine::Ref<ResourceLine>> lines;
    bool hideWhenEmpty = false;
    CoinAmount empty{CoinType::IceCream, 0};

    void Show(const ResourcePack* resourcePack, const ResourcePack* maxResourcePack, bool animate) override;
    void Hide(bool animate) override;
    // A punch of the first line showing that coin; nothing when none does.
    void Highlight(CoinType coinType);
};

}  // namespace game
