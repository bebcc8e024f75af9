#pragma once
// A scene guard for an object that must exist once in the whole run: the
// first copy survives scene loads, and every later copy's object goes at
// the end of the frame. The first copy's id is never cleared, so once it is
// gone no later copy takes its place.

#include <cstdint>

#include "engine/core/component.h"

namespace game {

class ItCanOnlyBeOne : public engine::Behaviour {
public:
    // The scene-object id of the first copy that woke; 0 before that.
    static inline int32_t id = 0;

    void Awake() override;

    // Tests run many scenes in one program; each starts with no first copy.
    static void ResetForTests() { id = 0; }
};

}  // namespace game
