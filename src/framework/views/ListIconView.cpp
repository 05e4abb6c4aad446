/*
 * Builds an icon's look out of child nodes and marks the chosen one. Later calls find these
 * children by name, so "icon", "icon_bg" and "list_yes" steer them. A backing always sets the
 * icon's size; a picture sets it only when it comes first.
 */
#include "framework/views/ListIconView.h"

#include "promotion/locks/RewardVideoManager.h"

namespace boutique {

using namespace engine;

void ListIconView::addFile(const std::string& path, float scale) {
    setFileName(path);
    const bool isFirst = !find("icon") && !find("icon_bg");
    Sprite& picture = emplace<Sprite>(path);
    if (isFirst) {
        picture.setName("icon");
        setAnchor(kCenter);
        // The icon is larger than its drawn picture: one 100 wide at scale 0.5 is drawn 50 wide
        // and makes the icon 64 wide.
        setSize(picture.size() * 1.28f * scale);
    }
    picture.setScale(scale);
    picture.setPosition(size().center());
    RewardVideoManager::getInstance().addIconLock(*this);
}

void ListIconView::addBgFile(const std::string& path) {
    Sprite& backing = emplace<Sprite>(path);
    backing.setName("icon_bg");
    setAnchor(kCenter);
    setSize(backing.size());
    backing.setPosition(size().center());
}

void ListIconView::addMoreNode(NodePtr first, NodePtr second, float width, float height) {
    setAnchor(kCenter);
    setSize({width, height});
    first->setName("icon1");
    add(std::move(first)).setPosition(size().at({0.25f, 0.5f}));
    second->setName("icon2");
    add(std::move(second)).setPosition(size().at({0.75f, 0.5f}));
}

void ListIconView::setIconContentSize(float width, float height) {
    setSize({width, height});
    for (Node& child : children()) {
        child.setPosition(size().center());
    }
}

void ListIconView::onClickEffect(bool selected) {
    // Taking the old mark off first keeps a repeated choice from stacking marks. A click flag with
    // neither value adds none.
    removeChild("list_yes");
    if (selected && isClickFlag_ == kMarkBehind) {
        Sprite& mark = add(create<Sprite>("list_yes_1.png"), -1);
        mark.setName("list_yes");
        mark.setPosition(size().center());
        mark.run(spin(4));
    } else if (selected && isClickFlag_ == kMarkBelow) {
        Sprite& mark = emplace<Sprite>("list_yes_2.png");
        mark.setName("list_yes");
        mark.setAnchor({0.5f, 0});
        mark.setPosition({size().width / 2, -20});
    }
}

}  // namespace boutique
