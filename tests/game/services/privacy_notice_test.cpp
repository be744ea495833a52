// The regional privacy notice and its geo-IP lookup, against a local server on 127.0.0.1: the
// notice the answer selects, and a game that plays on whatever the server does.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/ui/event_system.h"
#include "game/services/cdpr_ccpa.h"
#include "game/services/plugin_manager.h"
#include "tests/game/services/services_fixture.h"

namespace legion::test {
namespace {

using namespace std::chrono_literals;

// A geo-IP service on a free port of 127.0.0.1, answering POST /json with `handler`. Its
// lifetime bounds every wait: a handler that holds the line is released when it goes.
class GeoServer {
  public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit GeoServer(Handler handler) : handler_(std::move(handler)) {
        server_.Post("/json", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests_;
            handler_(req, res);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(2ms);
    }
    ~GeoServer() {
        Release();
        server_.stop();
        thread_.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/json"; }
    int requests() const { return requests_; }

    // Holds the answer until Release, or at most `limit`.
    void Hold(std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, limit, [this] { return done_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        done_ = true;
        released_.notify_all();
    }

  private:
    httplib::Server server_;
    Handler handler_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool done_ = false;
};

enum class Answer { California, Elsewhere, InvalidJson, ServerError, Silent, RedirectFtp, Huge };

struct NoticeCase {
    const char* name;
    Answer answer;
    const char* panel;  // the notice the player sees
    bool located;       // the lookup ended with a result (isDetectCountryDone)
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

class PrivacyNotice : public ::testing::TestWithParam<NoticeCase> {};

// Frames at the pace of a slow phone (2 ms of this machine's time each), so that the answer of
// the local server arrives within the game's own waits as it would in play; at most 8 s.
template <class F>
bool Paced(ServicesGame& s, F done) {
    const auto deadline = std::chrono::steady_clock::now() + 8s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        s.game->RunFrames(1);
        std::this_thread::sleep_for(2ms);
    }
    return done();
}

TEST_P(PrivacyNotice, ShowsTheNoticeTheAnswerSelectsAndThePlayGoesOn) {
    const NoticeCase& c = GetParam();
    GeoServer* self = nullptr;
    GeoServer server([&c, &self](const httplib::Request&, httplib::Response& res) {
        switch (c.answer) {
            case Answer::California:
                res.set_content(R"({"status":"success","country":"United States",)"
                                R"("regionName":"California","lat":36.7})",
                                "application/json");
                break;
            case Answer::Elsewhere:
                res.set_content(R"({"status":"success","regionName":"Bavaria"})",
                                "application/json");
                break;
            case Answer::InvalidJson:
                res.set_content("{\"regionName\": \"California\"", "application/json");
                break;
            case Answer::ServerError:
                res.status = 500;
                res.set_content(R"({"regionName":"California"})", "application/json");
                break;
            case Answer::Silent:
                self->Hold(8s);
                break;
            case Answer::RedirectFtp:
                res.set_redirect("ftp://127.0.0.1/json");
                break;
            case Answer::Huge:
                res.set_content(
                    R"({"regionName":"California","pad":")" + std::string(64 * 1024, 'x') + "\"}",
                    "application/json");
                break;
        }
    });
    self = &server;
    ServicesGame s(HarnessOptions()
                       .Setting("regionalPrivacyNotice", "true")
                       .Setting("geoIpUrl", server.Url()));
    s.game->Start();

    ASSERT_TRUE(Paced(s, [&] { return s.game->Saw("popup", c.panel); }));
    CDPR_CCPA* notice = CDPR_CCPA::ins();
    EXPECT_FALSE(s.game->Saw("popup", std::string(c.panel) == "CCPA" ? "GDPR" : "CCPA"));
    // The silent server's request times out meanwhile (its own seconds, not the game's).
    EXPECT_EQ(Paced(s, [&] { return notice->isDetectCountryDone; }), c.located);
    EXPECT_EQ(server.requests(), 1);  // a redirect is not followed anywhere
    server.Release();
    EXPECT_FALSE(notice->isComplete);

    EXPECT_EQ(EventSystem::Current()->TapObject("Btn_Agree"), "");
    ASSERT_TRUE(s.game->RunUntil([&] { return s.game->Saw("scene", "Main"); }, 15));

    EXPECT_TRUE(notice->isAgree);
    EXPECT_EQ(s.game->env().prefs().GetInt(CDPR_CCPA::kAnswerKey, -1), 1);
    EXPECT_EQ(s.game->env().prefs().GetInt(CDPR_CCPA::kCaliforniaKey, -1),
              std::string(c.panel) == "CCPA" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrivacyNotice,
    ::testing::Values(NoticeCase{"California", Answer::California, "CCPA", true},
                      NoticeCase{"Elsewhere", Answer::Elsewhere, "GDPR", true},
                      NoticeCase{"InvalidJson", Answer::InvalidJson, "GDPR", false},
                      NoticeCase{"ServerError", Answer::ServerError, "GDPR", true},
                      NoticeCase{"NeverAnswers", Answer::Silent, "GDPR", true},
                      NoticeCase{"RedirectToAnotherScheme", Answer::RedirectFtp, "GDPR", true},
                      NoticeCase{"OversizedBody", Answer::Huge, "GDPR", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrivacyNotice, AnAnswerGivenOnceCompletesLaterStartsWithoutANotice) {
    GeoServer server([](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"regionName":"California"})", "application/json");
    });
    TempDir dir;
    auto options = HarnessOptions()
                       .In(dir.path())
                       .Setting("regionalPrivacyNotice", "true")
                       .Setting("geoIpUrl", server.Url());
    {
        ServicesGame first(options);
        first.game->Start();
        ASSERT_TRUE(Paced(first, [&] { return first.game->Saw("popup", "CCPA"); }));
        EXPECT_EQ(EventSystem::Current()->TapObject("BtnNoThanks"), "");
        first.game->RunFrames(2);
        first.game->Quit();
    }

    ServicesGame again(options);
    again.game->Start();
    ASSERT_TRUE(again.game->RunUntil([&] { return again.game->Saw("scene", "Main"); }, 15));

    EXPECT_FALSE(again.game->Saw("popup", "CCPA"));
    EXPECT_FALSE(again.game->Saw("popup", "GDPR"));
    EXPECT_FALSE(CDPR_CCPA::ins()->isAgree);
}

TEST(GeoIpAddress, OnlyHttpsOrThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://geo.example/json", true},
        {"http://127.0.0.1:8080/json", true},
        {"http://localhost/json", true},
        {"http://geo.example/json", false},             // plain http to another machine
        {"http://127.0.0.1.evil.example/json", false},  // only the host itself counts
        {"https://user:pw@geo.example/json", false},
        {"ftp://geo.example/json", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        std::string error;
        WebRequest request = CDPR_CCPA::CountryRequest(url, error);
        EXPECT_EQ(error.empty(), allowed) << url << ": " << error;
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.maxRedirects, 0);
        EXPECT_LE(request.maxResponseBytes, CDPR_CCPA::kMaxAnswerBytes);
    }
}

}  // namespace
}  // namespace legion::test
