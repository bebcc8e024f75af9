/*
 * Runs the tween factories on live components and checks the values they leave behind. A factory
 * starts a tween on a label, scrollbar, camera, face mesh or animator; Frame then advances the
 * engine, and the test reads the component back. Tweens are found and killed through the component
 * they act on, so a test can stop one midway without keeping the returned handle. The counter is
 * also checked write by write, with a label that records its texts.
 */
#include "core/tween_extensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using game::TweenExtensions;

// A label that remembers every text written into it.
struct RecordingLabel : engine::TextLabel {
    // The text is recorded before it is passed on, because the move may leave value empty. The
    // qualified base call keeps this override from calling itself.
    void SetText(std::string value) override {
        writes.push_back(value);
        engine::TextLabel::SetText(std::move(value));
    }
    std::vector<std::string> writes;
};

class TweenExtensionsTest : public testing_support::EngineTest {
protected:
    RecordingLabel& MakeLabel(const std::string& text) {
        auto& label = engine::ui::CreateUIObject("Counter").AddComponent<RecordingLabel>();
        label.SetText(text);
        // Drops the starting text, so that writes holds what the tween wrote.
        label.writes.clear();
        return label;
    }
    engine::Animator& MakeAnimator() {
        engine::AnimatorController controller;
        controller.AddLayer("Base Layer").AddState("Idle");
        // Layer 1 starts at weight 0, the begin value that the layer weight case below expects.
        controller.AddLayer("Arms Layer", 0.0f).AddState("Carry");
        auto& animator = GameObject::Create("player").AddComponent<engine::Animator>();
        animator.SetController(controller);
        return animator;
    }
    engine::SkinnedMeshRenderer& MakeFace() {
        engine::Ref<engine::Mesh> face = engine::Mesh::CreateModel("Face", {{engine::MeshKind::Sphere}});
        face->AddBlendShape("Smile");
        face->AddBlendShape("Blink");
        auto& renderer = GameObject::Create("head").AddComponent<engine::SkinnedMeshRenderer>();
        renderer.SetSharedMesh(face);
        return renderer;
    }
};

TEST_F(TweenExtensionsTest, CounterWritesOnlyPlainIntegersAndEndsOnTheTarget) {
    struct Case { const char* start; int32_t end; const char* last; };
    // Covers counting down, counting up across zero, and counting down to a negative end.
    const Case cases[] = {{"120", 15, "15"}, {"-3", 4, "4"}, {"0", -250, "-250"}};
    for (const auto& c : cases) {
        RecordingLabel& label = MakeLabel(c.start);
        TweenExtensions::DOTextValue(label, c.end, 1.0f);
        Frame(70);
        ASSERT_FALSE(label.writes.empty()) << c.start;
        // Sorted because the cases run both ways: for 120 to 15 the bounds are 15 and 120, and a
        // write outside them would be an overshoot.
        int32_t low = std::min(std::stoi(c.start), c.end), high = std::max(std::stoi(c.start), c.end);
        for (const std::string& text : label.writes) {
            std::optional<int32_t> value = TweenExtensions::ParsePlainInteger(text);
            ASSERT_TRUE(value) << "'" << text << "' is not a plain integer";
            // The round trip catches spellings that might parse but are not the shortest form:
            // "007" would come back as "7".
            EXPECT_EQ(std::to_string(*value), text) << "no grouping, sign or padding";
            EXPECT_GE(*value, low);
            EXPECT_LE(*value, high);
        }
        EXPECT_EQ(label.text(), c.last);
    }
}

TEST_F(TweenExtensionsTest, CounterFromTextThatIsNoIntegerCountsFromZero) {
    RecordingLabel& label = MakeLabel("1.2K");
    TweenExtensions::DOTextValue(label, 10, 0.5f);
    Frame(40);
    EXPECT_EQ(label.text(), "10");
    EXPECT_TRUE(log.Contains("not a plain integer", engine::LogLevel::Warning));
    for (const char* bad : {"", "+5", " 5", "5 ", "1,000", "99999999999", "12a"})
        EXPECT_FALSE(TweenExtensions::ParsePlainInteger(bad)) << bad;
    // The lowest int32 is the edge case: its digits alone, 2147483648, do not fit, so reading them
    // as a positive int32 and negating afterwards would fail.
    EXPECT_EQ(TweenExtensions::ParsePlainInteger("-2147483648"), INT32_MIN);
}

TEST_F(TweenExtensionsTest, EachFactoryReachesItsEndValueAndIsKilledWithItsComponent) {
    auto& camera = GameObject::Create("camera").AddComponent<engine::Camera>();
    auto& bar = engine::ui::CreateUIObject("Scrollbar").AddComponent<engine::Scrollbar>();
    bar.SetValue(0.0f);
    engine::SkinnedMeshRenderer& face = MakeFace();
    engine::Animator& animator = MakeAnimator();

    // The component in target is the key for looking up and killing the tween, to starts a tween
    // toward a given value, and read fetches the current one. The lambdas capture locals by
    // reference, so a case must not outlive the test body.
    struct Case {
        const char* what;
        const engine::Object& target;
        std::function<engine::Tween(float)> to;
        std::function<float()> read;
        float begin;
        float end;
    };
    const Case cases[] = {
        {"scrollbar", bar, [&](float v) { return TweenExtensions::DOValue(bar, v, 1.0f); },
         [&] { return bar.value(); }, 0.0f, 1.0f},
        {"field of view", camera, [&](float v) { return TweenExtensions::DOFieldOfView(camera, v, 1.0f); },
         [&] { return camera.fieldOfView; }, 60.0f, 30.0f},
        {"blend shape", face, [&](float v) { return TweenExtensions::DOBlendShape(face, 1, v, 1.0f); },
         [&] { return face.GetBlendShapeWeight(1); }, 0.0f, 80.0f},
        {"layer weight", animator, [&](float v) { return TweenExtensions::DOLayerWeight(animator, 1, v, 1.0f); },
         [&] { return animator.GetLayerWeight(1); }, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FLOAT_EQ(c.read(), c.begin);
        c.to(c.end);
        Frame(70);
        EXPECT_FLOAT_EQ(c.read(), c.end);

        // Back toward the start, killed through its component on the way:
        // the value stays where it stopped.
        c.to(c.begin);
        Frame(20);
        EXPECT_TRUE(engine::Tweens::IsTweening(c.target));
        // Exactly one, because the finished tween toward the end value no longer counts.
        EXPECT_EQ(engine::Tweens::Kill(c.target), 1);
        float stopped = c.read();
        EXPECT_NE(stopped, c.begin);
        EXPECT_NE(stopped, c.end);
        Frame(70);
        EXPECT_FLOAT_EQ(c.read(), stopped);
    }
}

TEST_F(TweenExtensionsTest, KillingTheComponentsTweensStopsTheCounter) {
    RecordingLabel& label = MakeLabel("0");
    TweenExtensions::DOTextValue(label, 600, 1.0f);
    Frame(30);
    EXPECT_EQ(engine::Tweens::Kill(label), 1);
    std::string stopped = label.text();
    EXPECT_NE(stopped, "600");
    Frame(60);
    EXPECT_EQ(label.text(), stopped);
}

TEST_F(TweenExtensionsTest, AWrongIndexFailsAtTheCall) {
    engine::SkinnedMeshRenderer& face = MakeFace();
    engine::Animator& animator = MakeAnimator();
    // The mesh has two blend shapes, so 2 is the first index past the end. After both throws no
    // tween may be left playing.
    EXPECT_THROW(TweenExtensions::DOBlendShape(face, 2, 1.0f, 1.0f), std::out_of_range);
    EXPECT_THROW(TweenExtensions::DOLayerWeight(animator, 5, 1.0f, 1.0f), std::out_of_range);
    EXPECT_EQ(engine::Tweens::TotalPlaying(), 0);
}

TEST_F(TweenExtensionsTest, DestroyingTheComponentEndsItsTween) {
    auto& camera = GameObject::Create("camera").AddComponent<engine::Camera>();
    TweenExtensions::DOFieldOfView(camera, 10.0f, 1.0f);
    Frame(5);
    engine::Destroy(camera.gameObject());
    // Enough frames to outlast the tween's one second: it has to be gone by then, without an error
    // about a destroyed target.
    Frame(70);
    EXPECT_EQ(engine::Tweens::TotalPlaying(), 0);
    EXPECT_FALSE(log.Contains("destroyed", engine::LogLevel::Error));
}

}  // namespace
