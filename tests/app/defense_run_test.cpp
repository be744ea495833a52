// The defense challenge as the program plays it: `--scene NewChallenge --bot` on a saved army
// of ten soldiers clears stages, levels up and picks upgrade cards, uses the boosters it has,
// takes the stage rewards into the record, and ends with the wall's fall and the loss popup.
#include <gtest/gtest.h>

#include "engine/platform/prefs_store.h"
#include "game/data/game_save.h"
#include "tests/app/run_legion.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

namespace fs = std::filesystem;

// The test seeds a record, runs the program once to its end, then reads the event stream in a
// single pass, noting times and totals. The checks that compare events with each other come after
// the pass, when everything they need has been gathered.
TEST(DefenseRun, TheBotClearsStagesAndUpgradesUntilTheWallFallsAndTheLossPopupComesASecondLater) {
    TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    GameSave save(20816, 499584);
    save.isNew = false;
    save.level = save.allLevelWin = 11;  // level index 10, a wall of 4000
    using T = SoldierType;
    save.soldiersSaveMatrix = {{0, 2, T::Range, 3}, {1, 2, T::Range, 3}, {2, 2, T::Melee, 3},
                               {3, 2, T::Range, 2}, {4, 2, T::Melee, 2}, {0, 1, T::Range, 2},
                               {1, 1, T::Melee, 2}, {2, 1, T::Range, 2}, {3, 1, T::Melee, 1},
                               {4, 1, T::Range, 1}};
    save.snowBoosterAmount = save.spaceStoneAmount = 1;
    {
        // The block ends the store's lifetime before the program is started on the same data
        // folder.
        PrefsStore prefs;
        ASSERT_EQ(prefs.Open(data / "prefs.sqlite3"), "");
        prefs.SetString("GameSave", ToJson(save));
        ASSERT_EQ(prefs.Save(), "");
    }

    LegionRun run = RunLegion({"--headless", "--data-dir", data.string(), "--scene", "NewChallenge",
                               "--bot", "--seconds", "600", "--events", "-"},
                              (dir / "stderr.txt").string());

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // -1 stands for "not seen", so an event that never came fails the time checks below.
    double clearedAt = -1, nextWaveAt = -1, lostAt = -1, popupAt = -1;
    bool reported = false;
    int upgrades = 0;
    // Both are overwritten on each match, so after the loop they hold the last currency event and
    // the last saved record.
    Json lastCurrency, record;
    for (const Json& e : run.Events()) {
        if (e["type"] == "upgrade")
            ++upgrades;
        if (e["type"] == "currency")
            lastCurrency = e;
        if (e["type"] == "save")
            record = e["record"];
        if (e["type"] == "defense") {
            EXPECT_TRUE(e.contains("kills") && e.contains("wallHealth"));
            if (e["event"] == "stage_clear" && e["stage"] == 1)
                clearedAt = e["t"].get<double>();
            if (e["event"] == "wave" && e["stage"] == 2 && e["wave"] == 1)
                nextWaveAt = e["t"].get<double>();
            if (e["event"] == "lose") {
                lostAt = e["t"].get<double>();
                EXPECT_EQ(e["wallHealth"], 0);
            }
        }
        if (e["type"] == "popup" && e["name"] == "PopupEndLevel") {
            popupAt = e["t"].get<double>();
            EXPECT_EQ(e["isVictory"], false);
        }
        // The default for mode lets level events without that field pass by as no match.
        if (e["type"] == "level" && e.value("mode", "") == "defense") {
            reported = true;
            EXPECT_EQ(e["result"], "lose");
            EXPECT_GE(e["stages"].get<int>(), 1);
        }
    }
    ASSERT_GT(clearedAt, 0) << "stage 1 was never cleared";
    // Both events must carry the same time stamp; a missing second stage leaves -1 here and fails.
    EXPECT_DOUBLE_EQ(nextWaveAt, clearedAt) << "stage 2, wave 1 starts at once";
    ASSERT_GT(lostAt, clearedAt);
    EXPECT_NEAR(popupAt - lostAt, 1.0, 0.02) << "a second of real time in slow motion";
    EXPECT_TRUE(reported);
    EXPECT_GE(upgrades, 3);
    // Without a matching event these stay null, and the field lookups below need objects.
    ASSERT_TRUE(record.is_object() && lastCurrency.is_object());
    // The save began with one of each booster, so a sum of 0 means both were spent.
    EXPECT_EQ(record["snowBoosterAmount"].get<int>() + record["spaceStoneAmount"].get<int>(), 0)
        << "the bot used its boosters";
    // The last saved record must agree with the last currency event, so nothing earned or spent
    // late is missing from the save.
    EXPECT_EQ(record["gold"], lastCurrency["gold"]);
    EXPECT_EQ(record["bricks"], lastCurrency["bricks"]);
    EXPECT_GT(record["bricks"].get<int>(), 0) << "stage rewards pay bricks";
}

}  // namespace
}  // namespace legion::test
