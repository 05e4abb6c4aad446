// Whole visits to the workshops.

#include <numeric>

#include "framework/painting/DrawManager.h"
#include "shell/ButtonLayer.h"
#include "support/robot/Lists.h"
#include "support/robot/Moves.h"
#include "workshops/BenchPicker.h"
#include "workshops/WorkshopFixture.h"
#include "workshops/popups/BowPopups.h"

namespace boutique {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One list of variants that the visitor picks from: the step that opens it, the getter that reads
// back the recorded variant, the child of "rentai" that wears it, and the start of its picture
// path, which expectWorn hands to numberedPicture with the variant.
struct Choice {
    GAME_STEP step;
    int (DataManager::*recorded)() const;
    const char* slot;
    const char* pictures;
};

struct Style {
    const char* name;
    GAME_STEP first;
    // Differs from first in the Classical style alone, which begins with a choice of style;
    // stepsOf counts the repeated steps from here.
    GAME_STEP fabricStep;
    GAME_STEP end;
    /// What the bench and the mannequin show when fabric 5 has been chosen.
    std::map<std::string, std::string> pictures;
    std::vector<Choice> choices;
};

const Style kStyles[] = {
    {"Sweet",
     STEP_TIANMEI_BU_SELECT,
     STEP_TIANMEI_BU_SELECT,
     STEP_TIANMEI_END,
     {{"zhizuo/bu", "t_1tianmei/zhizuo/t_bu_5.png"},
      {"zhizuo/jianhao", "t_1tianmei/zhizuo/t_caijian_5.png"},
      {"rentai/bu", "t_1tianmei/rentai/t_caijianqian_5.png"},
      {"rentai/jianhao_hou", "t_1tianmei/rentai/t_caijianhou_5.png"},
      {"rentai/yifu", "t_1tianmei/rentai/t_buliao_5.png"}},
     {{STEP_TIANMEI_ZHEZHOU_LIST, &DataManager::getTianMeiZheZhou, "zhezhou", "t_1tianmei/rentai/t_zhezhou_"},
      {STEP_TIANMEI_JIANDAI_LIST, &DataManager::getTianMeiJianDai, "jiandai", "t_1tianmei/rentai/t_jiandai_"},
      {STEP_TIANMEI_HUDIEJIE_LIST, &DataManager::getTianMeiHuDieJi, "hudiejie", "t_1tianmei/rentai/t_hudie_"},
      {STEP_TIANMEI_QUNBAI_LIST, &DataManager::getTianMeiQunBai, "qunbai", "t_1tianmei/rentai/t_qunbai_"}}},
    {"Gothic",
     STEP_GETE_BU_SELECT,
     STEP_GETE_BU_SELECT,
     STEP_GETE_END,
     {{"zhizuo/bu", "t_2gete/zhizuo/t_bu_5.png"},
      {"zhizuo/jianhao1", "t_2gete/zhizuo/t_pijian_5.png"},
      {"zhizuo/jianhao2", "t_2gete/zhizuo/t_qun_5.png"},
      {"rentai/jianhao_qian", "t_2gete/retai/t_caijian_5.png"},
      {"rentai/yifu", "t_2gete/retai/t_qun_5.png"},
      {"rentai/pijian", "t_2gete/retai/t_pijian_5.png"}},
     {{STEP_GETE_ZHEZHOU_LIST, &DataManager::getGeTeZheZhou, "zhezhou", "t_2gete/retai/t_zhezhou_"},
      {STEP_GETE_HUDIEJIE_LIST, &DataManager::getGeTeHuDieJi, "hudiejie", "t_2gete/retai/t_hua_"},
      {STEP_GETE_QUNBAI_LIST, &DataManager::getGeTeQunBai, "qunbai", "t_2gete/retai/t_qunbai_"}}},
    {"Classical",
     STEP_GUDIAN_YANGSHI_SELECT,
     STEP_GUDIAN_BU_SELECT,
     STEP_GUDIAN_END,
     {{"zhizuo/bu", "t_3gudian/zhizuo/t_bu_5.png"},
      {"zhizuo/jianhao", "t_3gudian/zhizuo/t_qunzi_5.png"},
      {"rentai/jianhao_hou", "t_3gudian/rentai/t_caihao_5.png"},
      {"rentai/yifu", "t_3gudian/rentai/t_yi_5.png"},
      {"rentai/chenshan", "t_3gudian/rentai/t_chenshan_3.png"}},
     {{STEP_GUDIAN_ZHEZHOU_LIST, &DataManager::getGuDianZheZhou, "zhezhou", "t_3gudian/rentai/t_zhezhou_"},
      {STEP_GUDIAN_HUDIEJIE_LIST, &DataManager::getGuDianHuDieJi, "hudiejie", "t_3gudian/rentai/t_hua_"},
      {STEP_GUDIAN_QUNBAI_LIST, &DataManager::getGuDianQunBai, "qunbai", "t_3gudian/rentai/t_qunbai_"}}},
};

// GoogleTest finds this by its name and signature, and PrintToStringParamName turns its output
// into the end of each test's name. Names must therefore be unique and hold no spaces or
// punctuation.
void PrintTo(const Style& style, std::ostream* out) {
    *out << style.name;
}

/// Every step in order, with the four steps after the fabric's twice.
std::vector<int> stepsOf(const Style& style) {
    // Both ends are included, hence the + 1.
    std::vector<int> steps(style.end - style.first + 1);
    std::iota(steps.begin(), steps.end(), int{style.first});
    const int pen = style.fabricStep + 1;
    // The second pass goes in just before pen + 5. With a fabric step of 10, pen is 11 and the
    // list runs 10, 11, 12, 13, 14, 15, 11, 12, 13, 14, 16 and on to the end.
    steps.insert(std::ranges::find(steps, pen + 5), {pen, pen + 1, pen + 2, pen + 3});
    return steps;
}

/// Each picture that can be seen in or under a node, with the opacity that it shows at.
void collectShown(const Node& node, int opacity, std::map<std::string, int>& shown) {
    // Returning here skips the children as well, so nothing below a hidden node is collected.
    if (!node.isShown()) return;
    // Opacities multiply down the tree. Multiplying before the integer division keeps the value:
    // 155 under 155 gives 24025 / 255 = 94, whereas dividing first would give 0.
    opacity = opacity * node.opacity() / 255;
    // The picture is the key, so one that is shown twice keeps the opacity of the node visited
    // last.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) shown[sprite->picture()] = opacity;
    for (const Node& child : node.children()) {
        collectShown(child, opacity, shown);
    }
}

class DressTest : public WorkshopFixture, public testing::WithParamInterface<Style> {
protected:
    const Style& style = GetParam();

    // Needs the bench picker to be open and a sample with this tag to be in its "tool" node, since
    // the result of findByTag is dereferenced unchecked.
    void dragSample(int tag) {
        const BenchPicker& picker = Game::get<BenchPicker>();
        grab(game(), *picker.ui().child("tool").findByTag(tag));
        aim(game(), picker, kCenter, workshop().onBench(workshop().cutting().cloth));
        game().release();
    }

    // ElementsAre with a single pair demands exactly one shown picture in the slot, so a variant
    // left over from an earlier choice fails too. The walk starts at the slot with 255, which
    // leaves the opacity of the nodes above it out of the result.
    static void expectWorn(const Choice& choice, int variant, int opacity) {
        std::map<std::string, int> shown;
        collectShown(workshop().ui().child("rentai").child(choice.slot), 255, shown);
        EXPECT_THAT(shown, ElementsAre(testing::Pair(numberedPicture(choice.pictures, variant), opacity)));
        EXPECT_EQ((record().*choice.recorded)(), variant) << choice.slot;
    }

    // Plays one style from its first step to its end while a frame callback notes what happens,
    // then compares the notes with stepsOf and leaves by the next button.
    void makeDress(const GameSetup& window) {
        launch(window);
        jumpTo(sceneOf(style.first));
        std::vector<int> steps;
        std::set<int> bowSteps;
        const Node& next = *ButtonLayer::getInstance().nextItem;
        game().onFrame = [&] {
            // A step is noted when it differs from the last one noted, so a step that lasts many
            // frames counts once, but one that comes round again counts twice.
            if (step() != STEP_START && (steps.empty() || steps.back() != step())) steps.push_back(step());
            // The set sorts its values, so the check below proves which steps the bow went
            // through, not their order.
            if (const auto* bow = Game::find<TianMeiHuDieJieView>()) bowSteps.insert(bow->currentStep);
            // Checked on each frame, so a button that flashes up during an earlier step is caught.
            EXPECT_EQ(next.isShown(), step() == style.end);
        };
        playTo(style.end);
        // The callback holds references to the local variables and must be gone before they are.
        // It would also fail on the frames after the tap below, when the end step has been left.
        game().onFrame = nullptr;

        EXPECT_EQ(steps, stepsOf(style));
        if (Game::scene() == SCENE_TIANMEI) {
            EXPECT_THAT(bowSteps, ElementsAre(STEP_START, 90, 91, 92, 93));
        }
        EXPECT_EQ(audio().count("guankajieshu.mp3"), 1);
        EXPECT_THAT(audio().loops, IsEmpty());
        EXPECT_THAT(hintsAndCopies(), IsEmpty());
        game().tap(next);
        EXPECT_EQ(Game::scene(), SCENE_XIFA);
    }

    // Compares the pixels held by DrawManager with the same picture freshly loaded, so a single
    // changed pixel makes a line count as drawn on. Without lines the answer is true.
    static bool areLinesClean(const Cutting& cloth) {
        return std::ranges::all_of(cloth.lines, [](const CuttingLine& line) {
            const Image file = Image::load(line.guidePicture);
            return std::ranges::equal(DrawManager::getInstance().getInitImageIcon(line.guidePicture).pixels(),
                                      file.pixels());
        });
    }
};

TEST_P(DressTest, IsMadeStepByStepInTheDesignWindow) {
    makeDress(kWindows[0]);
}

TEST_P(DressTest, IsMadeStepByStepOnATallPhone) {
    makeDress(kWindows[1]);
}

TEST_P(DressTest, IsMadeStepByStepOnATablet) {
    makeDress(kWindows[2]);
}

TEST_P(DressTest, ChoicesEndUpInTheRecordAndOnTheMannequin) {
    // An earlier dress must not show through.
    startAt(style.end);
    startAt(style.first);
    // Variant 3 is the one whose shirt picture the Classical style lists, t_chenshan_3.png.
    if (style.first == STEP_GUDIAN_YANGSHI_SELECT) {
        dragSample(3);
        EXPECT_EQ(record().getGuDianChenShan(), 3);
        playTo(style.fabricStep);
    }
    // The pictures in kStyles are those of fabric 5.
    dragSample(5);
    EXPECT_EQ(record().getBu(), 5);

    int variant = 5;
    for (const Choice& choice : style.choices) {
        playTo(choice.step);
        // Before a pick the list previews variant 1 at opacity 155, and the record already says 1.
        expectWorn(choice, 1, 155);
        // Alternates 3, 5, 3, 5, so neighbouring choices differ and a value stored under the wrong
        // choice shows up.
        variant = 8 - variant;
        pickFromList(game(), Game::get<CaoZuoListView>(), variant);
        expectWorn(choice, variant, 255);
    }
    playTo(style.end);

    // Starting from 5 again replays the same sequence, which proves that later choices left the
    // earlier ones alone.
    variant = 5;
    for (const Choice& choice : style.choices) {
        expectWorn(choice, variant = 8 - variant, 255);
    }
    for (const auto& [path, picture] : style.pictures) {
        EXPECT_EQ(workshop().ui().sprite(path).picture(), picture);
    }
    std::map<std::string, int> shown;
    collectShown(workshop(), 255, shown);
    // These parts must be seen at full opacity from the workshop's root, so a faded or hidden
    // parent fails. A picture that was not collected reads as 0 through operator[].
    for (const char* part : {"rentai/yifu", "rentai/pijian", "rentai/chenshan"}) {
        if (!style.pictures.contains(part)) continue;
        EXPECT_EQ(shown[style.pictures.at(part)], 255) << part;
    }
}

TEST_P(DressTest, ASecondVisitStartsWithCleanLines) {
    const auto penStep = static_cast<GAME_STEP>(style.first + 1);
    startAt(penStep);
    const Cutting& cloth = workshop().cutting();
    traceLines(game(), workshop(), 2);
    letGo();
    // Proves that tracing did change the pixels; otherwise the check after the second arrival
    // could pass without anything having been cleaned.
    ASSERT_FALSE(areLinesClean(cloth));

    jumpTo(sceneOf(penStep));
    EXPECT_TRUE(areLinesClean(cloth));
    playTo(penStep);
    for (const Node& checkpoint : workshop().onBench(cloth.checkpoints).children()) {
        // An opacity of 1 is the untouched state, so a checkpoint still marked from the first
        // visit fails.
        EXPECT_EQ(checkpoint.opacity(), 1);
    }
}

TEST_P(DressTest, LeavingAtAnyStepLeavesNothingBehind) {
    for (int leftAt = style.first; leftAt <= style.end; ++leftAt) {
        // The later of the two moments lets a timed step begin the next one under the loading cover.
        for (const auto& [goal, seconds] : {std::pair{SCENE_DATING, 0.1f}, {SCENE_HOME, 0.9f}}) {
            SCOPED_TRACE(testing::Message() << "from step " << leftAt << " to scene " << goal);
            skipTo(static_cast<GAME_STEP>(leftAt));
            const ButtonLayer& bar = ButtonLayer::getInstance();
            // The home button is reached through the settings button, while the map button can be
            // tapped directly.
            if (goal == SCENE_HOME) game().tap(*bar.setOnItem);
            game().wait(seconds);
            game().tap(goal == SCENE_HOME ? *bar.homeItem : *bar.mapItem);
            game().waitForScene(goal);
            EXPECT_THAT(audio().loops, IsEmpty());
            EXPECT_THAT(hintsAndCopies(), IsEmpty());
            game().wait(0.5f);
            // Answered here so that a prompt does not stay open into the next round.
            answerReviewPrompt(robot());
        }
    }
}

// Runs the six tests above once for each of the three styles.
INSTANTIATE_TEST_SUITE_P(Styles, DressTest, testing::ValuesIn(kStyles), testing::PrintToStringParamName());

}  // namespace
}  // namespace boutique
