#pragma once

#include "workshops/CaoZuoView.h"

namespace boutique {

/// The gothic workshop, where a cape is cut together with the skirt.
class GeTeView : public CaoZuoView {
public:
    GeTeView();

    void previewList(CAOZUO_LIST list, bool chosen) override;

    // These show the recorded variant on the mannequin: faintly, unless it has been chosen.
    void addZheZhou(bool chosen);   ///< pleats
    void addHuDieJie(bool chosen);  ///< roses
    void addQunBai(bool chosen);    ///< hem
    /// The cape goes by the fabric, so its variants change nothing.
    void addDouPeng(bool /*chosen*/) {}

protected:
    void onRun() override;
};

}  // namespace boutique
