#pragma once
// The base of everything a canvas draws (images, labels): a colour, a
// material, whether touches can hit it (`raycastTarget`) and whether masks
// above it clip it (`maskable`). Changing its material runs the material
// update (UpdateMaterial, overridable) before the next render, which is where
// a stencil-masked graphic picks its material. The hit test asks every
// filter above the graphic (canvas groups, masks) up to the canvas that sorts
// it.

#include <cstdint>

#include "engine/color.h"
#include "engine/core/object.h"
#include "engine/math.h"
#include "engine/ui/maskable.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Camera;
class Canvas;
class CanvasRenderer;
class Material;
class Texture;

class Graphic : public UIBehaviour, public IMaskable {
public:
    Color color() const { return colorValue; }
    virtual void SetColor(Color value);

    // The graphic's own material, else the default UI material.
    Ref<Material> material() const;
    virtual void SetMaterial(Ref<Material> value);
    // What is drawn with: the material after the mask and graphic adjustments.
    virtual Ref<Material> materialForRendering() const { return material(); }
    virtual Ref<Texture> mainTexture() const { return {}; }
    // The one material every UI graphic without its own draws with.
    static Ref<Material> defaultGraphicMaterial();

    bool raycastTarget = true;
    bool maskable() const { return maskableValue; }
    void SetMaskable(bool value);

    // Found on the object, added on first use.
    CanvasRenderer& canvasRenderer();
    // The nearest enabled canvas above (or on) the object.
    Canvas* canvas() const;
    // Colour alpha × the renderer's alpha × the canvas groups' alpha.
    float effectiveAlpha() const;

    // Whether a touch at `screenPoint` may hit this graphic, as far as the
    // filters on it and above it allow (the caller tested its rect).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // Headless there is no fade: the renderer takes the target at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    void SetAllDirty();
    void SetLayoutDirty();
    void SetVerticesDirty();
    void SetMaterialDirty();
    // Counts every geometry rebuild request; the back end redraws on change.
    uint64_t verticesRevision() const { return vertices; }

    // The masks above this graphic (0 when not maskable), as of the last
    // RecalculateMasking.
    int32_t stencilDepth() const { return stencil; }
    void RecalculateMasking() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

    // Runs the material update now (the UI calls it for dirty graphics).
    void RunMaterialUpdate() { UpdateMaterial(); }

protected:
    // Hands the material and texture to the renderer.
    virtual void UpdateMaterial();

    Color colorValue = Color::White();
    Ref<Material> materialValue;
    bool maskableValue = true;

private:
    int32_t stencil = 0;
    uint64_t vertices = 0;
};

}  // namespace engine
