/*
 * Drags a copy of a node, or a named picture, across the effect layer. Beginning builds the copy
 * and starts its animation, moves carry it and its streak along, and the end sends it back to the
 * source or off to the left. The copy's own exit finishes the job: onCopyGone shows the source
 * again and, if the copy was still held, ends the drag first. A source has to be in dropNode_
 * before the drag begins.
 */
#include "framework/views/DropView.h"

#include <utility>

#include "engine/scene/MotionStreak.h"
#include "engine/scene/RenderTexture.h"
#include "framework/effects/HeadManager.h"
#include "shell/ButtonLayer.h"
#include "shell/Layers.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

void setVisibleWithShadow(Node& node, bool visible) {
    node.setVisible(visible);
    if (Node* shadow = BaseView::getYingZi(node)) shadow->setVisible(visible);
}

}  // namespace

/// Tells its view when it leaves the stage, whoever removes it.
class DropView::DragCopy : public Sprite {
public:
    explicit DragCopy(DropView& view) : view_(&view) {}

private:
    void onExit() override {
        if (view_ && view_->getDropingView() == this) view_->onCopyGone();
    }

    Weak<DropView> view_;
};

void DropView::onDropBegin(const Touch& touch, const std::string& picture, bool keepSourceVisible,
                           float rotation, float scaleFactor, bool withStreak) {
    HeadManager::getInstance().setMoveHeadVisible(false);
    ButtonLayer::getInstance().onDropStartAction();
    SoundManager::getInstance().playEffect("drop_music.mp3");
    isHeld_ = true;

    EffectLayer& layer = EffectLayer::getInstance();
    Sprite& copy = layer.add(create<DragCopy>(*this), EffectLayer::kDragCopyZ);
    // The new copy is stored before the earlier one leaves. In the other order the earlier one
    // would still be current at its exit, and onCopyGone would end the drag that is just starting.
    if (const auto earlier = std::exchange(dropingView_, &copy)) earlier->removeFromParent();
    if (!picture.empty()) {
        copy.setPicture(picture);
    } else if (dropNode_) {
        copyLikeness(*dropNode_, copy);
    }
    copy.setName("drop_view");
    // The finger holds the copy four fifths across and one fifth up, so most of it shows above and
    // to the left.
    copy.setAnchor({0.8f, 0.2f});
    copy.setPosition(layer.toLocal(touch.location));

    const float scale = copy.scale().x * smallScale();
    // From a scale of 0.5 and a factor of 1.2, the copy starts at 0.4 and settles at 0.6, while
    // its extra tilt of 30 degrees turns back.
    copy.setScale(scale * 0.8f);
    copy.setRotation(rotation + 30);
    copy.run(together(scaleTo(0.5f, scale * scaleFactor, ease::backOut), rotateTo(0.5f, rotation)));

    if (dropNode_) keepSourceVisible ? dropNode_->setVisible(true) : setVisibleWithShadow(*dropNode_, false);

    if (dropStreak) dropStreak->removeFromParent();
    if (withStreak) {
        dropStreak = &layer.emplace<MotionStreak>(MotionStreak::Style{
            .fadeSeconds = 1, .minSegment = 1, .width = 10 * smallScale(), .texture = "streak.png"});
        dropStreak->setPosition(copy.position());
    }
}

void DropView::copyLikeness(const Node& source, Sprite& copy) const {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&source)) copy.setTexture(sprite->texture());
    copy.setSize(source.size());
    copy.setScale(source.scale().x);
    for (const Node& child : source.children()) {
        Node& childCopy = copy.add(addReaderDropView(child), child.z());
        // For a plain node addReaderDropView returns before it copies the visibility, so it is set
        // here.
        childCopy.setVisible(child.isVisible());
        // A painting has become one flat sprite, so nothing below it is copied. Other children
        // bring their own children, and copying stops there.
        if (dynamic_cast<const RenderTexture*>(&child)) continue;
        for (const Node& grandchild : child.children()) {
            childCopy.add(addReaderDropView(grandchild), grandchild.z());
        }
    }
}

NodePtr DropView::addReaderDropView(const Node& node) {
    NodePtr copy;
    if (const auto* painting = dynamic_cast<const RenderTexture*>(&node)) {
        copy = create<Sprite>(Texture::from(painting->image()));
        copy->setAnchor(painting->picture().anchor());
    } else {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        copy = sprite ? create<Sprite>(sprite->texture()) : create<Node>();
        copy->setAnchor(node.anchor());
        copy->setSize(node.size());
        if (!sprite) return copy;
    }
    copy->setName(node.name());
    copy->setVisible(node.isVisible());
    copy->setOpacity(node.opacity());
    copy->setScale(node.scale());
    copy->setPosition(node.position());
    return copy;
}

void DropView::onDropMove(const Touch& touch) {
    // After the release the copy may still be flying; isHeld_ keeps moves from pulling it back.
    if (!dropingView_ || !isHeld_) return;
    dropingView_->setPosition(dropingView_->toParentSpace(touch.location));
    if (dropStreak) dropStreak->setPosition(dropingView_->position());
}

Vec2 DropView::pointOnDragCopy(const Touch& touch, Vec2 fractions) const {
    const Vec2 scale = dropingView_->scale();
    return touch.location + dropingView_->size().at({fractions.x * scale.x, fractions.y * scale.y});
}

void DropView::onDropEnd(const Touch&) {
    if (!dropingView_ || !isHeld_) return;
    // Letting go clears isHeld_, so the copy's exit after the flight does not let go a second
    // time.
    letGo();
    // Without a source, or with one at opacity 0, the copy leaves by one window width: from x 300
    // to -700 in a window 1000 wide. Otherwise it flies to the source, which onCopyGone shows once
    // the copy is gone.
    const bool isUsedUp = !dropNode_ || dropNode_->opacity() == 0;
    const Vec2 target =
        isUsedUp ? dropingView_->position() - Vec2{windowSize().width, 0} : dropNode_->worldPosition();
    dropingView_->run(sequence(together(moveTo(0.3f, target), fadeTo(0.3f, 100)), removeSelf()));
}

void DropView::letGo() {
    isHeld_ = false;
    HeadManager::getInstance().setMoveHeadVisible(true);
    ButtonLayer::getInstance().onDropEndAction();
    if (dropStreak) dropStreak->removeFromParent();
}

void DropView::onCopyGone() {
    if (isHeld_) {
        letGo();
        if (touchListener) touchListener->dropTouch();
    }
    dropingView_ = nullptr;
    if (const auto source = std::exchange(dropNode_, nullptr)) setVisibleWithShadow(*source, true);
}

void DropView::onExit() {
    // Removing the copy leads to onCopyGone, which may still use touchListener, so it comes before
    // the base class resets that.
    if (dropingView_) dropingView_->removeFromParent();
    BaseView::onExit();
}

}  // namespace boutique
