#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// The first screen. It waits up to seven seconds for the host's opening advert, then leads to the title.
class LogoView : public BaseView {
public:
    /// Ends the screen.
    void addLogo();
    /// The opening advert is ready.
    void addOpenSuccess();
    /// There will be no opening advert.
    void addOpenFail();

protected:
    void onRun() override;

private:
    void addOpen();

    bool logoDone = false;
    engine::Node* openPanel = nullptr;
};

}  // namespace boutique
