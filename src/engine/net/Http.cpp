/*
 * Sends requests to the worker and brings the answers back to the engine's thread. Only a ticket
 * number travels with the request; the callback waits in `Waiting`, which has no lock and so
 * belongs to the engine's thread alone.
 */
#include "engine/net/Http.h"

#include <strings.h>

#include <algorithm>
#include <map>

#include "engine/net/HttpWorker.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// The callbacks stay on the engine's thread, and with them whatever they hold.
struct Waiting {
    std::map<int, HttpCallback> callbacks;
    int lastTicket = 0;
};

bool hasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

bool isWebAddress(std::string_view url) {
    return (hasScheme(url, "http://") || hasScheme(url, "https://")) &&
           std::ranges::none_of(url, [](unsigned char each) { return each <= ' ' || each == 0x7f; });
}

void sendHttp(HttpRequest request, HttpCallback onResponse) {
    Waiting& waiting = singleton<Waiting>();
    const int ticket = ++waiting.lastTicket;
    waiting.callbacks[ticket] = std::move(onResponse);

    const auto deliver = [&waiting, ticket](HttpResponse response) {
        stage().post([&waiting, ticket, response = std::move(response)] {
            // Taken out before it runs, so it no longer counts as pending and may itself send
            // requests.
            const HttpCallback callback = std::move(waiting.callbacks.extract(ticket).mapped());
            if (callback) callback(response);
        });
    };
    if (HttpWorker* worker = isWebAddress(request.url) ? HttpWorker::shared() : nullptr) {
        worker->start(std::move(request), deliver);
    } else {
        // Goes through the stage as well, so the callback never runs inside `sendHttp`.
        deliver({.tag = request.tag});
    }
}

int pendingHttpRequests() {
    return static_cast<int>(singleton<Waiting>().callbacks.size());
}

}  // namespace engine
