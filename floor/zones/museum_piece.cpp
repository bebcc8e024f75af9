/*
 * Setup picks the piece's look from its price tag's completed flag: ShowUnlock puts on the bought
 * materials and starts the idle routine, and ShowLock undoes both.
 */
#include "floor/zones/museum_piece.h"

#include "core/tavolin_utils.h"
#include "engine/async/waits.h"
#include "engine/random.h"
#include "floor/zones/consumer.h"

namespace game {

MuseumPiece::MuseumPiece() { needSaving = true; }

void MuseumPiece::Setup() {
    if (consumer && consumer->completed)
        ShowUnlock();
    else
        ShowLock();
}

void MuseumPiece::ShowUnlock() {
    for (const Piece& piece : pieces)
        if (piece.mesh) piece.mesh->SetSharedMaterials(piece.materials);
    for (const auto& part : hideParts)
        if (part) part->SetActive(true);
    if (anim && !idleRoutine.IsRunning()) idleRoutine = StartRoutine(Idle());
}

void MuseumPiece::ShowLock() {
    for (const Piece& piece : pieces) {
        if (!piece.mesh) continue;
        // Keeps the slot count: a piece with three bought materials gets lockMaterial three times.
        piece.mesh->SetSharedMaterials(std::vector<engine::Ref<engine::Material>>(piece.materials.size(), lockMaterial));
    }
    for (const auto& part : hideParts)
        if (part) part->SetActive(false);
    StopAllRoutines();
    // An empty handle lets the next ShowUnlock pass its IsRunning test and start Idle again.
    idleRoutine = {};
}

engine::Routine MuseumPiece::Idle() {
    for (;;) {
        if (gameObject().activeInHierarchy()) {
            if (anim) anim->SetTrigger("working");
            // A fresh pause each round, between 8 and 20 seconds.
            co_await engine::Delay(
                TavolinUtils::ToTimeSpanSeconds(engine::Random::Range(kIdleMinSeconds, kIdleMaxSeconds)));
        } else {
            co_await engine::NextFrame{};
        }
    }
}

}  // namespace game
