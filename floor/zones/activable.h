#pragma once
// The base of every floor object that comes and goes in play (station slots,
// storages, sinks, price tags, museum pieces, upgraders): shown with a
// grow-in tween, hidden with a shrink-away tween, and every change marks the
// save document dirty.
//
// Show and hide may follow each other faster than their animations run (a
// storage emptied and refilled in the same second, a price tag re-armed from
// its own completion). The last call always wins: each call kills the other
// one's pending tween by id, and a show re-checks that it is still wanted
// after its wait.

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/math.h"

namespace game {

class Activable : public engine::Behaviour {
public:
    Activable();

    bool active = false;
    bool needSaving = true;
    engine::Vector3 originalScale{1.0f};
    bool setup = false;

    void Awake() override;

    // Returns at once; the animated form completes later.
    virtual void Activate(bool instant);
    void Deactivate(bool instant);

    // The ids under which the grow-in and shrink-away tweens run.
    std::string ShowTweenId() const;
    std::string HideTweenId() const;

protected:
    void RecordOriginalScale();

private:
    engine::Task<> ActivateAsync(bool instant, uint64_t call);
    void KillPendingTweens();
    void MarkSaveDirty() const;

    // Bumped by every Activate and Deactivate that changes `active`, so a
    // show still waiting out its delay knows that a later call overtook it.
    uint64_t activationCalls = 0;
};

}  // namespace game
