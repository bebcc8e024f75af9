/*
 * Lets a test hold an ad open and decide its result: both display calls pass through DisplayAd,
 * which hands out the task that a later completion of `answer` finishes.
 */
#pragma once
// A rewarded ad that answers when the test says so: each DisplayAd records
// its placement and waits on a fresh `answer`.

#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/event/ui_event.h"
#include "services/i_ads_rv_displayer.h"

namespace testing_support {

class RewardedAdDouble : public game::IAdsRVDisplayer {
public:
    std::vector<std::string> placements;
    engine::TaskCompletionSource<bool> answer;
    engine::Task<bool> DisplayAd(std::string placement) override {
        placements.push_back(placement);
        // Replaced on each display so an earlier result cannot answer this one. Complete `answer`
        // after the call, as a completion made before it goes to the old source.
        answer = engine::TaskCompletionSource<bool>();
        return answer.Task();
    }
    engine::Task<bool> DisplayAndWait(std::string placement) override { return DisplayAd(std::move(placement)); }
    // Needs at least one display first, as back() on an empty vector is undefined.
    const std::string& LastDisplayedPlacement() const override { return placements.back(); }
    engine::UIEvent<const std::string&>& OnDisplayAdEvent() override { return displayed; }
    engine::UIEvent<const std::string&, const std::string&>& OnDisplayAdAttemptEvent() override { return attempted; }
    void BeforeDisplayAd(const std::string&) override {}
    bool CanDisplayAd(const std::string&) override { return true; }
    engine::UIEvent<const std::string&> displayed;
    engine::UIEvent<const std::string&, const std::string&> attempted;
};

}  // namespace testing_support
