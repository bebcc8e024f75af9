/*
 * Draws the active root canvases through SDL, those in the world before those on the screen. A
 * Mapping turns world points into window pixels; PaintTree walks a canvas's transforms, narrowing
 * the clip on the way down, and PaintGraphic sends each graphic on to the image or text drawing.
 * Textures for text and sprite art are cached and stamped with the running paint count when used,
 * and the end of each paint drops those left unused too long. Quads are passed as four corners in
 * the order lower-left, upper-left, upper-right, lower-right, which the helpers depend on.
 */
#include "engine/desktop/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/desktop/scene_painter.h"
#include "engine/i18n/text_case.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"

namespace engine::desktop {

namespace {

// Unused text textures are let go after this many frames.
constexpr uint64_t kTextLifetimeFrames = 120;
constexpr int32_t kMinFontPixels = 6;
constexpr int32_t kMaxFontPixels = 160;

SDL_Color ToSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// A point of the rect given by its four window corners (lower-left,
// upper-left, upper-right, lower-right) at fractions u across and v up.
SDL_FPoint At(const SDL_FPoint c[4], float u, float v) {
    // The upper-right corner is not read: the quad is treated as a parallelogram spanned from its
    // lower-left corner.
    return {c[0].x + (c[3].x - c[0].x) * u + (c[1].x - c[0].x) * v,
            c[0].y + (c[3].y - c[0].y) * u + (c[1].y - c[0].y) * v};
}

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The upright box around the quad, which is larger than the quad itself when that is tilted.
SDL_FRect Bounds(const SDL_FPoint c[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect ToClip(SDL_FRect r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    return {x0, y0, static_cast<int>(std::ceil(r.x + r.w)) - x0, static_cast<int>(std::ceil(r.y + r.h)) - y0};
}

// The low byte carries the horizontal choice and the bits above it the vertical one: 0x0402 reads
// as Center here and as Bottom in VerticalOf. Values other than 2 and 4 fall back to Left, and to
// Top there.
HorizontalAlign HorizontalOf(TextAlignmentOptions a) {
    const int v = static_cast<int>(a) & 0xFF;
    return v == 2 ? HorizontalAlign::Center : v == 4 ? HorizontalAlign::Right : HorizontalAlign::Left;
}

VerticalAlign VerticalOf(TextAlignmentOptions a) {
    const int v = static_cast<int>(a) >> 8;
    return v == 2 ? VerticalAlign::Middle : v == 4 ? VerticalAlign::Bottom : VerticalAlign::Top;
}

}  // namespace

// The renderer's tint multiplies the colour channels only. Alpha is taken whole from
// effectiveAlpha, so the tint's own alpha is not multiplied in here.
Color Tinted(const Graphic& g) {
    Color c = g.color();
    const CanvasRenderer* cr = g.gameObject().GetComponent<CanvasRenderer>();
    if (cr) {
        const Color tint = cr->GetColor();
        c.r *= tint.r, c.g *= tint.g, c.b *= tint.b;
    }
    c.a = g.effectiveAlpha();
    return c;
}

// Small caps come out as full capitals, and a label marked both upper and lower case is drawn in
// upper case.
std::string Cased(const TextLabel& label) {
    std::string text = label.GetParsedText();
    if (HasStyle(label.fontStyle(), FontStyles::UpperCase) || HasStyle(label.fontStyle(), FontStyles::SmallCaps))
        return ApplyCase(text, CaseModifier::Upper);
    if (HasStyle(label.fontStyle(), FontStyles::LowerCase)) return ApplyCase(text, CaseModifier::Lower);
    return text;
}

bool UiPainter::Mapping::Map(Vector3 world, SDL_FPoint& out) const {
    // Without a camera the coordinates are screen units with y upwards: at scale 0.5 in a window
    // 600 high, (100, 200) maps to (50, 500).
    if (!camera) {
        out = {world.x * scale, static_cast<float>(windowHeight) - world.y * scale};
        return true;
    }
    Vector2 p;
    if (!ProjectToFrame(*camera, world, windowWidth, windowHeight, p)) return false;
    out = {p.x + shift.x, p.y + shift.y};
    return true;
}

// One corner behind the camera fails the whole rect. `out` may then be partly written and must not
// be used.
bool UiPainter::Mapping::Corners(const RectTransform& rect, SDL_FPoint out[4]) const {
    const auto world = rect.WorldCorners();
    for (int i = 0; i < 4; ++i)
        if (!Map(world[static_cast<size_t>(i)], out[i])) return false;
    return true;
}

// A missing regular font switches off all text, even if the bold file exists; a missing bold font
// only means that bold text uses the regular file.
UiPainter::UiPainter(SDL_Renderer* r, std::string font, std::string boldFont)
    : renderer(r), fontPath(std::move(font)), boldFontPath(std::move(boldFont)) {
    if (!std::filesystem::exists(fontPath)) {
        Log::Warning("desktop: no font at " + fontPath + "; labels are not drawn");
        fontsMissing = true;
    }
    if (!std::filesystem::exists(boldFontPath)) boldFontPath = fontPath;
}

// The textures belong to the renderer, so the renderer has to outlive this painter, and SDL_ttf
// must still be running when the fonts are closed.
UiPainter::~UiPainter() {
    for (auto& [key, text] : texts) SDL_DestroyTexture(text.texture);
    for (auto& [key, art] : arts) SDL_DestroyTexture(art.texture);
    // FontFor also stores null for sizes that failed to open.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
}

void UiPainter::Paint(const Camera* camera, int32_t width, int32_t height, float screenToWindow) {
    // Counted up before anything is drawn, so whatever this paint uses carries the newest stamp
    // when EvictOldText runs.
    ++paintCount;
    windowHeight = height;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    std::vector<const Canvas*> world, screen;
    for (const Canvas* canvas : FindObjectsOfType<Canvas>(false)) {
        // Nested canvases are skipped because the walk through their root's children reaches them.
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        (canvas->renderMode == RenderMode::WorldSpace ? world : screen).push_back(canvas);
    }
    // World canvases need a camera. Without one the label list is emptied, so that it holds
    // nothing from an earlier paint.
    if (camera)
        PaintWorld(*camera, std::move(world), width, height);
    else
        drawnWorldLabels.clear();
    // A stable sort keeps canvases of equal order in the sequence they were found.
    std::stable_sort(screen.begin(), screen.end(),
                     [](const Canvas* a, const Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    for (const Canvas* canvas : screen) {
        // Null selects the flat mapping. A camera-space canvas uses its own camera if it has one
        // and the painted scene's camera otherwise.
        const Camera* through = nullptr;
        if (canvas->renderMode == RenderMode::ScreenSpaceCamera) {
            through = canvas->worldCamera ? canvas->worldCamera.TryGet() : camera;
        }
        PaintCanvas(*canvas, Mapping{through, screenToWindow, width, height});
    }
    // The clip is state of the renderer and would otherwise cut whatever is drawn next.
    SetClip(nullptr);
    EvictOldText();
}

void UiPainter::PaintCanvas(const Canvas& canvas, const Mapping& map) { PaintTree(canvas.transform(), map, nullptr); }

// An object's graphics are drawn before its children, and the children in their order, so later
// siblings end up on top. `clip` is in window pixels; null means no clipping. An inactive object
// hides its whole subtree.
void UiPainter::PaintTree(const Transform& transform, const Mapping& map, const SDL_Rect* clip) {
    const GameObject& object = transform.gameObject();
    if (!object.activeInHierarchy()) return;
    // Set anew for each object, because a sibling's subtree painted just before may have left a
    // narrower clip behind.
    SetClip(clip);
    const Mask* mask = object.GetComponent<Mask>();
    const bool masking = mask && mask->MaskEnabled();
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->isActiveAndEnabled()) continue;
        // A mask may hide its own graphic and still clip its children.
        if (masking && graphic == mask->graphic() && !mask->showMaskGraphic()) continue;
        PaintGraphic(*graphic, map);
    }

    SDL_Rect inner;
    const SDL_Rect* childClip = clip;
    const RectMask2D* rectMask = object.GetComponent<RectMask2D>();
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    SDL_FPoint c[4];
    // Masks clip to the upright box around the rect, not to the graphic's shape, and only the
    // children are affected. If a corner can't be mapped, the children keep the clip they
    // inherited.
    if (rect && (masking || (rectMask && rectMask->isActiveAndEnabled())) && map.Corners(*rect, c)) {
        SDL_FRect box = Bounds(c);
        if (rectMask && !masking) {
            // Padding is in the rect's own units and has to be scaled to pixels: a rect 200 units
            // wide shown 100 pixels wide gives 0.5, so a left padding of 10 moves the edge by 5
            // pixels.
            const float sx = box.w / std::max(rect->rect().width, 1e-3f);
            const float sy = box.h / std::max(rect->rect().height, 1e-3f);
            const Vector4 pad = rectMask->padding;  // left, bottom, right, top
            box = {box.x + pad.x * sx, box.y + pad.w * sy, box.w - (pad.x + pad.z) * sx, box.h - (pad.y + pad.w) * sy};
        }
        inner = ToClip(box);
        // The intersection keeps a nested mask from showing more than the masks around it allow.
        if (clip) SDL_IntersectRect(clip, &inner, &inner);
        childClip = &inner;
    }
    // `inner` lives in this call, so the pointer stays valid for as long as the children are being
    // painted.
    for (const Transform* child : transform.Children()) PaintTree(*child, map, childClip);
}

void UiPainter::PaintGraphic(const Graphic& graphic, const Mapping& map) {
    const CanvasRenderer* cr = graphic.gameObject().GetComponent<CanvasRenderer>();
    if (cr && cr->cull) return;
    const auto* rect = dynamic_cast<const RectTransform*>(&graphic.transform());
    if (!rect) return;
    const Color color = Tinted(graphic);
    // Less than one step of an 8-bit alpha, so there is nothing worth drawing.
    if (color.a <= 0.003f) return;
    SDL_FPoint c[4];
    if (!map.Corners(*rect, c)) return;

    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        PaintImage(*image, c, color);
        return;
    }
    // Drawn as a plain quad in the graphic's colour.
    if (dynamic_cast<const RawImage*>(&graphic)) {
        FillPolygon({c[0], c[1], c[2], c[3]}, color);
        return;
    }
    const float localHeight = std::max(rect->rect().height, 1e-3f);
    // The quad's left edge in pixels over the rect's height in units: a rect 50 units high shown
    // 100 pixels tall gives 2, so a font size of 20 is drawn at 40 pixels.
    const float pixelsPerUnit = Distance(c[0], c[1]) / localHeight;
    // Text is laid out in this upright box, so it stays level even when the rect is tilted.
    const SDL_FRect box = Bounds(c);
    if (const auto* label = dynamic_cast<const TextLabel*>(&graphic)) {
        DrawText(Cased(*label), label->fontSize() * pixelsPerUnit, HasStyle(label->fontStyle(), FontStyles::Bold),
                 color, box, HorizontalOf(label->alignment()), VerticalOf(label->alignment()),
                 label->enableWordWrapping, map.camera != nullptr);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        // Anchors count row by row in threes: 5 gives column 2 and row 1. The casts rely on
        // HorizontalAlign and VerticalAlign being numbered in that same order.
        const int anchor = static_cast<int>(text->alignment());
        const bool bold = text->fontStyle() == FontStyle::Bold || text->fontStyle() == FontStyle::BoldAndItalic;
        DrawText(text->drawnText(), static_cast<float>(text->cachedFontSize()) * pixelsPerUnit, bold, color, box,
                 static_cast<HorizontalAlign>(anchor % 3), static_cast<VerticalAlign>(anchor / 3), true,
                 map.camera != nullptr);
    }
}

// Tries the ways of drawing in turn: a pie for a partly filled round image, a plain quad without a
// sprite, the sprite's art, and last a rounded shape, which also steps in when PaintSpriteArt
// returns false.
void UiPainter::PaintImage(const Image& image, const SDL_FPoint corners[4], Color color) {
    const Ref<Sprite>& sprite = image.overrideSprite();
    float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
    std::vector<SDL_FPoint> pie;
    if (image.type() == Image::Type::Filled) {
        const float fill = image.fillAmount();
        if (fill <= 0.0f) return;
        switch (image.fillMethod()) {
            // One edge moves and the other stays: a fill of 0.3 covers u from 0 to 0.3, or from
            // 0.7 to 1 when the origin is 1.
            case Image::FillMethod::Horizontal:
                (image.fillOrigin() == 1 ? u0 : u1) = image.fillOrigin() == 1 ? 1.0f - fill : fill;
                break;
            case Image::FillMethod::Vertical:
                (image.fillOrigin() == 1 ? v0 : v1) = image.fillOrigin() == 1 ? 1.0f - fill : fill;
                break;
            default:
                // At a full amount the pie stays empty, and the code below draws the whole rect.
                if (fill < 1.0f) {
                    // A pie cut from the rect, from the origin side around the centre.
                    const float start = static_cast<float>(image.fillOrigin()) * 0.5f * std::numbers::pi_v<float>;
                    const float sweep = fill * 2.0f * std::numbers::pi_v<float> * (image.fillClockwise() ? 1.0f : -1.0f);
                    // The centre has to be the first point, because FillPolygon fans out from it;
                    // that is what lets a pie of more than half a turn fill correctly.
                    pie.push_back(At(corners, 0.5f, 0.5f));
                    // About 48 steps to a full turn: a quarter gets 12 steps of 7.5 degrees each.
                    const int steps = std::max(2, static_cast<int>(48.0f * fill));
                    for (int i = 0; i <= steps; ++i) {
                        // Angle 0 points down (the bottom origin); clockwise turns towards the left.
                        const float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
                        const float dx = -std::sin(a), dy = -std::cos(a);
                        // Stretches the direction until its larger part is 0.5, which puts the
                        // point on the rect's border. At 45 degrees both parts are about 0.707, so
                        // t is about 0.707 and the point falls on a corner.
                        const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
                        pie.push_back(At(corners, 0.5f + dx * t, 0.5f + dy * t));
                    }
                }
        }
    }
    if (!pie.empty()) {
        Color c = color;
        if (sprite) c = {c.r * sprite->color().r, c.g * sprite->color().g, c.b * sprite->color().b, c.a};
        FillPolygon(pie, c);
        return;
    }
    const SDL_FPoint part[4] = {At(corners, u0, v0), At(corners, u0, v1), At(corners, u1, v1), At(corners, u1, v0)};
    if (!sprite) {
        FillPolygon({part[0], part[1], part[2], part[3]}, color);
        return;
    }
    const Color tint = sprite->color();
    const Color fill{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    if (!sprite->isPlaceholder() && sprite->texture() && PaintSpriteArt(*sprite, part, fill)) return;
    // A sprite without art: a rounded shape of its colour with its initial
    // when there is room.
    const float w = Distance(part[0], part[3]), h = Distance(part[0], part[1]);
    const float radius = 0.22f * std::min(w, h);
    std::vector<SDL_FPoint> outline;
    const int arc = 6;
    // The radius as a fraction of each side, so that the arcs stay round in a long rect: 100 by 50
    // gives a radius of 11, hence 0.11 across and 0.22 up. A side of zero length gives 0 instead
    // of a division by zero.
    const float ru = w > 0.0f ? radius / w : 0.0f, rv = h > 0.0f ? radius / h : 0.0f;
    // Upper-right, upper-left, lower-left, lower-right: the order in which the angle below passes
    // through its quarter turns. Another order would make the outline cross itself.
    const float centres[4][2] = {{1 - ru, 1 - rv}, {ru, 1 - rv}, {ru, rv}, {1 - ru, rv}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= arc; ++i) {
            const float a = (static_cast<float>(corner) + static_cast<float>(i) / arc) * 0.5f * std::numbers::pi_v<float>;
            const float u = centres[corner][0] + std::cos(a) * ru, v = centres[corner][1] + std::sin(a) * rv;
            outline.push_back(At(part, u, v));
        }
    FillPolygon(outline, fill);
    const float glyph = 0.55f * std::min(w, h);
    // A glyph of 9 pixels needs a shorter side of a little over 16.
    if (glyph >= 9.0f && sprite->isPlaceholder()) {
        // Green weighs most and blue least in the brightness, which picks dark ink on light fills
        // and white on the others.
        const float luminance = 0.3f * fill.r + 0.59f * fill.g + 0.11f * fill.b;
        const Color ink = luminance > 0.6f ? Color(0.15f, 0.15f, 0.2f, color.a) : Color(1.0f, 1.0f, 1.0f, color.a);
        DrawText(sprite->initial(), glyph, true, ink, Bounds(part), HorizontalAlign::Center, VerticalAlign::Middle,
                 false, false);
    }
}

void UiPainter::FillPolygon(const std::vector<SDL_FPoint>& outline, Color color) {
    if (outline.size() < 3 || color.a <= 0.0f) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outline.size());
    for (const SDL_FPoint& p : outline) vertices.push_back(SDL_Vertex{p, c, SDL_FPoint{0.0f, 0.0f}});
    std::vector<int> indices;
    // A fan has two triangles fewer than the outline has points.
    indices.reserve((outline.size() - 2) * 3);
    // Every shape drawn here is convex, so a fan from the first point covers it.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void UiPainter::FillRoundedRect(SDL_FRect r, float radius, Color color) {
    // Built in the corner order At expects, with the lower-left at the larger y because window
    // rows run downwards.
    const SDL_FPoint corners[4] = {{r.x, r.y + r.h}, {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}};
    std::vector<SDL_FPoint> outline;
    const float ru = radius / std::max(r.w, 1.0f), rv = radius / std::max(r.h, 1.0f);
    const float centres[4][2] = {{1 - ru, 1 - rv}, {ru, 1 - rv}, {ru, rv}, {1 - ru, rv}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= 6; ++i) {
            const float a = (static_cast<float>(corner) + static_cast<float>(i) / 6.0f) * 0.5f * std::numbers::pi_v<float>;
            outline.push_back(At(corners, centres[corner][0] + std::cos(a) * ru, centres[corner][1] + std::sin(a) * rv));
        }
    FillPolygon(outline, color);
}

TTF_Font* UiPainter::FontFor(int32_t size, bool bold) {
    // Size and weight share one number: 20 regular is 40, 20 bold is 41.
    const int32_t key = size * 2 + (bold ? 1 : 0);
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldFontPath : fontPath).c_str(), size);
    if (!font && !fontsMissing) {
        Log::Warning(std::string("desktop: the font can't be opened (") + TTF_GetError() + "); labels are not drawn");
        fontsMissing = true;
    }
    // A failure is stored as well, so the file is not tried again for this size and weight. The
    // flag set above also stops further text drawing.
    fonts[key] = font;
    return font;
}

// The texture stays owned by the cache, so callers must not destroy it. Null means that the font
// or the rendering failed, and this is not cached under the text.
UiPainter::CachedText* UiPainter::TextTexture(const std::string& text, int32_t size, bool bold, int32_t wrapWidth) {
    // The separator keeps the wrap width apart from text that starts with digits: without it,
    // width 12 with "3" and width 1 with "23" would share a key.
    std::string key = std::to_string(size) + (bold ? "b" : "r") + std::to_string(wrapWidth) + '\x1f' + text;
    auto found = texts.find(key);
    if (found != texts.end()) {
        found->second.lastUsed = paintCount;
        return &found->second;
    }
    TTF_Font* font = FontFor(size, bold);
    if (!font) return nullptr;
    // Rendered white once; colour and alpha are applied when it is drawn.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!surface) return nullptr;
    CachedText made;
    made.texture = SDL_CreateTextureFromSurface(renderer, surface);
    made.width = surface->w;
    made.height = surface->h;
    made.lastUsed = paintCount;
    SDL_FreeSurface(surface);
    if (!made.texture) return nullptr;
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    return &texts.emplace(std::move(key), made).first->second;
}

// Sizes under half the minimum give 0, which callers take as nothing to draw; the rest is rounded
// and clamped. So 2.9 gives 0, 3.2 gives 6 and 500 gives 160.
int32_t UiPainter::FontPixels(float pixelSize) {
    if (pixelSize < static_cast<float>(kMinFontPixels) * 0.5f) return 0;
    return std::clamp(static_cast<int32_t>(std::lround(pixelSize)), kMinFontPixels, kMaxFontPixels);
}

// Measures by rendering the text unwrapped into the cache, so drawing it unwrapped at the same
// size and weight reuses that texture. `size` is in font pixels, as FontPixels returns it.
SDL_Point UiPainter::MeasureText(const std::string& text, int32_t size, bool bold) {
    if (fontsMissing || text.empty() || size == 0) return {0, 0};
    const CachedText* t = TextTexture(text, size, bold, 0);
    return t ? SDL_Point{t->width, t->height} : SDL_Point{0, 0};
}

// Returns the size of the text in pixels, or zeros when nothing is drawn. The box only positions
// and wraps the text; it does not clip it.
SDL_Point UiPainter::DrawText(const std::string& text, float pixelSize, bool bold, Color color, SDL_FRect box,
                              HorizontalAlign h, VerticalAlign v, bool wrap, bool shadow) {
    if (fontsMissing || text.empty() || color.a <= 0.0f) return {0, 0};
    const int32_t size = FontPixels(pixelSize);
    if (size == 0) return {0, 0};
    // A box narrower than one font size is not wrapped to. With a width of 0, SDL_ttf breaks lines
    // at newlines only.
    const int32_t wrapWidth = wrap && box.w >= static_cast<float>(size) ? static_cast<int32_t>(box.w) : 0;
    CachedText* t = TextTexture(text, size, bold, wrapWidth);
    if (!t) return {0, 0};
    const float w = static_cast<float>(t->width), hgt = static_cast<float>(t->height);
    // Text wider than its box overhangs: centred in a box 100 wide at x 0, a width of 140 starts
    // at -20.
    const float x = h == HorizontalAlign::Left ? box.x : h == HorizontalAlign::Center ? box.x + (box.w - w) * 0.5f
                                                                                       : box.x + box.w - w;
    const float y = v == VerticalAlign::Top ? box.y : v == VerticalAlign::Middle ? box.y + (box.h - hgt) * 0.5f
                                                                                  : box.y + box.h - hgt;
    const SDL_Color c = ToSdl(color);
    if (shadow) {
        // A dark drop shadow keeps floor labels readable on any colour.
        SDL_SetTextureColorMod(t->texture, 20, 20, 30);
        SDL_SetTextureAlphaMod(t->texture, static_cast<Uint8>(c.a * 3 / 4));
        // The offset grows with the font, 2 pixels at size 28, and never drops below one.
        const float off = std::max(1.0f, static_cast<float>(size) / 14.0f);
        SDL_FRect dst{x + off, y + off, w, hgt};
        SDL_RenderCopyF(renderer, t->texture, nullptr, &dst);
    }
    // Colour and alpha stay set on the texture, which labels of different colours may share, so
    // both are set before each copy.
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    SDL_FRect dst{x, y, w, hgt};
    SDL_RenderCopyF(renderer, t->texture, nullptr, &dst);
    return {t->width, t->height};
}

// Null turns clipping off.
void UiPainter::SetClip(const SDL_Rect* clip) { SDL_RenderSetClipRect(renderer, clip); }

void UiPainter::EvictOldText() {
    auto evict = [&](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            // A texture last used in paint 10 is dropped in paint 131. Stamps are copies of
            // paintCount and never run ahead of it, so the difference can't wrap around.
            if (paintCount - it->second.lastUsed > kTextLifetimeFrames) {
                SDL_DestroyTexture(it->second.texture);
                // Erasing invalidates the iterator, so the loop goes on from the one that erase
                // returns.
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    evict(texts);
    evict(arts);
}

}  // namespace engine::desktop
