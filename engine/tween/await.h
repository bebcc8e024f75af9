#pragma once
// Lets routines and tasks wait for a tween: `co_await WaitForCompletion(t)`.
// It polls the tween's state instead of taking its OnComplete, which holds one
// callback and belongs to whoever made the tween.

#include "engine/async/waits.h"
#include "engine/tween/tween.h"

namespace engine {

// Done once the tween has completed or is gone (killed, or its target destroyed).
inline WaitUntil WaitForCompletion(Tween tween, CancellationToken token = {}) {
    return WaitUntil([tween] { return !tween.IsActive() || tween.IsComplete(); }, std::move(token));
}

}  // namespace engine
