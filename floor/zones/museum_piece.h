#pragma once
// A decoration of the museum: bought through its price tag, it shows its
// own materials and extra parts and, when it has an animator, plays its
// "working" animation now and then; locked, every material slot shows the
// lock material and the extra parts are hidden.

#include <vector>

#include "engine/anim/animator.h"
#include "engine/async/routine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "floor/zones/model.h"

namespace game {

class Consumer;

class MuseumPiece : public Model {
public:
    struct Piece {
        engine::Ref<engine::MeshRenderer> mesh;
        // The bought look, one per material slot of the mesh.
        std::vector<engine::Ref<engine::Material>> materials;
    };

    static constexpr float kIdleMinSeconds = 8.0f;
    static constexpr float kIdleMaxSeconds = 20.0f;

    std::vector<Piece> pieces;
    engine::Ref<engine::Material> lockMaterial;
    std::vector<engine::Ref<engine::GameObject>> hideParts;
    engine::Ref<Consumer> consumer;
    engine::Ref<engine::Animator> anim;

    MuseumPiece();

    void Setup();
    void ShowUnlock();
    void ShowLock();

    // Whether the idle animation routine is running.
    bool IdleRunning() const { return idleRoutine.IsRunning(); }

private:
    engine::Routine Idle();
    // A tag completed while the piece was already shown bought calls
    // ShowUnlock again; one idle routine is enough.
    engine::RoutineHandle idleRoutine;
};

}  // namespace game
