#pragma once
// What a graphic hands to the drawing: the material and texture to draw
// with, a colour and alpha that transitions fade (on top of the graphic's
// own colour) and whether it is culled. Headless it is only this state; the
// desktop back end draws from it.

#include "engine/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Material;
class Texture;

class CanvasRenderer : public Component {
public:
    Color GetColor() const { return tint; }
    void SetColor(Color value) { tint = value; }
    float GetAlpha() const { return tint.a; }
    void SetAlpha(float value) { tint.a = value; }
    // This renderer's alpha times the canvas groups' above it.
    float GetInheritedAlpha() const;

    void SetMaterial(Ref<Material> material, Ref<Texture> texture);
    Ref<Material> GetMaterial() const { return drawMaterial; }
    void SetTexture(Ref<Texture> texture);
    Ref<Texture> GetTexture() const { return drawTexture; }
    int32_t materialCount() const { return drawMaterial ? 1 : 0; }

    bool cull = false;
    void Clear();

private:
    Color tint = Color::White();
    Ref<Material> drawMaterial;
    Ref<Texture> drawTexture;
};

}  // namespace engine
