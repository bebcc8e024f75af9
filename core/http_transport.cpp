/*
 * Keeps one process-wide transport that callers reach through CurrentHttpTransport, with an
 * offline one answering while none is installed.
 */
#include "core/http_transport.h"

#include <utility>

namespace game {

namespace {

// A local static is built on first use, so static initialisers elsewhere can call this.
std::shared_ptr<HttpTransport>& Installed() {
    static std::shared_ptr<HttpTransport> installed;
    return installed;
}

}  // namespace

std::optional<HttpResponse> OfflineHttpTransport::Get(std::string_view) { return std::nullopt; }

HttpTransport& CurrentHttpTransport() {
    static OfflineHttpTransport offline;
    if (auto& installed = Installed()) return *installed;
    return offline;
}

void SetHttpTransport(std::shared_ptr<HttpTransport> transport) { Installed() = std::move(transport); }

// The old transport is taken before the body replaces it, so nested scopes restore in reverse
// order.
ScopedHttpTransport::ScopedHttpTransport(std::shared_ptr<HttpTransport> transport) : previous(Installed()) {
    SetHttpTransport(std::move(transport));
}

ScopedHttpTransport::~ScopedHttpTransport() { SetHttpTransport(std::move(previous)); }

}  // namespace game
