#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/platform/Host.h"

namespace engine {

/// What the engine takes from the world around it. A host fills this in before the application launches.
struct Platform {
    std::string assetFolder;
    /// Where the key-value store is kept; without one it lasts as long as the process.
    std::string storeFile;
    std::shared_ptr<Host> host;
    std::shared_ptr<Audio> audio;
    /// Seconds since the epoch.
    std::function<std::time_t()> wallClock = [] { return std::time(nullptr); };
};

/// False, with a report, when there is no asset folder.
[[nodiscard]] bool setUpPlatform(Platform platform);

[[nodiscard]] Host& host();
[[nodiscard]] Audio& audio();
[[nodiscard]] std::time_t wallClock();

}  // namespace engine
