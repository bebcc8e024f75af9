#pragma once
// The floor bonus pile's two seams with the play-time counter: the counter
// asks the spawner to place a pile (the spawner answers it when it wakes;
// without an answer no pile comes), and the pile tells the counter that it
// was collected (the game flow answers it; without an answer the counter
// simply goes on).

namespace game {

class IBonusPileSpawner {
public:
    virtual ~IBonusPileSpawner() = default;
    virtual void ActivateResource() = 0;
};

class IBonusPileTimer {
public:
    virtual ~IBonusPileTimer() = default;
    // A pile was paid out: the wait for the next starts again.
    virtual void OnGetExtraResources() = 0;
};

}  // namespace game
