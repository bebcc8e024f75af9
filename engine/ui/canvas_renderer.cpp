/*
 * Works out a renderer's final alpha and holds the material and texture it draws with. The group
 * alpha is gathered afresh on each call, so a changed group shows at once without notifying its
 * renderers.
 */
#include "engine/ui/canvas_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"

namespace engine {

float CanvasRenderer::GetInheritedAlpha() const { return tint.a * CanvasGroup::EffectiveAlpha(transform()); }

void CanvasRenderer::SetMaterial(Ref<Material> material, Ref<Texture> texture) {
    drawMaterial = std::move(material);
    drawTexture = std::move(texture);
}

void CanvasRenderer::SetTexture(Ref<Texture> texture) { drawTexture = std::move(texture); }

void CanvasRenderer::Clear() {
    drawMaterial.Reset();
    drawTexture.Reset();
}

}  // namespace engine
