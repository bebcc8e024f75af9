#pragma once
// A picture on a canvas: a sprite drawn whole (Simple), with fixed borders
// (Sliced), repeated (Tiled) or partly, by `fillAmount` along a direction or
// around a centre (Filled: progress bars and timers). Without a sprite it is
// a plain rectangle of its colour. RawImage draws a texture directly.

#include <cstdint>

#include "engine/core/object.h"
#include "engine/rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

class Sprite;
class Texture;

class Image : public Graphic, public ContentLayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Ref<Sprite> sprite() const { return spriteValue; }
    void SetSprite(Ref<Sprite> value);
    // Drawn instead of `sprite` while set (a pressed look).
    Ref<Sprite> overrideSprite() const { return overrideValue ? overrideValue : spriteValue; }
    void SetOverrideSprite(Ref<Sprite> value);

    Type type() const { return typeValue; }
    void SetType(Type value);
    FillMethod fillMethod() const { return method; }
    void SetFillMethod(FillMethod value);
    int32_t fillOrigin() const { return origin; }
    void SetFillOrigin(int32_t value);
    bool fillClockwise() const { return clockwise; }
    void SetFillClockwise(bool value);
    float fillAmount() const { return amount; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);
    bool fillCenter() const { return center; }
    void SetFillCenter(bool value);
    bool preserveAspect() const { return aspect; }
    void SetPreserveAspect(bool value);
    float pixelsPerUnitMultiplier() const { return ppuMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    // Sprite pixels per canvas unit: the sprite's own density over the canvas's reference one.
    float pixelsPerUnit() const;
    // Sizes the rect to the sprite's pixel size (no change without a sprite).
    void SetNativeSize();
    // The rect the picture covers, relative to the pivot: the whole rect, or
    // the largest part of it with the sprite's proportions when preserving aspect.
    Rect GetDrawingRect() const;

    Ref<Texture> mainTexture() const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    Ref<Sprite> spriteValue;
    Ref<Sprite> overrideValue;
    Type typeValue = Type::Simple;
    FillMethod method = FillMethod::Radial360;
    int32_t origin = 0;
    bool clockwise = true;
    float amount = 1.0f;
    bool center = true;
    bool aspect = false;
    float ppuMultiplier = 1.0f;
};

class RawImage : public Graphic {
public:
    Ref<Texture> texture() const { return textureValue; }
    void SetTexture(Ref<Texture> value);
    // The part of the texture shown, in normalised coordinates.
    Rect uvRect() const { return uv; }
    void SetUVRect(Rect value);
    void SetNativeSize();

    Ref<Texture> mainTexture() const override { return textureValue; }

private:
    Ref<Texture> textureValue;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
