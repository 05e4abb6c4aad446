/*
 * Animates speech bubbles and keeps their state in their opacity. popIn and popOut both set the
 * busy value, and only the end of popIn sets the done value, which tappable looks for.
 */
#include "scenes/SpeechBubble.h"

#include "framework/views/Marks.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

namespace boutique::bubble {

using namespace engine;

namespace {

constexpr float kSeconds = 0.3f;

}  // namespace

void popIn(Node& bubble, float wait) {
    bubble.setVisible(true);
    bubble.setScale(0);
    bubble.setOpacity(marks::kBusy);
    // The done value comes last in the sequence, so taps miss the bubble during the wait as well
    // as during the growth.
    bubble.run(sequence(delay(wait), scaleTo(kSeconds, 1),
                        change([](Node& grown) { grown.setOpacity(marks::kDone); })));
}

void popOut(Node& bubble) {
    bubble.setOpacity(marks::kBusy);
    // Nothing sets the done value afterwards, so the bubble stays untappable until another popIn.
    bubble.run(scaleTo(kSeconds, 0));
}

void say(Node& bubble, const std::string& key) {
    bubble.firstChild<Label>().setText(LanguageManager::getInstance().getInfo(key));
}

void playTapSound() {
    SoundManager::getInstance().playEffect("t_diannei/dianduihuakuang.mp3");
}

NodeList tappable(NodeList bubbles) {
    std::erase_if(bubbles, [](const Node& bubble) { return bubble.opacity() != marks::kDone; });
    return bubbles;
}

}  // namespace boutique::bubble
