/*
 * Answers the game's bridge calls on a desktop: locale questions from the user's environment,
 * photos through the album, and others with a notice, a pretend video or a launched program. A
 * photo takes more than one call: getSDPictures names the file, and savePrintScreen or
 * sendEmailPrintScreen then work on the album's last file, so their order matters.
 */
#include "hosts/desktop/DesktopHost.h"

#include <cerrno>

#include "engine/core/Report.h"

#include "hosts/desktop/Launcher.h"
#include "hosts/desktop/NoticeView.h"
#include "hosts/desktop/PretendVideo.h"
#include "promotion/SDKManager.h"
#include "promotion/client/Protocol.h"
#include "shell/PrintScreenManager.h"

namespace boutique {

using namespace engine;

namespace {

/// Links come from a server, and the desktop would open a file or run a program as readily as a page.
void openLink(const std::string& link) {
    if (isWebAddress(link)) launch("xdg-open", {link});
}

/// The reason for a photo that could not be kept, in the few plain words of a notice.
NoticeView::Notice noticeOfUnkeptPhoto(std::error_code failure) {
    // std::errc has no name for a used-up disk quota, so EDQUOT is wrapped by hand to count as
    // lack of room.
    if (failure == std::errc::no_space_on_device || failure == std::errc::file_too_large ||
        failure == std::error_condition(EDQUOT, std::generic_category()))
        return NoticeView::kPhotoNoRoom;
    // A plain file standing where a folder is needed also counts as having no folder.
    if (failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory ||
        failure == std::errc::file_exists)
        return NoticeView::kPhotoNoFolder;
    return NoticeView::kPhotoNotWritable;
}

void showUnkeptPhoto(const std::filesystem::path& photo, std::error_code failure) {
    NoticeView::open(noticeOfUnkeptPhoto(failure), photo.parent_path());
}

void showKeptPhoto(const std::filesystem::path& photo, NoticeView::Notice notice) {
    NoticeView::open(notice, photo.parent_path(), photo.filename());
}

void showPrivacyNotice() {
    NoticeView::open(promotion::settings().baseUrl.empty() ? NoticeView::kPrivacy
                                                           : NoticeView::kPrivacyOnline);
}

}  // namespace

DesktopHost::DesktopHost() {
    // Covers a picture that fails while being written; namePhoto tells of failures that come
    // earlier, when its file is being named.
    PrintScreenManager::getInstance().onPictureNotWritten = showUnkeptPhoto;
}

std::string DesktopHost::namePhoto() {
    std::error_code failure;
    std::string file = album_.newFile(failure);
    if (!failure) return file;
    if (album_.folder().empty()) {
        report("photo not kept: HOME is not set, so there is no pictures folder");
    } else {
        report("photo not kept: cannot make the folder " + album_.folder().string() + ": " +
               failure.message());
    }
    NoticeView::open(noticeOfUnkeptPhoto(failure), album_.folder());
    return "";
}

void DesktopHost::onLaunched() {
    // Posting both in one task keeps onOpenFail ahead of onRewardVideoSuccess.
    stage().post([] {
        SDKManager::getInstance().onOpenFail();
        SDKManager::getInstance().onRewardVideoSuccess();
    });
}

std::optional<std::string> DesktopHost::call(const HostMethod& method, const std::string& argument) {
    // Questions return at once, while actions run down the list to the shared "" at the end, which
    // is also the answer to a name not listed.
    if (method.name == "getLanguage") return userLocale().tag();
    if (method.name == "getCountry") return userLocale().country;
    if (method.name == "getBannerHeight") return "0";
    if (method.name == "getSDPictures") return namePhoto();
    if (method.name == "savePrintScreen") showKeptPhoto(album_.lastFile(), NoticeView::kPhoto);
    // The name is tested first, so mailLastFile runs for this method alone; if it returns false,
    // the notice shows the player where the photo lies.
    if (method.name == "sendEmailPrintScreen" && !album_.mailLastFile())
        showKeptPhoto(album_.lastFile(), NoticeView::kNoMail);
    if (method.name == "showRewardVideo") playPretendVideo();
    if (method.name == "onOpenOther") openLink(argument);
    if (method.name == "onYinSiZhengCe") showPrivacyNotice();
    if (method.name == "showCommon" || method.name == "onCommon") NoticeView::open(NoticeView::kRating);
    return "";
}

}  // namespace boutique
