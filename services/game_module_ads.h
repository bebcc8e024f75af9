#pragma once
// The installer of the ad services: one ad object per service, each made
// from its template under "Ads/", bound once in the project-wide container
// as a single instance created when the container is built, plus the
// object the network reports to. The network itself (engine::IAdMediation)
// is the platform's binding: the app's simulated network or a test's fake.

namespace engine::di {
class Container;
}

namespace game {

class GameModuleAds {
public:
    GameModuleAds() = delete;

    // Registers the ad object templates (once per process is enough).
    static void RegisterTemplates();
    // Registers the templates and binds IAdsManager, IAdsInitializer,
    // IAdsAOACallbacks, IAdsAOADisplayer, IAdsIVCallbacks, IAdsIVDisplayer,
    // IAdsRVCallbacks and IAdsRVDisplayer, in this order.
    static void InstallBindings(engine::di::Container& container);
};

}  // namespace game
