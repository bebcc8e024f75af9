/*
 * Gives a mask a stencil depth from the masks above it and keeps one pair of materials per depth:
 * one writes that depth's value, the other draws only where the value stands. Enabling a mask
 * prepares its pair, puts the writing material on its image and re-applies the listed graphics,
 * which fetch the testing material through MaterialFor. Lookups never create materials, so a mask
 * has to run before graphics inside it can be clipped.
 */
#include "ui/widgets/mask_selector.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/mask.h"

namespace game::UITools {

namespace {

// Index d (1..7): the materials of masks d deep. Handles, so an engine's
// end (which takes its assets) leaves them empty for the next engine.
struct StencilMaterials {
    std::array<engine::Ref<engine::Material>, MaskSelector::kMaxDepth + 1> shared;
    std::array<engine::Ref<engine::Material>, MaskSelector::kMaxDepth + 1> mask;
};

StencilMaterials& Materials() {
    static StencilMaterials materials;
    return materials;
}

void SetStencil(engine::Material& material, int32_t value, int32_t comparison, int32_t operation, int32_t colorMask) {
    material.SetInt("_Stencil", value);
    material.SetInt("_StencilComp", comparison);
    material.SetInt("_StencilOp", operation);
    // All eight stencil bits take part; the largest value written, 127 at depth 7, fits in them.
    material.SetInt("_StencilReadMask", 255);
    material.SetInt("_StencilWriteMask", 255);
    material.SetInt("_ColorMask", colorMask);
}

// Works on a clone so that the stencil settings stay out of the image's own material.
engine::Ref<engine::Material> CopyNamed(const engine::Image& image, const char* name) {
    engine::Ref<engine::Material> copy = image.material()->Clone();
    copy->SetName(name);
    return copy;
}

}  // namespace

int32_t MaskSelector::MasksAbove(const engine::Transform& transform) {
    const engine::Transform* stop = engine::MaskUtilities::FindRootSortOverrideCanvas(transform);
    int32_t count = 0;
    for (const engine::Transform* t = transform.parent(); t; t = t->parent()) {
        for (MaskSelector* mask : t->gameObject().GetComponents<MaskSelector>())
            if (mask->isActiveAndEnabled()) ++count;
        // Tested after the count, so masks on the sorting canvas's own object are included; with
        // no such canvas the walk runs to the root.
        if (t == stop) break;
    }
    return count;
}

engine::Ref<engine::Material> MaskSelector::SharedStencilMaterial(int32_t depth) {
    return depth >= 1 && depth <= kMaxDepth ? Materials().shared[static_cast<size_t>(depth)]
                                            : engine::Ref<engine::Material>();
}

engine::Ref<engine::Material> MaskSelector::MaskStencilMaterial(int32_t depth) {
    return depth >= 1 && depth <= kMaxDepth ? Materials().mask[static_cast<size_t>(depth)]
                                            : engine::Ref<engine::Material>();
}

engine::Ref<engine::Material> MaskSelector::MaterialFor(const engine::Graphic& graphic) {
    if (graphic.maskable())
        if (auto shared = SharedStencilMaterial(MasksAbove(graphic.transform()))) return shared;
    // Not maskable, outside every mask, or drawn before its mask has run.
    return graphic.material();
}

void MaskSelector::OnEnable() { SetMaskableMaterial(); }

void MaskSelector::SetMaskableMaterial() {
    if (!maskImage) maskImage = GetComponent<engine::Image>();
    if (!maskImage) {
        engine::Log::Warning("A MaskSelector needs a UI image on its object, and '" + gameObject().name() +
                             "' has none.");
        return;
    }
    // With one mask above, d is 2 and the value 3; a graphic inside both counts two masks and so
    // tests for 3.
    const int32_t d = MasksAbove(transform()) + 1;
    // Has to come before the array accesses, whose last index is 7.
    if (d > kMaxDepth) {
        engine::Log::Warning("Attempting to use a stencil mask with depth >= 8 (seven masks or more above it) on '" +
                             gameObject().name() + "'.");
        return;
    }
    const int32_t value = (1 << d) - 1;
    StencilMaterials& materials = Materials();
    auto& shared = materials.shared[static_cast<size_t>(d)];
    // The first mask to run at a depth supplies the clone; later ones there reuse it and set the
    // same numbers again.
    if (!shared) shared = CopyNamed(*maskImage, "SharedStencilUI");
    SetStencil(*shared, value, 3, 0, 15);  // equal, keep, all channels
    auto& mask = materials.mask[static_cast<size_t>(d)];
    if (!mask) mask = CopyNamed(*maskImage, "MaskStencilUI");
    SetStencil(*mask, value, 8, 2, 0);  // always, replace, no colour
    maskImage->SetMaterial(mask);
    // Runs once the pair is ready, because each graphic looks up the shared slot as it re-applies;
    // empty references are skipped.
    for (auto& image : maskableImages)
        if (image) image->SetMaskableMaterial();
    for (auto& text : maskableTexts)
        if (text) text->SetMaskableMaterial();
}

}  // namespace game::UITools
