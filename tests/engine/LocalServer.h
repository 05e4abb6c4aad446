#pragma once

#include <httplib.h>

#include <thread>

namespace engine {

/// Runs a server, whose routes are set, on a free port of the loopback address.
class LocalServer {
public:
    explicit LocalServer(httplib::Server& server)
        : server_(server),
          port_(server.bind_to_any_port("127.0.0.1")),
          thread_([this] { server_.listen_after_bind(); }) {
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    ~LocalServer() { server_.stop(); }

    [[nodiscard]] std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

}  // namespace engine
