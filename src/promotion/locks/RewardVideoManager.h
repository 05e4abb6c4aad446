#pragma once

#include <optional>

#include "common/Design.h"

namespace boutique {

class ListIconView;

/// The lock of one item: a list icon's name and number, or a tool's name and tag.
struct REWARDVIDEO_TYPE {
    std::string iconName;
    int iconNum = 0;
    bool isOpen = false;
};

/// Some items are locked until the player has watched a video for them. They then stay open until the app
/// quits.
class RewardVideoManager : public engine::Singleton<RewardVideoManager> {
public:
    RewardVideoManager() { initLock(); }

    /// The icon or tool that the last video was started for; null once it is open, or has gone.
    [[nodiscard]] engine::Node* getOpenLock() const { return openLock.get(); }
    void setOpenLock(engine::Node* node);
    /// The host has a video ready.
    [[nodiscard]] bool getRewardVideoSuccess() const { return rewardVideoSuccess; }
    void setRewardVideoSuccess(bool ready) { rewardVideoSuccess = ready; }

    [[nodiscard]] bool getIconIsLock(const ListIconView& icon) const;
    [[nodiscard]] bool getNodeIsLock(const engine::Node& node) const;

    // These put a badge on an item if it is locked.
    void addIconLock(ListIconView& icon);
    void addNodeLock(engine::Node& node, float heightFactor);

    // A tap on a locked item starts a video, or says that none is ready.
    void onClickIconLock(ListIconView& icon);
    void onClickNodeLock(engine::Node& node, bool);

    /// `complete`: the video was watched to the end.
    void onRewardVideoClose(bool complete);
    void setCurrentOpen(const std::string& name, int num);

private:
    struct Item {
        std::string name;
        int number = 0;

        bool operator==(const Item&) const = default;
    };

    [[nodiscard]] static Item itemOf(const engine::Node& node);

    void initLock();
    [[nodiscard]] bool isLocked(const Item& item) const;
    void addBadge(engine::Node& node, float heightFactor);
    void offerVideo(engine::Node& node);
    void unlock(const Item& item, const engine::Node* tapped);

    std::vector<REWARDVIDEO_TYPE> locks;
    engine::Weak<engine::Node> openLock;
    bool rewardVideoSuccess = false;
    /// What `openLock` stands for. The reward is earned even if the node goes during the video.
    std::optional<Item> reward_;
    /// A list may be built anew during the video, so the tapped node need not be the one to lose a badge.
    std::vector<engine::Weak<engine::Node>> badged_;
};

}  // namespace boutique
