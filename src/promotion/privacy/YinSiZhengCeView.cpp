/*
 * Loads a layout that holds a picture for each language and shows only the one whose tag is the
 * current language. A release that still counts as a click on the picked picture plays a sound and
 * calls the host.
 */
#include "promotion/privacy/YinSiZhengCeView.h"

#include "promotion/SDKManager.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

void YinSiZhengCeView::build(const std::string& sceneFile, ALIGNTYPE align) {
    loadUI(sceneFile, align, SCALE_SMALL, kShortDesignSize);
    addAction();
}

void YinSiZhengCeView::addAction() {
    showOnlyTag(pictures(), LanguageManager::getInstance().getCurrentLanguage());
}

bool YinSiZhengCeView::onTouchBegan(const Touch& touch) {
    return pickClickNode(pictures().children(), touch);
}

void YinSiZhengCeView::onTouchEnded(const Touch& touch) {
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    SoundManager::getInstance().playEffect("doudou.mp3");
    SDKManager::getInstance().onYinSiZhengCe();
}

}  // namespace boutique
