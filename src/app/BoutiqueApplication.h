#pragma once

#include "engine/platform/Application.h"

namespace boutique {

constexpr const char* kWindowTitle = "BoutiqueBloomDays";

/// The app-init hook: installs the game as the process's application. A host calls it first of all.
void boutiqueAppInit();

class BoutiqueApplication : public engine::Application {
public:
    [[nodiscard]] engine::SurfaceAttributes surfaceAttributes() const override;
    [[nodiscard]] bool onLaunch() override;
    void onFirstFrame() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace boutique
