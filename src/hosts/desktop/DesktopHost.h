#pragma once

#include "engine/platform/Host.h"
#include "hosts/desktop/PhotoAlbum.h"
#include "hosts/desktop/UserEnvironment.h"

namespace boutique {

/// The desktop's answers to the bridge. It has no advertising network, so most calls have nothing to do.
class DesktopHost : public engine::Host {
public:
    /// Tells the player of every photo that could not be kept, and why.
    DesktopHost();

    /// Reports what a host reports by itself once the game has launched.
    void onLaunched();

    std::optional<std::string> call(const engine::HostMethod& method, const std::string& argument) override;

private:
    /// The file for the next photo, or "" once the player has been told why there is none.
    std::string namePhoto();

    PhotoAlbum album_{userPicturesFolder()};
};

}  // namespace boutique
