#pragma once
// Hands out the UI sprites by name from the UI atlas.

#include <string_view>

#include "core/structs.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace game {

class AtlasManager : public engine::Behaviour {
public:
    // The first atlas manager that woke; later ones do not replace it.
    static inline engine::Ref<AtlasManager> instance;

    void Awake() override {
        if (!instance) instance = engine::Ref<AtlasManager>(this);
    }

    engine::Ref<engine::SpriteAtlas> uiAtlas;

    // The UI atlas's sprite of that name; an empty Ref for another kind of
    // atlas, without an atlas, or for a name the atlas does not hold.
    engine::Ref<engine::Sprite> GetSprite(Structs::AtlasTypes atlas, std::string_view name) const {
        if (atlas != Structs::AtlasTypes::UI || !uiAtlas) return {};
        return uiAtlas->GetSprite(name);
    }
    // The UI sprite of that name from the live atlas manager; an empty Ref
    // without one.
    static engine::Ref<engine::Sprite> UiSprite(std::string_view name) {
        return instance ? instance->GetSprite(Structs::AtlasTypes::UI, name) : engine::Ref<engine::Sprite>();
    }
};

}  // namespace game
