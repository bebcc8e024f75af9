#pragma once
// A floor object with a trigger zone: while the player stands in it, one
// interaction step fires per interval, counted in physics steps; assistants
// use the same zone through a repeating routine. What a step does (give an
// item, take one, take a payment, open a panel) is the subclass's business.

#include <cstdint>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "floor/zones/activable.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class Npc;
class PlayerManager;
class PhysicalCurrencyManager;

class Interactable : public Activable {
public:
    enum class InteractionType : int32_t {
        InteractWhileStopped = 0,
        InteractContinuous = 1,
        InteractOnEnter = 2,
        InteractOnStop = 3,
    };
    enum class InteractionSpeedType : int32_t { Grab = 0, Pay = 1 };

    InteractionType interactionType = InteractionType::InteractWhileStopped;
    InteractionSpeedType interactionSpeedType = InteractionSpeedType::Grab;
    engine::Ref<PhysicalCurrencyManager> physicalCurrencyManager;
    std::vector<engine::Ref<engine::Transform>> assistantPoints;
    bool _isUsingPhysicalCurrency = false;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Rigidbody> _rigidbody;
    float _timeSinceLastInteraction = 0.0f;
    bool playerInside = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    virtual void Setup(bool active);

    // An assistant arrives at the zone and leaves it.
    virtual void StartInteraction(Npc& npc);
    virtual void EndInteraction(Npc& npc);
    virtual void Interact(Npc& npc);
    virtual void InteractRepeated(Npc& npc);
    virtual void Interact(PlayerManager& player);
    virtual void InteractRepeated(PlayerManager& player);

    // The interval of this zone's speed type; out_of_range for anything else.
    float InteractionTimeToActivate() const;
    // One of the assistant points, uniformly at random.
    engine::Transform& GetAssistantPoint() const;

protected:
    // Runs the step timer for one physics step with the player inside.
    void StepTimer(PlayerManager& player);

private:
    engine::Routine RepeatForAssistant(engine::Ref<Npc> npc);
    void StartRepeating(Npc& npc);

    // Assistants whose repeating routine runs here (or ran, until the zone
    // hid): a zone that comes back starts them again.
    std::vector<engine::Ref<Npc>> repeatingNpcs;
};

}  // namespace game
