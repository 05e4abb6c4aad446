/*
 * Takes a screenshot, shows it in a frame on the popup layer and hands the player's choice to
 * PrintScreenManager. While the panel is up the effect layer is hidden, and leaving the stage
 * shows it again. The panel goes either by sliding out after a tap on close, or at once through
 * dismiss.
 */
#include "shell/PrintScreenView.h"

#include "framework/effects/EffectManager.h"
#include "promotion/SDKManager.h"
#include "shell/Layers.h"
#include "shell/PrintScreenManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr const char* kName = "print_screen_panel";

}  // namespace

void PrintScreenView::open() {
    // The old panel goes first, because its onExit shows the effect layer, which the new panel
    // hides 0.2 seconds after it starts.
    UiLayer::getInstance().removeChild(kName);
    UiLayer::getInstance().emplace<PrintScreenView>().setName(kName);
}

void PrintScreenView::dismiss() {
    // Without an open panel nothing happens, so a caller need not check, and the banner is not
    // brought up needlessly.
    if (Node* panel = UiLayer::getInstance().find(kName)) {
        panel->removeFromParent();
        SDKManager::getInstance().showBanner();
    }
}

void PrintScreenView::onRun() {
    EffectManager::getInstance().addPrintScreen();
    // Hints and particles would lie over the panel; they go once the flash is over.
    runAfter(0.2f, [] { EffectLayer::getInstance().setVisible(false); });
    SoundManager::getInstance().playEffect("printscreen/xiangji.mp3");

    add(coveringWindow("printscreen/printscreen_alpha_bg.png", kShortDesignSize));
    loadUI("printscreen/printscreen.csb", ALIGN_CENTER, SCALE_FULL, kShortDesignSize);
    frameCapture();
    keepButtonsInShape();
}

void PrintScreenView::frameCapture() {
    Node& holder = ui().child("png");
    Node& capture = holder.add(PrintScreenManager::getInstance().printScreen());
    capture.setName("print_screen");
    capture.setPosition(holder.size().center());
    const Node& core = ui().child("core");
    const Vec2 frame = core.size().at(core.scale());
    // The texture is as large as the window, so each axis is scaled by frame over window: a frame
    // of 400 x 300 in a window of 1600 x 900 gives 0.25 and 0.33. The picture fills the frame even
    // where the proportions differ.
    capture.setScale({frame.x / windowSize().width, frame.y / windowSize().height});
}

NodeList PrintScreenView::buttons() const {
    return {ui().child("close"), ui().child("email"), ui().child("photo")};
}

void PrintScreenView::keepButtonsInShape() {
    // A button undoes the panel's extra stretch along one axis, and keeps its own scale along the other.
    const Vec2 stretch = ui().scale();
    for (Node& button : buttons()) {
        const Vec2 own = button.scale();
        // With a stretch of 1 x 1.25 the button's y scale becomes 1 / 1.25 = 0.8, and 1.25 * 0.8 =
        // 1 matches the x axis. The button's own scale on the corrected axis is replaced, not
        // multiplied.
        button.setScale(stretch.x <= stretch.y ? Vec2{own.x, stretch.x / stretch.y}
                                               : Vec2{stretch.y / stretch.x, own.y});
    }
}

void PrintScreenView::onExit() {
    EffectLayer::getInstance().setVisible(true);
    BaseView::onExit();
}

bool PrintScreenView::onTouchBegan(const Touch& touch) {
    pickClickNode(buttons(), touch);
    // The touch is claimed even when no button was hit, so a tap beside the buttons ends here;
    // onTouchEnded then finds no node and returns.
    return true;
}

void PrintScreenView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    if (isClickNode("close")) return close();
    SoundManager::getInstance().playClickToolDouDou();
    PrintScreenManager& screenshots = PrintScreenManager::getInstance();
    // Close has been dealt with above, so whatever is not "email" is the photo button.
    screenshots.saveMode = isClickNode("email") ? PrintScreenManager::kByMail : PrintScreenManager::kToAlbum;
    screenshots.beginSavePrintScreen();
}

void PrintScreenView::close() {
    clearEvent(true);
    SoundManager::getInstance().playAddTool();
    // The removal comes last, so that the half-second slide and the banner's return have run
    // before the panel goes.
    run(sequence(moveTo(0.5f, {windowSize().width, 0}), call([] { SDKManager::getInstance().showBanner(); }),
                 removeSelf()));
}

}  // namespace boutique
