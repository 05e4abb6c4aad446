#pragma once

#include <map>

#include "common/Design.h"

namespace boutique {

enum CURRENTSCENE : int {
    SCENE_NONE,
    SCENE_LOGO,
    SCENE_HOME,       ///< the title
    SCENE_DATING,     ///< the hall
    SCENE_TIANMEI,    ///< the sweet workshop
    SCENE_GETE,       ///< the gothic workshop
    SCENE_GUDIAN,     ///< the classical workshop
    SCENE_XIFA,       ///< the hair wash
    SCENE_HUAZHUANG,  ///< make-up
    SCENE_ZHUANGBAN,  ///< dress-up
    SCENE_PINGFEN,    ///< scoring
    SCENE_JIEZHANG,   ///< checkout
};

/// How the shell reaches a scene's view without knowing its class.
struct SceneEntry {
    std::function<engine::NodePtr()> build;
    /// For a scene whose view answers the next button itself. It is given the current view.
    std::function<void(engine::Node&)> onNext;
    /// Scene files whose pictures, and pictures that are loaded behind the cover, ahead of their use.
    std::vector<std::string> preloads;
    /// Those of the next scene, where it begins without a cover. The view has them made ready in its last
    /// moments, once it has let go of what it no longer shows (`ScreenManager::readAheadForTheNextScene`).
    std::vector<std::string> forTheNextScene;
};

using SceneTable = std::map<CURRENTSCENE, SceneEntry>;

/// Switches between the game's scenes, and scales designs to the window.
class ScreenManager : public engine::Singleton<ScreenManager> {
public:
    /// The scene that is being shown or loaded.
    CURRENTSCENE currentScene = SCENE_NONE;

    void setSceneTable(SceneTable table) { scenes_ = std::move(table); }

    /// With loading, the new view is built behind a cover some seconds later; without, at once.
    void changeScene(CURRENTSCENE scene, bool withLoading);
    /// Builds the view of `currentScene`.
    void loadingCallBack();
    /// Lets the current view answer the next button, if its scene's entry says how.
    void passNextToView();
    /// Begins to make ready the files of the current scene's `forTheNextScene`. Their pictures are decoded on
    /// another thread, and then a file is loaded on each frame, so that no frame stutters. A change of scene
    /// without a cover loads at once those that are left; one with a cover drops them all.
    void readAheadForTheNextScene();
    /// From a change until the new scene is built. Whatever shows meanwhile belongs to the scene that is
    /// leaving, whose choices have been passed on, and the face saved on the way out of the make-up.
    [[nodiscard]] bool isChanging() const { return isChanging_; }

    /// The design covers the window.
    [[nodiscard]] static float getScreenBigScale(engine::Size design);
    /// The design fits into the window.
    [[nodiscard]] static float getScreenSmallScale(engine::Size design);
    [[nodiscard]] static float getScreenFullScaleX(float width);
    [[nodiscard]] static float getScreenFullScaleY(float height);
    /// The node's scale times that of all its ancestors.
    [[nodiscard]] static float getScreenNodeScaleX(const engine::Node& node);
    [[nodiscard]] static float getScreenNodeScaleY(const engine::Node& node);
    /// True when all the node's ancestors are visible; its own flag does not count.
    [[nodiscard]] static bool getScreenNodeVisible(const engine::Node& node);

private:
    void saveFaceIfLeavingMakeUp() const;
    void startLoading();
    void cleanUp();
    void dropUnusedMedia();
    void buildUnderCover();
    void announceScene() const;
    /// Loads a file of `unread_`, once its pictures are ready, on this frame and each after it, unless there
    /// has been a change since `reading` began.
    void loadOneAFrame(int reading);
    /// Keeps the first file of `unread_` in `preloaded_`, waiting for its pictures if need be.
    void loadFirstUnread();

    struct Unread {
        std::string file;
        std::vector<std::string> pictures;
    };

    SceneTable scenes_;
    /// The scene files and pictures that the current scene's popups open, off stage so that their pictures
    /// stay.
    std::vector<engine::NodePtr> preloaded_;
    /// Those of `forTheNextScene` still to be loaded.
    std::vector<Unread> unread_;
    /// Counts the changes and read-aheads, so that a frame's loading knows when it has been overtaken.
    int reading_ = 0;
    /// False from a change until the new view is built; any view that shows meanwhile is the old scene's.
    bool isBuilt_ = false;
    /// From a change until the new scene has come, even one that has no view.
    bool isChanging_ = false;
};

}  // namespace boutique
