#pragma once
// The amount pop-up over a price tag: it grows in when shown and shrinks
// away when hidden, staying active once shown. Subclasses decide what it
// lists. Packs are read during the call and never kept.

#include <optional>

#include "engine/core/component.h"
#include "engine/math.h"
#include "floor/economy/resource_pack.h"

namespace game {

class ResourcePanel : public engine::Behaviour {
public:
    static constexpr float kPopDuration = 0.5f;

    // `maxResourcePack` is none when the amounts have no maximum.
    virtual void Show(const ResourcePack* resourcePack, const ResourcePack* maxResourcePack, bool animate);
    virtual void Hide(bool animate);

    bool visible() const { return _visible; }

    void Awake() override { Initialise(); }

protected:
    // Records the authored scale once and starts hidden at scale zero.
    void Initialise();
    void TurnOn(bool animate);
    void TurnOff(bool animate);

    bool _visible = false;
    std::optional<engine::Vector3> _originalScale;
};

}  // namespace game
