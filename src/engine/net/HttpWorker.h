#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "engine/net/Http.h"

namespace engine {

/// The thread behind `sendHttp`, on which libcurl drives all exchanges at once.
class HttpWorker {
public:
    using Delivery = std::function<void(HttpResponse)>;

    /// Loads libcurl and starts the thread at first use. Null, with a report, when there is no libcurl.
    [[nodiscard]] static HttpWorker* shared();

    /// `deliver` is called on the worker's thread.
    void start(HttpRequest request, Delivery deliver);

private:
    struct Exchange {
        HttpRequest request;
        Delivery deliver;
        std::string received;
        void* handle = nullptr;
    };

    HttpWorker();

    void work();
    void stop();
    void beginQueued();
    void configure(Exchange& exchange);
    void finishEnded();
    void finish(std::list<Exchange>::iterator exchange, bool succeeded);
    static size_t receive(char* bytes, size_t, size_t count, void* exchange);

    void* multi_;
    std::mutex queuedMutex_;
    std::list<Exchange> queued_;
    /// Touched by the worker's thread only.
    std::list<Exchange> running_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
