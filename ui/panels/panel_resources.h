#pragma once
// The HUD's currency bar: one counter per coin the player carries (icon and
// number), for IceCream, Money and Gems. Each frame a counter whose coin the
// catalogue shows counts its label over one second towards the number
// carried now; a coin the catalogue hides keeps its counter hidden. A
// counter pulses on every item taken or dropped.

#include <string>

#include "core/coin_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

namespace game {

class PanelResources : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panelFirstCurrency;
    engine::Ref<engine::GameObject> panelSecondCurrency;
    engine::Ref<engine::GameObject> panelThirdCurrency;
    engine::Ref<engine::TextLabel> amountFirstCurrency;
    engine::Ref<engine::TextLabel> amountSecondCurrency;
    engine::Ref<engine::TextLabel> amountThirdCurrency;
    engine::Ref<engine::Image> iconFirstCurrency;
    engine::Ref<engine::Image> iconSecondCurrency;
    engine::Ref<engine::Image> iconThirdCurrency;
    // The amount text each counter is counting towards; empty at first.
    std::string targetFirstString;
    std::string targetSecondString;
    std::string targetThirdString;

    void OnEnable() override;
    void OnDisable() override;
    // The icons, on the bar's first active frame.
    void Start() override;

    // A punch of that coin's counter.
    void Highlight(CoinType coinType);

private:
    void DoUpdate();
    void UpdateCounter(CoinType coin, engine::GameObject* counter, engine::TextLabel* label, std::string& target);
    engine::GameObject* CounterOf(CoinType coin) const;
};

}  // namespace game
