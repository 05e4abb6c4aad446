#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../engine/LocalServer.h"
#include "PromotionTest.h"
#include "promotion/client/NXAppManager.h"
#include "promotion/games/NXAppView.h"
#include "support/GameTest.h"
#include "support/PromotionServer.h"

namespace boutique {

using namespace engine;

namespace {

using namespace testing;
using namespace std::chrono_literals;
using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

constexpr int kGames = 12;
constexpr auto kTimeLimit = 300ms;
constexpr const char* kList = "/v1/api/appList";
constexpr const char* kMoved = "/moved";
constexpr size_t kMiB = 1 << 20;
constexpr float kMinute = 60;

/// A PNG file of a picture of one colour, which compresses to almost nothing however large it is.
std::string plainPicture(int side) {
    const auto file = std::filesystem::temp_directory_path() / ("boutique-plain-" + std::to_string(getpid()));
    if (!Image(side, side, {200, 120, 160}).save(file))
        throw std::runtime_error("cannot write " + file.string());
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);
    return bytes;
}

/// The most bytes that the loopback's buffers can hold between the server and the game, which grow with the
/// machine's load: those that the server has sent and the game has not read.
size_t bufferedBytes() {
    const auto largest = [](const char* setting) {
        std::ifstream file(setting);
        size_t least = 0, usual = 0, most = 0;
        file >> least >> usual >> most;
        return most;
    };
    return largest("/proc/sys/net/ipv4/tcp_wmem") + largest("/proc/sys/net/ipv4/tcp_rmem");
}

/// The server's ways of answering badly. The bytes that it pushes out are counted in `sent`.
struct Answers {
    static Handler status(int code, std::string body = "") {
        return [=](const auto&, httplib::Response& response) {
            response.status = code;
            response.body = body;
        };
    }
    static Handler body(std::string bytes) { return status(200, std::move(bytes)); }
    /// Made when first asked for, since it takes a while.
    static Handler hugePicture() {
        return [](const auto&, httplib::Response& response) {
            static const std::string picture = plainPicture(4096);
            response.body = picture;
        };
    }
    static Handler redirect(int code) {
        return [=](const httplib::Request& request, httplib::Response& response) {
            response.set_redirect(kMoved + request.path, code);
        };
    }
    /// So many bytes, which their length announces, or which simply come on and on.
    static Handler flood(size_t length, bool announced) {
        return [=](const auto&, httplib::Response& response) {
            const auto write = [length](size_t offset, httplib::DataSink& sink) {
                const std::string chunk(std::min<size_t>(1 << 16, length - offset), '[');
                if (!sink.write(chunk.data(), chunk.size())) return false;
                sent += chunk.size();
                return true;
            };
            if (announced) {
                response.set_content_provider(
                    length, "application/json",
                    [write](size_t offset, size_t, auto& sink) { return write(offset, sink); });
            } else {
                response.set_chunked_content_provider("application/json",
                                                      [write](size_t, auto& sink) { return write(0, sink); });
            }
        };
    }
    static Handler stall() {
        return [](const auto&, httplib::Response& response) {
            std::this_thread::sleep_for(kTimeLimit * 2);
            response.body = "{}";
        };
    }
    /// Promises a body, and hangs up in the middle of it.
    static Handler hangUp() {
        return [](const auto&, httplib::Response& response) {
            response.set_content_provider(1000, "application/json",
                                          [](size_t, size_t, httplib::DataSink& sink) {
                                              sink.write(R"({"data":{"ap)", 12);
                                              return false;
                                          });
        };
    }

    static inline std::atomic<size_t> sent = 0;
};

struct Hostility {
    std::string name;
    /// Whether it is every icon that is answered so, or the list.
    bool onIcons;
    Handler answer;
    /// What comes through all the same.
    bool listComes = false;
    bool iconsCome = false;
};

std::ostream& operator<<(std::ostream& out, const Hostility& hostility) {
    return out << hostility.name;
}

const Hostility kHostilities[] = {
    {"ListIsAnError", false, Answers::status(500)},
    {"ListIsMissing", false, Answers::status(404)},
    {"ListIsGoodButNot200", false, Answers::status(201, "good")},
    {"ListIsMalformed", false, Answers::body(R"({"data":{"apps":[{"app_name":"One")")},
    {"ListIsDeeplyNested", false, Answers::body(std::string(100'000, '[') + std::string(100'000, ']'))},
    {"ListHasTheWrongShape", false, Answers::body(R"({"data":{"apps":{"app_name":"One"}}})")},
    {"ListIsHuge", false, Answers::flood(20'000'000, true)},
    {"ListIsEndless", false, Answers::flood(SIZE_MAX, false)},
    {"ListStalls", false, Answers::stall()},
    {"ListIsCutOff", false, Answers::hangUp()},
    {"ListMovedForGood", false, Answers::redirect(301), true, true},
    {"ListMovedForNow", false, Answers::redirect(302), true, true},
    {"ListMovedForThisRequest", false, Answers::redirect(307), true, true},
    {"IconsAreMissing", true, Answers::status(404), true},
    {"IconsAreNoPictures", true, Answers::body("<html>no picture</html>"), true},
    {"IconsAreHuge", true, Answers::flood(20'000'000, true), true},
    {"IconsAreEndless", true, Answers::flood(SIZE_MAX, false), true},
    {"IconsAreHugePictures", true, Answers::hugePicture(), true, true},
    {"IconsMoved", true, Answers::redirect(302), true, true},
};

/// A promotion server that lists twelve games, and answers either their icons or the list as the case says.
class HostileServer : public GameTest, public WithParamInterface<Hostility> {
protected:
    HostileServer() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(mutex_);
                asked_.push_back(request.path);
            }
            const bool isIcon = request.path.find("/icon") != std::string::npos;
            if (request.path.starts_with(kMoved)) {
                // Only what was asked for is answered: the list to a POST with the form.
                if (isIcon || (request.method == "POST" && request.body.starts_with("id=10&"))) {
                    goodAnswer(isIcon, response);
                } else {
                    response.status = 405;
                }
            } else if (!mended_ && isIcon == GetParam().onIcons && (isIcon || request.path == kList)) {
                GetParam().answer(request, response);
            } else {
                goodAnswer(isIcon, response);
            }
        };
        routes_.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        server_.emplace(routes_);
        icon_ = plainPicture(144);
        std::string games;
        for (int game = 1; game <= kGames; ++game) {
            games += (game > 1 ? "," : "") +
                     (R"({"app_name":"Game )" + std::to_string(game) +
                      R"(","app_url":"https://example.org/game","app_bag":"org.example.game","app_image":")" +
                      server_->url("/icon" + std::to_string(game) + ".png") + "\"}");
        }
        list_ = R"({"data":{"apps":[)" + games + "]}}";
    }

    void SetUp() override {
        GameSetup setup;
        setup.promotion.baseUrl = server_->url("");
        setup.promotion.timeLimit = kTimeLimit;
        setup.promotion.pictureTimeLimit = kTimeLimit;
        launch(setup).onFrame = PromotionServer::finishRequests;
        PromotionServer::finishRequests();
    }

    void goodAnswer(bool isIcon, httplib::Response& response) const {
        response.body = isIcon ? icon_ : list_;
    }

    /// How often each path has been asked for since the last call, the list's and the icons' only.
    std::map<std::string, int> takeRequests() {
        PromotionServer::finishRequests();
        const std::lock_guard lock(mutex_);
        std::map<std::string, int> counts;
        for (const std::string& path : std::exchange(asked_, {})) {
            if (path.find("/icon") != std::string::npos || path.ends_with(kList)) ++counts[path];
        }
        return counts;
    }

    /// What the decoded icons take.
    static size_t heldIconBytes() {
        std::set<const Texture*> icons;
        size_t bytes = 0;
        for (const NXAPP_TYPE& app : NXAppManager::getInstance().apps) {
            if (app.app_png && icons.insert(app.app_png.get()).second) {
                bytes += static_cast<size_t>(app.app_png->size().width * app.app_png->size().height) * 4;
            }
        }
        return bytes;
    }

private:
    httplib::Server routes_;
    std::optional<engine::LocalServer> server_;
    std::string icon_;
    std::string list_;
    std::mutex mutex_;
    std::vector<std::string> asked_;

protected:
    /// From now on every answer is good.
    std::atomic<bool> mended_ = false;
};

TEST_P(HostileServer, IsAskedEverLessOftenHoldsLittleAndPlayGoesOn) {
    jumpTo(SCENE_HOME);
    NXAppView::open();
    game().wait(1);
    takeRequests();
    Answers::sent = 0;
    std::map<std::string, int> minutes[2];
    for (auto& minute : minutes) {
        game().wait(kMinute);
        minute = takeRequests();
    }

    const std::vector<NXAPP_TYPE>& apps = NXAppManager::getInstance().apps;
    const Hostility& hostility = GetParam();
    const auto iconCount = [&] {
        return std::ranges::count_if(apps, [](const NXAPP_TYPE& app) { return app.app_png != nullptr; });
    };
    EXPECT_THAT(apps, SizeIs(hostility.listComes ? kGames : 0));
    EXPECT_EQ(iconCount(), hostility.iconsCome ? kGames : 0);
    int requests = 0;
    for (const auto& [path, count] : minutes[0]) {
        EXPECT_LE(count, 8) << path << " in the first minute";
        EXPECT_LE(minutes[1][path], 2) << path << " in the second minute";
        requests += count + minutes[1][path];
    }
    const size_t held = heldIconBytes();
    EXPECT_LE(held, kMiB);
    // The game hangs up once an answer is too long, which leaves a picture's limit and what lay in buffers.
    EXPECT_LE(Answers::sent, requests * (2 * kMiB + bufferedBytes()));
    RecordProperty("requests", requests);
    RecordProperty("heldIconBytes", std::to_string(held));
    RecordProperty("sentBytes", std::to_string(Answers::sent));
    if (!hostility.iconsCome) {
        EXPECT_GT(requests, 0) << "it still asks, now and then";
    }

    // The longest pause so far has been a minute.
    mended_ = true;
    game().wait(20);
    EXPECT_EQ(iconCount(), kGames);
    EXPECT_LE(heldIconBytes(), kMiB);

    game().tap(Game::get<NXAppView>().child("fanhui/fanhui"));
    game().wait(0.5f);
    EXPECT_EQ(Game::find<NXAppView>(), nullptr) << "play went on";
}

INSTANTIATE_TEST_SUITE_P(Answers, HostileServer, ValuesIn(kHostilities),
                         [](const auto& each) { return each.param.name; });

/// Processor time that this thread has taken.
double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

class HugeIcons : public PromotionTest {};

TEST_F(HugeIcons, AreDecodedAndShrunkOffTheEngineThread) {
    constexpr int kIcons = 3;
    const std::string huge = plainPicture(4096);
    for (int icon = 1; icon <= kIcons; ++icon) {
        server.answer(PromotionServer::iconPathOf(icon), huge);
    }
    connect();
    double start = threadSeconds();
    std::ignore = Image::decode(huge).shrunkToFit(promotion::iconPixels());
    const double oneDecode = threadSeconds() - start;

    start = threadSeconds();
    for (int icon = 1; icon <= kIcons; ++icon) {
        NXAppManager::getInstance().onDownAppHttp(icon);
    }
    // Waits as `finishRequests` does, but more lightly.
    while (pendingHttpRequests() > 0 || Texture::untakenPrepared() > 0) {
        std::this_thread::sleep_for(5ms);
        stage().advance({});
    }
    const double engineThread = threadSeconds() - start;
    for (int icon = 1; icon <= kIcons; ++icon) {
        const TexturePtr picture = NXAppManager::getInstance().getApp(icon).app_png;
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->size().width, promotion::iconPixels());
    }
    RecordProperty("engineThreadSeconds", std::to_string(engineThread));
    RecordProperty("oneDecodeSeconds", std::to_string(oneDecode));
    // Waiting takes next to nothing, and decoding the three on this thread would take three times as much.
    EXPECT_LT(engineThread, oneDecode) << "seconds of this thread's processor time";
}

class StallingIcon : public PromotionTest {};

TEST_F(StallingIcon, HoldsUpNoOtherSlotOfThePage) {
    constexpr int kPageGames = 25;
    server.listGames(kPageGames);
    server.stall(PromotionServer::iconPathOf(1));
    connect();
    // In real time: a stall would otherwise stop the game's clock.
    game().onFrame = nullptr;
    NXAppView::open();
    const auto opened = std::chrono::steady_clock::now();
    const auto slotsWithIcons = [] {
        int filled = 0;
        for (const Node& row : Game::get<NXAppView>().ui().child("app").children()) {
            for (const Node& slot : row.child("app").children()) {
                filled +=
                    slot.isVisible() && slot.sprite("icon").isVisible() &&
                    slot.sprite("icon").texture() == NXAppManager::getInstance().getApp(slot.tag()).app_png;
            }
        }
        return filled;
    };
    while (slotsWithIcons() < kPageGames - 1 && std::chrono::steady_clock::now() - opened < 20s) {
        game().frame();
        std::this_thread::sleep_for(5ms);
    }
    // A picture may take 10 s, and this one would stall for ever.
    EXPECT_LT(std::chrono::steady_clock::now() - opened, 5s);
    EXPECT_EQ(slotsWithIcons(), kPageGames - 1);
    EXPECT_EQ(NXAppManager::getInstance().getApp(1).app_png, nullptr);
}

}  // namespace
}  // namespace boutique
