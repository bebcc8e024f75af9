#pragma once
// What the end of the level's intro asks of the first-run tutorial panel:
// its set-up, which decides whether the panel shows. The panel layer answers
// once the panel exists; with no answer the intro ends without it.

namespace game {

class ITutorialPanel {
public:
    virtual ~ITutorialPanel() = default;
    virtual void Setup() = 0;
};

}  // namespace game
