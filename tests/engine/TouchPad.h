#pragma once

#include "Fixture.h"

namespace engine {

/// A node that writes the touches it is offered into a log, as "NAME began", "NAME moved" and so on.
class TouchPad : public Node, public TouchTarget {
public:
    TouchPad(std::string name, Log& log, int priority = TouchListener::kByDrawingOrder)
        : listener(*this, *this, priority), log_(log) {
        setName(std::move(name));
    }

    bool onTouchBegan(const Touch& touch) override {
        note("began", touch);
        return whenBegun();
    }
    void onTouchMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }
    void onTouchCancelled(const Touch& touch) override { note("cancelled", touch); }
    [[nodiscard]] bool claimsEveryTouch() const override { return modal; }

    TouchListener listener;
    /// Says whether to claim the touch.
    std::function<bool()> whenBegun = [] { return true; };
    bool modal = false;
    Touch last;

private:
    void note(const std::string& what, const Touch& touch) {
        log_.push_back(name() + ' ' + what);
        last = touch;
    }

    Log& log_;
};

}  // namespace engine
