#pragma once
// What the director asks of the rate-us panel when a timed request comes
// due: the panel itself decides whether to show. The panel layer answers
// once the panel exists; with no answer the request does nothing.

namespace game {

class IRateUsPanel {
public:
    virtual ~IRateUsPanel() = default;
    virtual void ShowRateUs() = 0;
};

}  // namespace game
