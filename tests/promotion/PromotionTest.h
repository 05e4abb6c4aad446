#pragma once

#include "support/GameTest.h"
#include "support/PromotionServer.h"

namespace boutique {

/// The running game and a promotion server, which answers within the frame that asks.
class PromotionTest : public GameTest {
protected:
    /// Launches the game, and lets the start-up requests finish.
    void connect(GameSetup setup = {}) {
        setup.promotion.baseUrl = server.url();
        launch(setup).onFrame = PromotionServer::finishRequests;
        PromotionServer::finishRequests();
    }

    /// What the server has been asked since the last call.
    std::vector<std::string> requests() {
        PromotionServer::finishRequests();
        return server.takeRequests();
    }
    int countRequests(const std::string& path) {
        return static_cast<int>(std::ranges::count_if(
            requests(), [&](const std::string& each) { return each.find(' ' + path + ' ') != each.npos; }));
    }

    /// What the host has been asked to open.
    std::vector<std::string> openedLinks() {
        std::vector<std::string> links;
        for (const auto& [method, argument] : host().calls) {
            if (method == "onOpenOther") links.push_back(argument);
        }
        return links;
    }

    PromotionServer server;
};

}  // namespace boutique
