/*
 * Creates the ad, notification and analytics services and passes the first two to the project-wide
 * container through an installer that binds them by interface. The caller gets the same two
 * objects back, so an overlay attached later through ShowAdsWith listens to the very network that
 * is bound there.
 */
#include "app/platform_services.h"

#include "engine/di/project_context.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/file_notifications.h"
#include "engine/sdk/json_lines_analytics.h"
#include "engine/sdk/message_channel.h"
#include "engine/sdk/simulated_ad_network.h"
#include "services/game_module_ads.h"

namespace app {

PlatformServices InstallPlatformServices(const std::filesystem::path& dataDirectory) {
    // Reports from the ad network come back through the message channel.
    engine::MessageChannel::Open();
    engine::Analytics::Set(std::make_shared<engine::JsonLinesAnalytics>(dataDirectory));

    PlatformServices services;
    services.ads = std::make_shared<engine::SimulatedAdNetwork>();
    services.notifications = std::make_shared<engine::FileNotifications>(dataDirectory);
    // The lambda holds its own shared_ptr copies, so it can still bind the services after the
    // returned struct is gone.
    engine::di::ProjectContext::AddInstaller([ads = services.ads, notifications = services.notifications](
                                                 engine::di::Container& container) {
        container.Bind<engine::IAdMediation>().FromInstance(ads);
        container.Bind<engine::INotifications>().FromInstance(notifications);
    });
    // The game's ad services over that network, made when the container is built.
    engine::di::ProjectContext::AddInstaller(game::GameModuleAds::InstallBindings);
    return services;
}

void ShowAdsWith(PlatformServices& services, std::function<void(const std::string&, float)> overlay) {
    // onShowOverlay is reached through the concrete type; with another network, or none, the cast
    // gives null and no overlay is attached.
    auto* network = dynamic_cast<engine::SimulatedAdNetwork*>(services.ads.get());
    if (!network) return;
    // Whatever overlay captures must stay valid while the network can still raise this event.
    network->onShowOverlay.AddListener([overlay = std::move(overlay)](engine::AdKind kind, float seconds) {
        // A kind other than Rewarded or AppOpen is captioned as an interstitial.
        const char* caption = kind == engine::AdKind::Rewarded ? "Rewarded ad"
                              : kind == engine::AdKind::AppOpen ? "App-open ad"
                                                                : "Interstitial ad";
        overlay(caption, seconds);
    });
}

}  // namespace app
