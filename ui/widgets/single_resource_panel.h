#pragma once
// A price pop-up of one coin: its icon, then the common show.

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "ui/widgets/resource_panel.h"

namespace game {

class SingleResourcePanel : public ResourcePanel {
public:
    engine::Ref<engine::Image> icon;

    void Show(const ResourcePack* resourcePack, const ResourcePack* maxResourcePack, bool animate) override;
    void SetSprite(engine::Ref<engine::Sprite> sprite);
};

}  // namespace game
