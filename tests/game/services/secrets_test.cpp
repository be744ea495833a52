// The settings' secrets (the mediation SDK key, the attribution key) never reach a log line or
// an event: the services use them, the log masks them from the moment the settings are read.
#include <gtest/gtest.h>

#include "engine/platform/json.h"
#include "game/core/game_manager.h"
#include "tests/game/services/services_fixture.h"

namespace legion::test {
namespace {

std::vector<std::string> Secrets() {
    JsonResult settings =
        ReadJsonFile(std::filesystem::path(LEGION_SOURCE_DIR) / "assets/config/settings.json");
    std::vector<std::string> out;
    for (const char* key : GameEnvironment::kSecretSettings)
        if (settings && settings->contains(key))
            out.push_back((*settings)[key].get<std::string>());
    return out;
}

TEST(Secrets, NeverInALogLineOrAnEventOfAPlayedGame) {
    const std::vector<std::string> secrets = Secrets();
    ASSERT_EQ(secrets.size(), 2u);
    ServicesGame s(HarnessOptions().Ads(""));
    s.game->OpenMain();
    GameManager::ins()->ShowRewardedAd("Main", "x2Coin", {}, {});
    s.game->RunSeconds(15);

    LogError("the key is " + secrets[0]);  // what a careless line would print

    ASSERT_FALSE(s.lines.empty());
    EXPECT_EQ(s.lines.back(), "the key is ***");
    for (const std::string& secret : secrets) {
        for (const std::string& line : s.lines)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const RecordedEvent& e : s.game->events)
            EXPECT_EQ(e.fields.dump().find(secret), std::string::npos) << e.type;
    }
}

}  // namespace
}  // namespace legion::test
