#include "engine/render/render_assets.h"

#include <algorithm>

namespace engine {

bool RenderAssets::Destroy(const Object& asset) {
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& o) { return o.get() == &asset; });
    if (it == owned.end()) return false;
    // Moved out first so that the asset's destructor never sees a half-erased list.
    std::unique_ptr<Object> gone = std::move(*it);
    owned.erase(it);
    return true;
}

bool DestroyAsset(const Object& asset) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return false;
    RenderAssets* store = engine->FindSystem<RenderAssets>();
    return store && store->Destroy(asset);
}

}  // namespace engine
