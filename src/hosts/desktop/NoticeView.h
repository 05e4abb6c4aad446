#pragma once

#include <filesystem>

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

    /// Does nothing while another notice is open. A notice of a photo names its folder and its file.
    static void open(Notice notice, std::filesystem::path photo = {});

    NoticeView(Notice notice, std::filesystem::path photo) : notice_(notice), photo_(std::move(photo)) {}

protected:
    void onRun() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    Notice notice_;
    std::filesystem::path photo_;
};

}  // namespace boutique
