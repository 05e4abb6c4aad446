/*
 * Gathers the helpers that the promotion views share: asset paths, layouts, tap feedback, the
 * spinner, slides and the banner's hiding. The slides and isStanding work together through the
 * view's opacity: a slide sets the busy value at its start, and isStanding holds only for the done
 * value.
 */
#include "promotion/views/Conventions.h"

#include "framework/effects/EffectManager.h"
#include "framework/views/Marks.h"
#include "promotion/SDKManager.h"
#include "promotion/client/Locales.h"
#include "promotion/client/NXAppManager.h"
#include "shell/SoundManager.h"

namespace boutique::promotion {

using namespace engine;

namespace {

constexpr const char* kSpinner = "loader_view";

}  // namespace

std::string asset(std::string_view name) {
    return "nxad/nxad_shuping/" + std::string(name);
}

NodePtr loadLayout(std::string_view name, ALIGNTYPE align, SCALETYPE scale) {
    return ReaderManager::getNodeFromStudio(asset(name), align, scale, kShortDesignSize);
}

bool isChinese() {
    return NXAppManager::getInstance().getCountry() == kChineseLocale;
}

void playTap() {
    SoundManager::getInstance().playClickToolDouDou();
}

void bounce(Node& button) {
    EffectManager::getInstance().playToFlatToInit(button, 1, 1);
}

void addSpinner(Node& parent, Vec2 position, float scale, int opacity) {
    // A second call changes nothing: the spinner that is there keeps its first position, scale and
    // opacity.
    if (parent.find(kSpinner)) return;
    Node& spinner = parent.emplace<Sprite>("nxad/loading.png");
    spinner.setName(kSpinner);
    spinner.setPosition(position);
    spinner.setScale(scale);
    spinner.setOpacity(opacity);
    spinner.run(spin(2));
}

void removeSpinner(Node& parent) {
    parent.removeChild(kSpinner);
}

bool isStanding(const Node& view) {
    return marks::isDone(view);
}

void slideIn(Node& view, Node& part, Vec2 from) {
    view.setOpacity(marks::kBusy);
    // The target is read from the part before the next statement moves it to `from`. Were the part
    // moved first, the slide would end where it began.
    part.run(sequence(moveTo(kSlideSeconds, part.position()), call([&view] { view.setOpacity(255); })));
    part.setPosition(from);
}

void slideOut(Node& view, Node& part, Vec2 to) {
    view.setOpacity(marks::kBusy);
    // The view goes only after the move has ended, so the whole slide is seen.
    part.run(sequence(moveTo(kSlideSeconds, to), call([&view] { view.removeFromParent(); })));
}

void slidePageIn(Node& page) {
    // In a window 640 wide the page starts at x -640, just past the left edge.
    slideIn(page, page, {-windowSize().width, 0});
}

void slidePageOut(Node& page) {
    slideOut(page, page, {-windowSize().width, 0});
}

void BannerlessPopup::onEnter() {
    SDKManager::getInstance().hideBanner();
    SUIADView::onEnter();
}

void BannerlessPopup::onExit() {
    SDKManager::getInstance().showBanner();
    SUIADView::onExit();
}

}  // namespace boutique::promotion
