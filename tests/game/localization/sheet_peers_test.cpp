// The language sheet's download against every bad peer: each one ends the fetch within its bound
// (1.5 s here) with one clear error line and no text, so the tables stay as they were; a good
// peer, for contrast, gives its rows.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/platform/log.h"
#include "engine/platform/web_request.h"
#include "game/localization/a_baking_sheet.h"
#include "tests/support/hostile_peer.h"

namespace legion::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double kBoundSeconds = 1.5;  // the whole exchange, real time

class SheetPeer : public ::testing::TestWithParam<Peer> {
  protected:
    void TearDown() override { WebRequests::Shutdown(); }
};

TEST_P(SheetPeer, FailsWithinItsBoundInOneLineAndChangesNothing) {
    HostilePeer peer(GetParam(), R"([{"id":"1","English":"Play"}])");
    ABakingSheet baking;
    baking.baseAddress = peer.Url("/");
    baking.connectTimeoutSeconds = kBoundSeconds;
    baking.timeoutSeconds = kBoundSeconds;
    baking.maxResponseBytes = 64 * 1024;
    std::vector<std::string> errors;
    LogListener listener = Logging::AddListener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error)
            errors.push_back(line);
    });
    std::optional<std::string> csv;
    const Clock::time_point started = Clock::now();

    baking.GetCsv("sheet", "Language", [&](const std::string& text) { csv = text; });
    while (!csv && Clock::now() < started + 8s) {
        std::this_thread::sleep_for(2ms);
        WebRequests::Pump();  // as every frame does
    }

    ASSERT_TRUE(csv.has_value());
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - started).count(), kBoundSeconds + 1);
    EXPECT_EQ(peer.requests(), peer.expectedRequests());  // nothing followed or retried
    if (GetParam() == Peer::Good) {
        EXPECT_EQ(*csv, "id,English\n1,Play\n");
        EXPECT_TRUE(errors.empty());
        return;
    }
    EXPECT_EQ(*csv, "");
    ASSERT_EQ(errors.size(), 1u) << errors[1];
}

INSTANTIATE_TEST_SUITE_P(Peers, SheetPeer,
                         ::testing::Values(Peer::Good, Peer::DripFeed, Peer::BlackHole,
                                           Peer::HugeBody, Peer::RedirectToFile,
                                           Peer::RedirectToOtherHost, Peer::InvalidJson,
                                           Peer::ServerError, Peer::BadCertificate),
                         [](const auto& info) { return std::string(PeerName(info.param)); });

}  // namespace
}  // namespace legion::test
