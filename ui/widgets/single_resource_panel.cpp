/*
 * Sets the icon from the first coin of the pack, then leaves the showing to ResourcePanel.
 */
#include "ui/widgets/single_resource_panel.h"

#include "floor/economy/currencies.h"

namespace game {

void SingleResourcePanel::Show(const ResourcePack* pack, const ResourcePack* max, bool animate) {
    // With a null or empty pack the icon stays as it was.
    if (pack && !pack->IsEmpty())
        icon->SetSprite(Currencies::Instance()->GetIconFor(pack->coinAmounts.front().coinType));
    ResourcePanel::Show(pack, max, animate);
}

void SingleResourcePanel::SetSprite(engine::Ref<engine::Sprite> sprite) { icon->SetSprite(std::move(sprite)); }

}  // namespace game
