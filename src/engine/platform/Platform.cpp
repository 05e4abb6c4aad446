/*
 * Checks the asset folder, sets up the allocator, assets and store, and keeps the Platform in a
 * singleton that the accessors read. host() and audio() dereference its pointers, so both must be
 * filled in.
 */
#include "engine/platform/Platform.h"

#include <filesystem>

#include "engine/core/Report.h"
#include "engine/core/Singleton.h"
#include "engine/files/Assets.h"
#include "engine/files/Store.h"
#include "engine/platform/Memory.h"

namespace engine {

bool setUpPlatform(Platform platform) {
    if (std::error_code error; !std::filesystem::is_directory(platform.assetFolder, error)) {
        report("cannot start: there is no asset folder " + platform.assetFolder);
        return false;
    }
    tuneAllocator();
    assets() = Assets(platform.assetFolder);
    store() = Store(platform.storeFile);
    // Moved last, since the lines above still read its paths.
    singleton<Platform>() = std::move(platform);
    return true;
}

Host& host() {
    return *singleton<Platform>().host;
}

Audio& audio() {
    return *singleton<Platform>().audio;
}

std::time_t wallClock() {
    return singleton<Platform>().wallClock();
}

}  // namespace engine
