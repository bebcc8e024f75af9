#pragma once
// A scene guard that keeps the first copy of an object: a later copy that
// wakes while the first is alive takes its whole object away with it. Once
// the first copy is gone, the next one to wake takes its place.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class DestroyMeIfExist : public engine::Behaviour {
public:
    static inline engine::Ref<DestroyMeIfExist> instance;

    void Awake() override;
};

}  // namespace game
