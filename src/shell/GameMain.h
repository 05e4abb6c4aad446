#pragma once

namespace boutique {

/// Builds the one engine scene, which the game never replaces.
class GameMain {
public:
    /// Lets the game's assets be named without their folders; to be called first.
    static void addSearchPaths();
    void onRun();
};

}  // namespace boutique
