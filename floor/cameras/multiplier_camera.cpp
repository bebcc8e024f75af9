#include "floor/cameras/multiplier_camera.h"

#include "core/collection_extensions.h"
#include "core/events_manager.h"
#include "engine/input/screen.h"
#include "floor/characters/spawned_characters.h"

namespace game {

namespace {

// The last figure must sit below this share of the screen's height.
constexpr float kTopMargin = 0.95f;
// Backing off further than this frames nothing better; it only guards
// against a figure that no step back can bring into view.
constexpr int kMaxStepsBack = 200;

}  // namespace

// Subscribed for good: the crowd camera lives as long as its level.
void MultiplierCamera::Start() {
    EventsManager::OnChangeGameState +=
        EventsManager::ActionEventGameState(this, &MultiplierCamera::OnChangeGameState);
}

void MultiplierCamera::OnChangeGameState(Structs::GameState gameState) {
    if (!cameraForGameState) return;
    if (gameState == Structs::GameState::Game) {
        cameraForGameState->temporalOffset = engine::Vector3(0.0f);
        return;
    }
    if (gameState != Structs::GameState::EndMultiplier || !camera) return;
    auto crowd = SpawnedCharacters::Instance();
    if (!crowd) return;
    const auto& figures = crowd->spawnedCharacters;
    const engine::Ref<OfficeMan> middleFigure = CollectionExtensions::MiddleElement(figures);
    const engine::Ref<OfficeMan> lastFigure = CollectionExtensions::LastElement(figures);
    const engine::Ref<engine::Transform> middle = middleFigure ? &middleFigure->transform() : nullptr;
    const engine::Ref<engine::Transform> last = lastFigure ? &lastFigure->transform() : nullptr;
    // With no crowd there is nothing to frame, and losing the target would
    // leave the camera stranded.
    if (!middle || !last) return;
    cameraForGameState->target = middle;

    engine::Transform& view = camera->transform();
    const engine::Vector3 start = view.position();
    const float limit = kTopMargin * static_cast<float>(engine::Screen::height());
    for (int step = 0; step < kMaxStepsBack; ++step) {
        const engine::Vector3 onScreen = camera->WorldToScreenPoint(last->position());
        // A figure behind the camera only falls further behind as it backs off.
        if (onScreen.z <= 0.0f || onScreen.y <= limit) break;
        view.Translate(engine::Vector3(0.0f, 0.0f, -1.0f));
    }
    cameraForGameState->temporalOffset = view.position() - start;
}

}  // namespace game
