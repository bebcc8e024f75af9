#pragma once
// A scene object's own small save: its activation and any keyed values it
// keeps, written as one JSON text under the object's id in the store. An
// object that changes marks itself, and the game director writes every
// marked object once a second. Activating and deactivating it grow it in and
// shrink it out; each change of state cuts off the transition of the one
// before, so the last call decides what is left on screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math.h"
#include "engine/tween/sequence.h"
#include "flow/element_storage.h"

namespace game {

class SavedInStore : public engine::Behaviour {
public:
    // The key under which `active` is kept in the storage.
    static constexpr std::string_view kActive = "active";
    // The objects waiting for the next flush, each once.
    static inline std::vector<engine::Ref<SavedInStore>> markedForSaving;

    // The object's key in the store, a GUID text.
    std::string id;
    // The object's saved activation.
    bool active = true;

    // Created empty on first use.
    ElementStorage& elementStorage();

    void MarkForSaving();
    // OnPreSave, then the storage's text under `id`.
    void Save();
    // Reads the stored text over the storage and sets the object up from it;
    // without a stored text, or with one that can't be read (reported once),
    // from its authored activation.
    void Load();

    virtual void OnCreated();
    virtual void OnLoad();
    virtual void OnPreSave();
    // Not `instant`: it appears 0.5 s later when it was inactive, and grows
    // from nothing to its scale over 1 s after the tuning's activate delay.
    virtual void Activate(bool instant);
    // Not `instant`: after the tuning's deactivate delay it shrinks to
    // nothing over 1 s, then goes inactive at its own scale again.
    void Deactivate(bool instant);
    // Forgets the storage and takes back the activation it had before
    // loading; the object itself stays as it is.
    virtual void ResetData();

    // A new id when there is none or `forceNew`; for authoring.
    void GenerateId(bool forceNew);

    // The grow or shrink still to come or under way.
    bool transitionPending() const { return transition.IsActive(); }

private:
    // Cuts off the pending transition and puts the object back at the scale
    // it had when the transition began.
    void KillTransition();

    bool _originalActive = true;
    std::optional<ElementStorage> _elementStorage;
    engine::Sequence transition;
    engine::Vector3 restScale{1.0f, 1.0f, 1.0f};
};

}  // namespace game
