#pragma once
// A scroll list that shows many entries through a few reusable cells: it
// asks its data source how many entries there are and has it fill each cell
// it shows. Only the toolkit's demonstration uses it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game::UITools {

// A reusable cell of the list.
class ICell {
public:
    virtual ~ICell() = default;
};

class IRecyclableScrollRectDataSource {
public:
    virtual ~IRecyclableScrollRectDataSource() = default;
    virtual int32_t GetItemCount() = 0;
    virtual void SetCell(ICell& cell, int32_t index) = 0;
};

class RecyclableScrollRect : public engine::Behaviour {
public:
    // The template each cell is built from; its object carries an ICell.
    std::string cellTemplate;
    // How many cells the list keeps and reuses.
    int32_t poolSize = 6;

    // The source must be a component (`owner`), so that the list stops
    // asking it once it is destroyed.
    void SetDataSource(IRecyclableScrollRectDataSource& source, engine::Component& owner);
    IRecyclableScrollRectDataSource* dataSource() const;

    // Fills the cells with the entries from `firstIndex` on; cells past the
    // last entry are hidden.
    void ReloadData(int32_t firstIndex = 0);
    const std::vector<engine::Ref<engine::GameObject>>& cells() const { return pool; }

private:
    IRecyclableScrollRectDataSource* source = nullptr;
    engine::Ref<engine::Component> sourceOwner;
    std::vector<engine::Ref<engine::GameObject>> pool;
};

}  // namespace game::UITools
