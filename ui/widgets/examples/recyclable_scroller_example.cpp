/*
 * Fills the list with "item 0" to "item 49" by default, then registers the component as the scroll
 * rect's data source. SetCell copies one entry into a cell, whose button logs the index it was
 * last given.
 */
#include "ui/widgets/examples/recyclable_scroller_example.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace game::UITools {

void ExampleCell::ConfigureCell(const CellData& contactInfo, int32_t cellIndex) {
    _contactInfo = contactInfo;
    _cellIndex = cellIndex;
    if (idLabel) idLabel->SetText(contactInfo.id);
}

void ExampleCell::Start() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener(engine::Delegate<void()>(this, &ExampleCell::ButtonListener));
}

void ExampleCell::ButtonListener() { engine::Log::Info("Index : " + std::to_string(_cellIndex)); }

void RecyclableScrollerExample::Awake() {
    _cellList.clear();
    for (int32_t i = 0; i < _dataLength; ++i) _cellList.push_back({"item " + std::to_string(i)});
    if (_recyclableScrollRect) _recyclableScrollRect->SetDataSource(*this, *this);
}

// A cell of another type is left untouched, and an index outside the list throws from at().
void RecyclableScrollerExample::SetCell(ICell& cell, int32_t index) {
    if (auto* example = dynamic_cast<ExampleCell*>(&cell))
        example->ConfigureCell(_cellList.at(static_cast<size_t>(index)), index);
}

}  // namespace game::UITools
