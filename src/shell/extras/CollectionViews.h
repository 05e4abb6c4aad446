#pragma once

#include "framework/views/SUIView.h"

namespace boutique {

/// The album of cards. A tap on a won card enlarges it, and the next tap puts it back.
class CollectionView : public SUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    [[nodiscard]] NodeList wonCards() const;
    void addSparkles();
    void enlarge(Node& card);
    void putBack(Node& enlarged, Node& card);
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
