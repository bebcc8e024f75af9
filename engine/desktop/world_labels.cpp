// The UI that floats in the world: world-space canvases (price tags, pop-ups)
// and labels hung on plain scene objects (counts, levels). They are laid out
// together each frame so that none covers another or the player's character
// and none is cut by the window's edge (engine/ui/label_placement.h).

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/desktop/scene_painter.h"
#include "engine/desktop/ui_painter.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label_placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"

namespace engine::desktop {

namespace {

// Labels on plain scene objects (a stack's count, a tag's price) are sized
// for the phone's 1920-pixel-high screen.
constexpr float kReferenceHeight = 1920.0f;
// The tag of the character the user steers, which floating labels keep clear of.
constexpr const char* kPlayerTag = "Player";

struct Box {
    float x0 = std::numeric_limits<float>::max(), y0 = std::numeric_limits<float>::max();
    float x1 = std::numeric_limits<float>::lowest(), y1 = std::numeric_limits<float>::lowest();
    void Add(Vector2 p) { x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y); }
    bool empty() const { return x1 < x0; }
};

// Window rects (y down) to the placement's rects (y up) and back.
Rect UpOf(SDL_FRect r, int32_t height) { return {r.x, static_cast<float>(height) - r.y - r.h, r.w, r.h}; }
SDL_FRect DownOf(const Rect& r, int32_t height) {
    return {r.x, static_cast<float>(height) - r.y - r.height, r.width, r.height};
}

// Where the steered character covers the window, from its renderers' bounds.
bool PlayerBox(const Camera& camera, int32_t width, int32_t height, SDL_FRect& out) {
    const GameObject* player = Engine::Current().scenes().GetActiveScene().FindWithTag(kPlayerTag);
    if (!player || !player->activeInHierarchy()) return false;
    Box box;
    for (const Renderer* renderer : player->GetComponentsInChildren<Renderer>()) {
        if (!renderer->enabled()) continue;
        const Bounds b = renderer->bounds();
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner{(i & 1) ? b.max().x : b.min().x, (i & 2) ? b.max().y : b.min().y,
                                 (i & 4) ? b.max().z : b.min().z};
            Vector2 p;
            if (ProjectToFrame(camera, corner, width, height, p)) box.Add(p);
        }
    }
    if (box.empty()) return false;
    out = {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    return true;
}

}  // namespace

bool UiPainter::TreeBounds(const Transform& transform, const Mapping& map, SDL_FRect& out) const {
    Box box;
    auto visit = [&](auto&& self, const Transform& t) -> void {
        if (!t.gameObject().activeInHierarchy()) return;
        const auto* rect = dynamic_cast<const RectTransform*>(&t);
        bool drawn = false;
        for (const Graphic* g : t.gameObject().GetComponents<Graphic>()) drawn = drawn || g->isActiveAndEnabled();
        SDL_FPoint c[4];
        if (rect && drawn && map.Corners(*rect, c))
            for (const SDL_FPoint& p : c) box.Add({p.x, p.y});
        for (const Transform* child : t.Children()) self(self, *child);
    };
    visit(visit, transform);
    if (box.empty()) return false;
    out = {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    return true;
}

void UiPainter::PaintWorld(const Camera& camera, std::vector<const Canvas*> canvases, int32_t width, int32_t height) {
    drawnWorldLabels.clear();
    const Vector3 eye = camera.transform().position();
    const Mapping map{&camera, 1.0f, width, height};
    const float scale = static_cast<float>(height) / kReferenceHeight;

    struct Item {
        const Canvas* canvas = nullptr;
        const Graphic* label = nullptr;
        std::string text;
        int32_t pixels = 0;
        bool bold = false;
        SDL_FRect box{};
        float distance = 0.0f;
    };
    std::vector<Item> items;
    for (const Canvas* canvas : canvases) {
        Item item;
        item.canvas = canvas;
        item.distance = glm::length(canvas->transform().position() - eye);
        if (TreeBounds(canvas->transform(), map, item.box)) items.push_back(std::move(item));
    }
    // A label on a plain scene object floats at the object, the same size
    // whatever its distance, so a count reads across the floor.
    auto add = [&](const Graphic& g, std::string text, float size, bool bold) {
        if (text.empty() || dynamic_cast<const RectTransform*>(&g.transform())) return;
        Vector2 at;
        if (!ProjectToFrame(camera, g.transform().position(), width, height, at)) return;
        Item item;
        item.label = &g;
        item.pixels = FontPixels(size * scale * 1.4f);
        item.bold = bold;
        const SDL_Point measured = MeasureText(text, item.pixels, bold);
        if (measured.x <= 0) return;
        item.text = std::move(text);
        item.box = {at.x - static_cast<float>(measured.x) * 0.5f, at.y - static_cast<float>(measured.y) * 0.5f,
                    static_cast<float>(measured.x), static_cast<float>(measured.y)};
        item.distance = glm::length(g.transform().position() - eye);
        items.push_back(std::move(item));
    };
    for (const TextLabel* label : FindObjectsOfType<TextLabel>(false))
        if (label->isActiveAndEnabled())
            add(*label, Cased(*label), label->fontSize(), HasStyle(label->fontStyle(), FontStyles::Bold));
    for (const Text* text : FindObjectsOfType<Text>(false))
        if (text->isActiveAndEnabled()) add(*text, text->drawnText(), static_cast<float>(text->cachedFontSize()), false);

    // Prices first (what a player reads to decide), then the other labels;
    // within each, the nearest first.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if ((a.canvas != nullptr) != (b.canvas != nullptr)) return a.canvas != nullptr;
        return a.distance < b.distance;
    });
    std::vector<Rect> wanted;
    for (const Item& item : items) wanted.push_back(UpOf(item.box, height));
    std::vector<Rect> keepClear;
    SDL_FRect player;
    if (PlayerBox(camera, width, height, player)) keepClear.push_back(UpOf(player, height));
    const Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    const auto placed = LabelPlacement::Place(wanted, screen, keepClear);

    // Drawn far to near, so a near tag covers a far one if they ever touch.
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return items[a].distance > items[b].distance; });
    for (const size_t i : order) {
        if (!placed[i]) continue;
        const Item& item = items[i];
        const SDL_FRect at = DownOf(*placed[i], height);
        if (item.canvas) {
            Mapping shifted = map;
            shifted.shift = {at.x - item.box.x, at.y - item.box.y};
            PaintCanvas(*item.canvas, shifted);
            drawnWorldLabels.push_back({item.canvas->gameObject().name(), at});
        } else {
            DrawText(item.text, static_cast<float>(item.pixels), item.bold, Tinted(*item.label), at,
                     HorizontalAlign::Center, VerticalAlign::Middle, false, true);
            drawnWorldLabels.push_back({item.text, at});
        }
    }
}

}  // namespace engine::desktop
