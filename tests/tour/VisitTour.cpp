/*
 * Plays a whole visit with the robot while a frame hook photographs each new situation. The hook
 * and the robot's own show callback write to the same album, so their pictures are numbered in the
 * order they were taken. The language is chosen on the title screen before the robot takes over,
 * and the robot pauses once for the settings.
 */
#include "shell/ButtonLayer.h"
#include "shell/LanguageManager.h"
#include "shell/LanguageViews.h"
#include "support/robot/Robot.h"
#include "tour/Tours.h"

namespace boutique {

using namespace engine;

namespace {

FENGGE styleNamed(const std::string& name) {
    if (name == "sweet") return FENGGE_TIANMEI;
    if (name == "gothic") return FENGGE_GETE;
    if (name == "classical") return FENGGE_GUDIAN;
    // Caught in main, which prints the usage after it.
    throw std::invalid_argument("--style is sweet, gothic or classical");
}

/// Takes a picture of every situation, once it has had a moment to settle.
class Photographer {
public:
    Photographer(Game& game, Album& album) : game_(game), album_(album) {}

    void operator()() {
        constexpr auto kSettled = std::chrono::milliseconds(800);
        // Each change starts the wait again, so a situation that lasts less than 0.8 seconds gets
        // no picture.
        if (const std::string now = Robot::situation(); now != situation_) {
            situation_ = now;
            due_ = game_.now() + kSettled;
        }
        if (!due_ || game_.now() < *due_) return;
        album_.add(situation_);
        // Without the reset, every later frame would add the same picture.
        due_.reset();
    }

private:
    Game& game_;
    Album& album_;
    std::string situation_;
    std::optional<Duration> due_;
};

void chooseLanguage(Game& game, int language) {
    const int current = LanguageManager::getInstance().getCurrentLanguage();
    // The bubble is found by the current language's tag, so that has to be read first.
    game.tap(*Game::get<LanguagePaoPaoView>().ui().child("paopao").findByTag(current));
    game.wait(1);
    const Node* flag = Game::get<LanguageView>().ui().findByTag(language, "language");
    if (!flag) throw std::invalid_argument("--language is from 1 to 13");
    game.tap(*flag);
    game.waitForScene(SCENE_HOME);
}

void showSettingsFan(Game& game, Album& album) {
    game.tap(*ButtonLayer::getInstance().setOnItem);
    game.wait(0.6f);
    album.add("settings");
}

}  // namespace

void tourVisit(Game& game, Album& album, const Options& options) {
    Robot robot(game, {.style = styleNamed(options.text("style")),
                       .seed = static_cast<unsigned>(options.number("seed", 1))});
    robot.onShow = [&](const std::string& name) { album.add(Robot::situation() + '-' + name); };
    // Set before the first wait, so that the title scene is covered too.
    game.onFrame = Photographer(game, album);

    game.waitForScene(SCENE_HOME);
    game.wait(1);
    chooseLanguage(game, options.number("language", LANGUAGE_YINGYU));
    robot.playTo(STEP_DATING_DUIHUA_HELLO);
    game.wait(1);
    showSettingsFan(game, album);
    robot.finishVisit();
    game.wait(1);
}

}  // namespace boutique
