#pragma once
// The enumerations that several parts of the game share. Each is stored as a
// signed 32-bit integer with fixed values, because the save document and the
// key-value store hold those integers: a renumbering would read old saves
// wrongly.

#include <cstdint>

namespace game {

class Structs {
public:
    Structs() = delete;

    // Only Menu and Game are set in play; the others are raised by end phases
    // that the cameras still listen for.
    enum class GameState : int32_t { Menu = 0, Game = 1, GameOver = 2, EndPhase = 3, EndMultiplier = 4 };
    enum class CameraRotationType : int32_t { Fixed = 0, RelativeToTarget = 1 };
    enum class OfficeManState : int32_t { initialRun = 0, hiding = 1, inConga = 2 };
    enum class ShopTab : int32_t { Player = 0, Assistant = 1 };
    enum class ShopButtonStatus : int32_t { Inactive = 0, Unaffordable = 1, Available = 2, Purchased = 3 };
    enum class DecorationNames : int32_t { Deco0 = 0, Deco1 = 1, Deco2 = 2, Deco3 = 3, Deco4 = 4, Deco5 = 5, Deco6 = 6 };
    enum class BuffType : int32_t { SpeedBurst = 0, FrozenBurst = 1, Tovibonus = 2 };
    enum class Areas : int32_t {
        None = 0,
        SorbelloStation = 1,
        MoneyStation = 2,
        GemsStation = 3,
        Shop = 4,
        Expedition = 5,
        Tovi = 6,
        Gallery = 7,
    };
    // The enumeration's own name ("MoneyStation"), as analytics send it.
    static const char* AreaName(Areas area);
    enum class TutorialSteps : int32_t {
        Step1 = 0,
        Step2 = 1,
        Step3 = 2,
        Step4 = 3,
        Step5 = 4,
        Step6 = 5,
        Step7 = 6,
        Step8 = 7,
        Step9 = 8,
    };
    enum class RateUsStates : int32_t {
        NotShown = 0,
        LikeGameShown = 1,
        RewardShown = 2,
        RateUsLater = 3,
        RateUsCompleted = 4,
    };
    enum class SaveSections : int32_t { Warehouse = 0 };
    enum class PileSize : int32_t { Small = 0, Medium = 1, Big = 2 };
    enum class AtlasTypes : int32_t { UI = 0 };

    // Kept from an earlier retry counter; nothing reads it any more.
    static inline int32_t trysWS = 5;
};

}  // namespace game
