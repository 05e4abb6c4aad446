/*
 * Brings the card album, the daily board, the trophies, the map, an animation and the painting
 * tools into chosen states and photographs them. The steps set state through the managers, then
 * show a view, or a plain meadow for things that have no view. Popups go on the UI layer and
 * scenes on the main layer, which is emptied before each new scene. Waits add up, so the moment a
 * picture catches in an animation depends on all the waits since it began.
 */
#include "framework/painting/ColorManager.h"
#include "framework/painting/DrawLineManager.h"
#include "framework/painting/EatManager.h"
#include "framework/selection/SelectOperateManager.h"
#include "scenes/map/DiTuView.h"
#include "shell/Layers.h"
#include "shell/extras/CollectionManager.h"
#include "shell/extras/CollectionViews.h"
#include "shell/extras/DailyManager.h"
#include "shell/extras/DailyView.h"
#include "shell/extras/DragonBonesManager.h"
#include "shell/extras/TrophyManager.h"
#include "shell/extras/TrophyViews.h"
#include "tour/Tours.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kSecondsADay = 24 * 60 * 60;

// Keeps references only, so the game and the album must outlive it.
class ExtrasTour {
public:
    ExtrasTour(Game& game, Album& album) : game_(game), album_(album) {}

    void showCards() {
        CollectionView* view = &popups().emplace<CollectionView>();
        shootAfter(1, "album-empty");
        game_.tap(view->ui().child("close"));

        // Nothing closes this view here. Its pictures come 1 and 4.6 seconds after it opens, and
        // one more second passes before the album is shown again.
        popups().emplace<CollectCardView>().addCollectCard(3);
        shootAfter(1, "new-card");
        shootAfter(3.6f, "new-card-flying");
        game_.wait(1);

        // Changes the manager's own records, hence the reference. Cards 5, 10 and so on stay shut,
        // so the album shows both kinds. This has to come before the new view is made.
        for (COLLECT_TYPE& card : CollectionManager::getInstance().cards()) {
            card.open = card.id % 5 != 0;
        }
        view = &popups().emplace<CollectionView>();
        shootAfter(1, "album");
        // Card 3 is among the open ones, as 3 % 5 is not 0.
        game_.tap(*view->ui().findByTag(3, "card"));
        shootAfter(1, "album-enlarged");
        view->removeFromParent();
    }

    void showDailyBoard() {
        for (int day = 1; day <= 7; ++day) {
            game_.spendInBackground(kSecondsADay);
            // The call to openDailyView stands first so that it runs on all seven days, even those
            // without a picture. The remainder then lets days 1, 4 and 7 through. Swapping the two
            // tests would skip the call on the other days.
            if (!DailyManager::getInstance().openDailyView() || day % 3 != 1) continue;
            const DailyView& view = popups().emplace<DailyView>();
            shootAfter(1, "daily-" + std::to_string(day));
            // Closed before the next day, or the boards would pile up on the UI layer.
            game_.tap(view.ui().child("daily/close"));
        }
    }

    void showTrophies() {
        TrophyManager& trophies = TrophyManager::getInstance();
        trophies.openTrophy(1);
        // The result is dropped; the call is made for what it does to the trophy just opened.
        trophies.getIsNewOpenTrophy();
        shootAfter(0.3f, "trophy-appearing");
        shootAfter(0.7f, "trophy-won");
        game_.wait(3.5f);
        replaceScene<TrophyView>();
        shootAfter(0.6f, "shelf-first");

        // Trophy 1 is open already, so this completes 1 to 9. The shelf is then built anew, after
        // the trophies have been opened.
        for (int id = 2; id <= 9; ++id) {
            trophies.openTrophy(id);
        }
        const TrophyView& shelf = replaceScene<TrophyView>();
        shootAfter(0.3f, "shelf-full");
        // The target is given in the view's own coordinates and must be turned into world ones for
        // the finger.
        game_.drag(Game::centerOf(*shelf.ui().findByTag(5, "jiangbei")), shelf.ui().toWorld({430, 130}));
        shootAfter(2, "shelf-rearranged");
    }

    void showMap() {
        const DiTuView& map = replaceScene<DiTuView>();
        shootAfter(0.6f, "map");
        game_.tap(*map.ui().findByTag(4, "step"));
        shootAfter(0.8f, "map-chosen");
    }

    void showCaterpillar() {
        // The three pictures fall 0.35, 1.45 and 7.75 seconds after the animation is added.
        replaceScene<Meadow>().add(DragonBonesManager::getInstance().getActionNodeFromDragonBones(
            "chongzi", ALIGN_CENTER, SCALE_SMALL, 0));
        shootAfter(0.35f, "caterpillar");
        shootAfter(1.1f, "caterpillar-blinking");
        shootAfter(6.3f, "caterpillar-returning");
    }

    void showFrames() {
        Meadow& meadow = replaceScene<Meadow>();
        Sprite& item = meadow.put("trophy/trophy_2.png", kDesignSize.center());
        SelectOperateManager::getInstance().addSelectOperate(item, {}, kDesignSize.at({1, 1}));
        shootAfter(0, "frame");
        SelectOperateManager::getInstance().addSelectOperateNoMove(item);
        // Both ends are points of the meadow, not of the item, so they fit only while the item
        // stands at the design's centre.
        game_.drag(meadow.ui().toWorld({490, 755}), meadow.ui().toWorld({540, 705}));
        shootAfter(0, "frame-turned");
    }

    void showPainting() {
        Meadow& meadow = replaceScene<Meadow>();
        const std::string picture = "collect/card_3.png";
        Sprite& eaten = meadow.put(picture, {190, 800});
        // The corners are fractions of the picture's box, so the four bites stay on the picture
        // wherever it is put.
        for (const Vec2 corner : {Vec2{0.1f, 0.9f}, {0.9f, 0.8f}, {0.8f, 0.1f}, {0.2f, 0.3f}}) {
            EatManager::getInstance().onEat(&eaten, picture, {.location = eaten.worldBox().at(corner)}, 30);
        }

        const std::string shape = "daily/day_1.png";
        Sprite& filled = meadow.put(shape, {490, 800});
        ColorManager::getInstance().addColorImage(&filled, shape);
        ColorManager::getInstance().drawCircleColor(Game::centerOf(filled), {247, 113, 159});

        DrawLineManager& pen = DrawLineManager::getInstance();
        pen.addDraw(meadow.ui());
        pen.onDrawBegin({100, 400});
        // Makes 120 short moves from x = 104 to x = 580. The sine swings 60 units about y = 400
        // and completes about two waves, as 480 / 38 is roughly 12.6 radians. It starts near 0, so
        // the line leaves its first point without a jump.
        for (float x = 4; x <= 480; x += 4) {
            pen.onDrawMove({100 + x, 400 + 60 * std::sin(x / 38)}, 8, {0.68f, 0.23f, 0.4f});
        }
        shootAfter(0, "bites-fill-line");
    }

private:
    /// Somewhere to show what has no view of its own.
    class Meadow : public BaseView {
    public:
        Sprite& put(const std::string& picture, Vec2 position) {
            Sprite& sprite = ui().emplace<Sprite>(picture);
            sprite.setPosition(position);
            return sprite;
        }

    protected:
        void onRun() override { loadUI("t_csb/ditu_bj.csb", ALIGN_CENTER, SCALE_BIG); }
    };

    static UiLayer& popups() { return UiLayer::getInstance(); }

    // The view belongs to the main layer and is removed by the next call, so no reference to it
    // may be used after that. Popups on the UI layer are left alone.
    template <class View>
    static View& replaceScene() {
        EffectLayer::getInstance().removeAllChildren();
        MainLayer::getInstance().removeAllChildren();
        return MainLayer::getInstance().emplace<View>();
    }

    void shootAfter(float seconds, const std::string& name) {
        game_.wait(seconds);
        album_.add(name);
    }

    Game& game_;
    Album& album_;
};

}  // namespace

void tourExtras(Game& game, Album& album) {
    // The steps put their own views into the layers, so the game is first taken to a scene without
    // a transition of its own choosing.
    ScreenManager::getInstance().changeScene(SCENE_DATING, false);
    ExtrasTour tour(game, album);
    tour.showCards();
    tour.showDailyBoard();
    tour.showTrophies();
    tour.showMap();
    tour.showCaterpillar();
    tour.showFrames();
    tour.showPainting();
}

}  // namespace boutique
