#pragma once

#include <functional>
#include <optional>

#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Offers touches to a target for as long as it exists and its node is on stage.
/// It follows one finger at a time: while it owns a touch, further ones pass it by, unless its target claims
/// every touch.
class TouchListener {
public:
    /// The priority of a listener that is asked where its node is drawn, topmost first.
    static constexpr int kByDrawingOrder = 0;

    /// Negative priorities are asked before the drawing order, the lowest first; among equals, the topmost.
    TouchListener(Node& node, TouchTarget& target, int priority = kByDrawingOrder);
    TouchListener(const TouchListener&) = delete;
    TouchListener& operator=(const TouchListener&) = delete;
    ~TouchListener();

    /// Switching a listener off also drops its touch.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    /// The target hears nothing more of the touch that it has claimed.
    void dropTouch() { touch_.reset(); }

private:
    friend class Input;

    [[nodiscard]] bool isListening() const;

    Node& node_;
    TouchTarget& target_;
    int priority_;
    bool enabled_ = true;
    std::optional<Touch> touch_;
};

/// The code of the back key; Escape on a keyboard.
constexpr int kBackKey = 6;

/// Tells of released keys for as long as it exists.
class KeyListener {
public:
    explicit KeyListener(std::function<void(int keyCode)> onReleased);
    KeyListener(const KeyListener&) = delete;
    KeyListener& operator=(const KeyListener&) = delete;
    ~KeyListener();

private:
    friend class Input;

    std::function<void(int)> onReleased_;
};

}  // namespace engine
