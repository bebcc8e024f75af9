// The skinned widgets: labels and buttons styled from the skin, the press
// shrink and its shared tween id, the tap sounds, the toggle group's pool,
// layout, colours and selection, and the case changes of the labels.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/color.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/test_pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"
#include "services/sound_manager.h"
#include "ui/widgets/flexible_ui_button.h"
#include "ui/widgets/flexible_ui_data.h"
#include "ui/widgets/flexible_ui_text.h"
#include "ui/widgets/flexible_ui_text_mesh.h"
#include "ui/widgets/flexible_ui_toggle.h"
#include "ui_fixture.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::ui::TestPointer;
using game::FlexibleUIData;
using game::FlexibleUIToggle;
using game::UITools::FlexibleUIButton;
using game::UITools::FlexibleUIText;
using game::UITools::FlexibleUITextMesh;

// Turns the notation used in the skin into a Color to compare with. A text that does not parse
// fails the test without ending it, so the message names the text and the caller carries on.
Color Html(const char* text) {
    Color color;
    EXPECT_TRUE(engine::ParseHtmlString(text, color)) << text;
    return color;
}

// The tolerance of 0.001 absorbs float rounding yet stays below one step of an 8-bit channel
// (1/255, about 0.0039), so neighbouring colour codes still count as different.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

// Compares each axis on its own, so a tween that misses one axis is reported for that axis alone,
// with `what` naming the moment in the test.
void ExpectScale(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class FlexibleUITest : public ui_testing::UiTest {
protected:
    engine::Ref<FlexibleUIData> Skin() { return engine::Resources::Load<FlexibleUIData>("FlexibleUIData"); }

    // The position is in the same units that the tests hand to Pixel, so a button made at {200, 0}
    // is the one hit by a press at Pixel({200, 0}).
    FlexibleUIButton& MakeButton(Vector2 position) {
        engine::GameObject* object = engine::Instantiate(FlexibleUIButton::kTemplatePath, root());
        EXPECT_NE(object, nullptr);
        engine::ui::RectOf(*object).SetAnchoredPosition(position);
        return *object->GetComponent<FlexibleUIButton>();
    }

    // Tests that expect a sound call this before the click. The others leave it out, which is also
    // how the click without a manager is tested.
    game::SoundManager& MakeSound() {
        return engine::GameObject::Create("Sound").AddComponent<game::SoundManager>();
    }

    // The clips the effect channels are playing.
    static std::vector<std::string> Sounding(const game::SoundManager& sound) {
        std::vector<std::string> clips;
        // Channels that have finished are skipped, so a test that expects a single clip must let
        // the previous one run out first.
        for (const auto& source : sound.sources)
            if (source->isPlaying()) clips.push_back(source->clip()->name());
        return clips;
    }

    // Fills in the group's fields and wakes it last, so that the pool, the row and the colours are
    // built from these values. An object passed in must still be inactive for the same reason.
    FlexibleUIToggle& MakeToggle(const std::string& style, int quantity, engine::GameObject* object = nullptr) {
        engine::GameObject& host = object ? *object : Dormant("Toggle");
        engine::ui::RectOf(host).SetSizeDelta({600, 100});
        auto& toggle = host.AddComponent<FlexibleUIToggle>();
        toggle.toggleType.enumSelected = style;
        toggle.toggleQuantity = quantity;
        // With buttons 100 wide and a gap of 10, neighbouring centres lie 110 apart. The x
        // positions expected and clicked in the toggle tests come from this step, so change them
        // together.
        toggle.toggleSpace = 10;
        toggle.toggleSize = {100, 40};
        host.SetActive(true);
        return toggle;
    }

    static engine::Image& ImageOf(const engine::Ref<FlexibleUIButton>& button) {
        return *button->gameObject().GetComponent<engine::Image>();
    }
};

TEST_F(FlexibleUITest, TheSkinFileReadsEveryStyle) {
    engine::Ref<FlexibleUIData> skin = Skin();
    ASSERT_TRUE(skin);
    // The counts are those of the skin asset itself: adding or removing a style there means
    // changing them here.
    EXPECT_EQ(skin->flexibleUIText.size(), 17u);
    EXPECT_EQ(skin->flexibleUITextMesh.size(), 17u);
    ASSERT_EQ(skin->flexibleUIButtons.size(), 2u);
    EXPECT_EQ(skin->flexibleUIButtons[1].buttonProperties.size(), 4u);
    ASSERT_FALSE(skin->flexibleUIToggles.empty());
    // A sprite named twice is one placeholder, drawn with its name's initial.
    ASSERT_TRUE(skin->flexibleUIButtons[0].buttonProperties[0].buttonSprite);
    EXPECT_TRUE(skin->flexibleUIButtons[0].buttonProperties[0].buttonSprite->isPlaceholder());
    // Two lookups of one name must give the same sprite, not two equal copies.
    EXPECT_EQ(skin->SpriteNamed("ToggleTab"), skin->SpriteNamed("ToggleTab"));
}

TEST_F(FlexibleUITest, ASkinWithABadColourNamesTheField) {
    // The first colour is valid and the second is not, so the reported path has to carry the index
    // within the colours, [1], as well as the toggle's own index, [0].
    nlohmann::ordered_json json = {{"flexibleUIToggles", {{{"name", "Tabs"}, {"toggleColors", {"#FFF", "nope"}}}}}};
    FlexibleUIData data;
    try {
        from_json(json, data);
        FAIL() << "a bad colour was read";
    } catch (const engine::AssetFieldError& error) {
        EXPECT_EQ(error.field(), "flexibleUIToggles[0].toggleColors[1]");
    }
}

TEST_F(FlexibleUITest, ASkinWithANumberBeyondItsFieldNamesTheField) {
    using Json = nlohmann::ordered_json;
    // One unreadable skin and the path its error must report.
    struct Case {
        Json json;
        const char* field;
    };
    // The values are far out of range or, like 3e9, just past the largest signed 32-bit integer,
    // 2,147,483,647. In the second row a good entry comes first, so the path must say [1]. The
    // last entry has no name, so its index alone identifies it.
    const Case cases[] = {
        {{{"flexibleUIText", {{{"name", "Body"}, {"fontSize", 1e100}}}}}, "flexibleUIText[0].fontSize"},
        {{{"flexibleUITextMesh", {{{"name", "A"}}, {{"name", "B"}, {"lineSpacing", 3e9}}}}},
         "flexibleUITextMesh[1].lineSpacing"},
        {{{"flexibleUIText", {{{"type", -1e20}}}}}, "flexibleUIText[0].type"},
    };
    for (const Case& c : cases) {
        FlexibleUIData data;
        try {
            from_json(c.json, data);
            // ADD_FAILURE records the miss and goes on, where FAIL would leave the test and skip
            // the remaining rows.
            ADD_FAILURE() << c.json.dump() << " was read";
        } catch (const engine::AssetFieldError& error) {
            EXPECT_EQ(error.field(), c.field) << c.json.dump();
        }
    }
}

TEST_F(FlexibleUITest, LabelsTakeFontSizeAndColourFromTheirStyle) {
    engine::GameObject& meshObject = Dormant("Title");
    auto& label = meshObject.AddComponent<engine::TextLabel>();
    label.SetText("factory progress");
    auto& mesh = meshObject.AddComponent<FlexibleUITextMesh>();
    // The style is picked by enum here; ApplySkin then writes its name into textType.enumSelected,
    // which is checked below.
    mesh.textTypes = FlexibleUIData::TEXT_TYPES::Title;
    mesh.modifier = engine::CaseModifier::Upper;
    // Lets the skin write the largest auto-size, checked below as 60.
    mesh.changeMaxSize = true;
    meshObject.SetActive(true);
    // Waking keeps the authored look.
    EXPECT_EQ(label.fontSize(), 36.0f);

    // The skin is applied by an explicit call, after the check above has shown that waking did not
    // already do it.
    mesh.ApplySkin();
    EXPECT_EQ(mesh.textType.enumSelected, "Title");
    EXPECT_EQ(label.font()->name(), "Rounded-ExtraBold SDF");
    EXPECT_EQ(label.fontSizeMax(), 60.0f);
    EXPECT_TRUE(label.enableAutoSizing());
    EXPECT_TRUE(engine::HasStyle(label.fontStyle(), engine::FontStyles::Bold));
    ExpectColor(label.color(), Color::White(), "title colour");
    EXPECT_EQ(label.text(), "FACTORY PROGRESS");

    engine::GameObject& textObject = Dormant("Body");
    auto& text = textObject.AddComponent<engine::Text>();
    auto& body = textObject.AddComponent<FlexibleUIText>();
    // Switches off the colour alone: the font and the size of 28 must still come from the style.
    // No style is picked, so the component's default one applies.
    body.changeColor = false;
    textObject.SetActive(true);
    body.ApplySkin();
    EXPECT_EQ(text.font()->name(), "Sans-Regular");
    EXPECT_EQ(text.fontSize(), 28);
    ExpectColor(text.color(), Color::White(), "changeColor off keeps the colour");
}

TEST_F(FlexibleUITest, ALabelOfStyleNoneIsLeftAlone) {
    engine::GameObject& object = Dormant("Plain");
    auto& label = object.AddComponent<engine::TextLabel>();
    auto& mesh = object.AddComponent<FlexibleUITextMesh>();
    // None is a choice of its own: its name is still written to enumSelected, but the label keeps
    // its size of 36 and gets no font.
    mesh.textTypes = FlexibleUIData::TEXT_TYPES::None;
    object.SetActive(true);
    mesh.ApplySkin();
    EXPECT_EQ(mesh.textType.enumSelected, "None");
    EXPECT_FALSE(label.font());
    EXPECT_EQ(label.fontSize(), 36.0f);
}

TEST_F(FlexibleUITest, TheButtonTakesItsSpriteByTypeAndMode) {
    FlexibleUIButton& button = MakeButton({0, 0});
    // The template's round style shows no text.
    EXPECT_EQ(button.image->sprite()->name(), "ButtonRoundDefault");
    EXPECT_FALSE(button.buttonText->gameObject().activeSelf());

    button.buttonTypes = FlexibleUIData::BUTTON_TYPES::Rectangle;
    button.buttonMode = game::UITools::ButtonMode::Cancel;
    // The new type and mode are read again by this call. Rectangle and Cancel together lead to the
    // sprite ButtonRectangleCancel, and this type shows its text, so the hidden label must come
    // back.
    button.OnSkinUI();
    EXPECT_EQ(button.buttonType.enumSelected, "Rectangle");
    EXPECT_EQ(button.image->sprite()->name(), "ButtonRectangleCancel");
    EXPECT_EQ(button.image->type(), engine::Image::Type::Sliced);
    EXPECT_TRUE(button.buttonText->gameObject().activeSelf());
}

TEST_F(FlexibleUITest, APressShrinksTheButtonAndTheReleaseGrowsItBack) {
    FlexibleUIButton& button = MakeButton({0, 0});
    std::vector<std::string> events;
    button.OnPointerDownEvent.AddListener([&] { events.push_back("down"); });
    button.OnPointerUpEvent.AddListener([&] { events.push_back("up"); });
    button.OnClickEvent.AddListener([&] { events.push_back("click"); });

    // The press starts a tween under kTweenId. The 0.2 seconds that follow are enough for it to
    // end, so the scale is compared with its final value and not with one on the way.
    TestPointer::Press(Pixel({0, 0}));
    EXPECT_TRUE(engine::Tweens::IsTweening(FlexibleUIButton::kTweenId));
    Advance(0.2f);
    ExpectScale(button.transform().localScale(), button.pressed, "held");
    TestPointer::Release();
    Advance(0.2f);
    ExpectScale(button.transform().localScale(), Vector3(1.0f), "released");
    // The order matters: the click is raised by the release, after the up event.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

// Every button runs its press tween under the one id kTweenId, so starting a tween on one button
// stops whatever another has running. Two fingers, pointers 0 and 1, make the two presses overlap.
TEST_F(FlexibleUITest, PressingASecondButtonStopsTheFirstWhereItIs) {
    FlexibleUIButton& a = MakeButton({-200, 0});
    FlexibleUIButton& b = MakeButton({200, 0});
    // B rests at 2 while A rests at 1, so a button grown back to the other's scale would be
    // noticed. initScale is set along with the transform so that both agree on the rest scale.
    b.transform().SetLocalScale(Vector3(2.0f));
    b.initScale = Vector3(2.0f);

    TestPointer::Press(Pixel({-200, 0}), 0);
    // Two frames leave the shrink unfinished. The two asserts make sure of that, since a tween
    // that had already ended could not show whether it was stopped.
    Frame(2);
    const Vector3 halfway = a.transform().localScale();
    ASSERT_LT(halfway.x, 1.0f);
    ASSERT_GT(halfway.x, a.pressed.x);

    TestPointer::Press(Pixel({200, 0}), 1);
    // Time passes after the second press, so A would have shrunk further by now had its tween not
    // been stopped.
    Advance(0.05f);
    ExpectScale(a.transform().localScale(), halfway, "A stops where it is");
    const Vector3 bHalfway = b.transform().localScale();
    ASSERT_LT(bHalfway.x, 2.0f);

    // Letting go of A starts its growth under the shared id, which in turn stops B's shrink
    // although the second finger is still down.
    TestPointer::Release(0);
    // The release jumped A to its pressed scale before tweening it back.
    EXPECT_LT(a.transform().localScale().x, halfway.x);
    Advance(0.2f);
    ExpectScale(a.transform().localScale(), Vector3(1.0f), "A back at its own rest scale");
    // B is compared with the scale it had before the release: 0.2 seconds later it has moved
    // neither on towards its pressed scale nor back.
    ExpectScale(b.transform().localScale(), bHalfway, "B stops where it is");
}

TEST_F(FlexibleUITest, AClickPlaysTheTapOrTheCancelClip) {
    game::SoundManager& sound = MakeSound();
    MakeButton({-200, 0});
    FlexibleUIButton& back = MakeButton({200, 0});
    back.soundTapType = game::UITools::SoundTapType::UIBack;

    TestPointer::Click(Pixel({-200, 0}));
    // The expected name is read from the sound bank, so renaming the clip there does not break the
    // test. The exact list also rules out a second clip.
    EXPECT_EQ(Sounding(sound), (std::vector<std::string>{sound.soundBank->tapButton}));
    // Gives the tap clip time to end. Otherwise it would still be listed beside the cancel clip in
    // the next check.
    Advance(1.0f);
    TestPointer::Click(Pixel({200, 0}));
    EXPECT_EQ(Sounding(sound), (std::vector<std::string>{sound.soundBank->cancelButton}));
}

TEST_F(FlexibleUITest, WithoutASoundManagerTheClickStillFires) {
    FlexibleUIButton& button = MakeButton({0, 0});
    int clicks = 0;
    button.OnClickEvent.AddListener([&] { ++clicks; });
    // No manager was made, so the tap sound has nowhere to go. The click has to reach its
    // listeners all the same.
    TestPointer::Click(Pixel({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(FlexibleUITest, ANonInteractableButtonDoesNothing) {
    game::SoundManager& sound = MakeSound();
    FlexibleUIButton& button = MakeButton({0, 0});
    button.interactable = false;
    // One counter serves all three events, so a total of zero rules out each of them.
    int events = 0;
    button.OnPointerDownEvent.AddListener([&] { ++events; });
    button.OnPointerUpEvent.AddListener([&] { ++events; });
    button.OnClickEvent.AddListener([&] { ++events; });
    TestPointer::Press(Pixel({0, 0}));
    // Checked while the pointer is still down, because a shrink started by mistake could be over
    // by the time of the release.
    EXPECT_FALSE(engine::Tweens::IsTweening(FlexibleUIButton::kTweenId));
    TestPointer::Release();
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(Sounding(sound).empty());
    ExpectScale(button.transform().localScale(), Vector3(1.0f), "untouched");
}

TEST_F(FlexibleUITest, DestroyingAButtonStopsThePressTweens) {
    FlexibleUIButton& button = MakeButton({0, 0});
    TestPointer::Press(Pixel({0, 0}));
    ASSERT_TRUE(engine::Tweens::IsTweening(FlexibleUIButton::kTweenId));
    // The button goes at once, in the middle of its tween. The tween has to end with it, as it
    // would otherwise go on writing to a transform that no longer exists.
    engine::DestroyImmediate(button.gameObject());
    EXPECT_FALSE(engine::Tweens::IsTweening(FlexibleUIButton::kTweenId));
    // The pointer is still down on a button that is gone, so the release also has to cope with a
    // missing target.
    TestPointer::Release();
}

TEST_F(FlexibleUITest, TheToggleGroupBuildsAPoolOfFiveAndLaysOutACentredRow) {
    FlexibleUIToggle& toggle = MakeToggle("Tabs", 3);
    ASSERT_NE(toggle.toggleContainer(), nullptr);
    // The pool is built whole whatever the quantity: five buttons exist and three of them are in
    // use.
    EXPECT_EQ(toggle.toggleContainer()->childCount(), 5);
    ASSERT_EQ(toggle.totalToggles().size(), 5u);
    ASSERT_EQ(toggle.currentToggles().size(), 3u);
    // A step of 110 over three buttons spans 220, so the row runs from -110 to 110 with the middle
    // button at 0.
    const float xs[] = {-110.0f, 0.0f, 110.0f};
    for (size_t i = 0; i < 3; ++i) {
        const engine::RectTransform& rt = engine::ui::RectOf(toggle.currentToggles()[i]->gameObject());
        EXPECT_FLOAT_EQ(rt.anchoredPosition().x, xs[i]) << i;
        EXPECT_EQ(rt.sizeDelta(), Vector2(100, 40)) << i;
        EXPECT_TRUE(toggle.currentToggles()[i]->gameObject().activeSelf()) << i;
    }
    // The pool's other buttons start hidden.
    EXPECT_FALSE(toggle.totalToggles()[3]->gameObject().activeSelf());
    EXPECT_FALSE(toggle.totalToggles()[4]->gameObject().activeSelf());

    const auto skin = Skin();
    // Nothing has been selected yet, so this also shows that the first toggle starts out selected.
    ExpectColor(ImageOf(toggle.currentToggles()[0]).color(), Html("#FFB74D"), "selected");
    ExpectColor(ImageOf(toggle.currentToggles()[1]).color(), Html("#B0A8C8"), "unselected");
    EXPECT_EQ(ImageOf(toggle.currentToggles()[1]).sprite()->name(), "ToggleTab");
}

// A quantity outside 2..5 builds what the pool allows, and the row is
// centred on the buttons it shows.
struct RowCase {
    // The quantity asked for. The size of `xs` gives the number of buttons actually expected.
    int quantity;
    std::vector<float> xs;
};
// A quantity of 1 is raised to 2, which puts the buttons half a step (55) either side of the
// centre. 7 and 40 are cut to 5, which spans two steps (220) each way. Centring on the number
// asked for would shift these rows.
const RowCase kRowCases[] = {
    {1, {-55, 55}},
    {2, {-55, 55}},
    {5, {-220, -110, 0, 110, 220}},
    {7, {-220, -110, 0, 110, 220}},
    {40, {-220, -110, 0, 110, 220}},
};

TEST_F(FlexibleUITest, TheToggleRowIsCentredOnTheButtonsItShows) {
    for (const auto& c : kRowCases) {
        FlexibleUIToggle& toggle = MakeToggle("Tabs", c.quantity);
        // An assert, because the loop below indexes the toggles by the size of `xs`.
        ASSERT_EQ(toggle.currentToggles().size(), c.xs.size()) << c.quantity;
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_FLOAT_EQ(engine::ui::RectOf(toggle.currentToggles()[i]->gameObject()).anchoredPosition().x, c.xs[i])
                << c.quantity << " asked, button " << i;
        // Takes the group away before the next row builds its own, so the groups do not pile up
        // under one root.
        engine::DestroyNow(toggle.gameObject());
    }
}

TEST_F(FlexibleUITest, TheToggleGroupAdoptsButtonsAlreadyInItsContainer) {
    engine::GameObject& host = Dormant("Toggle");
    // The container has to carry kContainerName and be in place before the host wakes, since the
    // group looks for it when it builds its pool.
    engine::GameObject& container = engine::ui::CreateUIObject(FlexibleUIToggle::kContainerName, &host.transform());
    engine::GameObject* first = engine::Instantiate(FlexibleUIButton::kTemplatePath, &container.transform());
    engine::GameObject* second = engine::Instantiate(FlexibleUIButton::kTemplatePath, &container.transform());
    FlexibleUIToggle& toggle = MakeToggle("Tabs", 2, &host);
    // Two buttons were there already, so only three are added. The checks on `first` and `second`
    // show that they are used themselves, in their order, and not replaced.
    EXPECT_EQ(container.transform().childCount(), 5);
    ASSERT_EQ(toggle.totalToggles().size(), 5u);
    EXPECT_EQ(&toggle.totalToggles()[0]->gameObject(), first);
    EXPECT_EQ(&toggle.totalToggles()[1]->gameObject(), second);
}

TEST_F(FlexibleUITest, SelectionRaisesTheChangeOnlyForANewToggleByClick) {
    FlexibleUIToggle& toggle = MakeToggle("Tabs", 3);
    std::vector<int> changes;
    toggle.OnToggleChangeEvent().AddListener([&](int32_t t) { changes.push_back(t); });

    // Setting the selection from code recolours the toggles but raises no event, so a listener
    // that writes the selection back does not set itself off.
    toggle.SetCurrentToggle(2);
    EXPECT_TRUE(changes.empty());
    ExpectColor(ImageOf(toggle.currentToggles()[2]).color(), Html("#FFB74D"), "written selection");
    ExpectColor(ImageOf(toggle.currentToggles()[0]).color(), Html("#B0A8C8"), "old selection");

    TestPointer::Click(Pixel({110, 0}));  // button 2, already selected
    EXPECT_TRUE(changes.empty());
    TestPointer::Click(Pixel({0, 0}));  // button 1
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(toggle.CurrentToggle(), 1);
    ExpectColor(ImageOf(toggle.currentToggles()[1]).color(), Html("#FFB74D"), "clicked selection");
}

TEST_F(FlexibleUITest, WithoutAlphaAlwaysActiveOnlyTheSelectedToggleShows) {
    FlexibleUIToggle& toggle = MakeToggle("Dots", 4);
    // The unselected toggles are hidden by an alpha of 0 alone: all four stay in currentToggles.
    // The selection moves to 1 so that the result does not rest on the starting one.
    toggle.SetCurrentToggle(1);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(ImageOf(toggle.currentToggles()[i]).color().a, i == 1 ? 1.0f : 0.0f) << i;
}

TEST_F(FlexibleUITest, OwnColoursGoByPosition) {
    FlexibleUIToggle& toggle = MakeToggle("Coins", 3);
    // One colour for each place in the row. The first toggle is the selected one here and still
    // shows its own colour, so the selection does not override them.
    const char* colors[] = {"#FFD54F", "#66BB6A", "#4FC3F7"};
    for (size_t i = 0; i < 3; ++i) ExpectColor(ImageOf(toggle.currentToggles()[i]).color(), Html(colors[i]), colors[i]);
}

TEST_F(FlexibleUITest, LoweringTheQuantityHidesTheLastButtonsAndKeepsThePool) {
    FlexibleUIToggle& toggle = MakeToggle("Tabs", 5);
    ASSERT_EQ(toggle.currentToggles().size(), 5u);
    toggle.toggleQuantity = 2;
    // The new quantity is taken up by this call. Buttons 2 to 4 are switched off and kept, ready
    // for a higher quantity later.
    toggle.OnSkinUI();
    EXPECT_EQ(toggle.currentToggles().size(), 2u);
    ASSERT_EQ(toggle.totalToggles().size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(toggle.totalToggles()[i]->gameObject().activeSelf(), i < 2) << i;
}

TEST_F(FlexibleUITest, ADestroyedPoolButtonIsRebuiltInItsPlace) {
    FlexibleUIToggle& toggle = MakeToggle("Tabs", 3);
    // Leaves an empty reference in the middle of the pool, which the next OnSkinUI has to notice
    // and fill.
    engine::DestroyImmediate(toggle.totalToggles()[1]->gameObject());
    toggle.OnSkinUI();
    ASSERT_TRUE(toggle.totalToggles()[1]);
    EXPECT_EQ(toggle.currentToggles()[1], toggle.totalToggles()[1]);
    // The new button must also take the old place among its siblings: added at the end, it would
    // come after buttons 2 to 4.
    EXPECT_EQ(toggle.totalToggles()[1]->transform().GetSiblingIndex(), 1);
    std::vector<int> changes;
    toggle.OnToggleChangeEvent().AddListener([&](int32_t t) { changes.push_back(t); });
    // The middle of a row of three is x = 0, so this presses the rebuilt button. A change to 1
    // shows that its click was wired to the right index.
    TestPointer::Click(Pixel({0, 0}));
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(FlexibleUITest, AStyleOfNoneLeavesTheTogglesAlone) {
    FlexibleUIToggle& toggle = MakeToggle("None", 2);
    // The row is still built, but sprite and colour stay those of the button template.
    EXPECT_EQ(ImageOf(toggle.currentToggles()[0]).sprite()->name(), "ButtonRoundDefault");
    ExpectColor(ImageOf(toggle.currentToggles()[1]).color(), Color::White(), "untouched");
}

// A text, the modifier applied to it and the result it must give.
struct CaseCase {
    const char* text;
    engine::CaseModifier modifier;
    const char* expected;
};
// The accented rows need whole characters, as É takes two bytes in UTF-8. Title keeps words
// already in capitals, such as VIP and DAY, and lowers the rest of a mixed one: gRaNd gives Grand.
// UpperFirst makes no such exception, so LITTLE becomes little. The double space survives, and a
// value outside the enum leaves the text as it is.
const CaseCase kCaseCases[] = {
    {"hElLo WoRLD", engine::CaseModifier::UpperFirst, "Hello world"},
    {"élan vital", engine::CaseModifier::UpperFirst, "Élan vital"},
    // The first character, not the first letter, is raised.
    {" hELLO", engine::CaseModifier::UpperFirst, " hello"},
    {"3 LITTLE pigs", engine::CaseModifier::UpperFirst, "3 little pigs"},
    {"¡hOLA!", engine::CaseModifier::UpperFirst, "¡hola!"},
    {"ÉCOLE", engine::CaseModifier::UpperFirst, "École"},
    {"the VIP lounge", engine::CaseModifier::Title, "The VIP Lounge"},
    {"gRaNd  oPENING DAY", engine::CaseModifier::Title, "Grand  Opening DAY"},
    {"über", engine::CaseModifier::Upper, "ÜBER"},
    {"ÇA VA", engine::CaseModifier::Lower, "ça va"},
    {"Keep As Is", engine::CaseModifier::None, "Keep As Is"},
    {"Keep", static_cast<engine::CaseModifier>(9), "Keep"},
};

TEST(FlexibleUITextCase, ModifyTextFollowsTheModifier) {
    for (const auto& c : kCaseCases)
        EXPECT_EQ(FlexibleUIText::ModifyText(c.text, c.modifier), c.expected) << c.text;
    for (int m = 0; m <= 4; ++m)
        EXPECT_EQ(FlexibleUIText::ModifyText("", static_cast<engine::CaseModifier>(m)), "") << m;
}

}  // namespace
