/*
 * Fills a container's slots with other games and keeps trying until the list and icons have come.
 * `addApp` waits for the list, gives each chosen game a slot and stores its id as the slot's tag;
 * `addAppPng` then polls for the icon, and `openApp` reads the tag back on a tap. Retries are
 * actions on the nodes themselves, so stopping a node's tagged actions ends its polling.
 */
#include "promotion/games/NXAppBaseView.h"

#include <cstdlib>

#include "promotion/SDKManager.h"
#include "promotion/client/NXAppManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kRetryTag = 1;
constexpr float kNameFontSize = 19;

void retryAfter(float seconds, Node& node, std::function<void()> attempt) {
    node.run(sequence(delay(seconds), call(std::move(attempt))).tagged(kRetryTag));
}

/// The ids of at most `count` different games.
std::vector<int> chooseApps(size_t count, bool random, size_t start) {
    const std::vector<NXAPP_TYPE>& apps = NXAppManager::getInstance().apps;
    std::vector<int> ids;
    // Drawing needs more games than slots, or the loop could not find enough different ids.
    // Otherwise they come in order: 9 games, 6 slots and a start of 6 give the last three.
    if (random && apps.size() > start + count) {
        while (ids.size() < count) {
            const int id = apps[std::rand() % apps.size()].app_id;
            if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
        }
    } else {
        for (size_t index = start; index < std::min(apps.size(), start + count); ++index) {
            ids.push_back(apps[index].app_id);
        }
    }
    return ids;
}

}  // namespace

bool NXAppBaseView::pollAppList() {
    NXAppManager& manager = NXAppManager::getInstance();
    // A load that fails leaves the list empty and `loaded` true, so the next poll asks again once
    // the pause is over.
    if (manager.loaded && manager.apps.empty()) manager.onLoadAppHttp();
    return manager.loaded && !manager.apps.empty();
}

void NXAppBaseView::addApp(Node& container, bool random, int start) {
    const NodeList slots = container.children();
    // Retries left from an earlier call would otherwise go on beside the new ones and put old
    // icons into reused slots.
    container.stopActions(kRetryTag);
    for (Node& slot : slots) {
        slot.stopActions(kRetryTag);
        slot.setVisible(false);
    }
    if (!pollAppList()) return retryAfter(1, container, [&container] { addApp(container, true, 0); });

    auto next = slots.begin();
    // At most one id comes per slot, so `next` stays within the list. Slots left over remain
    // hidden.
    for (const int id : chooseApps(slots.size(), random, start)) {
        Node& slot = *next++;
        slot.setVisible(true);
        slot.setTag(id);
        Label& name = slot.child<Label>("name");
        name.setFontSize(kNameFontSize);
        name.setText(NXAppManager::getInstance().getApp(id).app_name);
        addAppPng(slot, id);
    }
}

void NXAppBaseView::addAppPng(Node& slot, int id) {
    NXAppManager& manager = NXAppManager::getInstance();
    const TexturePtr picture = manager.getApp(id).app_png;
    Sprite& icon = slot.sprite("icon");
    icon.setVisible(picture != nullptr);
    if (!picture) {
        promotion::addSpinner(slot, slot.size().center(), 0.5f, 100);
        manager.onDownAppHttp(id);
        // Each attempt also renews the slot's wish, which `NXAppManager` drops after 500 ms, so
        // the delay must stay well below that.
        return retryAfter(0.1f, slot, [&slot, id] { addAppPng(slot, id); });
    }
    promotion::removeSpinner(slot);
    icon.setZ(-1);
    icon.setTexture(picture);
    // Scales by width, so an icon 160 wide gets 0.5. The test avoids a division by zero.
    if (!icon.size().empty()) icon.setScale(promotion::kIconWidth / icon.size().width);
}

Node* NXAppBaseView::slotAt(const Node& container, Vec2 point) {
    for (Node& slot : container.children()) {
        if (firstHit(slot.children(), point)) return &slot;
    }
    return nullptr;
}

bool NXAppBaseView::pickButtonOrSlot(const NodeList& buttons, const Node& container, const Touch& touch) {
    // Buttons win over slots. A touch that hits neither sets the click node to null, and the
    // result is false.
    if (!pickClickNode(buttons, touch)) setClickNode(slotAt(container, touch.location));
    return getClickNode() != nullptr;
}

void NXAppBaseView::openApp(const Node& slot) {
    NXAppManager::getInstance().clickApp(slot.tag());
}

void NXAppPopupView::onEnter() {
    // Read before hiding, so that `onExit` brings back only a banner that was showing.
    bannerWasVisible = SDKManager::getInstance().getBannerVisible();
    SDKManager::getInstance().hideBanner();
    SUIADView::onEnter();
}

void NXAppPopupView::onExit() {
    if (bannerWasVisible) SDKManager::getInstance().showBanner();
    SUIADView::onExit();
}

}  // namespace boutique
