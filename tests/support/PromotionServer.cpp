/*
 * Serves the game's promotion requests from a table that maps paths to answers, and notes each
 * request as it arrives. The test's thread fills the table while server threads use it, so both
 * sides take the same mutex. Pictures are drawn here and the JSON is joined by hand, with links
 * that point back to this server; it must therefore be running before a list or an advert is made.
 * To let downloads settle, the stage is advanced by zero time until nothing is pending.
 */
#include "support/PromotionServer.h"

#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <utility>

#include "../engine/LocalServer.h"
#include "engine/net/Http.h"
#include "support/Game.h"

namespace boutique {

using namespace engine;

namespace {

// From short to too long for a slot.
const std::vector<std::string> kEnglishNames = {"Pony Salon", "Cake Party", "Little Flower Shop", "Kitty",
                                                "Princess Wedding Dress Up and Make-up Studio"};
const std::vector<std::string> kChineseNames = {"小马沙龙", "蛋糕派对", "小小花店的一天", "小猫",
                                                "公主婚礼换装与化妆工作室豪华版"};

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A PNG file of a flower, whose colour and petals follow from `number`.
std::string flowerOf(int number, int width, int height) {
    constexpr Color kGrounds[] = {
        {255, 140, 180}, {120, 200, 240}, {170, 140, 230}, {120, 210, 160}, {255, 170, 110}};
    // Gives 5 to 8 petals. Together with the five grounds, the pictures repeat after 20 numbers: 1
    // and 21 look the same, 1 to 9 all differ.
    const int petals = 5 + number % 4;
    Image image(width, height, kGrounds[number % std::size(kGrounds)]);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Measured from the centre in widths, so a picture of 400 by 600 runs from -0.5 across
            // and from -0.75 down, and the flower stays round.
            const Vec2 point = Vec2{column - width / 2.f, row - height / 2.f} * (1.f / width);
            // The reach swings between 0.22 and 0.40 and peaks once per petal around the circle.
            // The product is a float before it is halved, so odd petal counts are not cut down.
            const float reach =
                0.22f + 0.18f * std::abs(std::cos(std::atan2(point.x, -point.y) * petals / 2));
            if (point.length() < reach) image.at(column, row) = {255, 255, 255};
            // Painted after the petals, which also cover this inner disc.
            if (point.length() < 0.12f) image.at(column, row) = {255, 210, 70};
        }
    }
    // The process number keeps tests that run side by side from overwriting each other's file.
    const auto file =
        std::filesystem::temp_directory_path() / ("boutique-flower-" + std::to_string(getpid()));
    if (!image.save(file)) throw std::runtime_error("cannot write " + file.string());
    std::string bytes = readFile(file);
    std::filesystem::remove(file);
    return bytes;
}

// `more` goes first and is copied as it stands, which allows values without quotes, such as a
// number. Nothing is escaped.
std::string jsonObject(std::initializer_list<std::pair<std::string, std::string>> texts,
                       std::string more = "") {
    for (const auto& [key, text] : texts) {
        more += (more.empty() ? "\"" : ",\"") + key + "\":\"" + text + '"';
    }
    return '{' + more + '}';
}

}  // namespace

struct PromotionServer::Running {
    struct Answer {
        int status = 404;
        std::string body;
        bool stalls = false;
    };

    Running() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex);
            // Noted before the stall, so a request that gets no answer still shows up in
            // takeRequests().
            requests.push_back(request.method + ' ' + request.target + ' ' + request.body);
            // Looking up an unknown path creates an entry for it, whose default status is the 404.
            if (answers[request.path].stalls) {
                // Waiting gives up the mutex, so other requests are served meanwhile.
                closed.wait(lock, [this] { return closing; });
                return;
            }
            response.status = answers[request.path].status;
            response.body = answers[request.path].body;
        };
        // An open connection would keep the server from stopping.
        routes.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        // Stalled requests hold on to their threads, and the others must still be answered.
        routes.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        server.emplace(routes);
    }

    ~Running() {
        {
            // The flag changes under the mutex, or a handler about to sleep could miss the wake-up
            // and hold up the shutdown.
            const std::lock_guard lock(mutex);
            closing = true;
        }
        closed.notify_all();
    }

    static constexpr size_t kThreads = 64;
    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
    httplib::Server routes;
    // Declared last and so destroyed first, while the routes, the table and the mutex that its
    // handlers use still exist.
    std::optional<LocalServer> server;
};

PromotionServer::PromotionServer() : running_(std::make_unique<Running>()) {
    listGames(9);
    offerAdvert(false);
    offerPolicy("<p>Privacy</p><p>This is a test.</p>");
}

PromotionServer::~PromotionServer() = default;

std::string PromotionServer::url(const std::string& path) const {
    return running_->server->url(path);
}

void PromotionServer::answer(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(running_->mutex);
    // Replaces the whole entry, which also ends a stall for later requests to this path.
    running_->answers[path] = {status, std::move(body)};
}

std::string PromotionServer::linkOf(int game) {
    return "https://example.org/game" + std::to_string(game);
}

std::string PromotionServer::iconPathOf(int game) {
    return numberedPicture("/icon", game);
}

void PromotionServer::listGames(int count, bool inChinese) {
    const std::vector<std::string>& names = inChinese ? kChineseNames : kEnglishNames;
    std::string games;
    for (int game = 1; game <= count; ++game) {
        answer(iconPathOf(game), flowerOf(game, 144, 144));
        // Names repeat when they run out: with five of them, game 6 gets the first again. A count
        // of 0 gives an empty list.
        games += (game > 1 ? "," : "") + jsonObject({{"app_name", names[(game - 1) % names.size()]},
                                                     {"app_url", linkOf(game)},
                                                     {"app_image", url(iconPathOf(game))},
                                                     {"app_bag", "org.example.game" + std::to_string(game)}});
    }
    answer(kGames, R"({"data":{"apps":[)" + games + "]}}");
}

void PromotionServer::offerAdvert(bool withVideo) {
    answer(kPoster, flowerOf(1, 400, 600));
    answer("/clip.mp4", readFile(TEST_CLIP));
    const std::string advert = jsonObject({{"advert_code", "AD-7"},
                                           {"advert_name", "Pony Salon"},
                                           {"advert_bag", "org.example.advertised"},
                                           {"portrait_image", url(withVideo ? "/clip.mp4?v=1" : kPoster)},
                                           {"shu_mp4_image", withVideo ? url(kPoster) : ""},
                                           {"ios_id", "123"}},
                                          R"("advert_id":42)");
    answer(kAdvert, R"({"data":)" + advert + '}');
}

void PromotionServer::offerPolicy(const std::string& html) {
    answer(kPolicy, R"({"data":)" + jsonObject({{"content", html}}) + '}');
}

std::string PromotionServer::flowerPicture(int number, int side) {
    return flowerOf(number, side, side);
}

void PromotionServer::stall(const std::string& path) {
    const std::lock_guard lock(running_->mutex);
    running_->answers[path].stalls = true;
}

std::vector<std::string> PromotionServer::takeRequests() {
    const std::lock_guard lock(running_->mutex);
    // Copying and emptying are one step under the mutex, so no request is lost or returned twice.
    return std::exchange(running_->requests, {});
}

void PromotionServer::finishRequests() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The limit of one minute is real time. A paused stage ends the wait even with requests open.
    while ((pendingHttpRequests() > 0 || Texture::untakenPrepared() > 0) && !stage().isPaused()) {
        if (std::chrono::steady_clock::now() > deadline) throw Stuck("waited in vain for the server");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        // Goes to the stage directly instead of through Game::frame(), so now() does not move and
        // onFrame is not called again from within itself.
        stage().advance({});
    }
}

}  // namespace boutique
