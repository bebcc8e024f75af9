#pragma once
// The toolkit's demonstration of the recyclable list: a data source of
// numbered entries and the cell that shows one and logs its index when
// tapped. No game panel uses them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text_label.h"
#include "ui/widgets/recyclable_scroll_rect.h"

namespace game::UITools {

struct CellData {
    std::string id;
};

class ExampleCell : public engine::Behaviour, public ICell {
public:
    engine::Ref<engine::TextLabel> idLabel;

    void ConfigureCell(const CellData& contactInfo, int32_t cellIndex);
    // Hooks the cell's own button on its first frame.
    void Start() override;

    int32_t cellIndex() const { return _cellIndex; }

private:
    void ButtonListener();

    CellData _contactInfo;
    int32_t _cellIndex = 0;
};

class RecyclableScrollerExample : public engine::Behaviour, public IRecyclableScrollRectDataSource {
public:
    engine::Ref<RecyclableScrollRect> _recyclableScrollRect;
    int32_t _dataLength = 50;

    void Awake() override;
    int32_t GetItemCount() override { return static_cast<int32_t>(_cellList.size()); }
    void SetCell(ICell& cell, int32_t index) override;

private:
    std::vector<CellData> _cellList;
};

}  // namespace game::UITools
