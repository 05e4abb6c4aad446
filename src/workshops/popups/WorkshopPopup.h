#pragma once

#include "framework/effects/ParManager.h"
#include "framework/views/StepView.h"

namespace boutique {

constexpr const char* kMachineSound = "t_1tianmei/fengrenji.mp3";

/// What the workshops' popups share, whichever kind of view they are. Each of them claims every touch.
template <class View>
class WorkshopPopup : public View {
public:
    /// `next` is the step that the workshop is given when the popup has closed.
    WorkshopPopup(const char* sceneFile, GAME_STEP next) : sceneFile_(sceneFile), next_(next) {}

protected:
    [[nodiscard]] bool claimsEveryTouch() const override { return true; }
    void onRun() override {
        this->addGrayLayer();
        this->loadUI(sceneFile_, ALIGN_CENTER, SCALE_SMALL);
    }

    [[nodiscard]] engine::Node& part(std::string_view name) const { return this->ui().child(name); }

    void close() {
        auto& workshop = dynamic_cast<StepView&>(*this->parent());
        workshop.removeSUINode(*this, [&workshop, next = next_] { workshop.changeStep(next); });
    }

    /// In a puff of smoke, the raw cloth turns into the sewn thing. It takes a second.
    void transform(std::string_view cloth, std::string_view sewn) {
        ParManager::getInstance().addParticle("t_1tianmei/8yanwu.plist", part(cloth));
        part(cloth).run(engine::fadeTo(1, 0));
        part(sewn).run(engine::fadeTo(1, 255));
    }

    /// The ending of a seam: "bu" and its line "xian" give way to the sewn thing, and "close" appears.
    void finishSeam(std::string_view sewn) {
        transform("bu", sewn);
        part("xian").run(engine::fadeTo(1, 0));
        this->runAfter(1, [this] {
            part("close").setVisible(true);
            ParManager::getInstance().addChuXianParticle(part("close"));
        });
    }

private:
    const char* sceneFile_;
    GAME_STEP next_;
};

}  // namespace boutique
