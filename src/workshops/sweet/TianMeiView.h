#pragma once

#include "workshops/CaoZuoView.h"

namespace boutique {

/// The sweet workshop.
class TianMeiView : public CaoZuoView {
public:
    TianMeiView();

    void previewList(CAOZUO_LIST list, bool chosen) override;

    // These show the recorded variant on the mannequin: faintly, unless it has been chosen.
    void addZheZhou(bool chosen);   ///< pleats
    void addJianDai(bool chosen);   ///< straps
    void addHuDieJie(bool chosen);  ///< bow
    void addQunBai(bool chosen);    ///< hem

protected:
    void onRun() override;
};

}  // namespace boutique
