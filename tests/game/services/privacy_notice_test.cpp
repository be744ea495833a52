// The regional privacy notice and its geo-IP lookup, against a local server on 127.0.0.1: the
// notice the answer selects, and a game that plays on whatever the server does.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/web_request.h"
#include "engine/ui/event_system.h"
#include "game/services/cdpr_ccpa.h"
#include "game/services/plugin_manager.h"
#include "tests/game/services/services_fixture.h"
#include "tests/support/hostile_peer.h"

namespace legion::test {
namespace {

using namespace std::chrono_literals;

struct NoticeCase {
    const char* name;
    Peer peer;
    std::string body;   // what a peer that answers says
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
    HostilePeer server(c.peer, c.body);
    // A lookup that is never answered gives up after 2 s, still long after the notice chose.
    ServicesGame s(HarnessOptions()
                       .Setting("regionalPrivacyNotice", "true")
                       .Setting("geoIpUrl", server.Url("/json"))
                       .Setting("geoIpTimeoutSeconds", "2"));
    s.game->Start();

    ASSERT_TRUE(Paced(s, [&] { return s.game->Saw("popup", c.panel); }));
    CDPR_CCPA* notice = CDPR_CCPA::ins();
    EXPECT_FALSE(s.game->Saw("popup", std::string(c.panel) == "CCPA" ? "GDPR" : "CCPA"));
    // The silent server's request times out meanwhile (its own seconds, not the game's).
    Paced(s, [&] { return notice->isDetectCountryDone || WebRequests::PendingCount() == 0; });
    EXPECT_EQ(notice->isDetectCountryDone, c.located);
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
    ::testing::Values(
        NoticeCase{"California", Peer::Good,
                   R"({"status":"success","country":"United States","regionName":"California",)"
                   R"("lat":36.7})",
                   "CCPA", true},
        NoticeCase{"Elsewhere", Peer::Good, R"({"status":"success","regionName":"Bavaria"})",
                   "GDPR", true},
        NoticeCase{"InvalidJson", Peer::InvalidJson, "", "GDPR", false},
        NoticeCase{"ServerError", Peer::ServerError, R"({"regionName":"California"})", "GDPR",
                   true},
        NoticeCase{"NeverAnswers", Peer::BlackHole, "", "GDPR", true},
        NoticeCase{"RedirectToAnotherScheme", Peer::RedirectToFile, "", "GDPR", true},
        NoticeCase{"OversizedBody", Peer::HugeBody, "", "GDPR", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrivacyNotice, AnAnswerGivenOnceCompletesLaterStartsWithoutANotice) {
    HostilePeer server(Peer::Good, R"({"regionName":"California"})");
    TempDir dir;
    auto options = HarnessOptions()
                       .In(dir.path())
                       .Setting("regionalPrivacyNotice", "true")
                       .Setting("geoIpUrl", server.Url("/json"));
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
