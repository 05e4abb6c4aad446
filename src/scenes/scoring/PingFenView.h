#pragma once

#include "engine/widgets/LoadingBar.h"
#include "framework/views/SaveFaceView.h"

namespace boutique {

/// The scoring, where one choice after another is held against the customer's wish and fills a gauge.
class PingFenView : public SaveFaceView {
public:
    /// Answers the next button: the stars are shown.
    void addNext();

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// What a choice that suits the wish is worth.
    struct Reward {
        int share;                    ///< of 100
        const char* badge = nullptr;  ///< pinned to the gauge
        float seconds = 1.3f;         ///< until the next check
    };

    // The checks, in their order. Each calls the next.
    void addFaXing();                         ///< hair
    void addErHuan();                         ///< earrings
    void addXiangLian(bool earringsMatched);  ///< necklace
    void addTouShi();                         ///< head-wear
    void addFuZhuang();                       ///< dress
    void addShouChi();                        ///< hand-held item
    void addXieZi();                          ///< shoes
    void addEnd();

    /// Goes on after the reward, or at once when there is no match.
    void rate(bool matches, const Reward& reward, std::function<void()> next);
    void fillGauge(int share);
    void pinBadge(engine::Node& badge);
    void offerPhoto();

    [[nodiscard]] engine::LoadingBar& bar() const { return ui().child<engine::LoadingBar>("jindu/bar"); }
    [[nodiscard]] engine::Node& photoButton() const { return ui().child("paizhao"); }

    /// The shares so far. The bar only shows this; its ticks are not exact.
    int score_ = 0;
};

}  // namespace boutique
