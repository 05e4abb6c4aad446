/*
 * Shows the current language as a bubble and opens a chooser from it. A pick is set in
 * LanguageManager first and the title is then reloaded behind a cover, so the new title is built
 * with the new language in place.
 */
#include "shell/LanguageViews.h"

#include "shell/LanguageManager.h"
#include "shell/Layers.h"
#include "shell/ScreenManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

void LanguagePaoPaoView::onRun() {
    loadUI("language/language_paopao.csb", ALIGN_RIGHT_BOTTOM, SCALE_SMALL, kShortDesignSize);
    showOnlyTag(ui().child("paopao"), LanguageManager::getInstance().getCurrentLanguage());
}

bool LanguagePaoPaoView::onTouchBegan(const Touch& touch) {
    return pickClickNode(ui().child("paopao").children(), touch);
}

void LanguagePaoPaoView::onTouchEnded(const Touch& touch) {
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    SoundManager::getInstance().playClickToolDouDou();
    UiLayer::getInstance().emplace<LanguageView>();
}

void LanguageView::onRun() {
    addGrayLayer();
    loadUI("language/language.csb", ALIGN_CENTER, SCALE_SMALL, kShortDesignSize);
}

bool LanguageView::onTouchBegan(const Touch& touch) {
    // A language is looked for only when the close button was not hit.
    if (!pickClickNode({ui().child("close")}, touch)) pickClickNode(ui().children("language"), touch);
    return true;
}

void LanguageView::onTouchEnded(const Touch&) {
    if (isClickNode("close")) removeFromParent();
    if (!isClickNode("language")) return;
    SoundManager::getInstance().playClickToolDouDou();
    LanguageManager& language = LanguageManager::getInstance();
    // The tag is taken as a LANGUAGE_TYPE unchecked, so tags in the scene file must follow the
    // enum: 1 is Chinese, 2 English.
    language.setCurrentLanguage(static_cast<LANGUAGE_TYPE>(getClickNode()->tag()));
    ScreenManager::getInstance().changeScene(SCENE_HOME, true);
    // ScreenManager::cleanUp reads and clears this flag 0.6 seconds into the cover, and then
    // changes the promotion locale.
    language.setIsXiuGai(true);
}

}  // namespace boutique
