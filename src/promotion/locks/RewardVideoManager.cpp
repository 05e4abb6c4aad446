/*
 * Keeps a table of locked items and opens them in return for watched videos. The constructor
 * expands the lists below into single locks, and views ask here whether an item is locked and have
 * a badge put on it. A tap goes through offerVideo(), which notes the item and starts the video;
 * onRewardVideoClose() then opens the noted item after a short delay and takes its badges away.
 * Items are matched by name and number, so the reward doesn't depend on the tapped node.
 */
#include "promotion/locks/RewardVideoManager.h"

#include "framework/effects/ParManager.h"
#include "framework/views/ListIconView.h"
#include "promotion/SDKManager.h"
#include "promotion/locks/RewardVideoViews.h"
#include "shell/Layers.h"

namespace boutique {

using namespace engine;

namespace {

/// Every second item of a list is locked, from `first` to `last`.
struct LockedList {
    const char* iconName;
    int first;
    int last;
};

constexpr LockedList kLockedLists[] = {
    {"icon_tianmei_zhezhou", 2, 6},       // sweet pleats
    {"icon_tianmei_jiandai", 2, 6},       // sweet straps
    {"icon_tianmei_hudiejie", 4, 6},      // sweet bows
    {"icon_tianmei_qunbai", 2, 6},        // sweet hems
    {"icon_gete_zhezhou", 2, 6},          // gothic pleats
    {"icon_gete_doupeng", 2, 6},          // gothic capes
    {"icon_gete_hudiejie", 2, 6},         // gothic roses
    {"icon_gete_qunbai", 2, 6},           // gothic hems
    {"icon_gudian_zhezhou", 2, 6},        // classical pleats
    {"icon_gudian_hudiejie", 2, 6},       // classical bows
    {"icon_gudian_qunbai", 2, 6},         // classical hems
    {"icon_zhuangban_toufa", 2, 12},      // hair styles
    {"icon_huazhuang_meimao", 2, 12},     // eyebrows
    {"icon_huazhuang_yanjing", 2, 12},    // eyes
    {"icon_huazhuang_yanying", 2, 12},    // eye shadow
    {"icon_huazhuang_jiemao", 2, 12},     // eyelashes
    {"icon_huazhuang_saihong", 2, 12},    // blush
    {"icon_huazhuang_kouhong", 2, 12},    // lipstick
    {"icon_zhuangban_erhuan", 2, 12},     // earrings
    {"icon_zhuangban_xianglian", 2, 12},  // necklaces
    {"icon_zhuangban_shoutao", 2, 12},    // gloves
    {"icon_zhuangban_shouchi", 2, 12},    // things to hold
    {"icon_zhuangban_toushi", 2, 12},     // head-wear
    {"icon_zhuangban_wazi", 2, 12},       // socks
    {"icon_zhuangban_xiezi", 2, 12},      // shoes
};

}  // namespace

void RewardVideoManager::initLock() {
    for (const LockedList& list : kLockedLists) {
        // A list from 2 to 6 locks items 2, 4 and 6, and one from 4 to 6 locks 4 and 6; `last` is
        // included.
        for (int number = list.first; number <= list.last; number += 2) {
            locks.push_back({list.iconName, number});
        }
    }
}

RewardVideoManager::Item RewardVideoManager::itemOf(const Node& node) {
    const auto* icon = dynamic_cast<const ListIconView*>(&node);
    return icon ? Item{icon->getIconName(), icon->getIconNum()} : Item{node.name(), node.tag()};
}

bool RewardVideoManager::isLocked(const Item& item) const {
    for (const REWARDVIDEO_TYPE& lock : locks) {
        if (lock.iconNum == item.number && lock.iconName == item.name) return !lock.isOpen;
    }
    // An item that is in no list counts as open.
    return false;
}

bool RewardVideoManager::getIconIsLock(const ListIconView& icon) const {
    return isLocked(itemOf(icon));
}

bool RewardVideoManager::getNodeIsLock(const Node& node) const {
    // Goes by the node's name and tag even if it is a list icon, unlike itemOf().
    return isLocked({node.name(), node.tag()});
}

void RewardVideoManager::setCurrentOpen(const std::string& name, int num) {
    for (REWARDVIDEO_TYPE& lock : locks) {
        if (lock.iconNum == num && lock.iconName == name) lock.isOpen = true;
    }
}

void RewardVideoManager::addIconLock(ListIconView& icon) {
    if (getIconIsLock(icon)) addBadge(icon, 0.4f);
}

void RewardVideoManager::addNodeLock(Node& node, float heightFactor) {
    if (getNodeIsLock(node)) addBadge(node, heightFactor);
}

void RewardVideoManager::addBadge(Node& node, float heightFactor) {
    auto& badge = node.emplace<RewardVideoLockView>();
    badge.addLockPng();
    badge.setPosition(node.size().at({0.5f, heightFactor}));
    // Entries whose node is gone are dropped at each new badge, which keeps the list from growing
    // as icons are built anew.
    std::erase_if(badged_, [](const Weak<Node>& each) { return !each; });
    badged_.push_back(&node);
}

void RewardVideoManager::onClickIconLock(ListIconView& icon) {
    offerVideo(icon);
}

void RewardVideoManager::onClickNodeLock(Node& node, bool) {
    offerVideo(node);
}

// Doesn't check that the node is locked; that is up to whoever passes on the tap.
void RewardVideoManager::offerVideo(Node& node) {
    SDKManager& sdk = SDKManager::getInstance();
    if (!sdk.isRewardVideoLoader()) {
        UiLayer::getInstance().emplace<RewardVideoFailView>();
        return;
    }
    // The loading view and the noted item must be in place before the video starts, so that
    // onRewardVideoClose() finds both however soon it comes.
    UiLayer::getInstance().emplace<RewardVideoLoadingView>().setName(RewardVideoLoadingView::kName);
    setOpenLock(&node);
    sdk.showRewardVideo();
}

void RewardVideoManager::setOpenLock(Node* node) {
    openLock = node;
    // Name and number are copied while the node is alive, so they outlast it. Null clears both
    // members.
    reward_ = node ? std::optional(itemOf(*node)) : std::nullopt;
}

void RewardVideoManager::onRewardVideoClose(bool complete) {
    UiLayer::getInstance().removeChildren(RewardVideoLoadingView::kName);
    // A video that is broken off opens nothing. Its item stays noted until the next video replaces
    // it.
    if (!complete || !reward_) return;
    // The layer keeps the time, because an icon loses its actions when it is scrolled out of sight.
    UiLayer::getInstance().runAfter(
        0.2f, [this, item = *reward_, tapped = openLock] { unlock(item, tapped.get()); });
}

void RewardVideoManager::unlock(const Item& item, const Node* tapped) {
    setCurrentOpen(item.name, item.number);
    for (const Weak<Node>& node : badged_) {
        if (node && itemOf(*node) == item) node->removeChildren(RewardVideoLockView::kName);
    }
    // By now the tapped node may be gone or off the stage; only the effect is skipped then, as the
    // item is already open.
    if (tapped && tapped->isOnStage()) ParManager::getInstance().addChuXianParticle(*tapped);
    // A quick finger may have started the next video already.
    if (reward_ == item) setOpenLock(nullptr);
}

}  // namespace boutique
