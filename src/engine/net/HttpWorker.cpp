/*
 * Runs HTTP exchanges on one thread with libcurl's multi interface. `start` puts an exchange into
 * `queued_` under the mutex and wakes the thread; `work` moves it to `running_`, drives it, and
 * hands its result to `deliver`. An exchange stays in its list node from start to finish, because
 * libcurl holds pointers into it.
 */
#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Library.h"
#include "engine/core/Report.h"
#include "engine/core/Singleton.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kConnectSeconds = 10;
/// New requests and libcurl's own timers wake the thread sooner.
constexpr int kLongestSleepMilliseconds = 3'600'000;

struct Curl {
    Library library{"libcurl.so.4"};
    ENGINE_IMPORT(library, curl_global_init);
    ENGINE_IMPORT(library, curl_easy_init);
    ENGINE_IMPORT(library, curl_easy_setopt);
    ENGINE_IMPORT(library, curl_easy_getinfo);
    ENGINE_IMPORT(library, curl_easy_cleanup);
    ENGINE_IMPORT(library, curl_multi_init);
    ENGINE_IMPORT(library, curl_multi_add_handle);
    ENGINE_IMPORT(library, curl_multi_remove_handle);
    ENGINE_IMPORT(library, curl_multi_perform);
    ENGINE_IMPORT(library, curl_multi_info_read);
    ENGINE_IMPORT(library, curl_multi_poll);
    ENGINE_IMPORT(library, curl_multi_wakeup);
};

const Curl& curl() {
    return singleton<Curl>();
}

}  // namespace

HttpWorker* HttpWorker::shared() {
    // Made once, even when threads race here. A failure is kept too, so it is reported once and
    // later calls get null without another attempt.
    static HttpWorker* const worker = []() -> HttpWorker* {
        if (!curl().library.isComplete() || curl().curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            report("no network: libcurl cannot be loaded");
            return nullptr;
        }
        // The thread must be gone before the TLS library, which registered earlier, cleans up after itself.
        std::atexit([] { shared()->stop(); });
        return new HttpWorker;
    }();
    return worker;
}

// The thread uses the other members at once, so `thread_` has to stay the last one declared, and
// `multi_` before it.
HttpWorker::HttpWorker() : multi_(curl().curl_multi_init()), thread_(&HttpWorker::work, this) {}

void HttpWorker::start(HttpRequest request, Delivery deliver) {
    const std::lock_guard lock(queuedMutex_);
    queued_.push_back({std::move(request), std::move(deliver)});
    // A wake-up sent while the thread is not polling ends its next poll at once, so a request
    // queued just after `beginQueued` does not wait out the long sleep.
    curl().curl_multi_wakeup(multi_);
}

void HttpWorker::stop() {
    // Set before the wake-up, so that the woken loop sees it. Exchanges that have not ended by
    // then are not delivered.
    stopping_ = true;
    curl().curl_multi_wakeup(multi_);
    thread_.join();
}

void HttpWorker::work() {
    while (!stopping_) {
        beginQueued();
        int unfinished = 0;
        curl().curl_multi_perform(multi_, &unfinished);
        finishEnded();
        curl().curl_multi_poll(multi_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
}

void HttpWorker::beginQueued() {
    const std::lock_guard lock(queuedMutex_);
    while (!queued_.empty()) {
        const auto exchange = queued_.begin();
        // Splicing moves the list node without copying the exchange, so the iterator and the
        // addresses that `configure` passes on stay valid.
        running_.splice(running_.end(), queued_, exchange);
        exchange->handle = curl().curl_easy_init();
        configure(*exchange);
        // Also catches a null handle from `curl_easy_init`. `finish` delivers here with the mutex
        // held, so a delivery must not call `start`.
        if (curl().curl_multi_add_handle(multi_, exchange->handle) != CURLM_OK) finish(exchange, false);
    }
}

void HttpWorker::configure(Exchange& exchange) {
    const HttpRequest& request = exchange.request;
    // `curl_easy_setopt` is variadic, so each value must have the exact type that libcurl reads,
    // such as 1L and not 1. The brackets around the member keep libcurl's macro of the same name
    // from expanding.
    const auto set = [&](CURLoption option, auto value) {
        (curl().curl_easy_setopt)(exchange.handle, option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    // A POST stays a POST, with its body, wherever it is sent on to.
    set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // Never wait for a name look-up that hangs: the other exchanges, and quitting, would wait too.
    set(CURLOPT_QUICK_EXIT, 1L);
    // A body that announces itself too long is refused before it comes; `receive` stops any other.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.sizeLimit));
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, &exchange);
    // libcurl does not copy the body, so `request` must stay unchanged until the handle is cleaned
    // up.
    if (request.method == HttpMethod::post) {
        set(CURLOPT_POSTFIELDS, request.body.data());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
}

size_t HttpWorker::receive(char* bytes, size_t, size_t count, void* exchange) {
    Exchange& own = *static_cast<Exchange*>(exchange);
    // With a limit of 100 and 60 bytes received, 40 more are taken but 41 end the exchange as
    // failed. libcurl passes 1 as the unnamed size, so `count` is in bytes.
    if (own.received.size() + count > own.request.sizeLimit) return CURL_WRITEFUNC_ERROR;
    own.received.append(bytes, count);
    return count;
}

void HttpWorker::finishEnded() {
    int left = 0;
    while (const CURLMsg* ended = curl().curl_multi_info_read(multi_, &left)) {
        // Each handle given to `multi_` belongs to an exchange in `running_`, so the search finds
        // one. A status such as 404 is still `CURLE_OK` here, since the response came whole.
        finish(std::ranges::find(running_, ended->easy_handle, &Exchange::handle),
               ended->data.result == CURLE_OK);
    }
}

void HttpWorker::finish(std::list<Exchange>::iterator exchange, bool succeeded) {
    HttpResponse response{.tag = exchange->request.tag, .succeeded = succeeded};
    if (succeeded) {
        long status = 0;
        (curl().curl_easy_getinfo)(exchange->handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(exchange->received);
    }
    // The handle leaves `multi_` before it is cleaned up, and the exchange is erased last, as the
    // handle points into it.
    curl().curl_multi_remove_handle(multi_, exchange->handle);
    curl().curl_easy_cleanup(exchange->handle);
    exchange->deliver(std::move(response));
    running_.erase(exchange);
}

}  // namespace engine
