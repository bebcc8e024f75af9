/*
 * Exercises the engine's rendering objects without drawing a frame: camera projections, materials
 * and shader globals, mesh bounds, textures and sprites. Each fixture test builds what it needs
 * through the engine's own factories and compares values worked out by hand. Much of the state
 * under test is reached through static calls, such as the screen size, the active render texture
 * and the shader globals. The fixture's log serves where a failure is a warning and not an
 * exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Compares axis by axis with a tolerance, since matrix and quaternion arithmetic rounds; a failure
// then names the axis that is off.
void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RenderTest : public EngineTest {
protected:
    // Each call adds another object tagged MainCamera, so a test that calls it more than once has
    // several candidates for Camera::main.
    Camera& MakeCamera(bool orthographic, Vector3 position, Quaternion rotation) {
        GameObject& o = GameObject::Create("Main Camera");
        o.SetTag("MainCamera");
        o.transform().SetPositionAndRotation(position, rotation);
        Camera& c = o.AddComponent<Camera>();
        c.orthographic = orthographic;
        return c;
    }
};

}  // namespace

// --- Camera -----------------------------------------------------------------

TEST_F(RenderTest, CameraCentreAndRaysRoundTrip) {
    Screen::SetResolution(540, 960);
    struct Case {
        bool orthographic;
        Vector3 position;
        Quaternion rotation;
    };
    const Case cases[] = {
        {false, Vector3Zero(), QuaternionIdentity()},
        {false, {3.0f, 10.0f, -7.0f}, Euler(50.0f, 30.0f, 0.0f)},
        {true, Vector3Zero(), QuaternionIdentity()},
        {true, {0.0f, 20.0f, 0.0f}, Euler(90.0f, 0.0f, 0.0f)},
    };
    // The centre, two opposite corners and one point off both axes, so that a swapped or mirrored
    // axis can't pass unnoticed.
    const Vector2 screenPoints[] = {{270.0f, 480.0f}, {0.0f, 0.0f}, {540.0f, 960.0f}, {100.0f, 800.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.orthographic ? "orthographic" : "perspective") + " at " +
                     std::to_string(c.position.y));
        Camera& cam = MakeCamera(c.orthographic, c.position, c.rotation);
        Vector3 forward = cam.transform().forward();
        // A point straight ahead lands in the middle of the screen, its z the distance.
        ExpectVec(cam.WorldToScreenPoint(c.position + forward * 12.0f), {270.0f, 480.0f, 12.0f}, 1e-2f);
        Ray centre = cam.ScreenPointToRay(Vector2(270.0f, 480.0f));
        ExpectVec(centre.direction, forward);
        for (Vector2 p : screenPoints) {
            Ray ray = cam.ScreenPointToRay(p);
            // The 25 is a distance along the ray, while the z that comes back is the depth along
            // the camera's forward. In perspective these differ away from the centre, so the way
            // back to the world has to use back.z.
            Vector3 back = cam.WorldToScreenPoint(ray.GetPoint(25.0f));
            EXPECT_NEAR(back.x, p.x, 0.05f);
            EXPECT_NEAR(back.y, p.y, 0.05f);
            ExpectVec(cam.ScreenToWorldPoint({p.x, p.y, back.z}), ray.GetPoint(25.0f), 1e-2f);
        }
        // Cameras made in the loop live on after their case, so each is switched off before the
        // next one is made.
        cam.gameObject().SetActive(false);
    }
}

TEST_F(RenderTest, CameraProjectionFollowsFovAspectAndOrthographicSize) {
    Screen::SetResolution(1000, 500);
    Camera& cam = MakeCamera(false, Vector3Zero(), QuaternionIdentity());
    // 1000 / 500 = 2, which the horizontal expectations below rely on.
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    cam.fieldOfView = 90.0f;
    // With a 90° vertical view, a point one unit up at one unit ahead is at the top edge.
    EXPECT_NEAR(cam.WorldToViewportPoint({0.0f, 1.0f, 1.0f}).y, 1.0f, 1e-4f);
    // At one unit ahead the half height is tan 45° = 1, and the aspect of 2 makes the half width
    // 2, so x = 2 lies on the right edge.
    EXPECT_NEAR(cam.WorldToViewportPoint({2.0f, 0.0f, 1.0f}).x, 1.0f, 1e-4f);
    cam.orthographic = true;
    // The orthographic size is half the visible height. With 4 up and down and an aspect of 2, the
    // view reaches 8 to each side, so (8, -4) is the bottom right corner whatever its depth.
    cam.orthographicSize = 4.0f;
    ExpectVec(cam.WorldToViewportPoint({8.0f, -4.0f, 3.0f}), {1.0f, 0.0f, 3.0f}, 1e-4f);
    // The way back: half across is x = 0, and the top edge is y = 4.
    ExpectVec(cam.ViewportToWorldPoint({0.5f, 1.0f, 3.0f}), {0.0f, 4.0f, 3.0f}, 1e-4f);
    // A target texture sets the aspect instead of the screen.
    cam.targetTexture = RenderTexture::Create(256, 512, 16);
    // 256 / 512 = 0.5, although the screen is still 1000 by 500.
    EXPECT_FLOAT_EQ(cam.aspect(), 0.5f);
    EXPECT_EQ(cam.pixelWidth(), 256);
    // The view matrix undoes the camera's pose: one unit along its forward is +z in camera space.
    cam.transform().SetPositionAndRotation({1.0f, 2.0f, 3.0f}, Euler(0.0f, 90.0f, 0.0f));
    // Turned 90° about y, the camera looks along +x. From (1, 2, 3) the point (2, 2, 3) is one
    // unit ahead, hence (0, 0, 1).
    ExpectVec(Vector3(cam.worldToCameraMatrix() * Vector4(2.0f, 2.0f, 3.0f, 1.0f)), {0.0f, 0.0f, 1.0f});
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& other = GameObject::Create("ui");
    // Made before the tagged cameras, so that taking simply the first camera would give the wrong
    // answer.
    Camera& ui = other.AddComponent<Camera>();
    Camera& first = MakeCamera(false, Vector3Zero(), QuaternionIdentity());
    Camera& second = MakeCamera(false, Vector3Zero(), QuaternionIdentity());
    EXPECT_EQ(Camera::main(), &first);
    EXPECT_EQ(Camera::allCamerasCount(), 3);
    // One camera is switched off as a component and the next through its game object; both must
    // take it out of the running for main.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The list leaves out cameras that are not active and enabled, while the untagged one stays in
    // it even though it can't be main.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{&ui});
}

// --- Materials and shader globals ------------------------------------------

TEST_F(RenderTest, RendererMaterialIsAPrivateCopyAndSharedMaterialIsNot) {
    Ref<Material> shared = Material::Create("Custom/Bend");
    shared->SetName("Station");
    shared->SetFloat("_Dissolve", 0.25f);
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    auto& ra = a.AddComponent<MeshRenderer>();
    auto& rb = b.AddComponent<MeshRenderer>();
    ra.SetSharedMaterial(shared);
    rb.SetSharedMaterial(shared);

    // Asking for material() is what makes the copy and puts it in the renderer's slot. Code that
    // only wants to look should use sharedMaterial(), or it changes what the slot holds.
    Ref<Material> own = ra.material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(ra.material(), own);  // made once
    EXPECT_EQ(own->name(), "Station (Instance)");
    EXPECT_EQ(own->shaderName(), "Custom/Bend");
    EXPECT_FLOAT_EQ(own->GetFloat("_Dissolve"), 0.25f);
    // The copy has its own properties and keywords, so neither change may show on the shared
    // material that the other renderer still uses.
    own->SetColor(Color::Red());
    own->EnableKeyword("FROZEN");
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_FALSE(shared->IsKeywordEnabled("FROZEN"));
    EXPECT_EQ(rb.sharedMaterial(), shared);
    EXPECT_EQ(ra.sharedMaterial(), own);  // the copy now sits in the slot

    // The copy goes with its renderer; the shared material stays.
    DestroyImmediate(a);
    // The variable `own` still exists, but a Ref tests false once the object it names has been
    // destroyed.
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared);
}

TEST_F(RenderTest, MaterialsCopiesEverySlot) {
    Ref<Material> light = Material::Create();
    Ref<Material> dark = Material::Create();
    auto& r = GameObject::Create("museum piece").AddComponent<MeshRenderer>();
    r.SetSharedMaterials({light, dark});
    // All slots are replaced in one call, not just the first. A second call has to return the same
    // copies, otherwise edits made through the first list would be lost.
    std::vector<Ref<Material>> own = r.materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], light);
    EXPECT_NE(own[1], dark);
    EXPECT_EQ(r.materials(), own);
}

TEST_F(RenderTest, MaterialPropertiesByNameAndId) {
    Material m;
    EXPECT_EQ(m.color(), Color::White());
    EXPECT_FALSE(m.HasProperty("_Offset"));
    // Reading a property that was never set gives zero and doesn't throw; HasProperty tells an
    // unset value from a stored zero.
    EXPECT_FLOAT_EQ(m.GetFloat("_Offset"), 0.0f);
    // An id stays the same for a name, and both reach the same value: below, the float is set by
    // id and read back by name.
    int32_t offset = Shader::PropertyToID("_Offset");
    EXPECT_EQ(Shader::PropertyToID("_Offset"), offset);
    EXPECT_NE(Shader::PropertyToID("_Dissolve"), offset);
    m.SetFloat(offset, 0.75f);
    EXPECT_TRUE(m.HasFloat("_Offset"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Offset"), 0.75f);
    m.SetInt("_Mode", 3);
    m.SetVector("_ST", {1, 2, 3, 4});
    EXPECT_EQ(m.GetInt("_Mode"), 3);
    EXPECT_EQ(m.GetVector(Shader::PropertyToID("_ST")), Vector4(1, 2, 3, 4));
    Ref<Texture2D> tex = Texture2D::Create(2, 2);
    m.SetMainTexture(tex);
    EXPECT_EQ(m.mainTexture(), Ref<Texture>(tex));
    // Ids come from PropertyToID, so a number it never gave out is an error and not an empty name.
    EXPECT_THROW(Shader::IdToProperty(-5), std::out_of_range);

    // "_BaseColor" shaders follow the colour shortcut.
    m.SetColor("_BaseColor", Color::Black());
    m.SetColor(Color::Blue());
    EXPECT_EQ(m.GetColor("_BaseColor"), Color::Blue());

    // The clone starts with the values set so far, such as _Mode, and is separate from then on:
    // its _Offset of 0.1 leaves the 0.75 here untouched.
    Ref<Material> copy = m.Clone();
    copy->SetFloat("_Offset", 0.1f);
    // Disabling a keyword that was never enabled is allowed and does nothing.
    copy->DisableKeyword("NOPE");
    EXPECT_FLOAT_EQ(m.GetFloat("_Offset"), 0.75f);
    EXPECT_EQ(copy->GetInt("_Mode"), 3);
}

TEST_F(RenderTest, ShaderGlobalsAndKeywordsBelongToTheEngine) {
    Shader::SetGlobalFloat("_Curv", 0.002f);
    Shader::SetGlobalColor(Shader::PropertyToID("_Palette0"), Color::Cyan());
    Shader::SetGlobalVector("_RenderTex_ST", {1, 2, 3, 4});
    Shader::SetGlobalInt("_Count", 9);
    Shader::EnableKeyword("BEND_ON");
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_Curv")), 0.002f);
    EXPECT_EQ(Shader::GetGlobalColor("_Palette0"), Color::Cyan());
    EXPECT_EQ(Shader::GetGlobalVector("_RenderTex_ST"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Shader::GetGlobalInt("_Count"), 9);
    EXPECT_TRUE(Shader::IsKeywordEnabled("BEND_ON"));
    Shader::DisableKeyword("BEND_ON");
    EXPECT_FALSE(Shader::IsKeywordEnabled("BEND_ON"));
    // Looking a shader up twice gives the same one, so shaders can be compared directly.
    EXPECT_EQ(Shader::Find("Custom/Bend"), Shader::Find("Custom/Bend"));
    {
        // Static Shader calls go to the newest living engine. When this one ends with the block,
        // the fixture's engine is current again and its globals are as they were.
        Engine next;  // a fresh engine starts without globals
        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Curv"), 0.0f);
    }
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Curv"), 0.002f);
}

// --- Meshes and renderers ---------------------------------------------------

TEST_F(RenderTest, RendererBoundsFollowMeshAndTransform) {
    GameObject& grid = GameObject::Create("Grid");
    grid.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Primitive(MeshKind::Plane));
    auto& r = grid.AddComponent<MeshRenderer>();
    grid.transform().SetPosition({5.0f, 0.0f, 2.0f});
    grid.transform().SetLocalScale({2.0f, 1.0f, 3.0f});
    Bounds b = r.bounds();
    ExpectVec(b.center, {5.0f, 0.0f, 2.0f});
    // The plane is 10 by 10 units and flat, so scales of 2 and 3 make it 20 by 30 with no height.
    ExpectVec(b.size(), {20.0f, 0.0f, 30.0f});
    // Primitives are shared, so each request for one kind returns the same mesh.
    EXPECT_EQ(Mesh::Primitive(MeshKind::Plane), Mesh::Primitive(MeshKind::Plane));

    Ref<Mesh> model = Mesh::CreateModel("Cart", {{MeshKind::Box, {0, 0.5f, 0}, QuaternionIdentity(), {2, 1, 1}},
                                                 {MeshKind::Sphere, {1.5f, 0, 0}}});
    EXPECT_EQ(model->subMeshCount(), 2);
    // The bounds join both parts. The box spans x from -1 to 1 and y from 0 to 1; the sphere, of
    // diameter 1, spans x from 1 to 2 and y from -0.5 to 0.5. Together that is x from -1 to 2 and
    // y from -0.5 to 1.
    ExpectVec(model->bounds().min(), {-1.0f, -0.5f, -0.5f});
    ExpectVec(model->bounds().max(), {2.0f, 1.0f, 0.5f});
    // A part can't itself be of the Model kind, which has no shape of its own to place.
    EXPECT_THROW(Mesh("bad", std::vector<MeshPart>{{MeshKind::Model}}), std::invalid_argument);
}

TEST_F(RenderTest, BlendShapeWeightsByIndex) {
    Ref<Mesh> face = Mesh::CreateModel("Face", {{MeshKind::Sphere}});
    face->AddBlendShape("Smile");
    face->AddBlendShape("Blink");
    // Indices follow the order in which the shapes were added, from 0, and an unknown name gives
    // -1.
    EXPECT_EQ(face->GetBlendShapeIndex("Blink"), 1);
    EXPECT_EQ(face->GetBlendShapeIndex("Frown"), -1);
    auto& r = GameObject::Create("head").AddComponent<SkinnedMeshRenderer>();
    r.SetSharedMesh(face);
    EXPECT_FLOAT_EQ(r.GetBlendShapeWeight(1), 0.0f);
    r.SetBlendShapeWeight(1, 80.0f);
    EXPECT_FLOAT_EQ(r.GetBlendShapeWeight(1), 80.0f);
    // Two shapes make 0 and 1 the valid indices. The -1 of a failed name lookup is refused too, so
    // it has to be checked before use.
    EXPECT_THROW(r.SetBlendShapeWeight(2, 1.0f), std::out_of_range);
    EXPECT_THROW(r.GetBlendShapeWeight(-1), std::out_of_range);
}

// --- Textures ---------------------------------------------------------------

TEST_F(RenderTest, Texture2DPixelsRoundTrip) {
    Texture2D tex(3, 2);
    tex.SetPixel(2, 1, Color::Red());
    EXPECT_EQ(tex.GetPixel(2, 1), Color::Red());
    EXPECT_EQ(tex.GetPixel(9, 9), Color::Red());  // clamped to the corner
    // Reads outside the texture clamp to the nearest edge pixel, but writes outside are dropped,
    // so a stray write can't change the border.
    tex.SetPixel(-1, 0, Color::Blue());            // ignored
    std::vector<Color32> pixels = tex.GetPixels32();
    // Pixels are stored by rows, so (2, 1) in a texture 3 wide is at 1 * 3 + 2 = 5.
    ASSERT_EQ(pixels.size(), 6u);
    EXPECT_EQ(pixels[5], Color32(255, 0, 0, 255));  // bottom row first
    // This changes only the returned vector; the texture takes it over with SetPixels32, which
    // wants exactly one colour for each pixel.
    pixels[0] = Color32(1, 2, 3, 4);
    tex.SetPixels32(pixels);
    EXPECT_EQ(tex.GetPixels32()[0], Color32(1, 2, 3, 4));
    EXPECT_THROW(tex.SetPixels32({Color32()}), std::invalid_argument);
    tex.Apply();
    // Several writes and one Apply give a revision of 1, so the writes are not counted one by one.
    EXPECT_EQ(tex.revision(), 1u);

    Texture2D rgb(1, 1, TextureFormat::RGB24);
    rgb.SetPixel(0, 0, Color(0.0f, 1.0f, 0.0f, 0.2f));
    // RGB24 keeps no alpha, so the 0.2 is lost and the pixel reads back opaque.
    EXPECT_EQ(rgb.GetPixel(0, 0), Color::Green());  // no alpha channel
    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
}

TEST_F(RenderTest, ReadPixelsCopiesFromTheActiveRenderTexture) {
    Ref<RenderTexture> rt = RenderTexture::Create(4, 4, 16);
    rt->Fill(Color32(10, 20, 30, 40));
    rt->colorBuffer()[1 * 4 + 2] = Color32(255, 255, 255, 255);  // (2, 1)
    Texture2D tex(2, 2, TextureFormat::RGB24);
    // With no active render texture the call warns and returns; it doesn't throw.
    tex.ReadPixels({0, 0, 2, 2}, 0, 0);
    EXPECT_TRUE(log.Contains("no render texture is active", LogLevel::Warning));

    RenderTexture::SetActive(rt);
    // The source square covers x 1 to 2 and y 0 to 1. The white texel at (2, 1) therefore lands at
    // (1, 1), index 3, and index 0 comes from (1, 0) with its alpha of 40 replaced by 255.
    tex.ReadPixels({1, 0, 2, 2}, 0, 0);
    EXPECT_EQ(tex.GetPixels32()[0], Color32(10, 20, 30, 255));
    EXPECT_EQ(tex.GetPixels32()[3], Color32(255, 255, 255, 255));
    // Both rectangles must fit: here the source would reach 3 + 2 = 5 in a texture of 4, and below
    // the target would reach 1 + 2 = 3 in one of 2.
    EXPECT_THROW(tex.ReadPixels({3, 3, 2, 2}, 0, 0), std::out_of_range);
    EXPECT_THROW(tex.ReadPixels({0, 0, 2, 2}, 1, 0), std::out_of_range);
    // The active texture is static state, so it is cleared once the test is done with it.
    RenderTexture::SetActive(nullptr);
    EXPECT_THROW(RenderTexture(8, 8, 7), std::invalid_argument);
}

// --- Sprites ----------------------------------------------------------------

TEST_F(RenderTest, PlaceholderSpritesCarryColourAndInitial) {
    struct Case {
        const char* name;
        const char* initial;
    };
    // The initial is the first whole character, not the first byte: "é" takes two bytes in UTF-8
    // and must not be cut, and it keeps its case while "i" becomes "I". An empty name gives an
    // empty initial.
    const Case cases[] = {{"iceCream", "I"}, {"Money", "M"}, {"école", "é"}, {"", ""}, {"7up", "7"}};
    for (const auto& c : cases) {
        Ref<Sprite> s = Sprite::Placeholder(c.name, Color::Yellow());
        EXPECT_EQ(s->initial(), c.initial) << c.name;
        EXPECT_TRUE(s->isPlaceholder());
        EXPECT_EQ(s->color(), Color::Yellow());
    }
    Ref<Texture2D> tex = Texture2D::Create(64, 32);
    // The pivot is passed as a fraction of the rectangle but reported in pixels: 0.5 * 32 = 16.
    // The world size is pixels over pixels per unit, 32 / 32 = 1.
    Ref<Sprite> art = Sprite::Create(tex, {0, 0, 32, 32}, {0.5f, 0.0f}, 32.0f);
    EXPECT_FALSE(art->isPlaceholder());
    EXPECT_EQ(art->pivot(), Vector2(16.0f, 0.0f));
    EXPECT_EQ(art->worldSize(), Vector2(1.0f, 1.0f));
    // 40 + 32 = 72 runs past the texture's width of 64.
    EXPECT_THROW(Sprite::Create(tex, {40, 0, 32, 32}), std::invalid_argument);
}

TEST_F(RenderTest, SpriteAtlasFindsByNameAndWarnsOtherwise) {
    SpriteAtlas atlas("UI");
    atlas.AddPlaceholder("IceCream", Color::Yellow());
    atlas.AddPlaceholder("Gems", Color::Magenta());
    atlas.AddPlaceholder("IceCream", Color::White());  // replaces
    EXPECT_EQ(atlas.spriteCount(), 2);
    ASSERT_TRUE(atlas.GetSprite("IceCream"));
    EXPECT_EQ(atlas.GetSprite("IceCream")->color(), Color::White());
    // An unknown name gives an empty reference and a warning, so callers have to test the result.
    EXPECT_FALSE(atlas.GetSprite("Money"));
    EXPECT_TRUE(log.Contains("Sprite atlas 'UI' has no sprite named 'Money'.", LogLevel::Warning));

    SpriteAtlas loaded;
    from_json(nlohmann::ordered_json::parse(R"({"sprites":[{"name":"Money","color":"#00FF00","size":[64,32]}]})"),
              loaded);
    ASSERT_TRUE(loaded.GetSprite("Money"));
    EXPECT_EQ(loaded.GetSprite("Money")->rect().size(), Vector2(64, 32));
    try {
        // The first entry is valid, so the error has to carry the index of the entry that failed,
        // counted from 0, along with its field.
        from_json(nlohmann::ordered_json::parse(R"({"sprites":[{"name":"A"},{"name":"B","color":"nope"}]})"), loaded);
        FAIL() << "a bad colour was accepted";
    } catch (const AssetFieldError& e) {
        EXPECT_EQ(e.field(), "sprites[1].color");
    }
}
