#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// Remembers the stage that was chosen on the map.
class DiTuManager : public engine::Singleton<DiTuManager> {
public:
    [[nodiscard]] int getCurrentMap() const { return currentMap_; }
    void setCurrentMap(int stage) { currentMap_ = stage; }

private:
    int currentMap_ = 1;
};

/// The shop map: six stages pulse in turn until one is chosen, and the map zooms in on it.
class DiTuView : public BaseView {
public:
    void addAction();
    /// This map does not mark the current stage.
    void addCurrentMap() {}
    void onSeleteScene(engine::Node& chosen);

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::NodeList stages() const { return ui().children("step"); }
};

}  // namespace boutique
