// Every analytics event of the game, sent with the longest values play can give it, checked
// against the analytics service's naming rules: names of letters, digits and underscores that
// start with a letter, at most 40 characters, no reserved prefix; at most 25 parameters, named
// by the same rules; text values of at most 100 characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "game/data/game_save.h"
#include "game/services/firebase_manager.h"
#include "game/services/impression_data.h"
#include "tests/support/game_harness.h"

namespace legion::test {
namespace {

std::string NameProblem(const std::string& name) {
    if (name.empty() || name.size() > 40)
        return "is " + std::to_string(name.size()) + " characters long";
    if (!std::isalpha(static_cast<unsigned char>(name[0])))
        return "does not start with a letter";
    if (!std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        }))
        return "has a character other than a letter, digit or underscore";
    for (const char* reserved : {"firebase_", "google_", "ga_"})
        if (name.rfind(reserved, 0) == 0)
            return std::string("starts with the reserved ") + reserved;
    return {};
}

TEST(AnalyticsCatalogue, EveryEventKeepsTheServicesNamingRules) {
    GameHarness game;
    game.Start();
    game.RunFrames(1);
    FirebaseManager* fm = FirebaseManager::ins();
    GameSave* save = game.env().record();
    ASSERT_TRUE(fm && save);
    save->totalSession = 0;
    save->triggerCheckPoint = true;
    game.events.clear();
    // The longest texts play makes: placements, screen and button names, SDK errors.
    const std::string scene = "LevelChallenge", button = "btn_x5Coin_LevelRise_Reward";
    const std::string error = "Display Fail: -1009 No network connection";

    fm->ADS_RevenuePain({"US", "Legion Test Network", "d8dbc74254770f58",
                         "ads_inter_morefun_video_complete", 0.0125, "video_reward"});
    fm->session_start();
    fm->earn_virtual_currency("Gold", 999999, "level_rise_reward_x3");
    fm->spend_virtual_currency("Brick", -999999, "statue_part_10");
    fm->Check_Point_Start(60);
    fm->Check_Point_End(60);
    fm->Level_Start("9999", "99");
    fm->Level_End("9999", "98", "3600", "lose");
    fm->Level_Win("9999", "98", "3600");
    fm->Level_Fail("9999", "98", "3600");
    fm->Ads_Reward_Click(scene, button);
    fm->Ads_Reward_Show(scene, button);
    fm->Ads_Reward_Fail(scene, button, error);
    fm->Ads_Reward_Complete(scene, button);
    fm->ads_inter_click();
    fm->ads_inter_load();
    fm->ads_inter_load_fail("Load Fail: 204 No fill");
    fm->ads_inter_start_show();
    fm->ads_inter_displayed();
    fm->ads_inter_fail(error);
    fm->ads_inter_challenge_displayed();
    fm->ads_inter_morefun_displayed();
    fm->ads_mrecs_click();
    fm->ads_mrecs_show();
    fm->ads_mrecs_fail("exception");
    fm->video_click("12");
    fm->lvl_challenge_play("defense", "1");
    fm->level_rise("100", "1");
    fm->button_more_fun_click();
    fm->StartGame_UserProperty();

    std::set<std::string> seen;
    for (const RecordedEvent& e : game.events) {
        if (e.type != "analytics")
            continue;
        const std::string name = e.fields.value("name", "");
        seen.insert(name);
        EXPECT_EQ(NameProblem(name), "") << "event " << name;
        const Json params = e.fields.value("params", Json::object());
        EXPECT_LE(params.size(), 25u) << name;
        for (const auto& [key, value] : params.items()) {
            EXPECT_EQ(NameProblem(key), "") << name << "." << key;
            if (value.is_string()) {
                EXPECT_LE(value.get<std::string>().size(), 100u) << name << "." << key;
            }
        }
    }
    // Every operation sent what it sends (two impression events, first open and session).
    EXPECT_GE(seen.size(), 33u);
}

}  // namespace
}  // namespace legion::test
