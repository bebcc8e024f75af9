#pragma once
// Stencil masks of the UI toolkit. A MaskSelector turns the UI image on its
// object into a stencil mask: the image draws with a material that writes
// the stencil and no colour, and the maskable graphics below it draw with a
// material that shows them only where the stencil holds the mask's value.
// The materials are shared by the whole game, one pair per stencil depth, so
// masks nested in masks each keep their own value: a mask with d − 1 masks
// above it writes 2^d − 1, and a graphic inside d masks tests that value.
// Depth counts the enabled mask selectors above an object, up to the canvas
// that sorts it; a mask with seven or more above it is refused.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace game::UITools {

// A graphic that takes the stencil material whenever it is maskable.
class IMaskable {
public:
    virtual ~IMaskable() = default;
    // Sets the graphic's own material and chooses again what it draws with.
    virtual void SetMaterial(engine::Ref<engine::Material> material) = 0;
    // The graphic's own material.
    virtual engine::Ref<engine::Material> GetMaterial() const = 0;
};

class MaskSelector;

// A UI graphic (an image, a plain label) that draws with the stencil
// material of the masks above it whenever it is maskable, and with its own
// material otherwise; it never gives its own material away.
template <class Graphic>
class MaskableGraphic : public Graphic, public IMaskable {
public:
    engine::Ref<engine::CanvasRenderer> _myCanvasRenderer;

    void SetMaterial(engine::Ref<engine::Material> value) override { Graphic::SetMaterial(std::move(value)); }
    engine::Ref<engine::Material> GetMaterial() const override { return this->material(); }
    // Chooses the material and hands it to the renderer.
    void SetMaskableMaterial();

protected:
    void UpdateMaterial() override { SetMaskableMaterial(); }
};

class MaskableImage : public MaskableGraphic<engine::Image> {
public:
    void ForceUpdateGeometry() { SetMaskableMaterial(); }
};

class MaskableText : public MaskableGraphic<engine::Text> {};

class MaskSelector : public engine::Behaviour {
public:
    // The deepest stencil a mask may write: 2^7 − 1.
    static constexpr int32_t kMaxDepth = 7;

    // The maskable graphics this mask re-applies, authored with the scene.
    std::vector<engine::Ref<MaskableImage>> maskableImages;
    std::vector<engine::Ref<MaskableText>> maskableTexts;
    // The own UI image; found when empty.
    engine::Ref<engine::Image> maskImage;

    void OnEnable() override;

    // Builds the stencil set-up of this mask and re-applies its graphics.
    void SetMaskableMaterial();

    // The enabled mask selectors on the objects above `transform` (not on
    // it), counted up to the canvas that sorts it.
    static int32_t MasksAbove(const engine::Transform& transform);
    // What graphics inside `depth` masks draw with, and what the innermost
    // of those masks draws with; empty until a mask at that depth has run.
    static engine::Ref<engine::Material> SharedStencilMaterial(int32_t depth);
    static engine::Ref<engine::Material> MaskStencilMaterial(int32_t depth);
    // The material a maskable graphic draws with: the shared stencil
    // material of the masks above it, else its own.
    static engine::Ref<engine::Material> MaterialFor(const engine::Graphic& graphic);
};

template <class Graphic>
void MaskableGraphic<Graphic>::SetMaskableMaterial() {
    if (!_myCanvasRenderer) _myCanvasRenderer = engine::Ref<engine::CanvasRenderer>(&this->canvasRenderer());
    _myCanvasRenderer->SetMaterial(MaskSelector::MaterialFor(*this), this->mainTexture());
}

}  // namespace game::UITools
