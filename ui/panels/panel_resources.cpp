/*
 * Keeps the three currency counters of the HUD in step with what the local player carries. While
 * enabled it hears the update event and compares each coin's amount with the text last aimed for,
 * starting a counting tween only on a change. Highlight is separate and pulses a counter's scale
 * without touching its number.
 */
#include "ui/panels/panel_resources.h"

#include <string>

#include "core/events_manager.h"
#include "core/tween_extensions.h"
#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "floor/economy/currencies.h"
#include "floor/economy/tuning_holder.h"
#include "floor/items/physical_currency_manager.h"
#include "flow/game_director.h"

namespace game {

void PanelResources::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &PanelResources::DoUpdate); }

void PanelResources::OnDisable() { EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &PanelResources::DoUpdate); }

// Icons are set once here; without Currencies they keep the sprites they came with.
void PanelResources::Start() {
    auto currencies = Currencies::Instance();
    if (!currencies) return;
    if (iconFirstCurrency) iconFirstCurrency->SetSprite(currencies->GetIconFor(CoinType::IceCream));
    if (iconSecondCurrency) iconSecondCurrency->SetSprite(currencies->GetIconFor(CoinType::Money));
    if (iconThirdCurrency) iconThirdCurrency->SetSprite(currencies->GetIconFor(CoinType::Gems));
}

void PanelResources::DoUpdate() {
    UpdateCounter(CoinType::IceCream, panelFirstCurrency.TryGet(), amountFirstCurrency.TryGet(), targetFirstString);
    UpdateCounter(CoinType::Money, panelSecondCurrency.TryGet(), amountSecondCurrency.TryGet(), targetSecondString);
    UpdateCounter(CoinType::Gems, panelThirdCurrency.TryGet(), amountThirdCurrency.TryGet(), targetThirdString);
}

void PanelResources::UpdateCounter(CoinType coin, engine::GameObject* counter, engine::TextLabel* label,
                                   std::string& target) {
    if (!counter || !label) return;
    int32_t amount = 0;
    if (auto director = GameDirector::instance)
        if (auto me = director->playerManagerMe(); me && me->physicalCurrencyManager)
            amount = me->physicalCurrencyManager->AmountOf(coin);
    auto currencies = Currencies::Instance();
    if (!currencies || !currencies->IsCurrencyShownInUi(coin)) {
        // The target is left as it was, so a change made while the counter is hidden is counted
        // when it shows again.
        counter->SetActive(false);
        return;
    }
    counter->SetActive(true);
    const std::string text = std::to_string(amount);
    // Compared with the target, not with the label, which still shows numbers in between during a
    // count; otherwise the tween would restart on every update.
    if (text == target) return;
    // A label showing a shortened "12k" could not be counted from; it starts
    // from the highest number the short form is not used for.
    if (label->text().ends_with('k'))
        label->SetText(std::to_string(TuningHolder::Parameters().useKFormatThreshold - 1));
    // Ends the earlier count, so two tweens do not write to one label.
    engine::Tweens::Kill(*label);
    TweenExtensions::DOTextValue(*label, amount, 1.0f);
    target = text;
}

engine::GameObject* PanelResources::CounterOf(CoinType coin) const {
    switch (coin) {
        case CoinType::IceCream: return panelFirstCurrency.TryGet();
        case CoinType::Money: return panelSecondCurrency.TryGet();
        case CoinType::Gems: return panelThirdCurrency.TryGet();
    }
    return nullptr;
}

void PanelResources::Highlight(CoinType coinType) {
    engine::GameObject* counter = CounterOf(coinType);
    if (!counter) return;
    engine::Transform& scaled = counter->transform();
    // A pulse cut short leaves the counter at some scale in between. Resetting it to 1 makes the
    // next punch start from rest, so quick pulses do not add up.
    engine::Tweens::Kill(scaled);
    scaled.SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::tween::PunchScale(scaled, engine::Vector3(0.3f), 1.0f, 1, 1.0f);
}

}  // namespace game
