/*
 * Runs WebRequests against small HTTP servers in the same process, each on its own thread and a
 * free loopback port. A request goes out through Send or Get, the transfer happens in the
 * background, and the callback is delivered by Pump, so tests pump in a loop with a time limit.
 * The server's handler decides the raw reply and the server records what it was asked, which lets
 * a test prove that a request never left. Servers are locals of the test body and are gone before
 * TearDown shuts WebRequests down.
 */
#include "engine/platform/web_request.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/application.h"

namespace legion::test {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

// A one-connection-at-a-time HTTP server on 127.0.0.1 for the tests of this file. The handler
// gets the request head and body as text and returns the raw response; an empty response holds
// the connection open, unanswered, until the client gives up. Every wait is bounded.
class LoopbackServer {
  public:
    using Handler = std::function<std::string(const std::string& request)>;

    // Once this returns, clients can connect: the socket is already listening, and the system
    // queues connections until the thread accepts them.
    explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, so servers of one test or of parallel runs do
        // not collide. getsockname below reads back which one it was.
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is listening and all members are constructed, including
        // those declared after thread_ that Serve uses.
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: stop_ ends the loops, join waits for the thread, and only then is the
    // socket closed. Closing it earlier would leave the thread polling a descriptor that may
    // already belong to something else.
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }
    // Returns a copy made under the lock, because the server thread may replace the text at any
    // time.
    std::string lastRequest() const {
        std::lock_guard lock(mutex_);
        return last_;
    }

  private:
    // False on a timeout and on a poll error. A connection closed by the peer counts as readable,
    // and the recv that follows then returns 0.
    static bool Readable(int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, ms) > 0;
    }

    void Serve() {
        // An upper limit for the thread, apart from stop_, so that a hanging test does not keep a
        // server running for good.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!stop_ && std::chrono::steady_clock::now() < deadline) {
            // Waiting in slices of 20 ms keeps the delay short between setting stop_ and the
            // thread noticing it.
            if (!Readable(listener_, 20))
                continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0)
                continue;
            Handle(client);
            close(client);
        }
    }

    void Handle(int client) {
        std::string request;
        char buffer[4096];
        // The head, then as much body as Content-Length announces (within 2 s).
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        // Total size of the request in bytes, or npos while the end of the head has not arrived.
        // The request is complete when it has grown to this size.
        size_t wanted = std::string::npos;
        while (!stop_ && std::chrono::steady_clock::now() < deadline && request.size() < 65536) {
            const size_t headEnd = request.find("\r\n\r\n");
            // Computed once. With the blank line found at offset 100 and Content-Length: 23,
            // wanted is 100 + 4 + 23 = 127. Without that header it is the end of the head, so no
            // body is awaited.
            if (headEnd != std::string::npos && wanted == std::string::npos) {
                wanted = headEnd + 4;
                const auto at = request.find("Content-Length: ");
                // A match beyond headEnd would be text in the body and not a header.
                if (at != std::string::npos && at < headEnd)
                    wanted += std::strtoul(request.c_str() + at + 16, nullptr, 10);
            }
            if (wanted != std::string::npos && request.size() >= wanted)
                break;
            if (!Readable(client, 20))
                continue;
            // A client that closes or fails before its request is complete is dropped without
            // being counted. Leaving the loop through its time or size limit still counts what
            // arrived.
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            request.append(buffer, static_cast<size_t>(got));
        }
        // Counted and stored before the reply is sent, so a test that has its answer also sees
        // this request in requests() and lastRequest().
        ++requests_;
        {
            std::lock_guard lock(mutex_);
            last_ = request;
        }
        // Runs on the server thread and outside the lock. What a handler captures by reference has
        // to outlive the server.
        const std::string response = handler_(request);
        if (response.empty()) {
            // Hold: wait until the client closes (recv gives 0) or the server stops.
            while (!stop_) {
                // Further data from the client is read and dropped; only a close or an error ends
                // the hold, apart from stop_.
                if (Readable(client, 20) && recv(client, buffer, sizeof buffer, 0) <= 0)
                    return;
            }
            return;
        }
        // send may take only part of the data, so the loop goes on from the offset reached.
        for (size_t sent = 0; sent < response.size();) {
            const ssize_t n =
                send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<size_t>(n);
        }
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    // Atomic because the test's thread and the server thread both use it without the mutex.
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    // Mutable so that the const lastRequest can lock it.
    mutable std::mutex mutex_;
    std::string last_;
};

// Builds a full response whose Content-Length matches the body. Each line in extraHeaders must
// bring its own \r\n, since the blank line that ends the head is added right behind it.
// Connection: close fits the server, which closes each client after one response.
std::string Reply(int status, const std::string& body, const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
           extraHeaders + "\r\n" + body;
}

class WebRequestTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // A proxy from the developer's environment must not see loopback test traffic.
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
    }
    // Stops requests from carrying over into the next test, as WebRequests is shared by the whole
    // process.
    void TearDown() override { WebRequests::Shutdown(); }

    // Sends and pumps (as the engine does every frame) until the answer arrives or 10 s pass.
    static std::optional<WebResponse> SendAndWait(WebRequest request) {
        std::optional<WebResponse> answer;
        WebRequests::Send(std::move(request), [&](const WebResponse& r) { answer = r; });
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
            WebRequests::Pump();
        }
        return answer;
    }
    static WebRequest Request(const std::string& url) {
        WebRequest request;
        request.url = url;
        return request;
    }
};

TEST_F(WebRequestTest, AnswerArrivesOnlyThroughPump) {
    LoopbackServer server([](const std::string&) { return Reply(200, "hello"); });
    bool called = false;
    WebResponse response;

    WebRequests::Get(server.Url("/sheet"), [&](const WebResponse& r) {
        called = true;
        response = r;
    });
    std::this_thread::sleep_for(300ms);  // long enough for the worker to finish
    // Taken before the first Pump. A slow transfer cannot make this check fail wrongly; the wait
    // only gives an early callback the time to show itself.
    const bool calledBeforePump = called;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!called && std::chrono::steady_clock::now() < deadline) {
        WebRequests::Pump();
        std::this_thread::sleep_for(5ms);
    }

    EXPECT_FALSE(calledBeforePump);
    ASSERT_TRUE(called);
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "hello");
    // Once its callback has run, a request no longer counts as pending.
    EXPECT_EQ(WebRequests::PendingCount(), 0u);
}

TEST_F(WebRequestTest, ErrorStatusKeepsItsCodeAndBody) {
    LoopbackServer server([](const std::string&) { return Reply(404, "no such sheet"); });

    const auto response = SendAndWait(Request(server.Url("/missing")));

    ASSERT_TRUE(response);
    // An HTTP error status is a complete answer, not a failed transfer: error stays empty and the
    // body is kept, but Ok() is false.
    EXPECT_EQ(response->error, "");
    EXPECT_EQ(response->statusCode, 404);
    EXPECT_EQ(response->body, "no such sheet");
    EXPECT_FALSE(response->Ok());
}

TEST_F(WebRequestTest, PostSendsBodyAndHeaders) {
    LoopbackServer server([](const std::string&) { return Reply(201, ""); });
    WebRequest request = Request(server.Url("/events"));
    request.method = "POST";
    request.body = R"({"event":"level_start"})";
    request.headers = {"Content-Type: application/json", "X-Session: 7"};

    const auto response = SendAndWait(request);

    ASSERT_TRUE(response);
    EXPECT_EQ(response->statusCode, 201);
    const std::string seen = server.lastRequest();
    EXPECT_THAT(seen, HasSubstr("POST /events HTTP/1.1\r\n"));
    EXPECT_THAT(seen, HasSubstr("X-Session: 7\r\n"));
    // The body has to follow directly after the blank line that ends the headers.
    EXPECT_THAT(seen, HasSubstr("\r\n\r\n{\"event\":\"level_start\"}"));
}

TEST_F(WebRequestTest, UnsafeRequestsAreRefusedBeforeSending) {
    LoopbackServer server([](const std::string&) { return Reply(200, "should not be asked"); });
    // Starts from a request that would be accepted and changes one thing, so each refusal has a
    // single possible cause.
    auto with = [&](auto change) {
        WebRequest request = Request(server.Url("/"));
        change(request);
        return request;
    };
    // The rows cover schemes other than HTTP, an empty address, line breaks that would smuggle in
    // extra header lines, a header without a colon, and a method that is not accepted.
    const WebRequest requests[] = {
        with([](WebRequest& r) { r.url = "file:///etc/passwd"; }),
        with([](WebRequest& r) { r.url = "ftp://127.0.0.1/"; }),
        with([](WebRequest& r) { r.url = ""; }),
        with([&](WebRequest& r) { r.url = server.Url("/a\r\nHost: evil"); }),
        with([](WebRequest& r) { r.headers = {"X-A: 1\r\nX-Injected: 2"}; }),
        with([](WebRequest& r) { r.headers = {"no colon"}; }),
        with([](WebRequest& r) { r.method = "TRACE"; }),
    };
    for (const WebRequest& request : requests) {
        // A refusal arrives through the callback like any other answer, so callers need no second
        // way to handle errors.
        const auto response = SendAndWait(request);

        ASSERT_TRUE(response) << request.url;
        EXPECT_NE(response->error, "") << request.url;
        EXPECT_EQ(response->statusCode, 0);
    }
    // Several rows keep this server's address, so a request that was sent before being refused
    // would show up in the count.
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(WebRequestTest, NothingLeavesAnOfflineDeviceUntilItIsOnlineAgain) {
    LoopbackServer server([](const std::string&) { return Reply(200, "online"); });

    // The switch is global. It is turned back before the assertions, as a failed ASSERT leaves the
    // test at once and would keep later tests offline.
    Application::SetOffline(true);
    const auto offline = SendAndWait(Request(server.Url("/geo")));
    Application::SetOffline(false);
    const auto online = SendAndWait(Request(server.Url("/geo")));

    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->error, "no network connection");
    EXPECT_EQ(offline->statusCode, 0);
    ASSERT_TRUE(online);
    EXPECT_EQ(online->body, "online");
    // Two requests were made, but only the online one reached the server.
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(WebRequestTest, RefusedConnectionIsAnError) {
    int port = 0;
    {
        // A port that was just free: nothing listens there any more.
        LoopbackServer probe([](const std::string&) { return std::string(); });
        // Url("") is the fixed prefix followed by the port, so cutting the prefix leaves digits
        // for stoi. The probe closes its socket at the end of the block.
        port = std::stoi(probe.Url("").substr(std::string("http://127.0.0.1:").size()));
    }

    const auto response = SendAndWait(Request("http://127.0.0.1:" + std::to_string(port) + "/"));

    ASSERT_TRUE(response);
    EXPECT_NE(response->error, "");
    EXPECT_EQ(response->statusCode, 0);
}

TEST_F(WebRequestTest, ResponsesLargerThanTheCapFail) {
    const std::string big(100'000, 'x');
    // This server announces 100000 bytes in Content-Length, so the excess can be known before any
    // of the body arrives.
    LoopbackServer announced([&](const std::string&) { return Reply(200, big); });
    // Without a length the cap can only act while the body streams in.
    LoopbackServer streamed(
        [&](const std::string&) { return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big; });
    for (const LoopbackServer* server : {&announced, &streamed}) {
        WebRequest request = Request(server->Url("/big"));
        request.maxResponseBytes = 1000;

        const auto response = SendAndWait(request);

        ASSERT_TRUE(response);
        EXPECT_THAT(response->error, HasSubstr("larger than 1000 bytes"));
        // The part received below the cap is not handed over, so a caller cannot mistake a
        // truncated body for a whole one.
        EXPECT_EQ(response->body, "");
    }
}

TEST_F(WebRequestTest, RedirectsAreLimitedAndStayOnHttp) {
    // Every path redirects to /again, so following without a limit would never end.
    LoopbackServer loop([](const std::string&) { return Reply(302, "", "Location: /again\r\n"); });
    // Following this target would read a local file on behalf of a server; the request must end in
    // an error with no content.
    LoopbackServer toFile(
        [](const std::string&) { return Reply(302, "", "Location: file:///etc/passwd\r\n"); });

    const auto looped = SendAndWait(Request(loop.Url("/start")));
    const auto fileRedirect = SendAndWait(Request(toFile.Url("/start")));

    ASSERT_TRUE(looped);
    EXPECT_NE(looped->error, "");
    EXPECT_EQ(loop.requests(), 4);  // the first request and three redirects
    ASSERT_TRUE(fileRedirect);
    EXPECT_NE(fileRedirect->error, "");
    EXPECT_EQ(fileRedirect->body, "");
}

// A redirect is followed only on the host and port the request named: another name for this very
// machine counts as another host, and the server it names is never asked.
TEST_F(WebRequestTest, RedirectsStayOnTheHostTheRequestNamed) {
    LoopbackServer elsewhere([](const std::string&) { return Reply(200, "other peer"); });
    const std::string otherHost = "http://localhost:" + elsewhere.Url("/x").substr(17);
    // /local redirects to a path on the same server, /here answers, and anything else, here /away,
    // is sent to the other server.
    LoopbackServer moved([&](const std::string& request) {
        if (request.rfind("GET /here", 0) == 0)
            return Reply(200, "same peer");
        return request.rfind("GET /local", 0) == 0
                   ? Reply(302, "", "Location: /here\r\n")
                   : Reply(302, "", "Location: " + otherHost + "\r\n");
    });

    const auto local = SendAndWait(Request(moved.Url("/local")));
    const auto away = SendAndWait(Request(moved.Url("/away")));

    ASSERT_TRUE(local);
    EXPECT_EQ(local->error, "");
    EXPECT_EQ(local->body, "same peer");
    ASSERT_TRUE(away);
    EXPECT_THAT(away->error, HasSubstr("redirected to another host (localhost:"));
    EXPECT_EQ(away->body, "");
    // The other server would have answered 200, so the count shows that the redirect was refused
    // before connecting to it.
    EXPECT_EQ(elsewhere.requests(), 0);
}

TEST_F(WebRequestTest, SilentServerTimesOut) {
    // An empty reply makes the server hold the connection open, so nothing but the client's own
    // timeout can end the request.
    LoopbackServer silent([](const std::string&) { return std::string(); });
    WebRequest request = Request(silent.Url("/slow"));
    request.timeoutSeconds = 0.3;

    const auto started = std::chrono::steady_clock::now();
    const auto response = SendAndWait(request);

    ASSERT_TRUE(response);
    EXPECT_NE(response->error, "");
    // A loose bound for slow machines, yet below the 10 s after which SendAndWait would give up by
    // itself.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST_F(WebRequestTest, CancelledRequestNeverCallsBackAndFreesTheWorker) {
    LoopbackServer silent([](const std::string&) { return std::string(); });
    LoopbackServer fine([](const std::string&) { return Reply(200, "next"); });
    WebRequest slow = Request(silent.Url("/slow"));
    // Longer than the 10 s SendAndWait allows. If the cancelled transfer kept blocking the next
    // request, that one would get no answer in time and the test would fail.
    slow.timeoutSeconds = 30;
    bool cancelledCalled = false;

    const WebRequestId id =
        WebRequests::Send(slow, [&](const WebResponse&) { cancelledCalled = true; });
    // Without the pause Cancel might hit a request that is still queued instead of one being
    // transferred.
    std::this_thread::sleep_for(100ms);  // let the transfer start
    WebRequests::Cancel(id);
    const auto next = SendAndWait(Request(fine.Url("/")));

    ASSERT_TRUE(next);  // well before the 30 s timeout of the cancelled one
    EXPECT_EQ(next->body, "next");
    EXPECT_FALSE(cancelledCalled);
    // Neither the cancelled request nor the delivered one is left in the count.
    EXPECT_EQ(WebRequests::PendingCount(), 0u);
}

}  // namespace
}  // namespace legion::test
