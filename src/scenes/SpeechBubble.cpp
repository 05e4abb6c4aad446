#include "scenes/SpeechBubble.h"

#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

namespace boutique::bubble {
namespace {

constexpr float kSeconds = 0.3f;
constexpr int kMoving = 254;
constexpr int kStill = 255;

}  // namespace

void popIn(Node& bubble, float wait) {
    bubble.setVisible(true);
    bubble.setScale(0);
    bubble.setOpacity(kMoving);
    bubble.run(
        sequence(delay(wait), scaleTo(kSeconds, 1), change([](Node& grown) { grown.setOpacity(kStill); })));
}

void popOut(Node& bubble) {
    bubble.setOpacity(kMoving);
    bubble.run(scaleTo(kSeconds, 0));
}

void say(Node& bubble, const std::string& key) {
    bubble.firstChild<Label>().setText(LanguageManager::getInstance().getInfo(key));
}

void playTapSound() {
    SoundManager::getInstance().playEffect("t_diannei/dianduihuakuang.mp3");
}

NodeList tappable(NodeList bubbles) {
    std::erase_if(bubbles, [](const Node& bubble) { return bubble.opacity() != kStill; });
    return bubbles;
}

}  // namespace boutique::bubble
