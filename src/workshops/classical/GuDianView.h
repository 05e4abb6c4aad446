#pragma once

#include "workshops/CaoZuoView.h"

namespace boutique {

/// The classical workshop, where a shirt is cut and sewn before the skirt.
class GuDianView : public CaoZuoView {
public:
    GuDianView();

    [[nodiscard]] const Cutting& cutting() const override;

    void previewList(CAOZUO_LIST list, bool chosen) override;

    // These show the recorded variant on the mannequin: faintly, unless it has been chosen.
    void addZheZhou(bool chosen);   ///< pleats
    void addHuDieJie(bool chosen);  ///< bow
    void addQunBai(bool chosen);    ///< hem

protected:
    void onRun() override;
    void onExit() override;
    void decodeStep() override;
};

}  // namespace boutique
