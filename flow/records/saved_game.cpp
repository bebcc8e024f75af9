/*
 * Hands out the bound saved game while it reports itself present, so callers test one pointer.
 */
#include "flow/records/saved_game.h"

#include "core/bound.h"

namespace game {

ISavedGame* SavedGame() {
    ISavedGame* saved = FindBound<ISavedGame>();
    return saved && saved->present() ? saved : nullptr;
}

void MarkSavedGameDirty() {
    if (ISavedGame* saved = SavedGame()) saved->MarkForSaving();
}

}  // namespace game
