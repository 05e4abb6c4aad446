/*
 * Feeds the engine missing, damaged, oversized and unreadable files and checks that it carries on
 * and says what was wrong. The first group writes assets with `put` and loads them into the scene
 * of an offscreen window; the second works on one settings path and opens a fresh `Store` there to
 * see what reached the disk. Reports gather in the fixture until `takeReports` empties the list,
 * and one left over fails the test, so an expected report has to be taken. Work that needs a
 * killed, limited or demoted process runs in a child, so the test process keeps its own limits and
 * user.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "Fixture.h"
#include "engine/core/Report.h"
#include "engine/files/Assets.h"
#include "engine/files/Store.h"
#include "engine/loader/SceneFile.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {
namespace {

using namespace testing;

using Files = WindowTest;

TEST_F(Files, AMissingOrDamagedFileIsNamedOnceAndPlayGoesOn) {
    // The signature and header chunk of a PNG take 33 bytes, so these 60 still show a size but not
    // the whole picture.
    put("cut.png", assets().read("flag.png")->substr(0, 60));
    put("empty.png", "");
    put("cut.csb", R"({"children": [)");
    put("list.csb", "[]");
    put("cut.plist", "<plist><dict><key>");
    put("empty.plist", "");
    // Unlike the two before it this one parses, but it holds nothing except a rate, and it has to
    // be reported all the same.
    put("blank.plist", "<plist><dict><key>rate</key><integer>9</integer></dict></plist>");

    for (const std::string name : {"absent.png", "cut.png", "empty.png", "absent.csb", "cut.csb", "list.csb",
                                   "absent.plist", "cut.plist", "empty.plist", "blank.plist"}) {
        if (name.ends_with(".png")) scene().emplace<Sprite>(name);
        if (name.ends_with(".csb")) scene().add(loadScene(name));
        if (name.ends_with(".plist")) scene().emplace<ParticleSystem>(name);
        play(0.1);
        EXPECT_EQ(shownAt(0, 0), kBlack);
        // Nodes of earlier passes stay in the scene and are still drawn, so a file that is
        // reported again in a later frame makes this list too long.
        EXPECT_THAT(takeReports(), ElementsAre(EndsWith(name)));
    }
}

TEST_F(Files, ASceneFileOfWrongTypesAndEndlessDepthStillLoads) {
    constexpr int kDepth = 100'000;
    // Each value has a type or range that its key cannot use: 1e300 is a valid JSON number but far
    // beyond a float, and the scale is expected to stay at 1.
    std::string source =
        R"({"name": "odd", "size": "big", "scale": 1e300, "tag": [], "timeline": 3, "children": [)";
    for (int level = 0; level < kDepth; ++level) {
        source += R"({"children": [)";
    }
    // Runs once more than the loop above, to close the array and object that the first line of the
    // source opened.
    for (int level = 0; level <= kDepth; ++level) {
        source += "]}";
    }
    put("odd.csb", source);
    Node& odd = scene().add(loadScene("odd.csb"));
    odd.run(loadTimeline("odd.csb", true));
    play(0.1);
    EXPECT_EQ(odd.name(), "odd");
    EXPECT_EQ(odd.scale(), (Vec2{1, 1}));
    EXPECT_THAT(picturesOfScene("odd.csb"), IsEmpty());
}

TEST_F(Files, ASceneFileNamesEachOfItsPicturesOnceAtAnyDepth) {
    // `board.png` occurs at two depths but is listed once, at its first place; the 7 is no file
    // name and is passed over.
    put("popup.csb", R"({"picture": "board.png", "children": [{"bar": "bar.png"}, {"text": "hi"},
        {"children": [{"picture": "board.png"}, {"picture": 7}, {"picture": "pin.png"}]}]})");
    EXPECT_THAT(picturesOfScene("popup.csb"), ElementsAre("board.png", "bar.png", "pin.png"));
}

TEST_F(Files, ASceneFileThatCannotBeDoneWithoutIsCheckedDownToItsNodesWithoutAReport) {
    put("title.csb",
        R"({"children": [{"name": "menu", "children": [{"name": "start"}]}, {"name": "logo"}]})");
    // A look-up takes the first child of a name, as it does in a built tree.
    put("twins.csb",
        R"({"children": [{"name": "menu"}, {"name": "menu", "children": [{"name": "start"}]}]})");
    put("cut.csb", R"({"children": [{"name": "menu", )");
    put("list.csb", R"([{"name": "menu"}])");
    put("empty.csb", "");
    // Node paths begin at the children of the root. `start` lies below `menu`, so `menu/start` is
    // found but `start` alone is not. In `twins.csb` the first `menu` has no children, which puts
    // the `start` of the second out of reach.
    const struct {
        const char* file;
        std::vector<std::string_view> nodes;
        SceneCheck found;
    } cases[] = {
        {"title.csb", {}, SceneCheck::whole},
        {"title.csb", {"menu/start", "logo"}, SceneCheck::whole},
        {"title.csb", {"menu/start", "start"}, SceneCheck::damaged},
        {"title.csb", {"menu/start/"}, SceneCheck::damaged},
        {"twins.csb", {"menu/start"}, SceneCheck::damaged},
        {"cut.csb", {}, SceneCheck::damaged},
        {"list.csb", {}, SceneCheck::damaged},
        {"empty.csb", {}, SceneCheck::damaged},
        {"absent.csb", {}, SceneCheck::missing},
    };
    for (const auto& [file, nodes, found] : cases) {
        EXPECT_EQ(checkScene(file, nodes), found) << file << " with " << nodes.size() << " nodes";
    }
    // The verdict is the return value alone, so that even a missing or damaged file leaves no
    // report behind.
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(Files, SearchPathsComeAfterTheAssetFolderInTheirOrder) {
    // Each file holds its own path, so the text that is read tells which folder it came from: `a`
    // from the asset folder although `first` has one too, `b` from `first` before `second`, and
    // `c` from the only folder that has it.
    for (const char* name : {"a", "first/a", "first/b", "second/b", "second/c"}) {
        put(name, name);
    }
    assets().addSearchPath("first");
    assets().addSearchPath("second");
    EXPECT_THAT((std::array{assets().read("a"), assets().read("b"), assets().read("c")}),
                ElementsAre("a", "first/b", "second/c"));
}

// Nothing here creates the `data` folder: it appears with the first `put` into it or when a store
// is first saved.
class Stores : public EngineTest {
protected:
    [[nodiscard]] std::string notRead() const {
        return "cannot read settings " + file_ + ", so they are not saved";
    }
    /// Drafts and files set aside.
    [[nodiscard]] long filesBesideTheStore() const {
        // The one taken off is the store itself, so the result is right only while something
        // stands at its path.
        return std::distance(std::filesystem::directory_iterator(pathOf("data")), {}) - 1;
    }

    const std::string file_ = pathOf("data/store.json");
};

TEST_F(Stores, ValuesOutlastTheStoreAndKeepTheirTypes) {
    // The length is given because the text holds a zero byte, where a plain C string would end:
    // two quotes, three bytes for the character, a newline, the zero and 0xff make 8. The last
    // byte is never valid in UTF-8.
    const std::string awkward("\"花\"\n\0\xff", 8);
    Store first(file_);
    first.set("sound", false);
    first.set("visits", -3);
    first.set("id", awkward);

    // `first` is still alive here, so the values must be on disk when `set` returns and not only
    // when the store is destroyed.
    const Store second(file_);
    EXPECT_FALSE(second.getBool("sound", true));
    EXPECT_EQ(second.getInt("visits", 0), -3);
    EXPECT_EQ(second.getString("id", ""), awkward);
    EXPECT_EQ(second.getInt("id", 7), 7);
}

TEST_F(Stores, AKillInTheMiddleOfAWriteLeavesTheFileAsItWas) {
    Store(file_).set("visits", 1);
    const auto writeUntilKilled = [this] {
        // A write that would take a file past 100 bytes raises SIGXFSZ, which the value of 1000
        // letters is sure to do.
        const rlimit small{100, 100};
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &small);
        setrlimit(RLIMIT_CORE, &none);
        // With the default action the signal kills the process in mid-write; were it ignored, the
        // write would merely fail with an error.
        std::signal(SIGXFSZ, SIG_DFL);
        Store(file_).set("long", std::string(1000, 'x'));
    };
    EXPECT_EXIT(writeUntilKilled(), KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Store(file_).getInt("visits", 0), 1);
}

TEST_F(Stores, KillsAtRandomMomentsLeaveAWholeStoreAndNoDrafts) {
    // Rounds alternate between 20,000 times `a` and 20,000 times `b`, so a file that mixes an old
    // and a new write equals neither.
    const auto textOf = [](int round) { return std::string(20'000, static_cast<char>('a' + round % 2)); };
    Store(file_).set("text", textOf(0));
    // Not seeded, so the sequence of delays is the same in each run, though where a kill lands
    // still depends on the scheduler.
    std::minstd_rand random;
    for (int kills = 0; kills < 300; ++kills) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Store store(file_);
            for (int round = 0;; ++round) {
                store.set("text", textOf(round));
            }
        }
        usleep(random() % 5000);
        kill(writer, SIGKILL);
        // The child must be gone before the folder is looked at, or it could still be writing.
        waitpid(writer, nullptr, 0);
        ASSERT_THAT(Store(file_).getString("text", ""), AnyOf(textOf(0), textOf(1)));
        // Counted after the store has been opened again: the one entry is the store file, and a
        // draft still there by now fails the test.
        ASSERT_EQ(std::distance(std::filesystem::directory_iterator(pathOf("data")), {}), 1);
    }
}

TEST_F(Stores, EveryDamagedFileIsSetAsideAndDefaultsApply) {
    // The first text is cut off, the second is valid JSON but no object.
    for (const char* damaged : {R"({"visits": 5, )", "[5]"}) {
        put("data/store.json", damaged);
        Store store(file_);
        EXPECT_EQ(store.getInt("visits", 0), 0);
        store.set("visits", 1);
        EXPECT_THAT(takeReports(), ElementsAre(HasSubstr(file_)));
    }
    // The second file set aside gets a name of its own, so it does not replace the first.
    EXPECT_EQ(readFile(file_ + ".damaged"), R"({"visits": 5, )");
    EXPECT_EQ(readFile(file_ + ".damaged2"), "[5]");
}

TEST_F(Stores, AFileFarLargerThanAStoreIsSetAsideUnread) {
    constexpr size_t kBound = 64 * 1024;
    const auto storeOfSize = [](size_t size) {
        const std::string frame = R"({"visits": 5, "padding": ""})";
        // Puts the spaces between the last two quotes. The frame has 28 characters, so a size of
        // 65,536 takes 65,508 spaces and gives a valid store of exactly that size.
        return std::string(frame).insert(frame.size() - 2, size - frame.size(), ' ');
    };
    // A file of exactly the bound is still read; one byte more is refused below.
    put("data/store.json", storeOfSize(kBound));
    EXPECT_EQ(Store(file_).getInt("visits", 0), 5);

    for (const std::string& large : {storeOfSize(kBound + 1), std::string(10'000'000, '[')}) {
        put("data/store.json", large);
        EXPECT_EQ(Store(file_).getInt("visits", 0), 0);
        EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("damaged settings " + file_)));
        EXPECT_FALSE(std::filesystem::exists(file_));
    }
    // The first of the two large files got the plain name, and it was moved whole, not shortened.
    EXPECT_EQ(std::filesystem::file_size(file_ + ".damaged"), kBound + 1);
}

TEST_F(Stores, AFolderInTheFilesPlaceIsLeftAloneAndDefaultsApply) {
    std::filesystem::create_directories(file_);
    Store store(file_);
    EXPECT_EQ(store.getInt("visits", 7), 7);
    store.set("visits", 1);
    // The value is kept in memory even though it cannot be saved.
    EXPECT_EQ(store.getInt("visits", 0), 1);
    EXPECT_THAT(takeReports(), ElementsAre(notRead()));
    EXPECT_TRUE(std::filesystem::is_directory(file_));
    EXPECT_EQ(filesBesideTheStore(), 0);
}

// Root reads whatever the permissions say, so the store is opened by a user who may not read the file.
TEST_F(Stores, AFileThatItsUserMayNotReadIsLeftAloneAndNotWrittenOver) {
    constexpr uid_t kNobody = 65534;
    put("data/store.json", R"({"visits": 5})");
    // Opens both folders to the other user, so that only the permissions of the file itself stand
    // in the way. The store could therefore replace the file, and the checks at the end show that
    // it does not.
    for (const char* folder : {"", "data"}) {
        std::filesystem::permissions(pathOf(folder), std::filesystem::perms::all);
    }
    std::filesystem::permissions(file_, std::filesystem::perms::owner_write);
    const auto playAsAnotherUser = [this] {
        std::vector<std::string> reports;
        // The child's memory is lost to the parent, so it collects its own reports and sums up the
        // result in its exit code.
        setReportHandler([&](const std::string& problem) { reports.push_back(problem); });
        // The group goes first, because after `setuid` the process no longer has the right to
        // change it. Code 2 tells this failure from a failed check.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(2);
        Store store(file_);
        // Starting from the default this gives 0 + 1 = 1; had the file been read, it would give 6.
        store.set("visits", store.getInt("visits", 0) + 1);
        const bool usedDefaults = store.getInt("visits", 0) == 1;
        std::_Exit(usedDefaults && reports == std::vector{notRead()} ? 0 : 1);
    };
    EXPECT_EXIT(playAsAnotherUser(), ExitedWithCode(0), "");
    EXPECT_EQ(readFile(file_), R"({"visits": 5})");
    EXPECT_EQ(std::filesystem::status(file_).permissions(), std::filesystem::perms::owner_write);
    EXPECT_EQ(filesBesideTheStore(), 0);
}

TEST_F(Stores, WithoutAFolderToWriteInValuesLastForTheRun) {
    put("data", "a file is in the folder's way, which stops even root");
    Store store(file_);
    store.set("visits", 1);
    EXPECT_EQ(store.getInt("visits", 0), 1);
    // Opening and saving both meet the obstacle, but together they make one report.
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr(file_)));
}

}  // namespace
}  // namespace engine
