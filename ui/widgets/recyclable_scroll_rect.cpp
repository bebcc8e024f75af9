/*
 * Fills a small pool of cells with consecutive entries from a data source. ReloadData works out
 * the visible range, grows the pool to fit, then places and fills the used cells and deactivates
 * the rest.
 */
#include "ui/widgets/recyclable_scroll_rect.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/ui/rect_transform.h"

namespace game::UITools {

namespace {
ICell* CellOf(const engine::GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* cell = dynamic_cast<ICell*>(component.get())) return cell;
    return nullptr;
}
}  // namespace

void RecyclableScrollRect::SetDataSource(IRecyclableScrollRectDataSource& value, engine::Component& owner) {
    source = &value;
    sourceOwner = engine::Ref<engine::Component>(&owner);
}

// The raw pointer is handed out only while the owner reference still holds, so a destroyed source
// reads as none.
IRecyclableScrollRectDataSource* RecyclableScrollRect::dataSource() const { return sourceOwner ? source : nullptr; }

void RecyclableScrollRect::ReloadData(int32_t firstIndex) {
    IRecyclableScrollRectDataSource* data = dataSource();
    if (!data) return;
    const int32_t count = data->GetItemCount();
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs ordered
    // bounds.
    const int32_t first = std::clamp(firstIndex, 0, std::max(count - 1, 0));
    // With 10 entries, a pool size of 6 and first 8, two cells show entries 8 and 9.
    const int32_t shown = std::clamp(count - first, 0, std::max(poolSize, 0));
    while (static_cast<int32_t>(pool.size()) < shown) {
        engine::GameObject* made = engine::Instantiate(cellTemplate, &transform());
        // A template that yields no object ends the reload before any cell is refilled.
        if (!made) return;
        pool.emplace_back(made);
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        if (!pool[i]) continue;
        const bool used = static_cast<int32_t>(i) < shown;
        pool[i]->SetActive(used);
        if (!used) continue;
        // A column downwards from the list's centre, one cell height apart.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(&pool[i]->transform()))
            rt->SetAnchoredPosition({0.0f, -rt->rect().height * static_cast<float>(i)});
        if (ICell* cell = CellOf(*pool[i])) data->SetCell(*cell, first + static_cast<int32_t>(i));
    }
}

}  // namespace game::UITools
