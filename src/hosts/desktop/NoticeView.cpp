#include "hosts/desktop/NoticeView.h"

#include "shell/LanguageManager.h"
#include "shell/Layers.h"

namespace boutique {
namespace {

constexpr const char* kName = "desktop_notice";

}  // namespace

void NoticeView::open(Notice notice) {
    UiLayer& popups = UiLayer::getInstance();
    if (!popups.find(kName)) popups.addSUINode(create<NoticeView>(notice), 0);
}

void NoticeView::onRun() {
    setName(kName);
    addGrayLayer();
    loadUI("desktop/notice.csb", ALIGN_CENTER, SCALE_SMALL);
    hideChildren(ui().child("pictures"));
    ui().child("pictures").child(notice_.picture).setVisible(true);
    const char* language = LanguageManager::getInstance().isChinese() ? "_zhongwen.png" : "_yingwen.png";
    ui().sprite("words").setPicture(std::string("desktop/") + notice_.words + language);
}

void NoticeView::onTouchEnded(const Touch&) {
    // The second half of a double tap comes while the notice is still growing.
    if (!ui().hasActions()) UiLayer::getInstance().removeSUINode(*this, nullptr);
}

}  // namespace boutique
