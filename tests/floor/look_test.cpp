// The world's look as engine state: the palette bag, the bend's keywords
// and culling box, billboards after the camera's late move, the camera's
// post-processing texture and the UI atlas look-ups.

#include <set>
#include <utility>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "core/update_manager.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "floor/cameras/camera_manager.h"
#include "floor/cameras/main_camera.h"
#include "floor/level/atlas_manager.h"
#include "floor/look/bending_manager.h"
#include "floor/look/billboard.h"
#include "floor/look/camera_postprocessing.h"
#include "floor/look/color_manager.h"
#include "support/engine_fixture.h"

namespace {

using game::BendingManager;
using game::ColorManager;
using game::ColorPalette;

// The bag test counts on exactly three entries: it closes a cycle at every third draw and expects
// three different palettes in it.
constexpr const char* kShippedPalettes[] = {"Palettes/Sunny", "Palettes/Dusk", "Palettes/Mint"};

// Fixture for tests that read the result of the look components from engine-wide state, such as
// shader globals and keywords. The event hub is shared by all tests too, so it is reset before and
// after each one; otherwise a handler left by one test could run in the next.
class LookTest : public testing_support::EngineTest {
protected:
    void SetUp() override { game::EventsManager::ResetAllForTests(); }
    void TearDown() override { game::EventsManager::ResetAllForTests(); }

    ColorManager& MakeColorManager() {
        auto& object = engine::GameObject::Create("Colors");
        // The manager is kept inactive while its palettes are loaded, so that it wakes with a full
        // list.
        object.SetActive(false);
        auto& colors = object.AddComponent<ColorManager>();
        for (const char* path : kShippedPalettes) {
            auto palette = engine::Resources::Load<ColorPalette>(path);
            // EXPECT is used because ASSERT macros return without a value and do not compile in a
            // function that returns a reference. A failed load is reported and the loop goes on.
            EXPECT_TRUE(palette) << path;
            colors.palettes.push_back(palette);
        }
        object.SetActive(true);
        return colors;
    }
};

TEST_F(LookTest, ThePaletteBagShowsEveryPaletteOnceBeforeAnyAgain) {
    for (uint32_t seed : {1u, 2u, 3u, 42u}) {
        // Seeded before the manager exists, so every random step it takes, from waking onwards, is
        // repeatable for that seed.
        engine::Random::InitState(seed);
        ColorManager& colors = MakeColorManager();
        Frame();  // the first frame draws the first palette
        std::set<const ColorPalette*> cycle;
        // Six draws make two full cycles. Draw 0 is the palette already applied by the frame
        // above, so only the other five call ChangeRandomPalette().
        for (int draw = 0; draw < 6; ++draw) {
            if (draw > 0) colors.ChangeRandomPalette();
            ASSERT_TRUE(colors.currentPalette);
            EXPECT_EQ(engine::Shader::GetGlobalColor("_ColorTop"), colors.currentPalette->skTop);
            EXPECT_EQ(engine::Shader::GetGlobalColor("_EdgeDarkColor"), colors.currentPalette->edgeDark);
            cycle.insert(colors.currentPalette.TryGet());
            // True at draws 2 and 5. The set ignores repeats, so a palette drawn twice within a
            // cycle leaves its size at 2 and fails the check.
            if (draw % 3 == 2) {
                EXPECT_EQ(cycle.size(), 3u) << "seed " << seed << ", draws up to " << draw;
                cycle.clear();
            }
        }
        // Removes this seed's manager at once, so that the next seed starts with a new bag and a
        // single manager.
        engine::DestroyImmediate(colors.gameObject());
    }
}

TEST_F(LookTest, APaletteIsAppliedBeforeTheFirstFrameAndAnEmptyOneIsIgnored) {
    ColorManager& colors = MakeColorManager();
    // No frame has run yet, so this call has to apply a palette by itself.
    colors.ChangeRandomPalette();
    ASSERT_TRUE(colors.currentPalette);
    const ColorPalette* applied = colors.currentPalette.TryGet();
    colors.ChangeColors({});
    EXPECT_EQ(colors.currentPalette.TryGet(), applied);
    // The contract with the level's shaders.
    const std::pair<const char*, engine::Color> globals[] = {
        {"_ColorBot", applied->skBottom},       {"_ColorTop", applied->skTop},
        {"_FogColor", applied->floorFog},       {"_GradColor", applied->buildingBottom},
        {"_BuildingColor", applied->buildingTop}, {"_Color", applied->floorLight},
        {"_DarkCol", applied->floorDark},       {"_Color1", applied->waterColor1},
        {"_Color2", applied->waterColor2},      {"_Color3", applied->waterColor3},
        {"_EdgeColor", applied->edgeLight},     {"_EdgeDarkColor", applied->edgeDark},
    };
    // Read after the call with the empty reference, so this also shows that the call left every
    // one of these colours in place.
    for (const auto& [name, colour] : globals) EXPECT_EQ(engine::Shader::GetGlobalColor(name), colour) << name;
}

TEST_F(LookTest, ABrokenPaletteAssetNamesItsMissingColour) {
    auto palette = std::make_unique<ColorPalette>();
    // Only skTop is present. Reading has to stop with an error at a colour that is absent instead
    // of leaving it at a default.
    EXPECT_THROW(game::from_json(nlohmann::ordered_json::parse(R"({"skTop": "#FFFFFF"})"), *palette),
                 engine::AssetFieldError);
}

// keyword is the index in BendingManager::kKeywords that must be on for the mode. The test also
// derives a different curvature from it for each case: 0.25, 0.5 and 0.75.
struct BendCase {
    BendingManager::bendingType mode;
    int keyword;
};

constexpr BendCase kBendCases[] = {
    {BendingManager::bendingType::off, 0},
    {BendingManager::bendingType::spherical, 1},
    {BendingManager::bendingType::cylindrical, 2},
};

TEST_F(LookTest, TheBendSetsOneKeywordTheCurvatureAndTheCamerasCullingBox) {
    auto& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.transform().SetPosition({1.0f, 10.0f, -5.0f});
    cameraObject.transform().SetEulerAngles({50.0f, 0.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The camera's own culling matrix, projection times view, is kept for comparison after the
    // reset at the end.
    const engine::Matrix4x4 own = camera.cullingMatrix();
    EXPECT_EQ(own, camera.projectionMatrix() * camera.worldToCameraMatrix());

    auto& object = engine::GameObject::Create("Bend");
    object.SetActive(false);
    auto& bend = object.AddComponent<BendingManager>();
    bend.cameras.emplace_back(&camera);
    object.SetActive(true);
    // The culling volume expected while bending is managed: 99 units to each side and up to 99
    // ahead, left-handed, with depth from -1 to 1. It replaces the projection, while the camera's
    // view matrix still places it.
    const engine::Matrix4x4 box = glm::orthoLH_NO(-99.0f, 99.0f, -99.0f, 99.0f, 0.001f, 99.0f);
    for (const auto& c : kBendCases) {
        bend.bending = c.mode;
        // The mode is assigned first and no frame runs before the checks, so this call has to
        // publish keyword, curvature and culling matrix immediately.
        bend.SetCurvature(0.25f * static_cast<float>(c.keyword + 1));
        EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_Curv"), 0.25f * static_cast<float>(c.keyword + 1));
        // Exactly one keyword may be on. The off mode has a keyword of its own, so switching modes
        // has to disable the previous one as well.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(engine::Shader::IsKeywordEnabled(BendingManager::kKeywords[k]), k == c.keyword) << k;
        EXPECT_TRUE(camera.hasCustomCullingMatrix());
        EXPECT_EQ(camera.cullingMatrix(), box * camera.worldToCameraMatrix());
    }
    // The camera has not moved since the start, so dropping the custom matrix must give back
    // exactly the first one.
    camera.ResetCullingMatrix();
    EXPECT_EQ(camera.cullingMatrix(), own);
}

// Turns the real camera in the hub's late event, as the camera rig does.
class LateTurner : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> camera;
    float yaw = 0.0f;
    void OnEnable() override {
        game::EventsManager::OnLateUpdate += game::EventsManager::ActionEvent(this, &LateTurner::Turn);
    }
    void OnDisable() override {
        // Removal works by building an equal event from the same object and method. Both must stay
        // the same as in OnEnable(), or the hub would keep calling this object after it is
        // disabled.
        game::EventsManager::OnLateUpdate -= game::EventsManager::ActionEvent(this, &LateTurner::Turn);
    }
    void Turn() {
        // A new angle in every frame makes lateness visible. A billboard one frame behind would be
        // 15 degrees off, and the dot product in the test would be about 0.991, far outside its
        // tolerance.
        yaw += 15.0f;
        camera->SetEulerAngles({40.0f, yaw, 0.0f});
    }
};

TEST_F(LookTest, ABillboardFacesTheCameraAfterItMovedInTheSameFrame) {
    // The billboard exists before the relay and the rig, so only running
    // after every late step keeps it on the camera's pose of this frame.
    auto& sign = engine::GameObject::Create("Sign");
    sign.AddComponent<game::Billboard>();
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    auto& main = cameraObject.AddComponent<game::MainCamera>();
    main.mainCamera = &cameraObject.AddComponent<engine::Camera>();
    engine::GameObject::Create("Cameras").AddComponent<game::CameraManager>().mainCamera = &main;
    engine::GameObject::Create("Relay").AddComponent<game::UpdateManager>();
    auto& turner = engine::GameObject::Create("Rig").AddComponent<LateTurner>();
    turner.camera = &cameraObject.transform();
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
        const engine::Quaternion facing = sign.transform().rotation();
        const engine::Quaternion camera = cameraObject.transform().rotation();
        // The absolute value is needed because a quaternion and its negative describe the same
        // rotation.
        EXPECT_NEAR(std::abs(glm::dot(facing, camera)), 1.0f, 1e-5f) << "frame " << frame;
    }
    // The rig goes on turning the camera in the next frame, so an unchanged rotation shows that an
    // inactive billboard no longer follows.
    sign.SetActive(false);
    const engine::Quaternion frozen = sign.transform().rotation();
    Frame();
    EXPECT_EQ(sign.transform().rotation(), frozen);
}

TEST_F(LookTest, PostProcessingPublishesItsTextureAfterEveryRender) {
    auto& cameraObject = engine::GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& post = cameraObject.AddComponent<game::CameraPostprocessing>();
    post.material = engine::Material::Create("PostProcess");
    // Added after the component woke: enabling again sets the hook up.
    post.SetEnabled(false);
    post.SetEnabled(true);
    ASSERT_TRUE(post.destination());
    EXPECT_EQ(camera.postRenderMaterial(), post.material);
    // Three frames must give three post-render passes, and the global texture must be the
    // component's own destination.
    Frame(3);
    EXPECT_EQ(camera.postRenderCount(), 3);
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_RenderTex").TryGet(), post.destination().TryGet());
    // Disabling has to detach the destination from the camera.
    post.SetEnabled(false);
    EXPECT_FALSE(camera.postRenderDestination());
}

TEST_F(LookTest, TheAtlasHandsOutUiSpritesByNameOnly) {
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>("UI/UIAtlas");
    ASSERT_TRUE(atlas);
    auto& first = engine::GameObject::Create("Atlas").AddComponent<game::AtlasManager>();
    first.uiAtlas = atlas;
    // A second manager must not take over: instance stays with the one that woke first.
    engine::GameObject::Create("Atlas 2").AddComponent<game::AtlasManager>();
    EXPECT_EQ(game::AtlasManager::instance.TryGet(), &first);
    using Kind = game::Structs::AtlasTypes;
    EXPECT_TRUE(first.GetSprite(Kind::UI, "IceCream"));
    EXPECT_EQ(first.GetSprite(Kind::UI, "Gems")->name(), "Gems");
    EXPECT_FALSE(first.GetSprite(Kind::UI, "NoSuchSprite"));
    // The name exists in the atlas, so the empty result comes from the atlas type, which is not
    // UI. Like an unknown name, it yields an empty reference and no error.
    EXPECT_FALSE(first.GetSprite(static_cast<Kind>(1), "IceCream"));
}

}  // namespace
