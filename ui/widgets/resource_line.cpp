/*
 * Fills one line with a coin's icon and its amount, written alone or as amount/maximum, then
 * activates the line's object.
 */
#include "ui/widgets/resource_line.h"

#include "engine/core/game_object.h"
#include "engine/ui/text_label.h"
#include "floor/economy/currencies.h"

namespace game {

void ResourceLine::Show(const CoinAmount& coinAmount, const CoinAmount* maxCoinAmount) {
    _coinType = coinAmount.coinType;
    icon->SetSprite(Currencies::Instance()->GetIconFor(coinAmount.coinType));
    engine::TextLabel& label = *amount->textMesh;
    if (maxCoinAmount) {
        label.SetText(coinAmount.ToString() + "/" + maxCoinAmount->ToString());
        // Equality decides: 5 against 5 swaps the amount for the tick, while 3 against 5 keeps the
        // amount showing.
        const bool full = coinAmount.amount == maxCoinAmount->amount;
        tick->gameObject().SetActive(full);
        amount->gameObject().SetActive(!full);
    } else {
        // An earlier call at the maximum may have hidden the amount.
        amount->gameObject().SetActive(true);
        label.SetText(coinAmount.ToString());
        if (tick) tick->gameObject().SetActive(false);
    }
    gameObject().SetActive(true);
}

}  // namespace game
