#pragma once

#include "framework/views/SUIView.h"

/// What all promotion views have in common.
namespace boutique::promotion {

constexpr float kSlideSeconds = 0.3f;

/// The path of a scene file or picture of the portrait layouts.
[[nodiscard]] std::string asset(std::string_view name);
/// Loads one of those scene files.
[[nodiscard]] NodePtr loadLayout(std::string_view name, ALIGNTYPE align, SCALETYPE scale);
/// Promotion art follows the locale that the server is asked in, not the game's language.
[[nodiscard]] bool isChinese();

void playTap();
/// The squash and stretch of a pressed button.
void bounce(Node& button);

/// Adds a spinner named "loader_view", unless there is one.
void addSpinner(Node& parent, Vec2 position, float scale, int opacity = 255);
void removeSpinner(Node& parent);

/// A view is deaf to taps while a part of it slides: its opacity is 254 for that time.
[[nodiscard]] bool isStanding(const Node& view);
/// Slides `part` from `from` to where it stands now.
void slideIn(Node& view, Node& part, Vec2 from);
/// Slides `part` to `to`, and removes the view.
void slideOut(Node& view, Node& part, Vec2 to);
// A whole page comes from the left, and leaves that way.
void slidePageIn(Node& page);
void slidePageOut(Node& page);

/// A popup that hides the banner, and shows it on leaving whether or not it was shown before.
class BannerlessPopup : public SUIADView {
protected:
    void onEnter() override;
    void onExit() override;
};

}  // namespace boutique::promotion
