#include "shell/ScreenManager.h"

#include <algorithm>

#include "common/DataManager.h"
#include "engine/loader/SceneFile.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Platform.h"
#include "framework/effects/HeadManager.h"
#include "framework/selection/SelectOperateManager.h"
#include "framework/views/SUIView.h"
#include "framework/views/SaveFaceView.h"
#include "promotion/SDKManager.h"
#include "promotion/client/Locales.h"
#include "promotion/client/NXAppManager.h"
#include "promotion/client/NXYinSiManager.h"
#include "promotion/games/NXAppHomeView.h"
#include "promotion/review/PingLunManager.h"
#include "shell/ButtonLayer.h"
#include "shell/LanguageManager.h"
#include "shell/Layers.h"
#include "shell/LoadingView.h"
#include "shell/PrintScreenView.h"
#include "shell/SoundManager.h"

namespace boutique {

using namespace engine;

namespace {

/// Seconds after a change without a cover by which the old view has surely gone.
constexpr float kOldViewGone = 1;

std::vector<std::string> picturesOf(const std::string& file) {
    return file.ends_with(".png") ? std::vector{file} : picturesOfScene(file);
}

NodePtr loadFile(const std::string& file) {
    return file.ends_with(".png") ? create<Sprite>(file) : loadScene(file);
}

/// Drops what was fetched in the old locale; the views ask for it again.
void changePromotionLocale(const char* locale) {
    NXAppManager::getInstance().clearAppList();
    NXYinSiManager::getInstance().text.clear();
    NXAppManager::getInstance().locale = locale;
    ButtonLayer::getInstance().zhuanNiuView->changeLanguage();
}

}  // namespace

void ScreenManager::changeScene(CURRENTSCENE scene, bool withLoading) {
    SUIManager::getInstance().setSUIView_index(0);
    SelectOperateManager::getInstance().removeSelectOperate();
    DataManager::getInstance().setIsFirstDiTu(scene == SCENE_DATING && currentScene == SCENE_HOME);
    saveFaceIfLeavingMakeUp();
    currentScene = scene;
    isBuilt_ = false;
    isChanging_ = true;
    ButtonLayer::getInstance().setNextVisible(false);
    EffectLayer::getInstance().removeAllChildren();
    ++reading_;

    if (withLoading) {
        unread_.clear();
        startLoading();
    } else {
        while (!unread_.empty()) {
            loadFirstUnread();
        }
        MainLayer::getInstance().removeAllChildren();
        loadingCallBack();
        // Nothing covers this change, so the pictures and sounds that only the old view used go a little
        // later, once it has gone: whatever ran when the change came may hold it for a while. What the old
        // view made ready for the new one stays, and so does what the new one reads ahead. The pages that
        // this frees are given back on another thread, as whenever textures come and go.
        if (Node* view = MainLayer::getInstance().getUINode()) {
            view->runAfter(kOldViewGone, [] {
                Texture::dropUnheld();
                audio().forgetSilentEffects();
            });
        }
    }
}

void ScreenManager::saveFaceIfLeavingMakeUp() const {
    if (currentScene != SCENE_HUAZHUANG || !isBuilt_) return;
    if (auto* view = dynamic_cast<SaveFaceView*>(MainLayer::getInstance().getUINode())) view->onSaveFace();
}

void ScreenManager::startLoading() {
    // It hides the effect layer, and the cover with it.
    PrintScreenView::dismiss();
    // The way to the hall is longer, because the host shows an advert on it.
    const bool isLong = currentScene == SCENE_DATING;
    if (isLong) SDKManager::getInstance().showNative();
    const std::shared_ptr<LoadingView> made = isLong ? create<LoadingNativeView>() : create<LoadingView>();
    if (isLong) made->setName("native_loading");

    LoadingView& cover = EffectLayer::getInstance().add(made, EffectLayer::kCoverZ);
    cover.run(sequence(delay(0.6f), call([this] { cleanUp(); }),                          //
                       delay(0.4f), call([this] { dropUnusedMedia(); }),                  //
                       delay(isLong ? 3.0f : 0.5f), call([this] { buildUnderCover(); }),  //
                       delay(0.2f), call([&cover] { cover.onClear(); })));
}

void ScreenManager::cleanUp() {
    PrintScreenView::dismiss();  // opened by a finger that was down before the change
    UiLayer::getInstance().removeAllChildren();
    MainLayer::getInstance().removeAllChildren();
    SoundManager::getInstance().stopAllEffect();
    MainLayer::getInstance().setUINode(nullptr);

    // The old view played on under the cover, and may have put up hints since the change began.
    HeadManager& hints = HeadManager::getInstance();
    hints.removeClickHead();
    hints.removeMoveHead();
    hints.removeGuideHead();

    if (LanguageManager& language = LanguageManager::getInstance(); language.getIsXiuGai()) {
        language.setIsXiuGai(false);
        changePromotionLocale(language.isChinese() ? promotion::kChineseLocale : promotion::kEnglishLocale);
    }
}

void ScreenManager::dropUnusedMedia() {
    preloaded_.clear();
    Texture::purgeCache();
    audio().forgetSilentEffects();
    releaseFreeMemory();
}

void ScreenManager::buildUnderCover() {
    loadingCallBack();
    // Once the pictures that the scene files brought and the new view replaced at once have gone, on the next
    // frame, those of the popups are read, so the two never take memory together.
    stage().post([this] {
        Texture::purgeCache();
        if (!scenes_.contains(currentScene)) return;
        for (const std::string& file : scenes_.at(currentScene).preloads) {
            preloaded_.push_back(loadFile(file));
        }
    });
}

void ScreenManager::readAheadForTheNextScene() {
    const auto entry = scenes_.find(currentScene);
    if (entry == scenes_.end()) return;
    unread_.clear();
    for (const std::string& file : entry->second.forTheNextScene) {
        Texture::prefetch(unread_.emplace_back(file, picturesOf(file)).pictures);
    }
    stage().post([this, reading = ++reading_] { loadOneAFrame(reading); });
}

void ScreenManager::loadOneAFrame(int reading) {
    if (reading != reading_ || unread_.empty()) return;
    if (std::ranges::none_of(unread_.front().pictures, Texture::isBeingPrefetched)) loadFirstUnread();
    stage().post([this, reading] { loadOneAFrame(reading); });
}

void ScreenManager::loadFirstUnread() {
    preloaded_.push_back(loadFile(unread_.front().file));
    unread_.erase(unread_.begin());
}

void ScreenManager::loadingCallBack() {
    ButtonLayer::getInstance().changeScene();
    announceScene();
    if (const auto entry = scenes_.find(currentScene); entry != scenes_.end()) {
        MainLayer::getInstance().addUINode(entry->second.build());
        isBuilt_ = true;
    }
    isChanging_ = false;
    if (currentScene >= SCENE_TIANMEI && currentScene <= SCENE_PINGFEN) {
        PingLunManager& review = PingLunManager::getInstance();
        review.setChuXianLevel(review.getChuXianLevel() + 1);
    }
}

void ScreenManager::announceScene() const {
    SDKManager& sdk = SDKManager::getInstance();
    DataManager& data = DataManager::getInstance();
    switch (currentScene) {
    case SCENE_HOME:
        if (data.getFirstHome()) return sdk.showCBInterstial();
        SoundManager::getInstance().playBgSound("sound/bg.mp3");
        return data.setFirstHome(true);
    case SCENE_DATING: return sdk.closeNative();
    case SCENE_TIANMEI:
    case SCENE_GETE:
    case SCENE_GUDIAN:
    case SCENE_HUAZHUANG:
    case SCENE_ZHUANGBAN: return sdk.showAmobInterstial();
    case SCENE_XIFA: return sdk.showCBInterstial();
    case SCENE_PINGFEN:
        if (data.getIsReview()) return sdk.showCBInterstial();
        data.setIsReview(true);
        return sdk.showReview();
    default: return;
    }
}

void ScreenManager::passNextToView() {
    const auto entry = scenes_.find(currentScene);
    Node* view = MainLayer::getInstance().getUINode();
    if (isBuilt_ && view && entry != scenes_.end() && entry->second.onNext) entry->second.onNext(*view);
}

float ScreenManager::getScreenBigScale(Size design) {
    return bigScale(design);
}

float ScreenManager::getScreenSmallScale(Size design) {
    return smallScale(design);
}

float ScreenManager::getScreenFullScaleX(float width) {
    return fullScaleX(width);
}

float ScreenManager::getScreenFullScaleY(float height) {
    return fullScaleY(height);
}

float ScreenManager::getScreenNodeScaleX(const Node& node) {
    return node.scale().x * (node.parent() ? getScreenNodeScaleX(*node.parent()) : 1);
}

float ScreenManager::getScreenNodeScaleY(const Node& node) {
    return node.scale().y * (node.parent() ? getScreenNodeScaleY(*node.parent()) : 1);
}

bool ScreenManager::getScreenNodeVisible(const Node& node) {
    return !node.parent() || node.parent()->isShown();
}

}  // namespace boutique
