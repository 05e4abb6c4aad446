#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class HttpMethod { get, post };

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    std::string url;
    /// What a POST sends, byte for byte, as a form.
    std::string body;
    /// Comes back with the response.
    std::string tag;
    /// For the whole exchange, redirects included.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
    /// Bytes of the response's body. A longer one fails, and is read no further than the limit.
    size_t sizeLimit = 16 << 20;
};

struct HttpResponse {
    std::string tag;
    /// True when a whole response came within the limits, whatever its status. Otherwise the rest is empty.
    bool succeeded = false;
    int status = 0;
    std::string body;

    [[nodiscard]] bool isOk() const { return succeeded && status == 200; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// True for an address that begins with "http://" or "https://", and has no blank or control character.
[[nodiscard]] bool isWebAddress(std::string_view url);

/// Exchanges on a worker thread, side by side with other requests. The callback runs once, on the engine's
/// thread, in a later frame. Anything but a web address fails in the next frame, and nothing is sent.
/// Redirects are followed on the web only, and a POST stays a POST, with its body.
void sendHttp(HttpRequest request, HttpCallback onResponse = {});

/// How many requests are still to be answered, counted until their callbacks run.
[[nodiscard]] int pendingHttpRequests();

}  // namespace engine
