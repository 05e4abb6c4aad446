#pragma once

#include "common/Design.h"
#include "engine/widgets/ScrollView.h"

namespace boutique {

/// The scrolling area of a full-screen page. It stands on the window's bottom edge, and is as wide as the
/// window.
class PageScroll : public engine::ScrollView {
public:
    /// `content` is a layout that is aligned to the window's top. It hangs from the top of this area instead.
    PageScroll(float height, engine::NodePtr content);

    /// Makes `length` units of the content reachable, and shows their top.
    void openAtTop(float length);

    /// Called whenever the content has moved.
    std::function<void()> whenScrolled;

protected:
    void onScrolled() override {
        if (whenScrolled) whenScrolled();
    }

private:
    engine::Node& content_;
    /// The content's y, less the height of what it hangs in.
    float belowTop_;
};

}  // namespace boutique
