#pragma once

#include "framework/views/SUIView.h"

namespace boutique {

/// The album of cards. A tap on a won card enlarges it, and the next tap puts it back.
class CollectionView : public SUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    [[nodiscard]] engine::NodeList wonCards() const;
    void addSparkles();
    void enlarge(engine::Node& card);
    void putBack(engine::Node& enlarged, engine::Node& card);
};

/// Presents a newly won card, lets it fly to the button bar, and removes itself.
class CollectCardView : public BaseView {
public:
    void addCollectCard(int id);

protected:
    void onRun() override;

private:
    void flyAway();
    void finish();
};

}  // namespace boutique
