// The bot plays whole levels through the program, as a player would, and what it reports agrees
// with what the game stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/data/boss_data.h"
#include "game/data/challenge_levels.h"
#include "game/data/soldier_catalogue.h"
#include "tests/app/run_legion.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

std::vector<Json> OfType(const std::vector<Json>& events, const std::string& type) {
    std::vector<Json> out;
    for (const Json& e : events)
        if (e.contains("type") && e["type"] == type)
            out.push_back(e);
    return out;
}

TEST(Bot, PlaysTwoLevelsOnAFreshInstallAndReportsWhatWasStored) {
    TempDir dir;

    LegionRun run = RunLegion({"--headless", "--bot", "--levels", "2", "--data-dir",
                               dir.path().string(), "--events", "-"},
                              (dir.path() / "stderr.txt").string());

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<Json> events = run.Events();
    const std::vector<Json> levels = OfType(events, "level");
    ASSERT_EQ(levels.size(), 2u);
    int wins = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Json& l = levels[i];
        EXPECT_TRUE(l["result"] == "win" || l["result"] == "lose" || l["result"] == "lose_run")
            << l;
        wins += l["result"] == "win";
        EXPECT_GT(l["seconds"].get<double>(), 0) << l;
        if (i > 0) {
            EXPECT_EQ(l["goldBefore"], levels[i - 1]["goldAfter"]);
        }
    }
    EXPECT_EQ(levels[0]["number"], 1);
    EXPECT_EQ(levels[0]["goldBefore"], 200);  // a fresh record's gold
    const std::vector<Json> saves = OfType(events, "save");
    ASSERT_FALSE(saves.empty());
    const Json& record = saves.back()["record"];  // the one at exit
    EXPECT_EQ(record["allLevelWin"], 1 + wins);
    EXPECT_EQ(record["gold"], levels.back()["goldAfter"]);
    std::vector<Json> errors = OfType(events, "error");
    std::erase_if(errors, [](const Json& e) {
        return e["message"] == "Load 1" || e["message"] == "Load 2";  // the consent step's notes
    });
    EXPECT_TRUE(errors.empty()) << errors[0];
}

// A casual player (skill 0.3) still plays only through the screen: it starts runs, reaches
// arenas, buys with the shop's buttons and fights; each level event's phases add up to its
// length, and its numbers agree with the record and with what the game reported on its own.
TEST(Bot, CasualPlayerPlaysThroughTheScreenAndReportsEachPhase) {
    TempDir dir;

    LegionRun run = RunLegion({"--headless", "--bot", "--levels", "3", "--bot-skill", "0.3",
                               "--seed", "3", "--data-dir", dir.path().string(), "--events", "-"},
                              (dir.path() / "stderr.txt").string());

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<Json> events = run.Events();
    std::vector<Json> levels = OfType(events, "level");
    std::erase_if(levels, [](const Json& l) { return l["mode"] != "normal"; });
    ASSERT_EQ(levels.size(), 3u);
    int wins = 0, fought = 0;
    for (const Json& l : levels) {
        const std::string result = l["result"];
        const double run = l["runSeconds"], arena = l["arenaSeconds"], battle = l["battleSeconds"];
        EXPECT_NEAR(run + arena + battle, l["seconds"].get<double>(), 0.01) << l;
        EXPECT_GT(run, 0) << l;
        if (result == "lose_run") {
            EXPECT_EQ(arena + battle, 0) << l;
            EXPECT_EQ(l["soldiersAtArena"], 0) << l;
            continue;
        }
        ++fought;
        wins += result == "win";
        EXPECT_GT(battle, 0) << l;
        EXPECT_GT(l["soldiersAtArena"].get<int>(), 0) << l;
        EXPECT_GT(l["armyPower"].get<std::int64_t>(), 0) << l;
        EXPECT_GT(l["enemyPower"].get<std::int64_t>(), 0) << l;
        EXPECT_GT(l["soldierPrice"].get<int>(), 0) << l;
    }
    EXPECT_GT(fought, 0);
    // The game's own word for what the finger did: the phase changes the start button and the
    // crowd's arrival make, and the purchases the shop's buttons report.
    int arenas = 0, buys = 0;
    for (const Json& e : events) {
        arenas += e["type"] == "state" && e.value("state", "") == "ArenaMode";
        buys += e["type"] == "analytics" && e.value("name", "") == "spend_virtual_currency";
    }
    EXPECT_EQ(arenas, fought);
    EXPECT_GT(buys, 0);
    const std::vector<Json> saves = OfType(events, "save");
    ASSERT_FALSE(saves.empty());
    const Json& record = saves.back()["record"];  // the one at exit
    EXPECT_EQ(record["allLevelWin"], 1 + wins);
    EXPECT_EQ(record["level"], 1 + wins);
    EXPECT_EQ(record["gold"], levels.back()["goldAfter"]);
}

// The pictures of its first level: the main screen, the run and the arena, each a PNG in the
// folder asked for and named on standard output.
TEST(Bot, TakesThePicturesOfItsFirstLevelAndNamesThem) {
    TempDir dir;

    LegionRun run = RunLegion({"--headless", "--bot", "--levels", "1", "--data-dir",
                               dir.path().string(), "--bot-screenshots", dir.path().string()},
                              (dir.path() / "stderr.txt").string());

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const char* moment : {"main screen", "run", "arena"}) {
        const std::string name = std::string(moment) == "main screen" ? "main" : moment;
        const std::filesystem::path file = dir.path() / (name + ".png");
        std::ifstream png(file, std::ios::binary);
        char signature[8] = {};
        png.read(signature, sizeof signature);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << file;
        const std::string line = "screenshot of the " + std::string(moment) + ": " + file.string();
        EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), line), run.lines.end()) << line;
    }
}

TEST(Bot, WithAdsTriesTheMultiplierAndStillFinishesTheLevel) {
    TempDir dir;

    LegionRun run = RunLegion({"--headless", "--bot", "--levels", "1", "--bot-watch-ads",
                               "--data-dir", dir.path().string(), "--events", "-"},
                              (dir.path() / "stderr.txt").string());

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<Json> levels = OfType(run.Events(), "level");
    ASSERT_EQ(levels.size(), 1u);
    // Paid either way: multiplied after a watched ad, or plainly when no ad could be shown.
    int claims = 0;
    for (const Json& e : OfType(run.Events(), "analytics"))
        if (e.value("name", "") == "earn_virtual_currency") {
            const std::string source = e["params"].value("source", "");
            claims += source == "MultiReward_Endgame" || source == "Claim_Endgame";
        }
    EXPECT_EQ(claims, 1);
    const std::vector<Json> saves = OfType(run.Events(), "save");
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves.back()["record"]["gold"], levels[0]["goldAfter"]);
}

// Offline, the notice over the first level's result has no way round it (OK waits for the
// network): the bot says so and fails at once, instead of waiting out its stall bound.
TEST(Bot, OfflineStopsAtTheNoInternetNoticeItCannotDismiss) {
    TempDir dir;

    LegionRun run = RunLegion({"--headless", "--bot", "--levels", "3", "--offline", "--data-dir",
                               dir.path().string(), "--events", "-"},
                              (dir.path() / "stderr.txt").string());

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("no-internet notice is up and the device is offline"),
              std::string::npos)
        << run.errors;
    const std::vector<Json> events = run.Events();
    double shownAt = -1;
    for (const Json& e : OfType(events, "popup"))
        if (e["name"] == "PopupNoInternet")
            shownAt = e["t"].get<double>();
    ASSERT_GE(shownAt, 0) << "the notice never came up";
    const std::vector<Json> saves = OfType(events, "save");
    ASSERT_FALSE(saves.empty());
    EXPECT_LT(saves.back()["t"].get<double>() - shownAt, 5.0);  // game seconds, not 900
}

// Started in the merge challenge, the bot draws the first puzzle's richest chain; its level event
// reports the armies as the battle met them: the enemy formation at full health and the army
// with that chain become one melee soldier of its summed level, on the grid and in its power.
TEST(Bot, ReportsTheMergeChallengesPowersAsItsBattleStarts) {
    TempDir dir;
    const std::filesystem::path data = std::filesystem::path(LEGION_SOURCE_DIR) / "assets/data";
    auto puzzles = LoadLevelChallengeData(data / "challenge_levels.json");
    auto catalogue = LoadSoldierCatalogue(data / "soldiers.json");
    ASSERT_TRUE(puzzles) << puzzles.error;
    ASSERT_TRUE(catalogue) << catalogue.error;
    const DataSoldierChallengeLevel* puzzle = puzzles->Find(1);
    ASSERT_NE(puzzle, nullptr);
    auto power = [&](dataSoldier s) {
        const SoldierLevel* lv =
            catalogue->Find(s.type, std::min(s.level, catalogue->TopLevel(s.type)));
        return lv ? std::int64_t{lv->maxHealth} * lv->damage : 0;
    };
    auto gridPower = [&](const ChallengeGrid& grid) {
        std::int64_t sum = 0;
        for (const auto& column : grid)
            for (dataSoldier s : column)
                sum += s.level > 0 ? power(s) : 0;
        return sum;
    };
    std::int64_t army = -1;
    int best = 0, fighters = 0;
    for (const std::vector<ChallengeCell>& chain : ChallengeChains(*puzzle)) {
        ChallengeGrid after = puzzle->soldiers;
        int sum = 0;
        for (ChallengeCell c : chain) {
            auto& cell = after[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
            sum += cell.level;
            cell = {};
        }
        if (sum > best) {
            best = sum;
            army = gridPower(after) + power({SoldierType::Melee, sum});
            fighters = 1;
            for (const auto& column : after)
                fighters += static_cast<int>(std::count_if(
                    column.begin(), column.end(), [](dataSoldier s) { return s.level > 0; }));
        }
    }
    ASSERT_GT(army, 0) << "the first puzzle has no chain";

    LegionRun run = RunLegion({"--headless", "--bot", "--scene", "LevelChallenge", "--levels", "1",
                               "--data-dir", dir.path().string(), "--events", "-"},
                              (dir.path() / "stderr.txt").string());

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<Json> levels = OfType(run.Events(), "level");
    ASSERT_FALSE(levels.empty());
    const Json& challenge = levels.front();
    ASSERT_EQ(challenge["mode"], "challenge") << challenge;
    EXPECT_EQ(challenge["enemyPower"].get<std::int64_t>(), gridPower(puzzle->enemies)) << challenge;
    EXPECT_EQ(challenge["armyPower"].get<std::int64_t>(), army) << challenge;
    EXPECT_EQ(challenge["soldiers"], fighters) << challenge;
}

// A boss level the record has not unlocked can only be opened from the command line, and its
// arena gives the bot nothing to play: it says why and fails at once, not after its stall bound.
TEST(Bot, StopsAtABossLevelTheRecordHasNotUnlocked) {
    TempDir dir;

    LegionRun run = RunLegion({"--headless", "--bot", "--scene", "BossMode", "--boss", "2",
                               "--levels", "1", "--data-dir", dir.path().string(), "--events", "-"},
                              (dir.path() / "stderr.txt").string());

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("boss level 2 is not unlocked on this record (it opens after level "
                              "10)"),
              std::string::npos)
        << run.errors;
    EXPECT_TRUE(OfType(run.Events(), "level").empty());
    const std::vector<Json> saves = OfType(run.Events(), "save");
    ASSERT_FALSE(saves.empty());
    EXPECT_LT(saves.back()["t"].get<double>(), 30.0);  // game seconds, not 900
}

// The end-of-level claim through the ad multiplier, as a player who always watches: with ads to
// show, every won level pays its gold times the needle's 2, 3 or 5, exactly when the ad reported
// its reward (and the analytics saw that payment); with no ad to show the plain gold, and the
// run goes on to its last level.
struct AdClaimCase {
    const char* name;
    const char* ads;
    int levels;
    bool filled;
};

class BotAdClaims : public ::testing::TestWithParam<AdClaimCase> {};

TEST_P(BotAdClaims, PayWhatTheAdGranted) {
    const AdClaimCase& c = GetParam();
    TempDir dir;

    std::vector<std::string> args{"--headless",
                                  "--bot",
                                  "--bot-watch-ads",
                                  "--levels",
                                  std::to_string(c.levels),
                                  "--data-dir",
                                  dir.path().string(),
                                  "--events",
                                  "-"};
    if (*c.ads)
        args.insert(args.end(), {"--ads", c.ads});

    LegionRun run = RunLegion(args, (dir.path() / "stderr.txt").string());

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    int wins = 0, multiplied = 0;
    bool granted = false;  // a MultiGold ad reported its reward since the last level event
    int paidByAd = -1;     // what the analytics saw the multiplied claim pay
    for (const Json& e : run.Events()) {
        const std::string type = e.value("type", "");
        if (type == "ad" && e["action"] == "reward" && e["placement"] == "MultiGold")
            granted = true;
        if (type == "analytics" && e["name"] == "earn_virtual_currency" &&
            e["params"].value("source", "") == "MultiReward_Endgame")
            paidByAd = e["params"]["value"].get<int>();
        if (type != "level")
            continue;
        const std::string mode = e.value("mode", "");
        if (e["result"] == "win" && (mode == "normal" || mode == "challenge")) {
            ++wins;
            // The level's gold: 200 and 300 more for every level won before, three times over
            // in the merge challenge.
            const int base =
                (mode == "challenge" ? 3 : 1) * (200 + (e["number"].get<int>() - 1) * 300);
            const int reward = e["reward"].get<int>();
            if (granted) {
                ++multiplied;
                EXPECT_TRUE(reward == 2 * base || reward == 3 * base || reward == 5 * base) << e;
                EXPECT_EQ(reward, paidByAd) << e;
            } else {
                EXPECT_EQ(reward, base) << e;
            }
        }
        granted = false;
        paidByAd = -1;
    }
    EXPECT_GE(wins, c.levels / 2);
    EXPECT_EQ(multiplied, c.filled ? wins : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BotAdClaims,
                         ::testing::Values(AdClaimCase{"DefaultFill", "", 10, true},
                                           AdClaimCase{"NoFill", "fill=0", 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stopped "until the next level", a run of six levels also plays the merge challenge that level 6
// opens, so its data folder is what a longer run starts level 7 from: a second run on that folder
// starts with level 7 itself, with no mode left to play first.
TEST(Bot, UntilTheNextLevelPlaysTheModesBeforeItAndStopsAtItsStart) {
    TempDir dir;
    const std::string data = dir.path().string();

    LegionRun first = RunLegion({"--headless", "--bot", "--levels", "6", "--bot-until-next-level",
                                 "--data-dir", data, "--events", "-"},
                                (dir.path() / "first.txt").string());
    LegionRun second =
        RunLegion({"--headless", "--bot", "--levels", "1", "--data-dir", data, "--events", "-"},
                  (dir.path() / "second.txt").string());

    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    const std::vector<Json> levels = OfType(first.Events(), "level");
    ASSERT_FALSE(levels.empty());
    const auto lastNormal = std::find_if(levels.rbegin(), levels.rend(),
                                         [](const Json& l) { return l["mode"] == "normal"; });
    ASSERT_NE(lastNormal, levels.rend());
    EXPECT_EQ((*lastNormal)["level"], 6);
    EXPECT_NE(lastNormal, levels.rbegin()) << "no mode played after the last level";
    EXPECT_EQ(levels.back()["mode"], "challenge") << levels.back();
    const std::vector<Json> next = OfType(second.Events(), "level");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]["mode"], "normal") << next[0];
    EXPECT_EQ(next[0]["level"], 7) << next[0];
    EXPECT_EQ(next[0]["goldBefore"], levels.back()["goldAfter"]);
}

// Thirty normal levels on a fresh install reach the merge challenge (level 7, its free tries)
// and the first boss levels (every fifth level): each attempt is one level event with its mode,
// on top of the thirty, and the record's counters agree with what the events say was won.
TEST(Bot, PlaysTheMergeChallengeAndBossLevelsOnTopOfItsLevels) {
    TempDir dir;

    LegionRun run = RunLegion({"--headless", "--bot", "--levels", "30", "--data-dir",
                               dir.path().string(), "--events", "-"},
                              (dir.path() / "stderr.txt").string());

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<Json> events = run.Events();
    const std::vector<Json> levels = OfType(events, "level");
    auto table = LoadBossTable(std::filesystem::path(LEGION_SOURCE_DIR) / "assets/data/boss.json");
    ASSERT_TRUE(table) << table.error;
    int normal = 0, challenges = 0, challengeWins = 0, bosses = 0;
    std::vector<bool> bossWon(8, false);
    for (const Json& l : levels) {
        const std::string mode = l.value("mode", "");
        if (mode == "normal") {
            ++normal;
        } else if (mode == "challenge") {
            ++challenges;
            if (l["result"] == "win") {
                ++challengeWins;
                // Three times the level's gold, and nothing bought in a puzzle.
                const int gold = 3 * (200 + (l["number"].get<int>() - 1) * 300);
                EXPECT_EQ(l["reward"], gold) << l;
                EXPECT_EQ(l["goldAfter"].get<int>() - l["goldBefore"].get<int>(), gold) << l;
            }
        } else {
            ASSERT_EQ(mode, "boss") << l;
            ++bosses;
            const int boss = l["level"].get<int>() - 1;
            ASSERT_TRUE(boss >= 0 && boss < 8) << l;
            if (l["result"] == "win") {
                // Each boss is tried until it is beaten once: this is its first win.
                EXPECT_FALSE(bossWon[static_cast<std::size_t>(boss)]) << l;
                bossWon[static_cast<std::size_t>(boss)] = true;
                const int first =
                    static_cast<int>(table->bosses[static_cast<std::size_t>(boss)].reward) * 1000;
                EXPECT_EQ(l["reward"], first) << l;
            }
        }
    }
    EXPECT_EQ(normal, 30);
    EXPECT_GE(challenges, 1);
    EXPECT_GE(bosses, 1);
    const std::vector<Json> saves = OfType(events, "save");
    ASSERT_FALSE(saves.empty());
    const Json& record = saves.back()["record"];  // the one at exit
    EXPECT_EQ(record["allLevelChallengeWin"], 1 + challengeWins);
    EXPECT_EQ(record["levelChallenge"], 1 + challengeWins);  // fewer wins than puzzles: no wrap
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(record["bossModeFirstComplete"][i].get<bool>(), bossWon[i]) << "boss " << i;
    EXPECT_EQ(record["gold"], levels.back()["goldAfter"]);
}

}  // namespace
}  // namespace legion::test
