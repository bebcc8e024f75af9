#include "floor/zones/interactable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "floor/characters/npc.h"
#include "floor/economy/tuning_holder.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/player/player_manager.h"

namespace game {

namespace {

constexpr const char* kPlayerTag = "Player";

}  // namespace

void Interactable::Awake() {
    // Deliberately not Activable::Awake: a zone takes its scale on its first
    // Activate or Deactivate, after the level set-up has placed it.
    _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    if (_collider) _collider->SetIsTrigger(true);
    _rigidbody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    if (_rigidbody) _rigidbody->isKinematic = true;
    _timeSinceLastInteraction = 0.0f;
    _isUsingPhysicalCurrency = static_cast<bool>(physicalCurrencyManager);
}

void Interactable::Start() { gameObject().SetTag("Interactable"); }

void Interactable::OnEnable() {
    // The zone hid and came back: the routines of the assistants still
    // working here ended with the deactivation and must run again.
    for (const auto& npc : repeatingNpcs)
        if (npc && !npc->interaction.IsRunning()) StartRepeating(*npc);
}

void Interactable::OnDisable() {
    // The engine tells only the side still active about the end of the
    // contact, so the player's leaving is never reported here.
    playerInside = false;
}

void Interactable::OnTriggerEnter(engine::Collider& other) {
    if (interactionType != InteractionType::InteractOnEnter || !other.CompareTag(kPlayerTag)) return;
    playerInside = true;
    if (auto* player = other.GetComponent<PlayerManager>()) Interact(*player);
}

void Interactable::OnTriggerStay(engine::Collider& other) {
    if (interactionType == InteractionType::InteractOnEnter || !other.CompareTag(kPlayerTag)) return;
    playerInside = true;
    if (auto* player = other.GetComponent<PlayerManager>()) StepTimer(*player);
}

void Interactable::OnTriggerExit(engine::Collider& other) {
    // The timer keeps its value: coming back, the next step comes sooner.
    if (other.CompareTag(kPlayerTag)) playerInside = false;
}

void Interactable::StepTimer(PlayerManager& player) {
    const bool stopOnly = interactionType == InteractionType::InteractWhileStopped ||
                          interactionType == InteractionType::InteractOnStop;
    if (player.isMoving && stopOnly) {
        _timeSinceLastInteraction = 0.0f;
        return;
    }
    const float interval = InteractionTimeToActivate();
    // One step per stop: the timer stays at the interval until the player walks.
    if (interactionType == InteractionType::InteractOnStop && _timeSinceLastInteraction >= interval) return;
    _timeSinceLastInteraction += engine::Time::deltaTime();
    if (_timeSinceLastInteraction < interval) return;
    if (interactionType == InteractionType::InteractOnStop) {
        Interact(player);
        return;
    }
    _timeSinceLastInteraction = 0.0f;
    InteractRepeated(player);
}

void Interactable::Setup(bool activeNow) {
    if (activeNow)
        Activate(true);
    else
        Deactivate(true);
}

void Interactable::StartInteraction(Npc& npc) {
    if (interactionType == InteractionType::InteractOnEnter || interactionType == InteractionType::InteractOnStop) {
        Interact(npc);
        return;
    }
    engine::Ref<Npc> ref(&npc);
    if (std::find(repeatingNpcs.begin(), repeatingNpcs.end(), ref) == repeatingNpcs.end())
        repeatingNpcs.push_back(ref);
    StartRepeating(npc);
}

void Interactable::EndInteraction(Npc& npc) {
    StopRoutine(npc.interaction);
    npc.interaction = {};
    engine::Ref<Npc> ref(&npc);
    std::erase_if(repeatingNpcs, [&](const engine::Ref<Npc>& r) { return !r || r == ref; });
}

void Interactable::StartRepeating(Npc& npc) {
    if (npc.interaction.IsRunning()) StopRoutine(npc.interaction);
    // On a hidden zone this gives an empty handle; OnEnable starts it later.
    npc.interaction = StartRoutine(RepeatForAssistant(engine::Ref<Npc>(&npc)));
}

engine::Routine Interactable::RepeatForAssistant(engine::Ref<Npc> npc) {
    const float interval = InteractionTimeToActivate();
    while (npc) {
        // An assistant gives way to the player standing in the same zone.
        if (!playerInside) InteractRepeated(*npc);
        co_await engine::WaitForSeconds{interval};
    }
}

void Interactable::Interact(Npc&) {}
void Interactable::InteractRepeated(Npc&) {}
void Interactable::Interact(PlayerManager&) {}
void Interactable::InteractRepeated(PlayerManager&) {}

float Interactable::InteractionTimeToActivate() const {
    const GameParameters& parameters = TuningHolder::Parameters();
    switch (interactionSpeedType) {
        case InteractionSpeedType::Grab: return parameters.interactionGrabTime;
        case InteractionSpeedType::Pay: return parameters.interactionPayTime;
    }
    throw std::out_of_range("Unknown interaction speed type " +
                            std::to_string(static_cast<int32_t>(interactionSpeedType)));
}

engine::Transform& Interactable::GetAssistantPoint() const {
    if (assistantPoints.empty()) throw std::out_of_range("The zone " + gameObject().name() + " has no assistant points.");
    return *assistantPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(assistantPoints.size())))];
}

}  // namespace game
