/*
 * Checks which analytics and attribution events the game records, by name and order, for each
 * build kind and for the limits on sessions, checkpoints and milestones. The fixture boots a
 * harness and clears what start-up recorded; a test then calls the Firebase and AppsFlyer
 * operations and compares the names found in the harness's event list. The last test breaks the
 * remote configuration file instead and reads the error lines.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/data_manager.h"
#include "game/services/firebase_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

// Boot has to run first in a test, as the pointers are null until then. The harness is owned here;
// fm and save only point into objects of the running game.
struct Services : ::testing::Test {
    std::unique_ptr<GameHarness> game;
    FirebaseManager* fm = nullptr;
    GameSave* save = nullptr;

    void Boot(BuildKind kind = BuildKind::Release) {
        game = std::make_unique<GameHarness>(HarnessOptions().Kind(kind));
        game->Start();
        game->RunFrames(1);
        fm = FirebaseManager::ins();
        save = DataManager::ins()->gameSave.get();
        // Start-up may send events of its own, and the tests compare whole lists, so the record
        // begins empty.
        game->events.clear();
    }
    std::vector<std::string> Names(const std::string& type) const {
        std::vector<std::string> out;
        for (const auto& e : game->events)
            if (e.type == type)
                out.push_back(e.fields.value("name", ""));
        return out;
    }
};

struct KindCase {
    const char* name;
    BuildKind kind;
    std::vector<std::string> sent;
};

// WithParamInterface and not TestWithParam, because Services already brings in ::testing::Test and
// a second copy of that base would be ambiguous.
class BuildKinds : public Services, public ::testing::WithParamInterface<KindCase> {};

TEST_P(BuildKinds, SendOnlyWhatTheBuildAllows) {
    Boot(GetParam().kind);

    fm->ads_inter_click();                            // release only
    fm->Level_Start("1", "0");                        // not in the editor
    fm->Check_Point_Start(1);                         // not in the editor
    AppsflyerEventRegister::af_inters_ad_eligible();  // always

    // Analytics names come first and attribution names after them, whatever the order of sending,
    // so the expected lists are written that way.
    std::vector<std::string> sent = Names("analytics");
    for (const auto& a : Names("attribution"))
        sent.push_back(a);
    EXPECT_EQ(sent, GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildKinds,
    ::testing::Values(KindCase{"Release",
                               BuildKind::Release,
                               {"ads_inter_click", "level_start", "checkpoint_start_1",
                                "af_inters_ad_eligible"}},
                      KindCase{"Development",
                               BuildKind::Development,
                               {"level_start", "checkpoint_start_1", "af_inters_ad_eligible"}},
                      KindCase{"Editor", BuildKind::Editor, {"af_inters_ad_eligible"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Services, SessionDetailsStopAfterTheFifthSession) {
    Boot();
    for (int sessions : {0, 4, 5}) {
        save->totalSession = sessions;
        fm->session_start();
        AppsflyerEventRegister::af_Session_Start();
    }

    EXPECT_EQ(Names("analytics"),
              (std::vector<std::string>{"first_open_detail", "session_start_detail",
                                        "session_start_detail"}));
    // af_session_start goes out each time, the numbered event as totalSession + 1 up to five: 0
    // gives session_start_1, 4 gives session_start_5 and 5 gives none.
    EXPECT_EQ(Names("attribution"),
              (std::vector<std::string>{"af_session_start", "session_start_1", "af_session_start",
                                        "session_start_5", "af_session_start"}));
}

TEST_F(Services, CheckpointStartsOnceUntilItsEndAndNeverPastSixty) {
    Boot();
    fm->Check_Point_Start(3);
    // Checkpoint 3 is still open, so this second start sends nothing; its end below makes room for
    // the start of 4.
    fm->Check_Point_Start(3);
    fm->Check_Point_End(3);
    fm->Check_Point_Start(4);
    fm->Check_Point_End(4);
    fm->Check_Point_Start(61);
    fm->Check_Point_End(61);

    EXPECT_EQ(Names("analytics"),
              (std::vector<std::string>{"checkpoint_start_3", "checkpoint_end_3",
                                        "checkpoint_start_4", "checkpoint_end_4"}));
}

TEST_F(Services, LevelCompletedMilestonesAndDisplayCounts) {
    Boot();
    for (int level : {2, 11, 50, 51})
        AppsflyerEventRegister::af_Level_Achived(level, 0, 30, 1);
    AppsflyerEventRegister::af_inters_displayed(15);
    AppsflyerEventRegister::af_inters_displayed(16);
    AppsflyerEventRegister::af_rewarded_displayed(3);

    std::vector<std::string> milestones;
    // Drops other attribution events these calls may send. The second condition matches both
    // inter_ad_displayed_ and rw_ad_displayed_; a count of 15 gets an event and 16 does not.
    for (const auto& n : Names("attribution"))
        if (n.rfind("level_completed_", 0) == 0 || n.find("ad_displayed_") != std::string::npos)
            milestones.push_back(n);
    EXPECT_EQ(milestones, (std::vector<std::string>{"level_completed_1", "level_completed_10",
                                                    "level_completed_51", "inter_ad_displayed_15",
                                                    "rw_ad_displayed_3"}));
}

TEST_F(Services, UserPropertiesDescribeThePlayer) {
    Boot();
    save->daysPlayed = 3;
    save->allLevelWin = 7;

    fm->StartGame_UserProperty();

    EXPECT_EQ(Names("analytics"), (std::vector<std::string>{"days_played", "paying_type",
                                                            "level_played", "session_start"}));
}

// A remote-configuration file that does not load says why: the file and what is wrong, after
// the fixed line, so the defaults that play on are not a mystery.
TEST(RemoteConfigFailure, SaysWhyTheFileWasNotRead) {
    // Declared before the game so that it is destroyed after it, and the folder outlasts its user.
    TempDir dir;
    { std::ofstream(dir / "remote_config.json") << "{ \"OpenAppAdsType\": "; }
    GameHarness game(HarnessOptions().In(dir.path()));

    game.Start();
    game.RunSeconds(2);

    // Stays empty when no such error is logged, and then both searches below fail.
    std::string line;
    for (const std::string& e : game.errors)
        if (e.rfind("fetchTask Firebase Fail", 0) == 0)
            line = e;
    EXPECT_NE(line.find("remote_config.json"), std::string::npos) << line;
    EXPECT_NE(line.find("line 1"), std::string::npos) << line;
}

}  // namespace
}  // namespace legion::test
