#pragma once
// Textures as CPU-side pixel buffers. Headless, a render texture is only its
// colour buffer, which the desktop back end fills when it draws a camera into
// it; a Texture2D is pixels that code writes and reads (the floor snapshot
// copies a render texture into one). Pixels are stored bottom row first, as
// screen positions count from the lower-left.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/rect.h"

namespace engine {

enum class TextureFormat { RGBA32 = 4, RGB24 = 3, ARGB32 = 5 };
enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

class Texture : public Asset {
public:
    int32_t width() const { return texWidth; }
    int32_t height() const { return texHeight; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

protected:
    Texture(int32_t width, int32_t height);
    // Sizes below 1 are a caller's mistake, not an empty texture.
    static void CheckSize(int32_t width, int32_t height, const char* what);

    int32_t texWidth;
    int32_t texHeight;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static Ref<RenderTexture> Create(int32_t width, int32_t height, int32_t depth,
                                     RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int32_t depth() const { return depthBits; }
    RenderTextureFormat format() const { return textureFormat; }

    // The colour buffer (width × height, bottom row first), allocated on
    // first use and again after Release.
    std::vector<Color32>& colorBuffer();
    const std::vector<Color32>& colorBuffer() const;
    bool IsCreated() const { return !pixels.empty(); }
    void Release();
    Color32 GetPixel32(int32_t x, int32_t y) const;
    void Fill(Color32 color);

    // Where ReadPixels reads from; empty when nothing is bound.
    static Ref<RenderTexture> active();
    static void SetActive(Ref<RenderTexture> texture);

private:
    int32_t depthBits;
    RenderTextureFormat textureFormat;
    mutable std::vector<Color32> pixels;
};

class Texture2D : public Texture {
public:
    Texture2D(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    static Ref<Texture2D> Create(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32,
                                 bool mipChain = false);

    TextureFormat format() const { return textureFormat; }

    // Coordinates outside the texture clamp (or wrap, with TextureWrapMode::Repeat) on read.
    Color GetPixel(int32_t x, int32_t y) const;
    // Writes outside the texture are ignored. An RGB24 texture keeps alpha at 1.
    void SetPixel(int32_t x, int32_t y, Color color);
    std::vector<Color32> GetPixels32() const;
    std::vector<Color> GetPixels() const;
    // The list must hold exactly width × height pixels (std::invalid_argument otherwise).
    void SetPixels32(const std::vector<Color32>& colors);
    void SetPixels(const std::vector<Color>& colors);
    // Hands the pixels to the back end; `revision` counts the calls so that
    // it knows when to upload again.
    void Apply(bool updateMipmaps = true);
    uint64_t revision() const { return applied; }

    // Pixels made only when first read or written (art loaded at start that a
    // run without a window never draws): `source` gives width × height
    // pixels, bottom row first; what it gives of another size, or a throw,
    // leaves the texture's fresh grey.
    void DeferPixels(std::function<std::vector<Color32>()> source);
    bool pixelsDeferred() const { return static_cast<bool>(deferred); }

    // Copies `source` (pixels of the active render texture) to (destX, destY)
    // of this texture. No active render texture: a warning and nothing read.
    // A source outside the render texture or a destination outside this one
    // throws std::out_of_range.
    void ReadPixels(Rect source, int32_t destX, int32_t destY, bool recalculateMipMaps = true);

private:
    // The pixels, made first when they were deferred.
    std::vector<Color32>& Pixels() const;

    TextureFormat textureFormat;
    mutable std::vector<Color32> pixels;
    mutable std::function<std::vector<Color32>()> deferred;
    uint64_t applied = 0;
};

}  // namespace engine
