/*
 * Runs HttpClient against httplib servers on the loopback interface and checks what its
 * completions report for good answers, failures, timeouts, oversized bodies and TLS peers. Server
 * handlers answer on threads of the server, the client queues each completion on
 * MainThreadDispatcher, and the callback runs only when some thread drains that queue. Fetch and
 * Drive do that draining on the test's own thread, so the locals a callback fills need no lock.
 * Routes must be added before the server starts, and handlers that should stay busy wait on the
 * fixture's gate.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/SelfSignedCertificate.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace vyr {
namespace {

using test::Gate;
using test::LoopbackServer;

constexpr std::size_t MIB = std::size_t{1} << 20;

// Plays the frame loop: drains the dispatcher until the completion has run.
std::optional<HttpResponse> Drive(std::optional<HttpResponse>& slot) {
    // The callback fills the slot from inside a drain on this thread, so polling it needs no
    // synchronisation. The slot is returned as it stands, and callers must check whether it holds
    // a value.
    test::DrainUntil([&] { return slot.has_value(); });
    return slot;
}

// Makes a blocking call out of the asynchronous Get by pumping the dispatcher until the callback
// has stored its answer. A missing completion is recorded as a failure and a default response is
// returned, so the caller's own checks still run instead of value() throwing.
HttpResponse Fetch(HttpClient& client, const std::string& url) {
    std::optional<HttpResponse> result;
    client.Get(url, [&](const HttpResponse& r) { result = r; });
    auto response = Drive(result);
    EXPECT_TRUE(response.has_value()) << "no completion for " << url;
    return response.value_or(HttpResponse{});
}

// Member order matters here: the server is declared last and so destroyed first, while the gate,
// the log capture and the engine still exist for any handler that is finishing.
class HttpClientTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed. The server's destructor joins its listening thread,
    // and a handler still held by a closed gate would delay that until the gate's own limit ran
    // out.
    void TearDown() override { gate->Open(); }

    test::FreshEngine engine;
    test::LogCapture log;
    // Shared ownership lets a handler keep its own copy, so the gate stays valid for as long as a
    // handler may still be waiting on it.
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    LoopbackServer server;
};

TEST_F(HttpClientTest, GetCompletesOnTheDrainingThreadOnlyAfterTheDrain) {
    server->Get("/helper/get_time_utc", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("1700000000", "text/plain");
    });
    server.Start();
    HttpClient client;
    std::optional<HttpResponse> result;
    std::thread::id ranOn;
    client.Get(server.Url("/helper/get_time_utc"), [&](const HttpResponse& r) {
        result = r;
        ranOn = std::this_thread::get_id();
    });
    // Waits without draining, so the answer is known to have come back while the callback has not
    // run. Using Fetch here would hide the difference, since it drains as it waits.
    ASSERT_TRUE(test::WaitUntil([] { return MainThreadDispatcher::Pending() > 0; }));
    EXPECT_FALSE(result.has_value()) << "the completion must wait for the frame's drain";

    // The frame loop runs on a thread other than the one that asked.
    std::thread::id frameThread;
    // Drains from a second thread to show that the completion belongs to whichever thread drains,
    // not to the one that called Get.
    std::thread frame([&] {
        frameThread = std::this_thread::get_id();
        MainThreadDispatcher::Drain();
    });
    // The join orders the writes to result, ranOn and frameThread before the reads below, which is
    // why plain variables are enough.
    frame.join();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(ranOn, frameThread);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(result->success);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "1700000000");
    EXPECT_EQ(result->error, "");
}

// Covers text, bytes that are not text, and no body at all, so a body treated as a C string or
// trimmed along the way would show up.
TEST_F(HttpClientTest, BodiesComeBackVerbatim) {
    const std::string json =
        R"({"ipAddress":"1.2.3.4","countryCode":"DE","countryName":"Germany"})";
    // The explicit length of 8 carries the string past the NUL at index 5. Without it the
    // constructor would stop there and leave five bytes, and the test would no longer cover
    // embedded NULs.
    const std::string binary("caf\xc3\xa9\0\xff\r\n", 8);
    server->Get("/json/", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(json, "application/json");
    });
    server->Get("/binary", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(binary, "application/octet-stream");
    });
    server->Get("/empty",
                [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    server.Start();
    HttpClient client;
    EXPECT_EQ(Fetch(client, server.Url("/json/")).body, json);
    EXPECT_EQ(Fetch(client, server.Url("/binary")).body, binary);
    const HttpResponse empty = Fetch(client, server.Url("/empty"));
    // Success is tied neither to status 200 nor to having a body: a 204 with nothing in it counts
    // as well.
    EXPECT_TRUE(empty.success);
    EXPECT_EQ(empty.status, 204);
    EXPECT_EQ(empty.body, "");
    // "localhost" is loopback too.
    EXPECT_EQ(Fetch(client, server.Url("/json/", "http", "localhost")).body, json);
}

// Checks the encoding from both sides: the raw body pins the exact escapes, and the fields as
// httplib parsed them show that a server gets the original values back.
TEST_F(HttpClientTest, PostFormFieldsArriveEscaped) {
    const HttpFormFields fields = {
        {"data[bundleId]", "com.vyr.game"},
        {"data[eventName]", "ATT allow & more=1+2%"},
        {"data[deviceModel]", "Pixel 7 \"Pro\""},
        {"data[deviceVersion]", "Android 14; \xe4\xb8\xad"},
        {"data[appVersion]", ""},
    };
    // The handler fills these three on a server thread. They are read only after the completion
    // has been driven, which comes after the handler has returned.
    std::string contentType;
    std::string rawBody;
    httplib::Params params;
    server->Post("/sendAnalyticEvent.php",
                 [&](const httplib::Request& req, httplib::Response& res) {
                     contentType = req.get_header_value("Content-Type");
                     rawBody = req.body;
                     params = req.params;
                     res.set_content("ok", "text/plain");
                 });
    server.Start();
    HttpClient client;
    std::optional<HttpResponse> result;
    client.PostForm(server.Url("/sendAnalyticEvent.php"), fields,
                    [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(Drive(result).has_value());
    EXPECT_TRUE(result->success) << result->error;
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    // Only the first two fields are compared as raw text, by cutting at the start of the third.
    // They pin a space as %20 rather than a plus sign, and show brackets, &, =, + and % escaped,
    // since each of those would otherwise change how the form is split or decoded.
    EXPECT_EQ(rawBody.substr(0, rawBody.find("&data%5BdeviceModel")),
              "data%5BbundleId%5D=com.vyr.game&"
              "data%5BeventName%5D=ATT%20allow%20%26%20more%3D1%2B2%25");
    // Equal sizes rule out dropped or extra fields. The field with the empty value counts too, so
    // it has to be sent as a name with nothing after the equals sign.
    ASSERT_EQ(params.size(), fields.size());
    for (const auto& [name, value] : fields) {
        auto it = params.find(name);
        ASSERT_NE(it, params.end()) << name;
        EXPECT_EQ(it->second, value) << name;
    }
}

// An HTTP error is a failure that still carries what the server said: status and body are kept,
// and the error text names the status. The second request needs no route, because httplib answers
// 404 for unknown paths.
TEST_F(HttpClientTest, ErrorStatusesFailWithStatusAndBody) {
    server->Get("/boom", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("boom", "text/plain");
    });
    server.Start();
    HttpClient client;
    const HttpResponse boom = Fetch(client, server.Url("/boom"));
    EXPECT_FALSE(boom.success);
    EXPECT_EQ(boom.status, 500);
    EXPECT_EQ(boom.body, "boom");
    EXPECT_NE(boom.error.find("500"), std::string::npos) << boom.error;
    const HttpResponse missing = Fetch(client, server.Url("/nowhere"));
    EXPECT_FALSE(missing.success);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(HttpClientTest, RefusedConnectionFails) {
    // Starting and stopping the server yields a port that was free a moment ago, so the connection
    // is refused without relying on a fixed port number. The address is built before the stop, and
    // the fixture's later Stop returns at once because the thread is already joined.
    server.Start();
    const std::string url = server.Url("/helper/get_time_utc");
    server.Stop();  // the port is closed now
    HttpClient client;
    const HttpResponse response = Fetch(client, url);
    EXPECT_FALSE(response.success);
    // Status 0 stands for no HTTP answer at all, which lets callers tell a transport failure from
    // an error status such as 404 or 500.
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    // Callers log error texts, and endpoints are never to be logged.
    EXPECT_EQ(response.error.find("127.0.0.1"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, SlowServerHitsTheTimeout) {
    // The handler owns a share of the gate and stays in Wait after the client has given up, until
    // TearDown opens it. The late answer therefore cannot race with the timeout.
    server->Get("/slow", [g = gate](const httplib::Request&, httplib::Response& res) {
        g->Wait();
        res.set_content("late", "text/plain");
    });
    server.Start();
    HttpClientSettings settings;
    // Short enough to keep the test quick. The server never answers by itself within this time, so
    // the value does not have to be balanced against a handler's delay.
    settings.timeoutSeconds = 0.3f;
    HttpClient client(settings);
    const HttpResponse response = Fetch(client, server.Url("/slow"));
    EXPECT_FALSE(response.success);
    EXPECT_EQ(response.body, "");
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
}

// Pins the limit as inclusive: exactly 1048576 bytes pass, one byte more fails. A refused body is
// dropped whole, so a caller never sees a truncated one.
TEST_F(HttpClientTest, BodiesOverTheCapFail) {
    server->Get("/exact", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(MIB, 'x'), "text/plain");
    });
    server->Get("/declared", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(MIB + 1, 'x'), "text/plain");
    });
    // No length announced: the cap has to be enforced while reading.
    server->Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        // Sends 64 KiB pieces up to 4 MiB in total. Sixteen pieces make exactly 1 MiB and are
        // still allowed, so the seventeenth is the first to cross the cap. Returning the result of
        // write ends the stream once the client has gone.
        res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            if (offset >= 4 * MIB) {
                sink.done();
                return true;
            }
            const std::string chunk(64 * 1024, 'y');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    server.Start();
    HttpClient client;
    // The body sizes above are built from MIB, so this stops the test with a clear message if the
    // default cap changes, instead of letting the cases below fail for the wrong reason.
    ASSERT_EQ(client.Settings().maxBodyBytes, MIB);
    const HttpResponse exact = Fetch(client, server.Url("/exact"));
    EXPECT_TRUE(exact.success) << exact.error;
    EXPECT_EQ(exact.body.size(), MIB);
    for (const char* path : {"/declared", "/chunked"}) {
        const HttpResponse response = Fetch(client, server.Url(path));
        EXPECT_FALSE(response.success) << path;
        EXPECT_TRUE(response.body.empty()) << path;
        EXPECT_NE(response.error.find("larger than 1048576 bytes"), std::string::npos)
            << path << ": " << response.error;
    }
}

TEST_F(HttpClientTest, ConcurrentRequestsEachGetTheirOwnAnswer) {
    server->Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
        // The query value comes back in the body, which ties each answer to its request. It also
        // sets the delay: n = 0 sleeps 80 ms and n = 7 only 10 ms.
        const int n = std::stoi(req.get_param_value("n"));
        // Later requests answer first, so completions arrive out of order.
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * (8 - n)));
        res.set_content("answer " + std::to_string(n), "text/plain");
    });
    server.Start();
    HttpClient client;
    // Sized up front and never resized, so each callback can write to its own slot by index. The
    // index is captured by value because the loop variable is gone by the time a callback runs.
    std::vector<std::optional<HttpResponse>> results(8);
    for (int n = 0; n < 8; ++n) {
        client.Get(server.Url("/echo?n=" + std::to_string(n)),
                   [&results, n](const HttpResponse& r) { results[n] = r; });
    }
    // The condition drains before it looks, so the callbacks run on this thread between polls.
    // Drive watches a single slot and would stop at the first answer.
    ASSERT_TRUE(test::WaitUntil([&] {
        MainThreadDispatcher::Drain();
        for (const auto& r : results) {
            if (!r) return false;
        }
        return true;
    }));
    for (int n = 0; n < 8; ++n) EXPECT_EQ(results[n]->body, "answer " + std::to_string(n));
}

TEST_F(HttpClientTest, RefusedUrlsFailAtOnceWithoutTouchingTheNetwork) {
    HttpClient client;
    for (const char* url : {"http://example.com/helper/get_time_utc", "http://10.0.0.1/json/",
                            "http://127.0.0.1@example.com/", "ftp://127.0.0.1/file",
                            "file:///etc/passwd", "example.com/json/"}) {
        SCOPED_TRACE(url);
        std::optional<HttpResponse> result;
        client.Get(url, [&](const HttpResponse& r) { result = r; });
        // Decided in the call itself: nothing went to a worker, resolver or socket.
        EXPECT_EQ(MainThreadDispatcher::Pending(), 1u);
        // Even a refusal decided on the spot goes through the dispatcher. Callers can rely on
        // their callback never running inside Get.
        EXPECT_FALSE(result.has_value());
        MainThreadDispatcher::Drain();
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->success);
        EXPECT_EQ(result->status, 0);
        // rfind with position 0 tests for a prefix, so the text has to begin with the word and not
        // just contain it.
        EXPECT_EQ(result->error.rfind("Refused", 0), 0u) << result->error;
        EXPECT_EQ(result->error.find("example.com"), std::string::npos) << result->error;
    }
}

// Uses one server and three requests to separate the two checks: an unknown issuer fails, a pinned
// issuer with the right name passes, and the same pinned issuer under another name fails. The
// fixture's own server is not started here.
TEST_F(HttpClientTest, TlsVerifiesPeerAndHostName) {
    test::SelfSignedCertificate certificate("localhost");
    const test::TempFolder folder;
    const auto caFile = folder / "ca.pem";
    ASSERT_TRUE(certificate.WritePem(caFile));
    // The server takes the key and certificate straight from memory, while the client reads the
    // PEM file. The certificate object is declared earlier and so outlives the server.
    LoopbackServer tls(
        std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key()));
    tls->Get("/json/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    tls.Start();

    HttpClient systemTrust;
    const HttpResponse untrusted = Fetch(systemTrust, tls.Url("/json/", "https", "localhost"));
    EXPECT_FALSE(untrusted.success) << "a self-signed peer must not be trusted";
    EXPECT_NE(untrusted.error.find("certificate"), std::string::npos) << untrusted.error;

    HttpClientSettings pinned;
    // Names the self-signed certificate as its own authority, which is what turns the refusal
    // above into a success.
    pinned.caFile = caFile.string();
    HttpClient trusting(pinned);
    const HttpResponse trusted = Fetch(trusting, tls.Url("/json/", "https", "localhost"));
    EXPECT_TRUE(trusted.success) << trusted.error;
    EXPECT_EQ(trusted.body, "{}");
    // Same trusted certificate, but it does not name 127.0.0.1.
    const HttpResponse wrongHost = Fetch(trusting, tls.Url("/json/", "https", "127.0.0.1"));
    EXPECT_FALSE(wrongHost.success) << "the host name must be checked";
    EXPECT_EQ(wrongHost.error.find("127.0.0.1"), std::string::npos) << wrongHost.error;
}

TEST_F(HttpClientTest, DestroyingTheClientMidRequestNeitherWaitsNorCallsBack) {
    // The held handlers go on after the test body, until the gate opens in TearDown: they
    // count into shared state, not into this frame.
    auto arrived = std::make_shared<std::atomic<int>>(0);
    auto answered = std::make_shared<std::atomic<int>>(0);
    // Each handler reports its arrival before it waits and its answer after, so the test can tell
    // a request that is being held from one that has finished.
    server->Get("/hold",
                [arrived, answered, g = gate](const httplib::Request&, httplib::Response& res) {
                    ++*arrived;
                    g->Wait();
                    res.set_content("late", "text/plain");
                    ++*answered;
                });
    server->Get("/fast", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("fast", "text/plain");
    });
    server.Start();
    int callbacks = 0;
    auto client = std::make_unique<HttpClient>();
    for (int i = 0; i < 3; ++i) client->Get(server.Url("/hold"), [&](auto&) { ++callbacks; });
    client->Get(server.Url("/fast"), [&](auto&) { ++callbacks; });
    // Once this holds, three requests are inside their handlers and the fast one has finished but
    // is not drained. The request added next gives a third state, so the destructor is tested
    // against all three at once.
    ASSERT_TRUE(
        test::WaitUntil([&] { return *arrived == 3 && MainThreadDispatcher::Pending() == 1; }));
    client->Get(server.Url("/hold"), [&](auto&) { ++callbacks; });  // still queued

    client.reset();
    // The gate is still closed here. A destructor that waited for its requests could return only
    // after the handlers had left Wait, and answered would then be above zero.
    EXPECT_EQ(*answered, 0) << "destruction must not wait for the answers";
    MainThreadDispatcher::Drain();
    EXPECT_EQ(callbacks, 0) << "no completion of a destroyed client may run";
}

// The client is destroyed from inside one of its own callbacks while another request is still held
// on the server. Delivery must not need the client once the callback returns, and the held request
// must stay silent.
TEST_F(HttpClientTest, CompletionMayDestroyItsOwnClient) {
    server->Get("/fast", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("fast", "text/plain");
    });
    server->Get("/hold", [g = gate](const httplib::Request&, httplib::Response& res) {
        g->Wait();
        res.set_content("late", "text/plain");
    });
    server.Start();
    auto client = std::make_unique<HttpClient>();
    int lateCallbacks = 0;
    std::optional<HttpResponse> first;
    client->Get(server.Url("/hold"), [&](auto&) { ++lateCallbacks; });
    client->Get(server.Url("/fast"), [&](const HttpResponse& r) {
        // The answer is copied before the reset, so the checks below do not depend on how long r
        // stays valid once the client is gone.
        first = r;
        client.reset();  // an owner that goes away when its answer comes
    });
    ASSERT_TRUE(Drive(first).has_value());
    EXPECT_EQ(first->body, "fast");
    EXPECT_EQ(client, nullptr);
    // Lets the held answer go out after its client has gone. TearDown opens the gate again, which
    // does no harm because opening only sets a flag.
    gate->Open();
    MainThreadDispatcher::Drain();
    EXPECT_EQ(lateCallbacks, 0);
}

}  // namespace
}  // namespace vyr
