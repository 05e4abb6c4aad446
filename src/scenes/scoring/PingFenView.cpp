/*
 * Scores the outfit in a chain of checks, where each hands the next one to rate as a callback. A
 * match adds its share to score_, moves the gauge and may pin a badge; the shares add up to 100.
 * addEnd stores the total in DataManager before the photo and next buttons appear, because
 * PingFenEndView reads it from there. addNext then lays that view over the scene.
 */
#include "scenes/scoring/PingFenView.h"

#include <array>

#include "common/DataManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/ParManager.h"
#include "scenes/scoring/PingFenEndView.h"
#include "shell/ButtonLayer.h"
#include "shell/Layers.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

constexpr const char* kChimes = "lizilingling.mp3";

/// The style code of each of a list's twelve items.
using ItemStyles = std::array<int, 12>;
constexpr ItemStyles kUsualStyles{1, 1, 1, 1, 3, 3, 3, 3, 2, 2, 2, 2};
constexpr ItemStyles kEarringStyles{1, 1, 1, 1, 3, 2, 2, 2, 2, 3, 3, 3};
constexpr ItemStyles kNecklaceStyles{1, 1, 1, 2, 2, 1, 3, 2, 2, 3, 3, 3};

const DataManager& choices() {
    return DataManager::getInstance();
}

// Items count from 1, so item 5 reads the fifth entry, style 3 in the usual table. Numbers outside
// 1 to 12 suit no wish.
bool suitsWish(int item, const ItemStyles& styles = kUsualStyles) {
    return item >= 1 && item <= std::ssize(styles) && styles[item - 1] == choices().getGuKeFengGe();
}

}  // namespace

void PingFenView::onRun() {
    loadBackdrop("t_csb/pingfen_bj.csb");
    loadUI("t_csb/pingfen.csb", ALIGN_CENTER, SCALE_SMALL);
    // Stays hidden until addEnd has stored the score, as this button calls up the stars.
    ButtonLayer::getInstance().setNextVisible(false);
    dressCustomer();
    photoButton().setVisible(false);
    bar().setPercent(0);
    hideChildren(ui().child("pingfen"));
    runAfter(1.5f, [this] { addFaXing(); });
}

void PingFenView::addFaXing() {
    const bool matches = suitsWish(choices().getZhuangBanTouFa());
    if (matches) SoundManager::getInstance().playLoopEffect(kChimes);
    rate(matches, {14, "toufa"}, [this] { addErHuan(); });
}

void PingFenView::addErHuan() {
    const bool matches = suitsWish(choices().getZhuangBanErHuan(), kEarringStyles);
    rate(matches, {10}, [this, matches] { addXiangLian(matches); });
}

void PingFenView::addXiangLian(bool earringsMatched) {
    // The badge stands for earrings and necklace together: without matching earrings it is null,
    // and without a matching necklace rate pins nothing.
    rate(suitsWish(choices().getZhuangBanXiangLian(), kNecklaceStyles),
         {10, earringsMatched ? "zhuangrong" : nullptr}, [this] { addTouShi(); });
}

void PingFenView::addTouShi() {
    rate(suitsWish(choices().getZhuangBanTouShi()), {10}, [this] { addFuZhuang(); });
}

void PingFenView::addFuZhuang() {
    rate(choices().getFengGe() == choices().getGuKeFengGe(), {30, "yifu"}, [this] { addShouChi(); });
}

void PingFenView::addShouChi() {
    rate(suitsWish(choices().getZhuangBanShouChi()), {14, "shouchi"}, [this] { addXieZi(); });
}

void PingFenView::addXieZi() {
    // A miss here still pauses for a second before the end, where rate would go on at once.
    if (!suitsWish(choices().getZhuangBanXieZi())) return runAfter(1, [this] { addEnd(); });
    rate(true, {12, "xiezi", 2.3f}, [this] { addEnd(); });
}

void PingFenView::rate(bool matches, const Reward& reward, std::function<void()> next) {
    if (!matches) return next();
    // Must come before pinBadge, which works out the badge's height from the raised score_. The
    // fill takes 1 second and a badge 1.3, so both are done by the time the next check is due.
    fillGauge(reward.share);
    bar().runAfter(reward.seconds, std::move(next));
    if (reward.badge) pinBadge(ui().child("pingfen").child(reward.badge));
}

void PingFenView::fillGauge(int share) {
    constexpr int kTicks = 20;
    std::vector<Action> ticks;
    for (int tick = 1; tick <= kTicks; ++tick) {
        // From 14 with a share of 10, the first tick gives (280 + 10) / 20 = 14.5 and the last 24.
        // The values are fixed here, so raising score_ below does not disturb the ticks.
        const float percent = static_cast<float>(score_ * kTicks + share * tick) / kTicks;
        ticks.push_back(sequence(delay(0.05f), call([this, percent] { bar().setPercent(percent); })));
    }
    bar().run(sequence(std::move(ticks)));
    score_ += share;
}

void PingFenView::pinBadge(Node& badge) {
    // The bar stands upright, so its width is the gauge's height.
    const float level = bar().size().width * bar().parent()->scale().y * static_cast<float>(score_) / 100;
    badge.setVisible(true);
    badge.setScale(0);
    badge.run(sequence(delay(1), change([level](Node& pinned) {
                           // With a gauge 500 high and a score of 24 the level is 120, so the
                           // badge sits at 200.
                           pinned.setY(level + 80);
                           ParManager::getInstance().addWanChengXiaoParticle(pinned, true);
                       }),
                       scaleTo(0.3f, 1)));
}

void PingFenView::addEnd() {
    SoundManager::getInstance().stopLoopEffect(kChimes);
    DataManager::getInstance().setFen(score_);
    run(sequence(delay(1), call([this] { offerPhoto(); }),  //
                 delay(1), call([] { ButtonLayer::getInstance().setNextVisible(true); })));
}

void PingFenView::offerPhoto() {
    for (const char* part : {"jindu", "pingfen"}) {
        ui().child(part).run(sequence(moveBy(1, {kDesignSize.width, 0}), hide()));
    }
    photoButton().setVisible(true);
    photoButton().setScale(0);
    photoButton().run(sequence(scaleTo(0.5f, 1, ease::backIn),
                               change([](Node& button) { EffectManager::getInstance().playShake(button); })));
}

void PingFenView::addNext() {
    // Also makes onTouchEnded drop a press on this button that is still held.
    photoButton().setVisible(false);
    ButtonLayer::getInstance().setNextVisible(false);
    UiLayer::getInstance().addSUINode(create<PingFenEndView>(), 0);
}

bool PingFenView::onTouchBegan(const Touch& touch) {
    return pickClickNode({photoButton()}, touch);
}

void PingFenView::onTouchEnded(const Touch&) {
    // Another finger may have called up the stars meanwhile.
    if (!photoButton().isVisible()) return;
    SoundManager::getInstance().playClickToolDouDou();
    photoButton().setVisible(false);  // keeps it out of the picture
    ButtonLayer::getInstance().onSave(nullptr);
    photoButton().setVisible(true);
}

}  // namespace boutique
