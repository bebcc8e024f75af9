#pragma once
// How the utility library fetches a web page. The game ships without a
// network client: the default transport answers every request with a
// failure, and tests put a fake in its place, so nothing ever leaves the
// machine unless a real transport is installed on purpose.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct HttpResponse {
    int status = 0;
    std::string body;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // The response to a GET of `uri`, or nullopt when there was none
    // (no network, refused, timed out).
    virtual std::optional<HttpResponse> Get(std::string_view uri) = 0;
};

// The default: no network here.
class OfflineHttpTransport final : public HttpTransport {
public:
    std::optional<HttpResponse> Get(std::string_view uri) override;
};

// The transport that TavolinUtils::GetHtmlFromUri uses; main thread only.
HttpTransport& CurrentHttpTransport();
// Installs `transport`; null goes back to the offline default.
void SetHttpTransport(std::shared_ptr<HttpTransport> transport);

// Installs a transport for a scope and puts the previous one back after.
class ScopedHttpTransport {
public:
    explicit ScopedHttpTransport(std::shared_ptr<HttpTransport> transport);
    ~ScopedHttpTransport();
    ScopedHttpTransport(const ScopedHttpTransport&) = delete;
    ScopedHttpTransport& operator=(const ScopedHttpTransport&) = delete;

private:
    std::shared_ptr<HttpTransport> previous;
};

}  // namespace game
