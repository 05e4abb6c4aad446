#pragma once

#include "workshops/popups/WorkshopPopup.h"

namespace boutique {

/// The player feeds a piece down through a running sewing machine, by moving a finger that began on it.
class FeedPopup : public WorkshopPopup<BaseView> {
public:
    /// `stop` is the y at which the piece is through.
    FeedPopup(const char* sceneFile, const char* piece, float stop, GAME_STEP next)
        : WorkshopPopup(sceneFile, next), piece_(piece), stop_(stop) {}

    [[nodiscard]] engine::Node& piece() const { return part(piece_); }
    [[nodiscard]] bool isThrough() const { return piece().position().y <= stop_; }

protected:
    /// The piece has been let go at its stop.
    virtual void onSewn() = 0;

    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    const char* piece_;
    float stop_;
    bool isSewn_ = false;
};

/// The sweet straps.
class TianMeiJianDaiView : public FeedPopup {
public:
    static constexpr const char* kSceneFile = "t_csb/1_jiandai.csb";
    TianMeiJianDaiView() : FeedPopup(kSceneFile, "jiandai", 439, STEP_TIANMEI_JIANDAI_LIST) {}

protected:
    void onSewn() override { close(); }
};

/// The classical shirt.
class GuDianChenShanView : public FeedPopup {
public:
    static constexpr const char* kSceneFile = "t_csb/3_chenshan.csb";
    GuDianChenShanView() : FeedPopup(kSceneFile, "chenshan", 454, STEP_GUDIAN_ZHUANCHANG) {}

protected:
    void onRun() override;
    void onSewn() override { addEnd(); }

private:
    void addEnd();
};

}  // namespace boutique
