// The UI toolkit's stencil masks and arc grid: the stencil values of nested
// masks and what each graphic draws with, the refusal of a mask seven deep,
// graphics outside masks or no longer maskable, and where the arc puts
// three, five and eight children.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/arc_grid_layout_group.h"
#include "ui/widgets/mask_selector.h"
#include "ui_fixture.h"

namespace {

using game::UITools::ArcGridLayoutGroup;
using game::UITools::MaskableImage;
using game::UITools::MaskableText;
using game::UITools::MaskSelector;

class ToolkitTest : public ui_testing::UiTest {
protected:
    // A mask under `parent`: an image and its selector, set up before it wakes.
    MaskSelector& Mask(engine::Transform& parent, const std::string& name) {
        engine::GameObject& object = Dormant(name, &parent);
        object.AddComponent<engine::Image>();
        auto& mask = object.AddComponent<MaskSelector>();
        object.SetActive(true);
        return mask;
    }
    MaskableImage& Picture(engine::Transform& parent, const std::string& name) {
        return engine::ui::CreateUIObject(name, &parent).AddComponent<MaskableImage>();
    }
    static engine::Ref<engine::Material> DrawnWith(engine::Graphic& graphic) {
        graphic.RunMaterialUpdate();
        return graphic.canvasRenderer().GetMaterial();
    }
};

struct DepthCase {
    int masksAbove;
    int value;
};

constexpr DepthCase kDepthCases[] = {{0, 1}, {1, 3}, {2, 7}, {5, 63}, {6, 127}};

TEST_F(ToolkitTest, NestedMasksEachWriteAndTestTheirOwnStencilValue) {
    std::vector<MaskSelector*> chain;
    std::vector<MaskableImage*> inside;
    engine::Transform* parent = root();
    for (int depth = 0; depth < 7; ++depth) {
        MaskSelector& mask = Mask(*parent, "Mask" + std::to_string(depth));
        chain.push_back(&mask);
        parent = &mask.transform();
        inside.push_back(&Picture(*parent, "Inside" + std::to_string(depth)));
    }
    // The outer masks ran before the inner ones: each keeps its own value.
    for (const auto& c : kDepthCases) {
        const int d = c.masksAbove + 1;
        auto mask = MaskSelector::MaskStencilMaterial(d);
        auto shared = MaskSelector::SharedStencilMaterial(d);
        ASSERT_TRUE(mask && shared) << d;
        EXPECT_EQ(chain[c.masksAbove]->maskImage->material(), mask) << d;
        EXPECT_EQ(mask->GetInt("_Stencil"), c.value) << d;
        EXPECT_EQ(mask->GetInt("_StencilComp"), 8);
        EXPECT_EQ(mask->GetInt("_StencilOp"), 2);
        EXPECT_EQ(mask->GetInt("_ColorMask"), 0);
        EXPECT_EQ(mask->name(), "MaskStencilUI");
        EXPECT_EQ(shared->GetInt("_Stencil"), c.value) << d;
        EXPECT_EQ(shared->GetInt("_StencilComp"), 3);
        EXPECT_EQ(shared->GetInt("_StencilOp"), 0);
        EXPECT_EQ(shared->GetInt("_StencilReadMask"), 255);
        EXPECT_EQ(shared->GetInt("_StencilWriteMask"), 255);
        EXPECT_EQ(shared->GetInt("_ColorMask"), 15);
        EXPECT_EQ(shared->name(), "SharedStencilUI");
        EXPECT_EQ(DrawnWith(*inside[c.masksAbove]), shared) << "a picture inside " << d << " masks";
    }
    // Seven masks above: refused, and said so.
    EXPECT_FALSE(log.Contains("Attempting"));
    MaskSelector& tooDeep = Mask(*parent, "TooDeep");
    EXPECT_TRUE(log.Contains("Attempting to use a stencil mask with depth >= 8", engine::LogLevel::Warning));
    EXPECT_NE(tooDeep.maskImage->material()->name(), "MaskStencilUI");
}

TEST_F(ToolkitTest, GraphicsOutsideMasksOrNotMaskableDrawWithTheirOwnMaterial) {
    auto own = engine::Material::Create("UI/Own");
    // Drawn before any mask exists at its depth: its own material.
    engine::GameObject& holder = Dormant("Holder");
    holder.AddComponent<engine::Image>();
    auto& selector = holder.AddComponent<MaskSelector>();
    MaskableImage& early = Picture(holder.transform(), "Early");
    early.SetMaterial(own);
    EXPECT_EQ(DrawnWith(early), own);
    MaskableText& label = engine::ui::CreateUIObject("Label", &holder.transform()).AddComponent<MaskableText>();
    selector.maskableImages.emplace_back(&early);
    selector.maskableTexts.emplace_back(&label);
    holder.SetActive(true);
    auto shared = MaskSelector::SharedStencilMaterial(1);
    EXPECT_EQ(early.canvasRenderer().GetMaterial(), shared);
    EXPECT_EQ(label.canvasRenderer().GetMaterial(), shared);

    // Not maskable any more: back to its own material, and it kept it.
    for (engine::Graphic* graphic : std::vector<engine::Graphic*>{&early, &label}) {
        graphic->SetMaskable(false);
        EXPECT_EQ(DrawnWith(*graphic), graphic->material());
        EXPECT_NE(graphic->material(), shared);
        graphic->SetMaskable(true);
        EXPECT_EQ(DrawnWith(*graphic), shared);
    }
    EXPECT_EQ(early.GetMaterial(), own);

    // Outside every mask.
    MaskableImage& outside = Picture(*root(), "Outside");
    EXPECT_EQ(DrawnWith(outside), outside.material());
}

struct ArcChild {
    float rotation;  // degrees about the screen axis
    float left;      // left edge from the group's left
    float top;       // top edge from the group's top
};

struct ArcCase {
    int children;
    std::vector<ArcChild> expected;
};

TEST_F(ToolkitTest, TheArcFansItsChildrenLikeAHandOfCards) {
    // One row of 100 × 100 cells, no spacing, five degrees per child; the
    // numbers follow from the spread N × 5 and the pull and drop of N children.
    const std::vector<ArcCase> cases = {
        {3, {{7.5f, 19.579f, 2.556f}, {0.0f, 100.0f, 0.0f}, {-7.5f, 180.421f, 2.556f}}},
        {5,
         {{12.5f, 54.11f, 11.712f},
          {6.25f, 127.217f, 2.963f},
          {0.0f, 200.0f, 0.0f},
          {-6.25f, 272.783f, 2.963f},
          {-12.5f, 345.89f, 11.712f}}},
        {8,
         {{20.0f, 136.808f, 46.791f},
          {14.2857f, 198.703f, 24.356f},
          {8.5714f, 259.617f, 8.885f},
          {2.8571f, 319.938f, 0.994f},
          {-2.8571f, 380.062f, 0.994f},
          {-8.5714f, 440.383f, 8.885f},
          {-14.2857f, 501.297f, 24.356f},
          {-20.0f, 563.192f, 46.791f}}},
        {1, {{0.0f, 0.0f, 0.0f}}},
    };
    for (const auto& c : cases) {
        engine::GameObject& object = Dormant("Arc");
        engine::RectTransform& rect = engine::ui::RectOf(object);
        rect.SetSizeDelta({1000.0f, 200.0f});
        auto& arc = object.AddComponent<ArcGridLayoutGroup>();
        arc.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
        arc.SetConstraintCount(1);
        std::vector<engine::RectTransform*> children;
        for (int i = 0; i < c.children; ++i)
            children.push_back(
                &engine::ui::RectOf(engine::ui::CreateUIObject("Card" + std::to_string(i), &object.transform())));
        object.SetActive(true);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        for (int i = 0; i < c.children; ++i) {
            const engine::RectTransform& child = *children[static_cast<size_t>(i)];
            const ArcChild& e = c.expected[static_cast<size_t>(i)];
            float angle = child.localEulerAngles().z;
            if (angle > 180.0f) angle -= 360.0f;
            EXPECT_NEAR(angle, e.rotation, 1e-3f) << c.children << " children, child " << i;
            EXPECT_NEAR(child.anchoredPosition().x - 50.0f, e.left, 1e-2f) << c.children << ", " << i;
            EXPECT_NEAR(-child.anchoredPosition().y - 50.0f, e.top, 1e-2f) << c.children << ", " << i;
        }
        engine::DestroyImmediate(object);
    }
}

TEST_F(ToolkitTest, TheArcsConstraintCountIsAtLeastOne) {
    auto& arc = Dormant("Arc").AddComponent<ArcGridLayoutGroup>();
    for (int value : {0, -3}) {
        arc.SetConstraintCount(value);
        EXPECT_EQ(arc.constraintCount(), 1) << value;
    }
}

}  // namespace
