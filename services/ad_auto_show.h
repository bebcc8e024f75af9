#pragma once
// Drop-in components that show an ad by themselves once their object is in
// a scene: an app-open ad as soon as one is ready, and an interstitial or a
// rewarded ad after a start delay, checking again at growing intervals
// until it may show. No code creates them; a scene may carry them. All
// their waits are real time, and each shows one ad in its life.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/di/injectable.h"
#include "services/ads_bases.h"

namespace game {

class ShowAOAOnAdReady : public engine::Behaviour, public engine::di::Injectable {
public:
    AdService<IAdsAOADisplayer> adsAOADisplayer;
    std::string placementName = "Default";

    void Inject(engine::di::Container& container) override;
    void Start() override;

private:
    engine::Task<> Run();
};

// What the two delayed components share: the start delay, the placement and
// the growing interval between checks.
class ShowOnStartDelayed : public engine::Behaviour, public engine::di::Injectable {
public:
    float showAdDelay = 2.0f;
    std::string placementName = "Default";
    int32_t delayRate = 1;

    void Start() override { Run(); }

protected:
    virtual engine::Task<> Run() = 0;
    // The start delay, then checks 1, 2, 3 ... s apart (delayRate counts up)
    // until `ready`.
    engine::Task<> WaitUntilShowable(std::function<bool()> ready);
};

class ShowIVOnStartDelayed : public ShowOnStartDelayed {
public:
    AdService<IAdsIVDisplayer> adsIVDisplayer;

    void Inject(engine::di::Container& container) override;

protected:
    engine::Task<> Run() override;
};

class ShowRVOnStartDelayed : public ShowOnStartDelayed {
public:
    AdService<IAdsRVDisplayer> adsRVDisplayer;

    void Inject(engine::di::Container& container) override;

protected:
    engine::Task<> Run() override;
};

}  // namespace game
