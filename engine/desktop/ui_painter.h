#pragma once
// Draws the UI with SDL's renderer over the 3-D frame: world-space canvases
// (price tags, pop-ups) and labels hung on plain scene objects, laid out so
// that none covers another (world_labels.cpp), then the screen canvases in
// their sorting order. Images without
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
class RectTransform;
class Sprite;
class TextLabel;
class Transform;
}  // namespace engine

namespace engine::desktop {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A floating label or pop-up as last drawn: its text (a pop-up: its object's
// name) and its window rect, pixels from the top-left.
struct DrawnLabel {
    std::string text;
    SDL_FRect rect;
};

// A graphic's colour with its canvas tint and group fades applied.
Color Tinted(const Graphic& graphic);
// A rich label's text with its case styles applied.
std::string Cased(const TextLabel& label);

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

    // The floating labels and pop-ups of the last frame, where they were drawn.
    const std::vector<DrawnLabel>& worldLabels() const { return drawnWorldLabels; }

private:
    // From a canvas's world space to window pixels.
    struct Mapping {
        const Camera* camera = nullptr;  // null: screen pixels map straight to the window
        float scale = 1.0f;
        int32_t windowWidth = 0;
        int32_t windowHeight = 0;
        SDL_FPoint shift{0.0f, 0.0f};  // window pixels added to a world point (a moved pop-up)

        bool Map(Vector3 world, SDL_FPoint& out) const;
        bool Corners(const RectTransform& rect, SDL_FPoint out[4]) const;
    };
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
    // The sprite's picture over the quad (lower-left, upper-left, upper-right,
    // lower-right); false when its texture can't be made.
    bool PaintSpriteArt(const Sprite& sprite, const SDL_FPoint corners[4], Color color);
    void PaintWorld(const Camera& camera, std::vector<const Canvas*> canvases, int32_t windowWidth,
                    int32_t windowHeight);
    // The window rect of everything drawn in a canvas tree; false when nothing is.
    bool TreeBounds(const Transform& transform, const Mapping& map, SDL_FRect& out) const;
    // The font size DrawText uses for `pixelSize`; 0 when it draws nothing.
    static int32_t FontPixels(float pixelSize);
    SDL_Point MeasureText(const std::string& text, int32_t size, bool bold);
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
    std::map<int32_t, CachedText> arts;  // sprite pictures, by texture instance id
    uint64_t paintCount = 0;
    int32_t windowHeight = 0;
    std::vector<DrawnLabel> drawnWorldLabels;
};

}  // namespace engine::desktop
