#pragma once
// A station's input for one coin type: the player (or an assistant) drops
// items of that coin into its stack, up to a capacity that grows with the
// upgrade level of the area it feeds; the transformer pops from that stack.

#include <cstdint>
#include <string>

#include "core/coin_type.h"
#include "engine/core/object.h"
#include "floor/zones/interactable.h"

namespace engine {
class Canvas;
class TextLabel;
}  // namespace engine

namespace game {

class LevelManager;

struct StorageData;

// How many of `carried` items fit into a stack of `count` items: none past
// the capacity, all of them while infinite stacking on stations is on.
// Shared by the sinks, the warehouse input and the storages' labels.
int32_t FittingAmount(int32_t maxCapacity, int32_t count, int32_t carried);
// The count, or the translated "full" text with the capacity, upper case.
std::string CountLabelText(int32_t count, int32_t maxCapacity);
// A stack's count label that is rebuilt (translated, filled in, upper-cased)
// only when what it shows changes, not at every frame it is refreshed.
class CountLabel {
public:
    // Shows CountLabelText(count, maxCapacity), or the bare count with
    // `plainCount`, unless `label` shows just that already.
    void Show(engine::TextLabel& label, int32_t count, int32_t maxCapacity, bool plainCount);

private:
    bool shown = false;
    int32_t shownOn = 0;  // the label's instance id
    int32_t shownCount = 0;
    int32_t shownCapacity = 0;
    bool shownPlain = false;
};
// The coin made from `consumed`: IceCream → Money → Gems → IceCream.
CoinType FedCoinType(CoinType consumed);
// `storageAmount` of the row at the current level of the upgrader of the
// level's area producing `coin`; nothing when there is no level, or it has
// no such area or row.
bool UpgradedStorageAmount(const LevelManager* level, CoinType coin, int32_t& storageAmount,
                           int32_t* baseStorageAmount = nullptr);

class Sink : public Interactable {
public:
    int32_t maxCapacity = 0;
    CoinType consumedCoinType = CoinType::IceCream;
    engine::Ref<engine::TextLabel> storageAmountText;
    engine::Ref<engine::Canvas> canvasTutorial;
    std::string bar = "/";
    int32_t contDeposit = 0;

    void OnEnable() override;
    void OnDisable() override;

    void InteractRepeated(Npc& npc) override;
    void Interact(PlayerManager& player) override;
    void InteractRepeated(PlayerManager& player) override;
    using Interactable::Interact;
    using Interactable::Setup;

    void Setup(const StorageData& data);
    void UpdateStorageAmount();

private:
    void DoUpdate();
    void RefreshLabel();
    int32_t Fits(int32_t carried) const;
    void Deposit(PlayerManager& player);
    void MarkFirstMoney();

    CountLabel shownCount;
};

}  // namespace game
