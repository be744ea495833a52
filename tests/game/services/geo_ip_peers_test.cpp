// The geo-IP lookup against every bad peer: each one fails the lookup within the request's bound
// (a setting, 1.5 s here) with one clear error line, the regional notice falls back to the
// general one, and the game plays on to the main scene once it is answered.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/platform/log.h"
#include "engine/ui/event_system.h"
#include "game/services/cdpr_ccpa.h"
#include "tests/game/services/services_fixture.h"
#include "tests/support/hostile_peer.h"

namespace legion::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double kBoundSeconds = 1.5;  // the lookup's whole exchange, real time

class GeoIpPeer : public ::testing::TestWithParam<Peer> {};

TEST_P(GeoIpPeer, FailsWithinItsBoundInOneLineAndTheGamePlaysOn) {
    HostilePeer peer(GetParam());
    ServicesGame s(HarnessOptions()
                       .Setting("regionalPrivacyNotice", "true")
                       .Setting("geoIpUrl", peer.Url("/json"))
                       .Setting("geoIpTimeoutSeconds", std::to_string(kBoundSeconds)));
    std::mutex mutex;
    std::vector<std::pair<Clock::time_point, std::string>> errors;
    LogListener listener = Logging::AddListener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error && !IsRoutineServiceLine(line)) {
            std::lock_guard lock(mutex);
            errors.emplace_back(Clock::now(), line);
        }
    });
    const Clock::time_point started = Clock::now();
    s.game->Start();

    // Frames at a phone's pace (2 ms of this machine each), until the lookup has given up.
    const auto deadline = started + 8s;
    while (errors.empty() && Clock::now() < deadline) {
        s.game->RunFrames(1);
        std::this_thread::sleep_for(2ms);
    }

    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error line" : errors[1].second);
    // From the request's arrival (a refused handshake reaches no handler: from the start).
    const Clock::time_point asked = peer.requests() > 0 ? peer.firstRequestAt() : started;
    EXPECT_LT(std::chrono::duration<double>(errors[0].first - asked).count(), kBoundSeconds + 1)
        << errors[0].second;
    EXPECT_FALSE(CDPR_CCPA::ins()->isCalifornia);
    ASSERT_TRUE(s.game->RunUntil([&] { return s.game->Saw("popup", "GDPR"); }, 10));
    EXPECT_EQ(EventSystem::Current()->TapObject("Btn_Agree"), "");
    ASSERT_TRUE(s.game->RunUntil([&] { return s.game->Saw("scene", "Main"); }, 15));
    EXPECT_EQ(peer.requests(), peer.expectedRequests());  // nothing followed or retried
    listener.Reset();
    std::lock_guard lock(mutex);
    EXPECT_EQ(errors.size(), 1u) << errors.back().second;
}

INSTANTIATE_TEST_SUITE_P(Peers, GeoIpPeer,
                         ::testing::Values(Peer::DripFeed, Peer::BlackHole, Peer::HugeBody,
                                           Peer::RedirectToFile, Peer::RedirectToOtherHost,
                                           Peer::InvalidJson, Peer::ServerError,
                                           Peer::BadCertificate),
                         [](const auto& info) { return std::string(PeerName(info.param)); });

}  // namespace
}  // namespace legion::test
