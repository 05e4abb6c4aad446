/*
 * Shows a desktop notice as a popup over a grey layer: open creates it, onRun fills in the
 * picture, words, folder and file, and the end of a touch removes it.
 */
#include "hosts/desktop/NoticeView.h"

#include <cstdlib>

#include "shell/LanguageManager.h"
#include "shell/Layers.h"

namespace boutique {

using namespace engine;

namespace {

constexpr const char* kName = "desktop_notice";

/// A folder as a user names it: the home folder is "~".
std::string shownFolder(const std::filesystem::path& folder) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return folder;
    const std::filesystem::path rest = folder.lexically_relative(home);
    // With HOME at /home/user, /home/user/Pictures becomes "~/Pictures"; /srv/photos is reached
    // only through ".." and so is shown in full.
    if (rest.empty() || *rest.begin() == "..") return folder;
    return rest == "." ? "~" : "~/" + rest.string();
}

}  // namespace

void NoticeView::open(Notice notice, std::filesystem::path folder, std::string file) {
    UiLayer& popups = UiLayer::getInstance();
    // A notice asked for while another is up is dropped, not queued; the lookup relies on the name
    // that onRun sets.
    if (!popups.find(kName))
        popups.addSUINode(create<NoticeView>(notice, std::move(folder), std::move(file)), 0);
}

void NoticeView::onRun() {
    setName(kName);
    addGrayLayer();
    loadUI("desktop/notice.csb", ALIGN_CENTER, SCALE_SMALL);
    hideChildren(ui().child("pictures"));
    ui().child("pictures").child(notice_.picture).setVisible(true);
    const char* language = LanguageManager::getInstance().isChinese() ? "_zhongwen.png" : "_yingwen.png";
    ui().sprite("words").setPicture(std::string("desktop/") + notice_.words + language);
    // Without a folder the label keeps the layout's own text, whereas the file label is
    // overwritten even by an empty name.
    if (!folder_.empty()) ui().child<Label>("folder").setText(shownFolder(folder_));
    ui().child<Label>("file").setText(file_);
}

void NoticeView::onTouchEnded(const Touch&) {
    // The second half of a double tap comes while the notice is still growing.
    if (!ui().hasActions()) UiLayer::getInstance().removeSUINode(*this, nullptr);
}

}  // namespace boutique
