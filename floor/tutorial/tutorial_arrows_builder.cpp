/*
 * Turns the layout file's tutorial entry into arrow objects and a running director.
 * LoadTutorialArrowsLayout parses the entry, and BuildTutorialArrows looks up its names in the
 * level, builds one arrow per entry and wires the phases. The holder stays inactive until all this
 * is done, because waking it starts the director.
 */
#include "floor/tutorial/tutorial_arrows_builder.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "floor/items/scene_pieces.h"
#include "floor/look/billboard.h"
#include "floor/stations/sink.h"
#include "floor/stations/storage_station.h"
#include "floor/tutorial/tutorial_arrow_director.h"
#include "floor/zones/activable.h"

namespace game {

namespace {

// Stands for the top level of the JSON file: the field's name is the key under which the layout is
// found, so renaming it changes the file format.
struct LayoutFile {
    TutorialArrowsLayout tutorialArrows;
};
FROSTWORKS_RECORD(LayoutFile, tutorialArrows)

// The arrow floats this high over the object it points at.
constexpr float kArrowHeight = 2.6f;

// An empty name gives an empty reference without a warning. A missing object and an object without
// a T component both give the warning and an empty reference, which the director never matches.
template <class T>
engine::Ref<T> Phase(engine::Transform& level, const std::string& name, const char* field) {
    if (name.empty()) return {};
    engine::Transform* found = FindNamed(level, name);
    T* component = found ? found->gameObject().GetComponent<T>() : nullptr;
    if (!component)
        engine::Log::Warning("Tutorial arrows: " + std::string(field) + " names '" + name +
                             "', which the level does not hold; that step never ends.");
    return engine::Ref<T>(component);
}

// A downward chevron on a short shaft, bobbing over its object and facing
// the camera.
engine::GameObject& BuildArrow(int step, engine::Transform& parent, engine::Vector3 position) {
    engine::GameObject& arrow = engine::GameObject::Create("Arrow" + std::to_string(step), &parent);
    arrow.transform().SetPosition(position);
    // The outer object holds the world position and the body carries the bobbing, so the local
    // move starts from zero wherever the arrow stands.
    engine::GameObject& body = engine::GameObject::Create("Body", &arrow.transform());
    // Drawn flat, so it turns to face the camera.
    body.AddComponent<Billboard>();
    auto paint = NewMaterial("TutorialArrow", engine::Color(1.0f, 0.32f, 0.2f, 1.0f));
    AddShape("Shaft", body.transform(), engine::MeshKind::Box, {0.0f, 0.55f, 0.0f}, {0.18f, 0.7f, 0.18f}, paint);
    // The two sides mirror each other: side 1 sits at x = 0.17 turned by -40 degrees, side -1 at x
    // = -0.17 turned by 40. The lower ends so meet near x = 0 and form the tip.
    for (float side : {-1.0f, 1.0f}) {
        engine::MeshRenderer& wing = AddShape(side < 0.0f ? "WingLeft" : "WingRight", body.transform(),
                                              engine::MeshKind::Box, {0.17f * side, 0.17f, 0.0f},
                                              {0.16f, 0.55f, 0.16f}, paint);
        wing.transform().SetLocalEulerAngles({0.0f, 0.0f, -40.0f * side});
    }
    // Rises to 0.35 in 0.6 seconds and returns in the same time, without end.
    engine::tween::LocalMoveY(body.transform(), 0.35f, 0.6f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    return arrow;
}

}  // namespace

TutorialArrowsLayout LoadTutorialArrowsLayout(const std::string& layoutPath) {
    LayoutFile file;
    auto text = engine::Resources::LoadText(layoutPath + ".json");
    // A file that cannot be loaded yields the empty layout rather than an error; the exception
    // below is for text that fails to parse into the record.
    if (!text) return file.tutorialArrows;
    std::string error;
    if (!engine::json::FromJsonOverwrite(*text, file, &error))
        throw std::runtime_error(engine::Resources::AssetFile(layoutPath).string() + ": tutorialArrows: " + error);
    return file.tutorialArrows;
}

TutorialArrowDirector& BuildTutorialArrows(const TutorialArrowsLayout& layout, engine::Transform& level) {
    engine::GameObject& holder = engine::GameObject::Create("TutorialArrows");
    // Set up before it wakes: the director reads its list when it wakes.
    holder.SetActive(false);
    auto& director = holder.AddComponent<TutorialArrowDirector>();
    // Arrows are added in layout order, as the director uses the step number as the list index. An
    // empty layout adds none, and the director then refuses the list when it wakes.
    for (size_t i = 0; i < layout.arrows.size(); ++i) {
        engine::Transform* target = FindNamed(level, layout.arrows[i]);
        if (!target)
            engine::Log::Warning("Tutorial arrows: arrow " + std::to_string(i) + " points at '" + layout.arrows[i] +
                                 "', which the level does not hold.");
        // A missing target still gets an arrow, at (0, 2.6, 0), because leaving it out would shift
        // every later arrow to the wrong step. A target at (3, 0, 5) gets its arrow at (3, 2.6,
        // 5).
        const engine::Vector3 at = target ? target->position() : engine::Vector3(0.0f);
        director.listArrows.emplace_back(&BuildArrow(static_cast<int>(i), holder.transform(),
                                                     at + engine::Vector3(0.0f, kArrowHeight, 0.0f)));
    }
    director.phase0 = Phase<Activable>(level, layout.phase0, "phase0");
    director.phase3 = Phase<Activable>(level, layout.phase3, "phase3");
    director.phase4 = Phase<Activable>(level, layout.phase4, "phase4");
    director.phase5 = Phase<Activable>(level, layout.phase5, "phase5");
    director.phase7 = Phase<Sink>(level, layout.phase7, "phase7");
    director.phase8 = Phase<StorageStation>(level, layout.phase8, "phase8");
    director.phase9 = Phase<Activable>(level, layout.phase9, "phase9");
    holder.SetActive(true);
    return director;
}

}  // namespace game
