#pragma once

#include <filesystem>
#include <string>

#include "framework/views/SUIView.h"

namespace boutique {

/// A short message that the desktop shows in place of a store's page or a phone's own answer. It lies over
/// every other popup, the screenshot panel too. A tap anywhere closes it.
class NoticeView : public SUIADView {
public:
    struct Notice {
        const char* picture;  ///< a child of "pictures" in the scene file
        const char* words;    ///< the stem of the lettered pictures
    };

    static constexpr Notice kRating{"rating", "rating"};
    static constexpr Notice kPrivacy{"privacy", "privacy"};
    /// For a build that talks to a promotion server.
    static constexpr Notice kPrivacyOnline{"privacy", "privacy_online"};
    // Where a photo went: after it was saved, or when it could not be mailed.
    static constexpr Notice kPhoto{"photo", "photo"};
    static constexpr Notice kNoMail{"mail", "no_mail"};
    // Why a photo could not be kept: the folder is full, cannot be written, or is not there at all.
    static constexpr Notice kPhotoNoRoom{"photo", "photo_no_room"};
    static constexpr Notice kPhotoNotWritable{"photo", "photo_not_writable"};
    static constexpr Notice kPhotoNoFolder{"photo", "photo_no_folder"};

    /// Does nothing while another notice is open. A notice of a photo names its folder, and its file once
    /// it is kept.
    static void open(Notice notice, std::filesystem::path folder = {}, std::string file = {});

    NoticeView(Notice notice, std::filesystem::path folder, std::string file)
        : notice_(notice), folder_(std::move(folder)), file_(std::move(file)) {}

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    Notice notice_;
    std::filesystem::path folder_;
    std::string file_;
};

}  // namespace boutique
