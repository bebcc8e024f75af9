#pragma once
// A label that shows a localised term upper-cased: the term is "You"
// followed by `id`. It writes its label every time it is enabled, so a
// language switched while it was hidden shows at its next appearance.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

namespace UITools {
class FlexibleUITextMesh;
}

class ZefTranslate : public engine::Behaviour {
public:
    // The term's suffix after "You".
    std::string id;
    // Found on the own object when it wakes, when not set.
    engine::Ref<UITools::FlexibleUITextMesh> label;

    void Awake() override;
    void OnEnable() override;

    void SetLabel();
    // The term's translation in upper case, right beyond ASCII.
    std::string GetTranslate() const;
};

}  // namespace game
