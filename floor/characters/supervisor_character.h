#pragma once
// The visitor's two seams. The walking figure as the visitor panel drives it:
// its arrival, its patrol of the floor and its leaving. The figure binds its
// answer when it wakes; with nobody answering, the panel's visit cycle runs
// on the saved record alone and no figure walks.

namespace game {

class ISupervisorCharacter {
public:
    virtual ~ISupervisorCharacter() = default;
    // The figure enters the level; `withRoulette` opens the roulette page
    // when its entrance ends.
    virtual void Setup(bool withRoulette) = 0;
    // The figure starts walking its patrol.
    virtual void InitWalkWaypoints() = 0;
    // The figure leaves the level.
    virtual void GoBack() = 0;
};

// The visitor's panel as the floor sets it up: at the player's first press
// of a launch, showing after `delay` seconds. The panel binds its answer when
// it wakes.
class IVisitorPanel {
public:
    virtual ~IVisitorPanel() = default;
    virtual void Setup(float delay) = 0;
};

// The visitor panel's roulette page, as the figure's arrival opens it. The
// panel binds its answer with IVisitorPanel's.
class IVisitorRoulette {
public:
    virtual ~IVisitorRoulette() = default;
    virtual void ShowRoulettePanel(bool show) = 0;
};

}  // namespace game
