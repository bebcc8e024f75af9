#include "ui/widgets/multi_resource_panel.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "floor/economy/currencies.h"

namespace game {

void MultiResourcePanel::Show(const ResourcePack* pack, const ResourcePack* max, bool animate) {
    if (!pack || pack->IsEmpty() || (!max && hideWhenEmpty && pack->VisibleAmount() == 0)) {
        Hide(animate);
        return;
    }
    ResourcePanel::Show(pack, max, animate);
    const Currencies& currencies = *Currencies::Instance();
    // The maximum is looked up by coin on a copy: a lookup appends a zero
    // entry for a missing coin, and the caller's pack is not ours to change.
    ResourcePack maxByCoin = max ? *max : ResourcePack{};
    const auto& entries = pack->coinAmounts;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        ResourceLine& line = *lines[i];
        bool shown = i < entries.size() && !currencies.IsCurrencyHidden(entries[i].coinType) &&
                     (max || !hideWhenEmpty || entries[i].amount != 0);
        // The maximum's entry is taken by position; a maximum shorter than
        // the pack has none there and the line stays hidden.
        if (shown && max) shown = i < max->coinAmounts.size() && max->coinAmounts[i].amount != 0;
        if (!shown) {
            line.gameObject().SetActive(false);
            continue;
        }
        if (max) {
            const CoinAmount limit = maxByCoin.Get(entries[i].coinType);
            line.Show(entries[i], &limit);
        } else {
            line.Show(entries[i], nullptr);
        }
    }
}

void MultiResourcePanel::Hide(bool animate) {
    if (hideWhenEmpty) {
        ResourcePanel::Hide(animate);
        return;
    }
    Initialise();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        if (i == 0)
            lines[i]->Show(empty, nullptr);
        else
            lines[i]->gameObject().SetActive(false);
    }
}

void MultiResourcePanel::Highlight(CoinType coinType) {
    for (const auto& line : lines) {
        if (!line || line->coinType() != coinType) continue;
        engine::Transform& t = line->transform();
        engine::Tweens::Kill(t);
        t.SetLocalScale(engine::Vector3(1.0f));
        engine::tween::PunchScale(t, engine::Vector3(0.3f), 1.0f, 1, 1.0f);
        return;
    }
}

}  // namespace game
