/*
 * Plays the sewing scenes by dragging things about. An open popup comes first, then the picker of
 * samples, then the list of variants, and only then the phase that the workshop reports. Most
 * drags begin with grab, after which the view has a copy of the node under the finger; aim or
 * carry brings it to the target, and a release drops it. Progress is read from the views on every
 * move, so a drag that achieved nothing is simply made again.
 */
#include "support/robot/Workshop.h"

#include "support/robot/Lists.h"
#include "support/robot/Moves.h"
#include "workshops/BenchPicker.h"
#include "workshops/popups/BowPopups.h"
#include "workshops/popups/FeedPopup.h"
#include "workshops/popups/HemPopup.h"
#include "workshops/popups/PleatPopup.h"

namespace boutique {

using namespace engine;

namespace {

/// True when the node can be seen, and has slid into the window.
bool isAtHand(const Node& node) {
    const Vec2 middle = Game::centerOf(node);
    return BaseView::getIsClickNode(node, middle) && Rect{{}, windowSize()}.contains(middle);
}

void pickSample(Robot& robot, const BenchPicker& picker, const Node& cloth) {
    if (picker.hasActions()) return;
    const NodeList samples = picker.ui().child("tool").children();
    // choose counts from 1 and the list from 0: with six samples the index runs from 0 to 5.
    grab(robot.game, samples[robot.choose(1, static_cast<int>(samples.size())) - 1]);
    robot.game.moveTo(picker.ui().toWorld({560, 600}));
    robot.show("sample");
    // Aimed by the centre of the dragged copy, since the finger need not be at its middle.
    aim(robot.game, picker, kCenter, cloth);
    robot.game.release();
}

/// False when the popup's close button has not appeared yet.
bool closeIfDone(Robot& robot, const BaseView& popup) {
    const Node& button = popup.ui().child("close");
    if (!button.isVisible()) return false;
    robot.show("sewn");
    robot.game.tap(button);
    robot.game.wait(0.5f);
    return true;
}

void sewPleats(Robot& robot, const PleatPopup& popup) {
    // The close button is checked first, so a finished popup is closed even if the needle is still
    // at hand.
    if (closeIfDone(robot, popup) || !isAtHand(popup.ui().child("zhen"))) return;
    grab(robot.game, popup.ui().child("zhen"));
    for (const Node& mark : popup.ui().child("xian").children()) {
        // The current mark is asked for anew in each round. When the popup moves on to the next
        // mark as the needle arrives, a single sweep sews several, as long as they follow in the
        // order of the children.
        if (&mark == popup.currentMark()) aim(robot.game, popup, kNeedlePoint, mark);
    }
    robot.show("needle");
    robot.game.release();
}

void sewHem(Robot& robot, const HemPopup& popup) {
    const Node& machine = popup.ui().child("fengrenji");
    const float wayLeft = machine.position().x - HemPopup::kHemEnd;
    if (closeIfDone(robot, popup) || wayLeft <= 0) return;
    const Vec2 grip = Game::centerOf(machine);
    robot.game.press(grip);
    // Goes 10 units past the end so that the machine surely reaches it: with 300 left, the finger
    // travels 310 times smallScale().
    robot.game.moveTo(grip - Vec2{(wayLeft + 10) * smallScale(), 0}, 40);
    robot.show("machine");
    robot.game.release();
}

void feedPiece(Robot& robot, const FeedPopup& popup) {
    if (!isAtHand(popup.piece())) return;
    const Vec2 grip = Game::centerOf(popup.piece());
    robot.game.press(grip);
    robot.game.moveTo(grip - Vec2{0, 200 * smallScale()}, 40);
    robot.show("fed");
    robot.game.release();
    // One pull may not be enough. The next move then takes hold of the piece again where it is.
    if (!popup.isThrough()) return;
    robot.game.wait(1.2f);
    // The popup may have left the stage during the wait, and then there is nothing to picture.
    if (popup.isOnStage()) robot.show("sewn");
}

/// Puts the first piece that is at hand on its target.
void tieBow(Robot& robot, const BaseView& popup,
            std::initializer_list<std::pair<const char*, const char*>> piecesAndTargets) {
    for (const auto& [piece, target] : piecesAndTargets) {
        // Pieces that are not at hand are passed over, so the order of the pairs matters only when
        // several are at hand together. One piece is placed per move.
        if (!isAtHand(popup.ui().child(piece))) continue;
        carry(robot.game, popup.ui().child(piece), popup.ui().child(target));
        robot.show(piece);
        robot.game.release();
        return robot.game.wait(0.6f);
    }
}

void pinRose(Robot& robot, const GeTeHuDieJieView& popup) {
    for (const Node& rose : popup.ui().child("tool").children()) {
        if (!isAtHand(rose)) continue;
        grab(robot.game, rose);
        // A rose belongs to the place under "hua" that has the same tag.
        aim(robot.game, popup, kCenter, *popup.ui().child("hua").findByTag(rose.tag()));
        robot.show("rose");
        return robot.game.release();
    }
}

/// False when no popup is open.
bool playPopup(Robot& robot) {
    if (const auto* pleats = Game::find<PleatPopup>()) {
        sewPleats(robot, *pleats);
    } else if (const auto* hem = Game::find<HemPopup>()) {
        sewHem(robot, *hem);
    } else if (const auto* feed = Game::find<FeedPopup>()) {
        feedPiece(robot, *feed);
    } else if (const auto* sweetBow = Game::find<TianMeiHuDieJieView>()) {
        tieBow(robot, *sweetBow, {{"pijin", "bu"}, {"hudiejie_ui", "bu1"}, {"kouzi_ui", "bu1"}});
    } else if (const auto* classicalBow = Game::find<GuDianHuDieJieView>()) {
        tieBow(robot, *classicalBow, {{"butiao", "bu"}, {"pijin", "bu"}});
    } else if (const auto* roses = Game::find<GeTeHuDieJieView>()) {
        pinRose(robot, *roses);
    } else {
        return false;
    }
    return true;
}

void chooseVariant(Robot& robot, const CaoZuoListView& list) {
    if (list.hasActions()) return;
    const Node& confirm = list.ui().child("sure");
    // With the confirm button on show no other item is picked; the choice is only confirmed.
    if (confirm.isVisible()) return robot.game.tap(confirm);
    const int number = robot.choose(1, 6);
    pickFromList(robot.game, list, number);
    // Picking a locked item starts a video instead. Once that is over the same number is picked
    // again; without a video watchVideo returns false at once.
    if (watchVideo(robot)) pickFromList(robot.game, list, number);
    robot.game.wait(0.5f);
    robot.show("chosen");
}

void putOnPiece(Robot& robot, const CaoZuoView& workshop, const char* piece) {
    if (!isAtHand(workshop.onMannequin("bu"))) return;
    carry(robot.game, workshop.onMannequin("bu"), workshop.onMannequin(piece));
    robot.game.release();
}

}  // namespace

void grab(Game& game, const Node& node) {
    game.press(Game::centerOf(node));
    // The view needs this time to take the node up. aim depends on it, as it reads the copy that
    // is being dragged.
    game.wait(0.5f);
}

void aim(Game& game, const DropView& view, Vec2 fraction, const Node& target) {
    const Sprite* copy = view.getDropingView();
    // Nothing was taken up, so the finger stays where it is. The caller's release ends the
    // attempt, and the phase stays as it was for the next move.
    if (!copy) return;
    // The way from the finger, which holds the copy by its anchor, to the wanted point. For a copy
    // of 100 by 200 at scale 0.5 with its anchor in the middle, the fraction {1, 0} gives {25,
    // -50}, and the finger goes that much to the other side of the target. One scale serves both
    // axes.
    const Vec2 fromFinger = copy->size().at(fraction - copy->anchor()) * copy->scale().x;
    game.moveTo(Game::centerOf(target) - fromFinger);
}

void carry(Game& game, const Node& node, const Node& target) {
    grab(game, node);
    game.moveTo(Game::centerOf(target));
}

void traceLines(Game& game, const CaoZuoView& workshop, int skipped) {
    NodeList checkpoints = workshop.onBench(workshop.cutting().checkpoints).children();
    // Counted over all checkpoints, before the drawn ones are taken out, so `skipped` always means
    // the last ones of the line. It must not exceed their number.
    checkpoints.erase(checkpoints.end() - skipped, checkpoints.end());
    // A checkpoint at full opacity has been reached already. Leaving it out lets an interrupted
    // drawing go on from where it stopped.
    std::erase_if(checkpoints, [](const Node& checkpoint) { return checkpoint.opacity() == 255; });
    grab(game, workshop.onBench("bi"));
    // The finger is still down after the last one, so the caller can take a picture before it
    // releases the pen.
    for (const Node& checkpoint : checkpoints) {
        aim(game, workshop, kPenTip, checkpoint);
    }
}

void bringScissors(Game& game, const CaoZuoView& workshop) {
    grab(game, workshop.onBench("jiandao"));
    aim(game, workshop, kScissorsTip, workshop.onBench(workshop.cutting().lines.back().holder));
}

void playWorkshop(Robot& robot) {
    Game& game = robot.game;
    const CaoZuoView& workshop = Game::get<CaoZuoView>();
    // A popup lies over the bench, so nothing below is touched while one is open.
    if (playPopup(robot)) return;
    if (const auto* picker = Game::find<BenchPicker>()) {
        return pickSample(robot, *picker, workshop.onBench(workshop.cutting().cloth));
    }
    // The list is in the tree even when it is closed, so its visibility decides.
    if (const auto& list = Game::get<CaoZuoListView>(); list.isVisible()) return chooseVariant(robot, list);

    switch (workshop.phase()) {
    case Phase::pen:
        traceLines(game, workshop);
        robot.show("drawn");
        return game.release();
    case Phase::scissors: bringScissors(game, workshop); return game.release();
    case Phase::backPiece: return putOnPiece(robot, workshop, "jianhao_hou");
    case Phase::frontPiece: return putOnPiece(robot, workshop, "jianhao_qian");
    case Phase::garmentTap: return game.tap(workshop.onMannequin("yifu"));
    // The other phases need no gesture here. tapNext does nothing while the button is hidden, so
    // this also serves as waiting.
    default: return robot.tapNext();
    }
}

}  // namespace boutique
