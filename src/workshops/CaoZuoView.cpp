/*
 * Runs a workshop from its recipe, a table of steps in which each row names a phase. decodeStep
 * looks up the row of the current step and starts that phase; a finished drag, a tap, a confirmed
 * list or a timed sequence then moves on to the step numbered one higher. The exception is the
 * first count of a cut, which goes back to the pen so that the cloth is drawn and cut twice. Work
 * starts on the bench, "zhizuo", and moves for good to the mannequin, "rentai", at which point the
 * bench's pictures are released. Opacity doubles as state: it tells which checkpoints the pen has
 * reached.
 */
#include "workshops/CaoZuoView.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/Texture.h"
#include "engine/loader/SceneFile.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/HeadManager.h"
#include "framework/effects/ParManager.h"
#include "framework/painting/DrawManager.h"
#include "framework/views/Marks.h"
#include "shell/ButtonLayer.h"
#include "shell/SoundManager.h"
#include "workshops/BenchPicker.h"
#include "workshops/Dragging.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kBrushRadius = 30;
constexpr float kCheckpointReach = 50;
// From the finger, which holds a tool by its middle, in fractions of the tool's size.
constexpr Vec2 kPenTip{-0.5f, -0.5f};
constexpr Vec2 kScissorsTip{0, 0.5f};

constexpr const char* kScissorsSound = "jiandao.mp3";

}  // namespace

// Building

void CaoZuoView::buildScene(GAME_STEP firstStep) {
    loadBackdrop(recipe_.backdropFile);
    loadUI(recipe_.sceneFile, ALIGN_CENTER, SCALE_SMALL);
    // Stays hidden until endWork shows it again.
    ButtonLayer::getInstance().setNextVisible(false);

    backdrop().child("bj1").setVisible(false);
    backdrop().child("bj3").setVisible(false);
    onBench(recipe_.dress.cloth).setOpacity(marks::kPending);
    hideLinesAndPieces(recipe_.dress);

    ui().child("rentai").setVisible(false);
    // The mannequin is dressed before it is first seen, so the pictures that the file gives these parts
    // never show.
    for (const MannequinPart& part : recipe_.mannequin) {
        onMannequin(part.name).letGoOfPicture();
    }
    onMannequin("bu").setVisible(false);
    // Remembered before the first drag, since bringCutCloth puts the cloth back here each time it
    // is called.
    cutClothHome_ = onMannequin("bu").position();
    onMannequin("jianhao_hou").setOpacity(marks::kPending);
    onMannequin("jianhao_qian").setOpacity(marks::kPending);
    for (const char* part : recipe_.garment) {
        onMannequin(part).setOpacity(marks::kPending);
    }
    for (const char* slot : recipe_.slots) {
        onMannequin(slot).setVisible(false);
    }
    // The first step starts 1.5 seconds after the scene is built, by which time onRun has added
    // the side list that later steps use.
    run(sequence(delay(1.5f), goToStep(firstStep)));
}

void CaoZuoView::hideLinesAndPieces(const Cutting& cloth) {
    // layOutLines shows the lines again, and liftPieces the pieces.
    for (const CuttingLine& line : cloth.lines) {
        onBench(line.holder).setVisible(false);
        onBench(line.piece).setVisible(false);
    }
}

void CaoZuoView::onRun() {
    caoZuoListView = &add(CaoZuoListView::create());
    caoZuoListView->setVisible(false);
}

void CaoZuoView::onExit() {
    // Names the dress rather than asking cutting(), whose answer can depend on the current step. A
    // workshop with a further cloth wipes that one itself.
    wipeLines(recipe_.dress);
    StepView::onExit();
}

void CaoZuoView::wipeLines(const Cutting& cloth) {
    for (const CuttingLine& line : cloth.lines) {
        DrawManager::getInstance().clearDrawImage(line.guidePicture);
    }
}

// The steps

void CaoZuoView::decodeStep() {
    // Started before the phase itself, so that the reading can go on while the player is busy with
    // this step.
    readAheadTheNextPopup();
    HeadManager& hints = HeadManager::getInstance();
    switch (phase()) {
    case Phase::choice: emplace<CaoZuoBuView>(); return letGoOfEarlierPopups();
    case Phase::pen:
        layOutLines();
        // Among the pictures that go are those that the cloth and its pieces showed before the choice.
        return Texture::dropUnheld();
    case Phase::scissors: return hints.addMoveHead(onBench("jiandao"), onBench(cutting().cloth));
    case Phase::cut: return cutAlongLines();
    case Phase::piecesAway: return liftPieces();
    case Phase::cutCount: return countCut();
    case Phase::mannequin: return turnToMannequin();
    case Phase::backPiece:
    case Phase::frontPiece: return bringCutCloth();
    case Phase::garmentShow: return showGarment();
    case Phase::garmentTap: return hints.addClickHead(onMannequin("yifu"), HEADPOSITION_CENTER);
    case Phase::popup: addSUINode(stepNow().popup.make(), 0); return letGoOfEarlierPopups();
    // Variant 1 is recorded and previewed faintly before the list slides in, so the mannequin
    // shows something before the first tap.
    case Phase::list: caoZuoListView->showVariant(stepNow().list, 1, false); return addList(stepNow().list);
    case Phase::end: endWork(); return letGoOfEarlierPopups();
    // Left to the derived workshop, which handles such steps before it calls this method.
    case Phase::own: return;
    }
}

// Besides its own pictures, a workshop holds those of two popups at most, the last and the next: those of all
// of them together came to some 12 MiB. The pictures of earlier popups go once the next has been made, so
// that those that two popups share are read once.
void CaoZuoView::readAheadTheNextPopup() const {
    if (phase() == Phase::popup) return;
    // Takes the first match in table order, which is the nearest popup as long as the rows ascend
    // by step.
    const auto next = std::ranges::find_if(recipe_.steps, [this](const WorkshopStep& step) {
        return step.step > currentStep && step.phase == Phase::popup;
    });
    if (next != recipe_.steps.end()) Texture::prefetch(picturesOfScene(next->popup.sceneFile));
}

void CaoZuoView::letGoOfEarlierPopups() {
    Texture::dropUnheld();
}

const WorkshopStep& CaoZuoView::stepNow() const {
    static constexpr WorkshopStep kOwn{STEP_NONE, Phase::own};
    // The rows must be consecutive steps, as the distance from the first row serves as the index:
    // if the first row is step 10, step 12 is at index 2. A step before the first row would wrap
    // to a huge index, but the comparison below rules it out before the index is used.
    const auto index = static_cast<size_t>(currentStep - recipe_.steps.front().step);
    return currentStep >= recipe_.steps.front().step && index < recipe_.steps.size() ? recipe_.steps[index]
                                                                                     : kOwn;
}

Sprite& CaoZuoView::linePicture(const CuttingLine& line) const {
    return onBench(line.holder).firstChild<Sprite>();
}

void CaoZuoView::layOutLines() {
    const int fabric = DataManager::getInstance().getBu();
    // A new pass has to reach all the checkpoints again, since liftPen goes on only when each of
    // them is done.
    for (Node& checkpoint : onBench(cutting().checkpoints).children()) {
        checkpoint.setOpacity(marks::kPending);
    }
    // Clears the strokes of an earlier pass, so that the second drawing starts from the bare guide
    // line.
    wipeLines(cutting());
    for (const CuttingLine& line : cutting().lines) {
        // Null means that the piece does not vary with the fabric, so its picture is left alone.
        if (line.piecePictures) {
            ui().child("zhizuo").sprite(line.piece).setPicture(numberedPicture(line.piecePictures, fabric));
        }
        linePicture(line).setPicture(line.guidePicture);
        onBench(line.holder).setVisible(true);
    }
    HeadManager::getInstance().addMoveHead(onBench("bi"), onBench(cutting().cloth));
}

void CaoZuoView::cutAlongLines() {
    SoundManager::getInstance().playLoopEffect(kScissorsSound);
    const auto putScissorsBack = [this] {
        // moveScissors made the scissors transparent when they landed.
        onBench("jiandao").setOpacity(255);
        SoundManager::getInstance().stopLoopEffect(kScissorsSound);
    };
    // The whole sequence runs on the animation's own node, which removes itself at the end. With a
    // cutting of 2.5 seconds, the scissors return, the sound stops and the next step is asked for
    // after 2.5 seconds.
    ui().add(ReaderManager::getActionNodeFromStudio(cutting().animation, ALIGN_NONE, SCALE_NONE, false))
        .run(sequence(delay(cutting().seconds), call(putScissorsBack), goToStep(nextStep()), removeSelf()));
}

void CaoZuoView::liftPieces() {
    // The cloth fades out in the half second that the pieces wait before they rise, so they seem
    // to be left over from it.
    onBench(cutting().cloth).run(fadeTo(0.5f, 0));
    for (const CuttingLine& line : cutting().lines) {
        onBench(line.holder).setVisible(false);

        // The piece lifts off the bench, then waits out of sight for the next pass.
        Node& piece = onBench(line.piece);
        const Vec2 home = piece.position();
        // The pieces move in step, each for 0.5 + 1 seconds, and only the last one changes the
        // step. If each did, a cloth with two pieces would ask for the change twice.
        const bool isLast = &line == &cutting().lines.back();
        piece.setVisible(true);
        piece.run(sequence(delay(0.5f), moveTo(1, home + Vec2{0, kDesignSize.height}), place(home), hide(),
                           isLast ? goToStep(nextStep()) : delay(0)));
    }
}

void CaoZuoView::countCut() {
    // The first call finds 0, leaves 1 and falls through to bring the cloth back for a second
    // pass; the next finds 1 and goes on. Nothing here sets the count back to 0.
    if (cutCount++ > 0) return changeStep(nextStep());

    Node& cloth = onBench(cutting().cloth);
    const Vec2 home = cloth.position();
    // Undoes the fade of liftPieces. The cloth then slides in from one design width to the left of
    // its place.
    cloth.setOpacity(255);
    cloth.setX(home.x - kDesignSize.width);
    cloth.run(sequence(moveTo(1, home), goToStep(penStep())));
}

std::string CaoZuoView::pictureOf(const MannequinPart& part) {
    return numberedPicture(part.pictures, (DataManager::getInstance().*part.choice)());
}

// Changes the picture only; visibility and opacity are left to the caller.
Sprite& CaoZuoView::dress(const MannequinPart& part) {
    Sprite& sprite = onMannequin(part.name);
    sprite.setPicture(pictureOf(part));
    return sprite;
}

// Takes two seconds: the swap happens after the first, in the dark, and the next step follows
// after the second. The fabric and the other choices must be recorded by now, because the pictures
// are picked from them here and again in the swap.
void CaoZuoView::turnToMannequin() {
    EffectManager::getInstance().addZhuanChang();
    // The mannequin shows once the screen is dark, a second from now. Its pictures are read meanwhile on
    // another thread: read here, they made a frame of some 10 ms.
    std::vector<std::string> pictures;
    for (const MannequinPart& part : recipe_.mannequin) {
        pictures.push_back(pictureOf(part));
    }
    Texture::prefetch(pictures);
    const auto swapInTheDark = [this] {
        backdrop().child("bj2").setVisible(false);
        ui().child("zhizuo").setVisible(false);
        // The bench is not seen again in this workshop. Its pictures and the lines drawn on it, some 10 MiB,
        // go before the mannequin's are made, and the pictures that those replace go after.
        letGoOfPictures(backdrop().child("bj2"));
        letGoOfPictures(ui().child("zhizuo"));
        wipeLines(recipe_.dress);
        Texture::dropUnheld();
        for (const MannequinPart& part : recipe_.mannequin) {
            dress(part);
        }
        Texture::dropUnheld();
        backdrop().child("bj3").setVisible(true);
        ui().child("rentai").setVisible(true);
    };
    run(sequence(delay(1), call(swapInTheDark), delay(1), goToStep(nextStep())));
}

void CaoZuoView::bringCutCloth() {
    // It comes twice, and may still be sliding or rocking from the first time.
    Node& cloth = onMannequin("bu");
    // Must come before the position is reset, or a move still under way would carry the cloth off
    // again.
    cloth.stopActions();
    cloth.setPosition(cutClothHome_);
    // The cloth was made transparent by drag::useUp when the back piece landed.
    cloth.setOpacity(255);
    EffectManager::getInstance().addToolEffect(cloth);
}

void CaoZuoView::showGarment() {
    ParManager::getInstance().addParticle("t_1tianmei/8yanwu_da.plist", onMannequin("yifu"));
    onMannequin("jianhao_hou").run(fadeTo(1, 0));
    onMannequin("jianhao_qian").run(fadeTo(1, 0));
    for (const char* part : recipe_.garment) {
        onMannequin(part).run(fadeTo(1, 255));
    }
    // The cloth and its pieces, now the garment, are not seen again.
    const auto letGoOfThePieces = [this] {
        for (const char* piece : {"bu", "jianhao_hou", "jianhao_qian"}) {
            onMannequin(piece).letGoOfPicture();
        }
        Texture::dropUnheld();
    };
    run(sequence(delay(1), call(letGoOfThePieces), goToStep(nextStep())));
}

GAME_STEP CaoZuoView::penStep() const {
    // A reverse iterator refers to the element before its base, so the search starts at the row
    // before the current one and runs backwards. With the pen in row 1 and the count in row 5, it
    // looks at rows 4, 3, 2 and then 1. Where a recipe has several pens, the nearest earlier one
    // is found; with none, the current step is returned.
    const auto before = std::ranges::find(recipe_.steps, currentStep, &WorkshopStep::step);
    const auto pen = std::ranges::find(std::reverse_iterator(before), recipe_.steps.rend(), Phase::pen,
                                       &WorkshopStep::phase);
    return pen != recipe_.steps.rend() ? pen->step : currentStep;
}

void CaoZuoView::endWork() {
    emplace<StepEndView>();
    ButtonLayer::getInstance().setNextVisible(true);
}

void CaoZuoView::confirmList() {
    // The button belongs to the list, not to the step, so the phase is checked before going on.
    if (phase() == Phase::list) changeStep(nextStep());
}

// The picture comes from the recorded variant, so that has to be stored before this is called.
void CaoZuoView::showDecoration(const MannequinPart& part, bool chosen, Sparkle sparkle) {
    Sprite& slot = dress(part);
    slot.setVisible(true);
    slot.setOpacity(decorationOpacity(chosen));
    ParManager::getInstance().addHuanZhuangParticle(slot, sparkle == Sparkle::full);
}

// Touches. Moves and releases go by what is held, for the steps may run on while a finger stays down.

bool CaoZuoView::onTouchBegan(const Touch& touch) {
    switch (phase()) {
    case Phase::pen: return takePen(touch);
    case Phase::scissors: return holdByMiddle(onBench("jiandao"), touch);
    case Phase::backPiece:
    case Phase::frontPiece: return holdByMiddle(onMannequin("bu"), touch);
    // Only marks the garment as pressed; the step changes on release.
    case Phase::garmentTap: return pickClickNode({onMannequin("yifu")}, touch);
    default: return false;
    }
}

void CaoZuoView::onTouchMoved(const Touch& touch) {
    // Landing hides the copy, so later moves of the same finger do not land it a second time.
    if (!isDragShown()) return;
    if (isDropNode("bi")) movePen(touch);
    if (isDropNode("jiandao")) moveScissors(touch);
    if (isDropNode("bu")) moveCutCloth(touch);
    onDropMove(touch);
}

void CaoZuoView::onTouchEnded(const Touch& touch) {
    if (isClickNode("yifu")) {
        setClickNode(nullptr);
        HeadManager::getInstance().removeClickHead();
        return changeStep(nextStep());
    }
    if (isDropNode("bi")) liftPen();
    // Unlike the scissors, which change the step during the move, the cloth waits for the release.
    // The phase therefore stays the same for the whole drag, and moveCutCloth keeps aiming at the
    // same piece.
    if (isDropNode("bu") && drag::hasLanded(*this)) changeStep(nextStep());
    onDropEnd(touch);
}

bool CaoZuoView::holdByMiddle(Node& node, const Touch& touch, const std::string& picture) {
    if (!drag::pickUp(*this, node, touch, picture)) return false;
    // The offsets of the pen's and the scissors' tips are measured from the middle, so they hold
    // only with this anchor.
    getDropingView()->setAnchor(kCenter);
    return true;
}

bool CaoZuoView::isOnLine(Vec2 point) const {
    return std::ranges::any_of(cutting().lines, [&](const CuttingLine& line) {
        return getIsClickNode(onBench(line.holder), point);
    });
}

bool CaoZuoView::takePen(const Touch& touch) {
    if (!holdByMiddle(onBench("bi"), touch, "t_1tianmei/zhizuo/bi_t.png")) return false;
    penTip_ = touch.location;
    ParManager::getInstance()
        .addNodeParticle("t_1tianmei/4huabi.plist", *getDropingView())
        .setPosition({3, 6});
    // The lines blink between opacity 100 and 255 for as long as the pen is held; liftPen stops
    // them.
    for (const CuttingLine& line : cutting().lines) {
        onBench(line.holder).run(repeatForever(fadeTo(0.3f, 100), fadeTo(0.3f, 255)));
    }
    return true;
}

void CaoZuoView::movePen(const Touch& touch) {
    // Keeps the previous tip as the start of this stroke and stores the new one as its end, so
    // that successive moves join up.
    const Vec2 from = std::exchange(penTip_, pointOnDragCopy(touch, kPenTip));
    DrawManager& painter = DrawManager::getInstance();
    for (const CuttingLine& line : cutting().lines) {
        // The painter remembers one point only, and each line needs the whole way from there.
        painter.onDrawBegan(from);
        painter.drawImage(&linePicture(line), penTip_, line.guidePicture, line.drawnPicture, DRAWTYPE_COPY,
                          kBrushRadius, true);
    }
    for (Node& checkpoint : onBench(cutting().checkpoints).children()) {
        // A checkpoint is only ever marked here, not unmarked, so the player may lift the pen and
        // finish the lines in several strokes.
        if (getIsClickNodeRect(checkpoint, penTip_, kCheckpointReach)) checkpoint.setOpacity(marks::kDone);
    }
    if (isOnLine(penTip_)) SoundManager::getInstance().playTimeEffect("shua.mp3", 0.3f);
}

void CaoZuoView::liftPen() {
    for (const CuttingLine& line : cutting().lines) {
        onBench(line.holder).stopActions();
        // The blinking may have stopped at any opacity in between.
        onBench(line.holder).setOpacity(255);
    }
    DrawManager::getInstance().onDrawEnd();

    // Checkpoints still pending leave the step as it is, and the pen can be taken again. If there
    // were no checkpoints at all, the first lift would finish the drawing.
    if (!std::ranges::all_of(onBench(cutting().checkpoints).children(), marks::isDone)) return;
    for (const CuttingLine& line : cutting().lines) {
        // The finished picture replaces the painted one and so closes the gaps that the strokes
        // left between checkpoints.
        linePicture(line).setPicture(line.drawnPicture);
    }
    HeadManager::getInstance().removeMoveHead();
    changeStep(nextStep());
}

void CaoZuoView::moveScissors(const Touch& touch) {
    // One touch of the tip on any line is enough; the player does not have to follow it, as the
    // animation does the cutting.
    if (!isOnLine(pointOnDragCopy(touch, kScissorsTip))) return;
    HeadManager::getInstance().removeMoveHead();
    drag::useUp(*this);
    changeStep(nextStep());
}

void CaoZuoView::moveCutCloth(const Touch& touch) {
    // The phase decides which piece accepts the cloth: the back one first, then the front one.
    Node& piece = onMannequin(phase() == Phase::backPiece ? "jianhao_hou" : "jianhao_qian");
    if (!getIsClickNode(piece, touch.location)) return;
    drag::useUp(*this);
    piece.setOpacity(marks::kDone);
    ParManager::getInstance().addHuanZhuangParticle(piece, true);
}

}  // namespace boutique
