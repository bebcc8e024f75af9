#pragma once
// The first level's tutorial arrows as the level's layout places them: the
// "tutorialArrows" entry of the layout file names, per step, the object its
// arrow points at, and the objects whose hiding, intake or hand-out end the
// steps. The builder makes the arrows over their objects and the director
// that runs them.

#include <string>
#include <vector>

#include "engine/json/json.h"

namespace engine {
class Transform;
}

namespace game {

class TutorialArrowDirector;

struct TutorialArrowsLayout {
    // Per step, the name of the object the arrow points at.
    std::vector<std::string> arrows;
    // The names of the objects that end steps 1, 3, 4, 5, 7, 8 and 9.
    std::string phase0;
    std::string phase3;
    std::string phase4;
    std::string phase5;
    std::string phase7;
    std::string phase8;
    std::string phase9;
};
FROSTWORKS_RECORD(TutorialArrowsLayout, arrows, phase0, phase3, phase4, phase5, phase7, phase8, phase9)

// The entry of the layout file at `layoutPath` ("Scenes/1-Game"); empty when
// the file has none. std::runtime_error naming the file when it is not JSON
// or the entry has the wrong shape.
TutorialArrowsLayout LoadTutorialArrowsLayout(const std::string& layoutPath);

// The director and its arrows under a new object "TutorialArrows", with the
// objects found by name under `level`. An arrow or phase whose object is not
// there is logged; its step then never ends by its event. The director wakes
// (and refuses a list shorter than its steps) as the object does.
TutorialArrowDirector& BuildTutorialArrows(const TutorialArrowsLayout& layout, engine::Transform& level);

}  // namespace game
