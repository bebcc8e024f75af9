#pragma once
// Draws the UI with SDL's renderer over the 3-D frame: world-space canvases
// (price tags, pop-ups) where they stand, labels hung on plain scene objects
// above them, then the screen canvases in their sorting order. Images without
// art are rounded shapes of their sprite's colour carrying its initial; labels
// go through SDL_ttf; canvas groups fade what is below them and masks clip it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/color.h"
#include "engine/math.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
class Image;
class Transform;
}  // namespace engine

namespace engine::desktop {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class UiPainter {
public:
    // `fontPath` missing or unreadable: text is skipped after one warning.
    UiPainter(SDL_Renderer* renderer, std::string fontPath, std::string boldFontPath);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // `camera` may be null (then world UI is skipped). `screenToWindow` turns
    // the engine's screen pixels into window pixels.
    void Paint(const Camera* camera, int32_t windowWidth, int32_t windowHeight, float screenToWindow);

    // Drawing helpers, in window pixels from the top-left; also used for the ad overlay.
    void FillPolygon(const std::vector<SDL_FPoint>& outline, Color color);
    void FillRoundedRect(SDL_FRect rect, float radius, Color color);
    // The text's size in pixels; {0, 0} when nothing can be drawn.
    SDL_Point DrawText(const std::string& text, float pixelSize, bool bold, Color color, SDL_FRect box,
                       HorizontalAlign h, VerticalAlign v, bool wrap, bool shadow);

private:
    struct Mapping;  // from a canvas's world space to window pixels
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int32_t width = 0;
        int32_t height = 0;
        uint64_t lastUsed = 0;
    };

    void PaintCanvas(const Canvas& canvas, const Mapping& map);
    void PaintTree(const Transform& transform, const Mapping& map, const SDL_Rect* clip);
    void PaintGraphic(const Graphic& graphic, const Mapping& map);
    void PaintImage(const Image& image, const SDL_FPoint corners[4], Color color);
    void PaintWorldLabels(const Camera& camera, int32_t windowWidth, int32_t windowHeight);
    TTF_Font* FontFor(int32_t size, bool bold);
    CachedText* TextTexture(const std::string& text, int32_t size, bool bold, int32_t wrapWidth);
    void SetClip(const SDL_Rect* clip);
    void EvictOldText();

    SDL_Renderer* renderer;
    std::string fontPath;
    std::string boldFontPath;
    bool fontsMissing = false;
    std::map<int32_t, TTF_Font*> fonts;  // by size × 2 + bold
    std::map<std::string, CachedText> texts;
    uint64_t paintCount = 0;
    int32_t windowHeight = 0;
};

}  // namespace engine::desktop
