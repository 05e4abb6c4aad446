#pragma once

namespace boutique {

/// Builds the one engine scene, which the game never replaces.
class GameMain {
public:
    void onRun();
};

}  // namespace boutique
