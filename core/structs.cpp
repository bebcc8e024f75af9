/*
 * Gives each area its fixed text name through a plain switch.
 */
#include "core/structs.h"

namespace game {

const char* Structs::AreaName(Structs::Areas area) {
    switch (area) {
        case Structs::Areas::None: return "None";
        case Structs::Areas::SorbelloStation: return "SorbelloStation";
        case Structs::Areas::MoneyStation: return "MoneyStation";
        case Structs::Areas::GemsStation: return "GemsStation";
        case Structs::Areas::Shop: return "Shop";
        case Structs::Areas::Expedition: return "Expedition";
        case Structs::Areas::Tovi: return "Tovi";
        case Structs::Areas::Gallery: return "Gallery";
    }
    // Reached by a number outside the enumeration, such as 8 cast to Areas, which therefore reads
    // as "None".
    return "None";
}

}  // namespace game
