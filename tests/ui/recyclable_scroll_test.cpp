// The toolkit's demonstration list: numbered entries through a few reused
// cells, and a tapped cell logging its index.

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/test_pointer.h"
#include "engine/ui/text_label.h"
#include "ui/widgets/examples/recyclable_scroller_example.h"
#include "ui/widgets/recyclable_scroll_rect.h"
#include "ui_fixture.h"

namespace {

using game::UITools::ExampleCell;
using game::UITools::RecyclableScrollerExample;
using game::UITools::RecyclableScrollRect;

// Builds a scroll list of three cells over five data entries and checks what the cells show and
// log. SetUp wires the list and its data source, the tests call ReloadData with a starting entry,
// and Label reads the resulting text back through the cells.
constexpr const char* kCellTemplate = "Tests/ExampleCell";

// Wires idLabel by hand to a child text label, because Label reads a cell's text through that
// reference.
engine::GameObject& BuildCell(engine::Transform* parent) {
    engine::GameObject& object = engine::ui::CreateUIObject("Cell", parent);
    engine::ui::RectOf(object).SetSizeDelta({300, 80});
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    auto& cell = object.AddComponent<ExampleCell>();
    engine::GameObject& label = engine::ui::CreateUIObject("Id", &object.transform());
    cell.idLabel = engine::Ref<engine::TextLabel>(&label.AddComponent<engine::TextLabel>());
    return object;
}

class RecyclableScrollTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Resources::RegisterTemplate(kCellTemplate, BuildCell);
        engine::GameObject& list = engine::ui::CreateUIObject("List", root());
        scroll = &list.AddComponent<RecyclableScrollRect>();
        scroll->cellTemplate = kCellTemplate;
        scroll->poolSize = 3;
        // The host stays dormant until its scroll rect and data length are set, so the example
        // wakes with both in place.
        engine::GameObject& host = Dormant("Example");
        auto& example = host.AddComponent<RecyclableScrollerExample>();
        example._recyclableScrollRect = engine::Ref<RecyclableScrollRect>(scroll);
        example._dataLength = 5;
        host.SetActive(true);
    }

    // Takes a position in the pool, not an entry number: after ReloadData(3), Label(0) is "item
    // 3".
    std::string Label(size_t cell) const {
        return scroll->cells()[cell]->GetComponent<ExampleCell>()->idLabel->text();
    }

    RecyclableScrollRect* scroll = nullptr;
};

TEST_F(RecyclableScrollTest, AFewCellsShowTheEntriesFromTheFirstAsked) {
    ASSERT_NE(scroll->dataSource(), nullptr);
    EXPECT_EQ(scroll->dataSource()->GetItemCount(), 5);
    scroll->ReloadData();
    ASSERT_EQ(scroll->cells().size(), 3u);
    EXPECT_EQ(Label(0), "item 0");
    EXPECT_EQ(Label(2), "item 2");

    // Starting at entry 3 of 5 leaves only entries 3 and 4, so two cells are filled and the third
    // is switched off.
    scroll->ReloadData(3);
    EXPECT_EQ(scroll->cells().size(), 3u);  // reused, not rebuilt
    EXPECT_EQ(Label(0), "item 3");
    EXPECT_EQ(Label(1), "item 4");
    EXPECT_FALSE(scroll->cells()[2]->activeSelf());
}

TEST_F(RecyclableScrollTest, ATappedCellLogsItsIndex) {
    scroll->ReloadData(3);
    Frame();  // the cells hook their buttons on their first frame
    // The click lands on the first cell, which now shows entry 3, so the log must carry the
    // entry's index and not pool position 0.
    engine::ui::TestPointer::Click(Pixel({0, 0}));
    EXPECT_TRUE(log.Contains("Index : 3", engine::LogLevel::Info));
}

}  // namespace
