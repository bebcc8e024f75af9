/*
 * Implements textures as pixel arrays in memory, where pixel (x, y) sits at y * width + x. A
 * RenderTexture allocates its buffer on first access and can drop it again. A Texture2D starts
 * filled with grey and may hold a deferred routine, which Pixels() runs before the first read or
 * write; SetPixels32 cancels it instead. ReadPixels joins the two kinds by copying from the render
 * texture bound with SetActive. Every path that writes an RGB24 texture sets alpha to 255.
 */
#include "engine/render/texture.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/render_assets.h"

namespace engine {

namespace {

// One binding shared by the whole process, created on the first call.
Ref<RenderTexture>& ActiveRenderTexture() {
    static Ref<RenderTexture> active;
    return active;
}

// `size` must be at least 1, which the texture constructors ensure. For size 4, Repeat maps -1 to
// 3 and 5 to 1, while Clamp maps them to 0 and 3. The correction is needed because % keeps the
// sign of a negative index.
int32_t WrapIndex(int32_t i, int32_t size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) {
        int32_t m = i % size;
        return m < 0 ? m + size : m;
    }
    return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

}  // namespace

Texture::Texture(int32_t width, int32_t height) : texWidth(width), texHeight(height) {}

// The base constructor stores sizes unchecked, so each derived constructor calls this with its
// class name for the message.
void Texture::CheckSize(int32_t width, int32_t height, const char* what) {
    if (width < 1 || height < 1)
        throw std::invalid_argument(std::string(what) + " needs a positive size, got " + std::to_string(width) +
                                    " x " + std::to_string(height) + ".");
}

// --- RenderTexture --------------------------------------------------------

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format)
    : Texture(width, height), depthBits(depth), textureFormat(format) {
    CheckSize(width, height, "RenderTexture");
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32)
        throw std::invalid_argument("RenderTexture depth must be 0, 16, 24 or 32 bits, got " + std::to_string(depth) +
                                    ".");
}

Ref<RenderTexture> RenderTexture::Create(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format) {
    return AdoptRenderAsset(std::make_unique<RenderTexture>(width, height, depth, format));
}

std::vector<Color32>& RenderTexture::colorBuffer() {
    // Both factors are widened before multiplying: 50000 x 50000 is 2.5 billion, more than int32_t
    // holds.
    if (pixels.empty()) pixels.assign(static_cast<size_t>(texWidth) * static_cast<size_t>(texHeight), Color32{});
    return pixels;
}

// Even a const read may allocate, which is why `pixels` is mutable; after a GetPixel32 inside the
// texture, IsCreated() is true.
const std::vector<Color32>& RenderTexture::colorBuffer() const {
    return const_cast<RenderTexture*>(this)->colorBuffer();
}

// Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
void RenderTexture::Release() { std::vector<Color32>().swap(pixels); }

// Throws outside the texture, unlike Texture2D::GetPixel, which clamps or wraps.
Color32 RenderTexture::GetPixel32(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= texWidth || y >= texHeight)
        throw std::out_of_range("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the render texture.");
    return colorBuffer()[static_cast<size_t>(y) * static_cast<size_t>(texWidth) + static_cast<size_t>(x)];
}

void RenderTexture::Fill(Color32 color) { colorBuffer().assign(colorBuffer().size(), color); }

Ref<RenderTexture> RenderTexture::active() { return ActiveRenderTexture(); }

// An empty Ref unbinds, after which ReadPixels only warns.
void RenderTexture::SetActive(Ref<RenderTexture> texture) { ActiveRenderTexture() = std::move(texture); }

// --- Texture2D ------------------------------------------------------------

Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool /*mipChain*/)
    : Texture(width, height), textureFormat(format) {
    // Must come before the allocation below, where a negative size cast to size_t would become
    // enormous.
    CheckSize(width, height, "Texture2D");
    // A fresh texture reads grey, so that a picture nobody filled is visible but not mistaken for content.
    Color32 fill = Color32(205, 205, 205, 205);
    if (format == TextureFormat::RGB24) fill.a = 255;
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

// Nothing runs yet. Pixels written before this call are replaced once the source delivers, and a
// later call replaces a source still waiting.
void Texture2D::DeferPixels(std::function<std::vector<Color32>()> source) { deferred = std::move(source); }

// Const because readers call it too, hence the mutable members. A source runs at most once, even
// if it fails.
std::vector<Color32>& Texture2D::Pixels() const {
    if (!deferred) return pixels;
    // Taken out first: a source that reads this texture sees the grey.
    const auto source = std::exchange(deferred, nullptr);
    try {
        std::vector<Color32> made = source();
        // A list of another size is dropped, so `pixels` keeps exactly width x height entries,
        // which the index arithmetic elsewhere relies on.
        if (made.size() == pixels.size()) {
            pixels = std::move(made);
            if (textureFormat == TextureFormat::RGB24)
                for (Color32& c : pixels) c.a = 255;
        }
    } catch (const std::exception& e) {
        Log::Warning("Texture2D '" + name() + "': its pixels could not be made (" + e.what() + ").");
    }
    return pixels;
}

Ref<Texture2D> Texture2D::Create(int32_t width, int32_t height, TextureFormat format, bool mipChain) {
    return AdoptRenderAsset(std::make_unique<Texture2D>(width, height, format, mipChain));
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
    int32_t cx = WrapIndex(x, texWidth, wrapMode);
    int32_t cy = WrapIndex(y, texHeight, wrapMode);
    return Pixels()[static_cast<size_t>(cy) * static_cast<size_t>(texWidth) + static_cast<size_t>(cx)];
}

void Texture2D::SetPixel(int32_t x, int32_t y, Color color) {
    // Returns before Pixels(), so an ignored write does not set off a deferred source.
    if (x < 0 || y < 0 || x >= texWidth || y >= texHeight) return;
    Color32 c = color;
    if (textureFormat == TextureFormat::RGB24) c.a = 255;
    // Pixels() runs a deferred source first, so this write lands on top of the finished picture
    // and is not overwritten later.
    Pixels()[static_cast<size_t>(y) * static_cast<size_t>(texWidth) + static_cast<size_t>(x)] = c;
}

std::vector<Color32> Texture2D::GetPixels32() const { return Pixels(); }

std::vector<Color> Texture2D::GetPixels() const {
    const std::vector<Color32>& all = Pixels();
    return {all.begin(), all.end()};
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    deferred = nullptr;  // these replace whatever was to come
    if (colors.size() != pixels.size())
        throw std::invalid_argument("Texture2D::SetPixels32 needs " + std::to_string(pixels.size()) +
                                    " pixels, got " + std::to_string(colors.size()) + ".");
    pixels = colors;
    if (textureFormat == TextureFormat::RGB24)
        for (Color32& c : pixels) c.a = 255;
}

// Leaves the size check and the alpha rule to SetPixels32.
void Texture2D::SetPixels(const std::vector<Color>& colors) {
    SetPixels32(std::vector<Color32>(colors.begin(), colors.end()));
}

// Only counts; deferred pixels stay deferred.
void Texture2D::Apply(bool /*updateMipmaps*/) { ++applied; }

void Texture2D::ReadPixels(Rect source, int32_t destX, int32_t destY, bool /*recalculateMipMaps*/) {
    Ref<RenderTexture> from = RenderTexture::active();
    if (!from) {
        Log::Warning("Texture2D::ReadPixels: no render texture is active; nothing was read.");
        return;
    }
    // The casts drop fractions towards zero, so 10.7 reads from 10 and -0.5 counts as 0 and passes
    // the check below.
    int32_t sx = static_cast<int32_t>(source.x);
    int32_t sy = static_cast<int32_t>(source.y);
    int32_t w = static_cast<int32_t>(source.width);
    int32_t h = static_cast<int32_t>(source.height);
    // Both rectangles are checked before any pixel is copied, so a throw leaves this texture's
    // pixels as they were. Touching an edge is allowed, and a zero width or height copies nothing.
    if (sx < 0 || sy < 0 || w < 0 || h < 0 || sx + w > from->width() || sy + h > from->height())
        throw std::out_of_range("Texture2D::ReadPixels: the source rectangle lies outside the active render texture.");
    if (destX < 0 || destY < 0 || destX + w > texWidth || destY + h > texHeight)
        throw std::out_of_range("Texture2D::ReadPixels: the destination lies outside the texture.");
    const std::vector<Color32>& src = from->colorBuffer();
    std::vector<Color32>& to = Pixels();
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // With a source 8 wide, sx 3 and sy 2, the first pixel of the second row (x 0, y 1) is
            // at 3 * 8 + 3 = 27.
            Color32 c = src[static_cast<size_t>(sy + y) * static_cast<size_t>(from->width()) +
                            static_cast<size_t>(sx + x)];
            if (textureFormat == TextureFormat::RGB24) c.a = 255;
            to[static_cast<size_t>(destY + y) * static_cast<size_t>(texWidth) + static_cast<size_t>(destX + x)] = c;
        }
}

}  // namespace engine
