#pragma once
// The app's stand-ins for the platform's vendor services: a simulated ad
// network, analytics lines and a notification schedule in the data directory.
// They are made once the engine runs and bound into the project-wide container,
// where the game's services resolve them; the game's ad services are bound
// over the network in the same container.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/ads.h"
#include "engine/sdk/notifications.h"

namespace app {

struct PlatformServices {
    std::shared_ptr<engine::IAdMediation> ads;
    std::shared_ptr<engine::INotifications> notifications;
};

// Calls `overlay` with a caption and the seconds on screen each time the
// simulated network puts an ad up, so the window can draw it.
void ShowAdsWith(PlatformServices& services, std::function<void(const std::string&, float)> overlay);

// Call on the main thread after the engine exists and before the first scene loads.
PlatformServices InstallPlatformServices(const std::filesystem::path& dataDirectory);

}  // namespace app
