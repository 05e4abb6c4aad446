/*
 * Checks the HTTP client against servers that run on the local machine for the length of a test. A
 * test registers its routes, starts a `LocalServer` on them and sends requests; the answers are
 * delivered on the sending thread while the stage advances, so `exchange` runs frames until its
 * answer has come. `SilentPort` stands for a server that never replies and also tells whether
 * anybody connected.
 */
#include "engine/net/Http.h"

#include <dlfcn.h>

#include "Fixture.h"
#include "LocalServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace testing;

/// A port that lets clients connect, and never says a word.
class SilentPort {
public:
    SilentPort() {
        // The port stays 0, which lets the system pick a free one; `getsockname` then reads which
        // it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        // The kernel completes connections to a listening socket by itself, so clients get through
        // although nobody has accepted them.
        EXPECT_TRUE(bind(socket_, any, length) == 0 && listen(socket_, 8) == 0 &&
                    getsockname(socket_, any, &length) == 0);
        host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~SilentPort() { close(socket_); }

    [[nodiscard]] bool wasCalled() {
        // The socket does not block, so without a waiting client this returns -1 at once.
        const int caller = accept(socket_, nullptr, nullptr);
        return caller >= 0;
    }

    std::string host;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

class Http : public EngineTest {
protected:
    // Sends a request and runs frames until it is answered. If `waitUntil` gives up after its
    // minute, `value()` throws, which fails the test instead of returning an empty answer.
    static HttpResponse exchange(HttpRequest request) {
        std::optional<HttpResponse> answer;
        sendHttp(std::move(request), [&, own = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), own);
            answer = response;
        });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return answer.value();
    }

    void redirect(const std::string& path, const std::string& to) {
        routes_.Get(path, [to](const auto&, httplib::Response& response) { response.set_redirect(to); });
    }
    static void answer(httplib::Server& routes, const std::string& path, const std::string& body) {
        routes.Get(path, [body](const auto&, httplib::Response& response) { response.body = body; });
    }

    // Belongs to the fixture, so it outlives the `LocalServer` that a test body starts on it.
    httplib::Server routes_;
};

TEST_F(Http, BodiesGoBothWaysByteForByteAndTheTagComesBack) {
    routes_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.body = request.get_header_value("Content-Type") + ':' + request.body;
    });
    const LocalServer server(routes_);
    // The `s` suffix keeps the zero byte and what follows it in the body.
    const std::string form = "a=b&c d=花\0!"s;
    EXPECT_THAT(exchange({.method = HttpMethod::post, .url = server.url("/echo"), .body = form, .tag = "7"}),
                FieldsAre("7", true, 200, "application/x-www-form-urlencoded:" + form));

    // Only POST is registered for this path, so the GET is answered with 404: a status arrives,
    // but the response is not OK.
    const HttpResponse absent = exchange({.url = server.url("/echo")});
    EXPECT_EQ(absent.status, 404);
    EXPECT_FALSE(absent.isOk());
    EXPECT_EQ(pendingHttpRequests(), 0);
}

TEST_F(Http, OtherAddressesFailInTheNextFrameWithoutLoadingLibcurl) {
    // The last address carries a line break, which would add a header line of its own to the
    // request if it were passed on.
    const std::string addresses[] = {"",
                                     "/v1/api/click",
                                     "http://",
                                     "file://" + pathOf("flag.png"),
                                     "ftp://127.0.0.1/",
                                     "127.0.0.1",
                                     "http://127.0.0.1/\r\nX: y"};
    for (const std::string& url : addresses) {
        sendHttp({.url = url, .tag = url}, [this](const HttpResponse& response) {
            log_.push_back(response.succeeded ? "?" : response.tag);
        });
    }
    // No callback may run inside `sendHttp` itself; the single frame of `play(0)` then delivers
    // all of them in the order of sending.
    EXPECT_THAT(log_, IsEmpty());
    play(0);
    EXPECT_THAT(log_, ElementsAreArray(addresses));
    // RTLD_NOLOAD gives a handle only for a library that is already in the process, so null means
    // that it was not loaded.
    EXPECT_EQ(dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD), nullptr);
}

TEST_F(Http, RedirectsAreFollowedOnlyOnTheWebAndNotForEver) {
    SilentPort ftp;
    answer(routes_, "/icon", "picture");
    redirect("/moved", "/icon");
    redirect("/file", "file://" + pathOf("flag.png"));
    redirect("/ftp", "ftp://" + ftp.host + "/");
    // Leads to itself, so only a limit on the number of redirects can end it.
    redirect("/circle", "/circle");
    const LocalServer server(routes_);

    EXPECT_EQ(exchange({.url = server.url("/moved")}).body, "picture");
    for (const char* path : {"/file", "/ftp", "/circle"}) {
        EXPECT_FALSE(exchange({.url = server.url(path)}).succeeded) << path;
    }
    // Not even a connection was tried, so the failure above came from the scheme and not from the
    // silence of the port.
    EXPECT_FALSE(ftp.wasCalled());
}

TEST_F(Http, APostStaysAPostWithItsBodyWhereverItIsRedirected) {
    routes_.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
        response.body = request.body;
    });
    // Clients commonly turn a POST into a GET on 301, 302 and 303. Since `/form` answers only
    // POST, such a request would come back as 404.
    const int statuses[] = {301, 302, 303, 307, 308};
    for (const int status : statuses) {
        routes_.Post("/" + std::to_string(status), [status](const auto&, httplib::Response& response) {
            response.set_redirect("/form", status);
        });
    }
    const LocalServer server(routes_);
    for (const int status : statuses) {
        EXPECT_THAT(
            exchange(
                {.method = HttpMethod::post, .url = server.url("/" + std::to_string(status)), .body = "a=b"}),
            FieldsAre("", true, 200, "a=b"))
            << status;
    }
}

TEST_F(Http, ABodyOverTheLimitFailsEvenWhenItNeverEnds) {
    answer(routes_, "/five", "12345");
    routes_.Get("/endless", [](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            // Sends 64 KiB at a time and never declares the end, so the body stops only when the
            // client hangs up.
            return sink.write(std::string(1 << 16, 'x').data(), 1 << 16);
        });
    });
    const LocalServer server(routes_);
    // The limit is inclusive: five bytes pass a limit of 5 and fail one of 4, and the failure
    // carries neither a status nor a part of the body.
    EXPECT_TRUE(exchange({.url = server.url("/five"), .sizeLimit = 5}).isOk());
    EXPECT_THAT(exchange({.url = server.url("/five"), .sizeLimit = 4}), FieldsAre("", false, 0, ""));
    // An hour is far longer than `exchange` waits, so only the size limit can bring this answer in
    // time.
    EXPECT_FALSE(exchange({.url = server.url("/endless"), .timeLimit = 1h}).succeeded);
}

TEST_F(Http, ASilentServerHoldsUpNoOtherRequestAndTimesOut) {
    const SilentPort silent;
    answer(routes_, "/", "here");
    const LocalServer server(routes_);
    // Stays open to the end of the test. If requests took turns, the next one would have to wait
    // for it; it is also the one still pending in the last check.
    sendHttp({.url = "http://" + silent.host, .timeLimit = 1h});
    EXPECT_TRUE(exchange({.url = server.url("/")}).isOk());
    EXPECT_FALSE(exchange({.url = "http://" + silent.host, .timeLimit = 50ms}).succeeded);
    EXPECT_EQ(pendingHttpRequests(), 1);
}

TEST_F(Http, QuittingWaitsForNoServer) {
    const auto quitWhileWaiting = [] {
        SilentPort silent;
        sendHttp({.url = "http://" + silent.host, .timeLimit = 1h});
        // Leaves only once the server has been reached, so the request is under way with an hour
        // still to go. `std::exit` runs the clean-up of static objects, which must not wait for
        // it.
        std::exit(waitUntil([&] { return silent.wasCalled(); }) ? 0 : 1);
    };
    EXPECT_EXIT(quitWhileWaiting(), ExitedWithCode(0), "");
}

TEST_F(Http, AServerThatSignedItsOwnCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, and the certificate is signed with its own key.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour from now, so that its dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer routes(certificate.get(), key.get());
    answer(routes, "/", "trust me");
    const LocalServer server(routes);

    // A client that does not verify gets its answer, which shows that the server works and that
    // the refusal below is due to the certificate.
    httplib::Client credulous(server.url("", "https"));
    credulous.enable_server_certificate_verification(false);
    ASSERT_TRUE(credulous.Get("/"));
    EXPECT_FALSE(exchange({.url = server.url("/", "https")}).succeeded);
}

}  // namespace
}  // namespace engine
