/*
 * Registers a template for each ad object and binds the services to them by path. A template's
 * function creates a bare game object and adds the component that implements the service, so the
 * path in a binding must match a registered name exactly.
 */
#include "services/game_module_ads.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/di/container.h"
#include "engine/sdk/message_receiver.h"
#include "services/mediation_ads.h"

namespace game {

namespace {

template <class T>
void RegisterAdObject(const std::string& name) {
    // The name serves as both the template's path and the object's name. It is captured by value
    // because the function runs after this call has returned.
    engine::Resources::RegisterTemplate("Ads/" + name, [name](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        object.AddComponent<T>();
        return object;
    });
}

}  // namespace

void GameModuleAds::RegisterTemplates() {
    RegisterAdObject<MediationAdsManager>("MediationAdsManager");
    RegisterAdObject<MediationInitializer>("MediationInitializer");
    RegisterAdObject<MediationAOACallbacks>("MediationAOACallbacks");
    RegisterAdObject<MediationAOADisplayer>("MediationAOADisplayer");
    RegisterAdObject<MediationIVCallbacks>("MediationIVCallbacks");
    RegisterAdObject<MediationIVDisplayer>("MediationIVDisplayer");
    RegisterAdObject<MediationRVCallbacks>("MediationRVCallbacks");
    RegisterAdObject<MediationRVDisplayer>("MediationRVDisplayer");
    // The reports go to the object the settings name.
    engine::Resources::RegisterTemplate("Ads/AdsEventReceiver", [](engine::Transform* parent) -> engine::GameObject& {
        // The settings are read when the object is made, not when the template is registered.
        engine::GameObject& object = engine::GameObject::Create(CurrentAdSettings().receiverObjectName, parent);
        // Added first so that AdsEventReceiver finds it in Awake and has no need to add its own.
        object.AddComponent<engine::MessageReceiver>();
        object.AddComponent<AdsEventReceiver>();
        return object;
    });
}

void GameModuleAds::InstallBindings(engine::di::Container& container) {
    // Comes before the bindings, which refer to these templates by path.
    RegisterTemplates();
    // Bound as a concrete type because the initializer and the three event adapters look it up
    // that way. Without it their receiver stays empty, they add no listener and no network report
    // reaches them.
    container.Bind<AdsEventReceiver>().FromComponentInNewTemplate("Ads/AdsEventReceiver").AsSingle().NonLazy();
    container.Bind<IAdsManager>().FromComponentInNewTemplate("Ads/MediationAdsManager").AsSingle().NonLazy();
    container.Bind<IAdsInitializer>().FromComponentInNewTemplate("Ads/MediationInitializer").AsSingle().NonLazy();
    container.Bind<IAdsAOACallbacks>().FromComponentInNewTemplate("Ads/MediationAOACallbacks").AsSingle().NonLazy();
    container.Bind<IAdsAOADisplayer>().FromComponentInNewTemplate("Ads/MediationAOADisplayer").AsSingle().NonLazy();
    container.Bind<IAdsIVCallbacks>().FromComponentInNewTemplate("Ads/MediationIVCallbacks").AsSingle().NonLazy();
    container.Bind<IAdsIVDisplayer>().FromComponentInNewTemplate("Ads/MediationIVDisplayer").AsSingle().NonLazy();
    container.Bind<IAdsRVCallbacks>().FromComponentInNewTemplate("Ads/MediationRVCallbacks").AsSingle().NonLazy();
    container.Bind<IAdsRVDisplayer>().FromComponentInNewTemplate("Ads/MediationRVDisplayer").AsSingle().NonLazy();
}

}  // namespace game
