#pragma once
// The small panels of the panel templates that the game does not show: the
// level's end with its confetti, the loss, the menu, a blur and the invest
// panel. Their try-again buttons start the level again behind the loading
// panel with the next colour palette.

#include <cstdint>

#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class GameObject;
}

namespace game {

class PanelGameOver : public PanelTransitions {
public:
    PanelGameOver();

    engine::Ref<engine::ParticleSystem> confetiFX;
    engine::Ref<engine::GameObject> buttonNext;

    // Shows, plays the confetti and shows the next button 1.5 s after the
    // panel; the two numbers are not used.
    void Setup(int32_t position, int32_t coins, float delay);
    void ShowButtons();
    void TryAgain();
};

class PanelLose : public PanelTransitions {
public:
    PanelLose();

    engine::Ref<engine::GameObject> buttonNext;

    void Setup(float delay);
    void ShowButtons();
    void TryAgain();
};

class PanelMenu : public PanelTransitions {
public:
    void Setup() {}
    void ChangeName() {}
    void Play() {}
};

class PanelBlur : public PanelTransitions {};
class PanelInvest : public PanelTransitions {};

// The try-again of both: behind the loading panel, the next palette, this
// panel hidden, the level set up again, the loading panel hidden.
void TryAgainBehindLoading(PanelTransitions& panel);

}  // namespace game
