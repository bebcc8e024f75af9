#pragma once
// Render assets made at run time (materials copied for one renderer, sprites
// without art, textures a routine fills) belong to the current engine, like
// assets loaded from files: everyone else holds them through Ref<T>, and they
// go when the engine goes or when DestroyAsset is called.

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

class RenderAssets : public FrameSystem {
public:
    template <class T>
    Ref<T> Adopt(std::unique_ptr<T> asset) {
        if (!asset) throw std::invalid_argument("RenderAssets::Adopt needs an asset.");
        T* raw = asset.get();
        owned.push_back(std::move(asset));
        return Ref<T>(raw);
    }
    // Frees an asset this store owns; false when it owns no such object.
    bool Destroy(const Object& asset);
    size_t count() const { return owned.size(); }

private:
    std::vector<std::unique_ptr<Object>> owned;
};

// Shorthand for the current engine's store.
template <class T>
Ref<T> AdoptRenderAsset(std::unique_ptr<T> asset) {
    return Engine::Current().System<RenderAssets>().Adopt(std::move(asset));
}
// Frees a run-time render asset at once; handles to it read empty from then on.
bool DestroyAsset(const Object& asset);

}  // namespace engine
