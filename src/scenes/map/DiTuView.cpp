/*
 * Lets the player pick a stage by touch, stores its tag in DiTuManager and zooms in on it. The
 * tags also time the pulses and so must run from 1 to 6. onSeleteScene ends all pulses before it
 * starts the zoom, in which the layout and the backdrop grow together.
 */
#include "scenes/map/DiTuView.h"

#include "framework/effects/EffectManager.h"
#include "framework/effects/ParManager.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kStageCount = 6;
constexpr float kSecondsBetweenPulses = 2;
constexpr float kZoomSeconds = 0.5f;

/// Lets the root of a scene file grow about a point of the world, which stays where it is.
void zoomIn(Node& root, Vec2 point) {
    const Vec2 local = root.toLocal(point);
    root.setAnchor({local.x / kDesignSize.width, local.y / kDesignSize.height});
    // The new anchor alone would shift the picture, so the root is also placed on the point
    // itself.
    root.setPosition(root.toParentSpace(point));
    root.run(scaleTo(kZoomSeconds, root.scale() * 1.2f));
}

}  // namespace

void DiTuView::onRun() {
    loadBackdrop("t_csb/ditu_bj.csb");
    loadUI("t_csb/ditu.csb", ALIGN_CENTER, SCALE_SMALL);
    addAction();
}

void DiTuView::addAction() {
    for (Node& each : stages()) {
        // Each cycle lasts 10.9 seconds whatever the tag, which keeps the stages in turn: stage 3
        // waits 4.1, pulses for 0.8 and waits another 6.
        each.run(repeatForever(delay((each.tag() - 1) * kSecondsBetweenPulses + 0.1f), scaleTo(0.5f, 1.1f),
                               scaleTo(0.3f, 1), delay((kStageCount - each.tag()) * kSecondsBetweenPulses)));
    }
}

bool DiTuView::onTouchBegan(const Touch& touch) {
    NodeList topmostFirst = stages();
    std::ranges::reverse(topmostFirst);
    return pickClickNode(topmostFirst, touch);
}

void DiTuView::onTouchEnded(const Touch& touch) {
    Node* chosen = getClickNode();
    if (!getIsClickNode(chosen, touch.location)) return;
    clearEvent(true);
    SoundManager::getInstance().playClickTool();
    EffectManager::getInstance().playToFlatToInit(*chosen, 1, 1);
    onSeleteScene(*chosen);
}

void DiTuView::onSeleteScene(Node& chosen) {
    DiTuManager::getInstance().setCurrentMap(chosen.tag());
    for (Node& each : stages()) {
        each.stopActions();
        each.setScale(1);
    }
    const Vec2 point = chosen.worldPosition();
    zoomIn(ui(), point);
    zoomIn(backdrop(), point);
    // Waits out the zoom, so the particles start on a map at rest.
    chosen.runAfter(kZoomSeconds, [&chosen] {
        ParManager::getInstance().addParticle("particle/guanka/particle_guanka.plist", chosen);
    });
}

}  // namespace boutique
