#pragma once

#include "framework/views/SUIView.h"

namespace boutique {

/// A short message that the desktop shows in place of a store's page. A tap anywhere closes it.
class NoticeView : public SUIView {
public:
    struct Notice {
        const char* picture;  ///< a child of "pictures" in the scene file
        const char* words;    ///< the stem of the lettered pictures
    };

    static constexpr Notice kRating{"rating", "rating"};
    static constexpr Notice kPrivacy{"privacy", "privacy"};
    /// For a build that talks to a promotion server.
    static constexpr Notice kPrivacyOnline{"privacy", "privacy_online"};

    /// Does nothing while another notice is open.
    static void open(Notice notice);

    explicit NoticeView(Notice notice) : notice_(notice) {}

protected:
    void onRun() override;
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;

private:
    Notice notice_;
};

}  // namespace boutique
