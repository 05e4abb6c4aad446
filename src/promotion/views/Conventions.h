#pragma once

#include "framework/views/SUIView.h"

/// What all promotion views have in common.
namespace boutique::promotion {

constexpr float kSlideSeconds = 0.3f;

/// The path of a scene file or picture of the portrait layouts.
[[nodiscard]] std::string asset(std::string_view name);
/// Loads one of those scene files.
[[nodiscard]] engine::NodePtr loadLayout(std::string_view name, ALIGNTYPE align, SCALETYPE scale);
/// Promotion art follows the locale that the server is asked in, not the game's language.
[[nodiscard]] bool isChinese();

void playTap();
/// The squash and stretch of a pressed button.
void bounce(engine::Node& button);

/// Adds a spinner named "loader_view", unless there is one.
void addSpinner(engine::Node& parent, engine::Vec2 position, float scale, int opacity = 255);
void removeSpinner(engine::Node& parent);

/// A view is deaf to taps while a part of it slides: its opacity is 254 for that time.
[[nodiscard]] bool isStanding(const engine::Node& view);
/// Slides `part` from `from` to where it stands now.
void slideIn(engine::Node& view, engine::Node& part, engine::Vec2 from);
/// Slides `part` to `to`, and removes the view.
void slideOut(engine::Node& view, engine::Node& part, engine::Vec2 to);
// A whole page comes from the left, and leaves that way.
void slidePageIn(engine::Node& page);
void slidePageOut(engine::Node& page);

/// A popup that hides the banner, and shows it on leaving whether or not it was shown before.
class BannerlessPopup : public SUIADView {
protected:
    void onEnter() override;
    void onExit() override;
};

}  // namespace boutique::promotion
