/*
 * Runs the player's loop: playUntil repeats move until its condition holds. A move first looks at
 * anything new, then answers one interruption, and only when nothing lies in the way lets the
 * scene's own function act. The situation, a string built from the node tree, shows both that
 * something new has come up and that the game has stopped getting on. Errands are remembered per
 * view, so that a scene function can do a thing once.
 */
#include "support/robot/Robot.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>

#include "framework/views/StepView.h"
#include "shell/ButtonLayer.h"
#include "shell/Layers.h"
#include "support/robot/Moves.h"

namespace boutique {

using namespace engine;

namespace {

/// Topmost first.
constexpr bool (*kInterruptions[])(Robot&) = {
    closePromotionPopup, closeScreenshotPanel,  answerVideoFailure, watchVideo,
    answerReviewPrompt,  answerLanguageChooser, closeSettingsFan,
};

// A scene without an entry, such as the logo, gets no move, and the robot just waits there.
const std::map<CURRENTSCENE, void (*)(Robot&)> kSceneMoves = {
    {SCENE_HOME, playTitle},        {SCENE_DATING, playHall},       {SCENE_TIANMEI, playWorkshop},
    {SCENE_GETE, playWorkshop},     {SCENE_GUDIAN, playWorkshop},   {SCENE_XIFA, playHairWash},
    {SCENE_HUAZHUANG, playMakeUp},  {SCENE_ZHUANGBAN, playDressUp}, {SCENE_PINGFEN, playScoring},
    {SCENE_JIEZHANG, playCheckout},
};

/// By CURRENTSCENE.
constexpr const char* kSceneNames[] = {"none",    "logo",     "title",     "hall",
                                       "sweet",   "gothic",   "classical", "hair-wash",
                                       "make-up", "dress-up", "scoring",   "checkout"};

/// No single situation takes a purposeful player longer.
constexpr auto kPatience = std::chrono::minutes(5);

std::string classOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    // Keeps what follows the last colon: boutique::PleatPopup becomes PleatPopup. Without a colon,
    // npos + 1 wraps to 0 and the whole name stays.
    const std::string qualified = name.get();
    return qualified.substr(qualified.rfind(':') + 1);
}

/// Appends the steps of the views under `node`, and the classes of those that dim what is behind them.
void describe(const Node& node, std::string& words) {
    if (node.find("grayLayer")) words += '-' + classOf(node);
    if (const auto* view = dynamic_cast<const StepView*>(&node))
        words += "-step" + std::to_string(view->currentStep);
    for (const Node& child : node.children()) {
        describe(child, words);
    }
}

void holdViews(Node& node, std::vector<NodePtr>& held) {
    if (dynamic_cast<BaseView*>(&node)) held.push_back(node.shared_from_this());
    for (Node& child : node.children()) {
        holdViews(child, held);
    }
}

bool isAncestorOf(const Node* ancestor, const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above == ancestor) return true;
    }
    return false;
}

}  // namespace

// What comes later in the drawing order lies above. Ancestors are passed over, or a popup that
// claims every touch would count as covering its own buttons. A node that is not in the order is
// reported as not covered.
bool Robot::isCovered(const Node& node) {
    const std::vector<const Node*> order = inDrawingOrder(stage().scene());
    const auto at = std::ranges::find(order, &node);
    if (at == order.end()) return false;
    return std::any_of(std::next(at), order.end(), [&node](const Node* above) {
        const auto* target = dynamic_cast<const TouchTarget*>(above);
        return target && target->claimsEveryTouch() && above->isShown() && !isAncestorOf(above, node);
    });
}

std::string Robot::situation() {
    std::string words = kSceneNames[Game::scene()];
    // The tree is left out while loading, so that views coming and going under the cover do not
    // count as new situations.
    if (Game::isLoading()) return "loading-" + words;
    describe(stage().scene(), words);
    return words;
}

void Robot::move() {
    if (Node* view = MainLayer::getInstance().getUINode(); view != lastView_.get()) {
        lastView_ = view;
        errands_.clear();
    }
    // Like a child, it has a look at anything new before it touches it.
    if (const std::string now = situation(); now != std::exchange(lastSituation_, now)) {
        // The look lasts one second of game time, or less when the situation changes again; the
        // next move then starts a new look.
        const Duration seen = game.now() + toDuration(1);
        game.waitUntil("a look", [&] { return game.now() >= seen || situation() != now; });
        return;
    }

    // A move takes many frames, and what it aims at may close meanwhile.
    std::vector<NodePtr> held;
    holdViews(stage().scene(), held);

    // any_of stops at the first function that returns true, so the order of the table decides
    // which interruption is answered, and the ones after it wait for the next move.
    const bool wasInterrupted =
        std::ranges::any_of(kInterruptions, [this](auto answer) { return answer(*this); });
    const bool isFree =
        !wasInterrupted && !Game::isLoading() && !EffectLayer::getInstance().find("drop_view");
    if (isFree && kSceneMoves.contains(Game::scene())) kSceneMoves.at(Game::scene())(*this);
    // Let go before the last wait, so that views closed by this move are not kept alive while the
    // game runs on.
    held.clear();
    game.wait(0.1f);
}

void Robot::playUntil(const std::function<bool()>& condition) {
    std::string known;
    Duration since{};
    while (!condition()) {
        // The clock starts again at each change. `known` begins empty and a situation never is, so
        // the first round sets `since` as well.
        if (const std::string now = situation(); now != std::exchange(known, now)) since = game.now();
        if (game.now() - since > kPatience) throw Stuck("stuck at " + known);
        move();
    }
}

void Robot::playTo(CURRENTSCENE scene) {
    playUntil([scene] { return Game::scene() == scene && !Game::isLoading(); });
}

void Robot::playTo(GAME_STEP step) {
    playUntil([step] {
        const auto* view = dynamic_cast<StepView*>(MainLayer::getInstance().getUINode());
        return view && view->currentStep == step && !Game::isLoading();
    });
}

void Robot::finishVisit() {
    // The checkout has to come first: the greeting step may hold already when this is called, and
    // playTo would return at once.
    playTo(SCENE_JIEZHANG);
    playTo(STEP_DATING_DUIHUA_HELLO);
}

FENGGE Robot::style() const {
    const int wish = DataManager::getInstance().getGuKeFengGe();
    // Going against the wish takes the next style round: 1 gives 2, 2 gives 3 and 3 gives 1, so it
    // never equals a wish from 1 to 3.
    return plan.style.value_or(static_cast<FENGGE>(plan.pleasesCustomer ? wish : wish % 3 + 1));
}

int Robot::choose(int first, int last) {
    // Both ends are included: choose(1, 6) takes the remainder by 6 and adds 1. `last` must not be
    // below `first`, or the divisor could be 0.
    return first + static_cast<int>(dice_() % (last - first + 1));
}

bool Robot::firstTime(const std::string& errand) {
    // Asking also records the errand, so ask only when it will be done now.
    return errands_.insert(errand).second;
}

void Robot::tapNext() {
    const Node& next = *ButtonLayer::getInstance().nextItem;
    if (next.isShown()) game.tap(next);
}

void Robot::show(const std::string& name) const {
    if (onShow) onShow(name);
}

}  // namespace boutique
