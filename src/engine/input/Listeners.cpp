/*
 * Ties listeners to the stage's input for exactly their own lifetime: constructors register the
 * object's address and destructors take it out.
 */
#include "engine/input/Listeners.h"

#include "engine/scene/Stage.h"

namespace engine {

TouchListener::TouchListener(Node& node, TouchTarget& target, int priority)
    : node_(node), target_(target), priority_(priority) {
    stage().input().touchListeners_.add(*this);
}

TouchListener::~TouchListener() {
    stage().input().touchListeners_.remove(*this);
}

void TouchListener::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) dropTouch();
}

// Worked out at each call, so a node that leaves the stage silences its listener without any
// notice.
bool TouchListener::isListening() const {
    return enabled_ && node_.isOnStage();
}

KeyListener::KeyListener(std::function<void(int)> onReleased) : onReleased_(std::move(onReleased)) {
    stage().input().keyListeners_.add(*this);
}

KeyListener::~KeyListener() {
    stage().input().keyListeners_.remove(*this);
}

}  // namespace engine
