#pragma once
// What the play-time counter asks of the floor bonus pile's spawner: place
// a pile now. The spawner answers it; without an answer no pile comes.

namespace game {

class IBonusPileSpawner {
public:
    virtual ~IBonusPileSpawner() = default;
    virtual void ActivateResource() = 0;
};

}  // namespace game
