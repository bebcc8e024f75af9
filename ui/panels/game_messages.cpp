/*
 * Runs the banners as coroutines that wait first and then share one routine for showing an image.
 * Times come from the tuning, and each image is tested before use, so an unset banner is skipped.
 */
#include "ui/panels/game_messages.h"

#include "core/collection_extensions.h"
#include "core/tavolin_utils.h"
#include "engine/async/waits.h"
#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "floor/economy/tuning_holder.h"

namespace game {

void GameMessages::Setup() {
    for (const auto& image : startMessages)
        if (image) image->SetEnabled(false);
    if (endMessage) endMessage->SetEnabled(false);
    // Not awaited, so Setup returns without waiting for the banner to finish.
    PlayRandom();
}

engine::Task<> GameMessages::PlayRandom() {
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(TuningHolder::Parameters().startGameMessageDelay));
    // Checked after the delay, right before the pick, so PickRandom never gets an empty list.
    if (startMessages.empty()) co_return;
    co_await ShowMessage(CollectionExtensions::PickRandom(startMessages));
}

engine::Task<> GameMessages::PlayEndMessage() {
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(TuningHolder::Parameters().startGameMessageDelay));
    co_await ShowMessage(endMessage);
}

engine::Task<> GameMessages::ShowMessage(engine::Ref<engine::Image> image) {
    if (!image) co_return;
    const GameParameters& parameters = TuningHolder::Parameters();
    image->SetEnabled(true);
    engine::tween::PunchScale(image->transform(), engine::Vector3(0.5f), parameters.startGameMessageTweenDuration, 0,
                              1.0f)
        .SetEase(engine::Ease::InOutCubic);
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(parameters.startGameMessageDuration));
    // The image may have been destroyed during the wait.
    if (image) image->SetEnabled(false);
}

}  // namespace game
