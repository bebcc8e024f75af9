#pragma once
// Hands out the UI sprites by name from the UI atlas.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace game {

class AtlasManager : public engine::Behaviour {
public:
    // The first atlas manager that woke.
    static inline engine::Ref<AtlasManager> instance;

    void Awake() override {
        if (!instance) instance = engine::Ref<AtlasManager>(this);
    }

    engine::Ref<engine::SpriteAtlas> uiAtlas;

    // An empty Ref when there is no atlas or no sprite of that name.
    engine::Ref<engine::Sprite> GetSprite(std::string_view name) const {
        return uiAtlas ? uiAtlas->GetSprite(name) : engine::Ref<engine::Sprite>();
    }
};

}  // namespace game
