/*
 * Checks the level validator by feeding it levels that are sound or broken in a known way and
 * reading the text of its messages. Single-level tests change the shared fixture's JSON through
 * Edited, which parses it into a LevelTemplate for the validator; folder tests write numbered
 * copies into a temporary directory and validate that. Joined turns the messages into one string,
 * so a sound level compares equal to an empty string and a broken one is searched for a phrase.
 * Two tests read the shipped levels under assets/data/levels instead, so a change to those files
 * can fail them.
 */
#include "game/data/level_validation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "engine/platform/json.h"
#include "game/data/level_file.h"
#include "tests/game/data/level_fixture.h"

namespace legion::test {
namespace {

const std::filesystem::path kLevels =
    std::filesystem::path(LEGION_SOURCE_ROOT) / "assets/data/levels";

// Applies the edit to a fresh copy of the fixture, then goes through text and ParseLevel, so an
// edit has to leave a document that still parses. A parse error is recorded with EXPECT, because
// ASSERT cannot be used in a function that returns a value, and the test goes on with an empty
// template.
LevelTemplate Edited(const std::function<void(Json&)>& edit) {
    Json doc = ParseJson(kFixtureLevel).value;
    edit(doc);
    auto level = ParseLevel(ToJsonText(doc), "level_1.json");
    EXPECT_TRUE(level) << level.error;
    return level ? *level : LevelTemplate{};
}

// No messages give an empty string. Comparing that with "" makes a failing test print every
// message instead of just a count.
std::string Joined(const std::vector<std::string>& messages) {
    std::string all;
    for (const auto& m : messages)
        all += m + "\n";
    return all;
}

// Places the piece on the centre line, x 0 and y 0, at the given z. Callers add further fields,
// such as "ground" or "traps", to the returned object.
Json Obstacle(const char* type, const char* id, float z) {
    return Json{{"type", type}, {"id", id}, {"position", {0, 0, z}}};
}

TEST(LevelValidation, FixtureIsSound) {
    EXPECT_EQ(Joined(ValidateLevel(Edited([](Json&) {}), "level_1.json")), "");
}

TEST(LevelValidation, ShippedLevelsAreSound) {
    auto catalogue = LoadSoldierCatalogue(kLevels.parent_path() / "soldiers.json");
    ASSERT_TRUE(catalogue) << catalogue.error;
    LevelCheckOptions options;
    // The options hold a pointer to the catalogue, so it must outlive the ValidateLevelFolder call
    // below.
    options.catalogue = &*catalogue;

    EXPECT_EQ(Joined(ValidateLevelFolder(kLevels, options)), "");
}

// The shipped levels keep every kind of piece in play, and the later ones ask more of the
// player than the first ones: more obstacles on the road and more enemies in the arena.
TEST(LevelValidation, ShippedLevelsUseEveryKindOfPieceAndGrowHarder) {
    std::set<ObstacleType> kinds;
    std::set<TrapLook> looks;
    std::set<RoadKind> roads;
    bool waiting = false;
    // Summed over levels 1-10 and 21-30.
    double firstObstacles = 0, lastObstacles = 0, firstEnemies = 0, lastEnemies = 0;
    // Levels 11 to 20 count towards the kinds, looks and waiting soldiers but towards neither sum,
    // which leaves ten levels on each side of the comparison.
    for (int n = 1; n <= 30; ++n) {
        auto level = LoadLevelFile(kLevels / ("level_" + std::to_string(n) + ".json"));
        ASSERT_TRUE(level) << level.error;
        // The qualifier is needed because the helper function Obstacle in this namespace hides the
        // type of the same name.
        for (const legion::Obstacle& o : level->obstacles) {
            kinds.insert(o.type);
            // Only a trap's look is counted, so the value this field holds on other obstacles
            // cannot fill the set.
            if (o.type == ObstacleType::Trap)
                looks.insert(o.look);
        }
        for (const RoadPiece& r : level->roads)
            roads.insert(r.kind);
        waiting = waiting || !level->soldiers.empty();
        if (n <= 10) {
            firstObstacles += static_cast<double>(level->obstacles.size());
            firstEnemies += static_cast<double>(level->arena.enemies.size());
        } else if (n > 20) {
            lastObstacles += static_cast<double>(level->obstacles.size());
            lastEnemies += static_cast<double>(level->arena.enemies.size());
        }
    }

    EXPECT_EQ(kinds.size(), 10u);  // every ObstacleType
    EXPECT_EQ(looks.size(), 3u);
    EXPECT_EQ(roads.size(), 3u);
    EXPECT_TRUE(waiting);
    // Only the sums are compared, so a single late level may have fewer obstacles than an early
    // one.
    EXPECT_GT(lastObstacles, firstObstacles);
    EXPECT_GT(lastEnemies, firstEnemies);
}

TEST(LevelValidation, EnemiesTheCatalogueLacksAreRefused) {
    SoldierCatalogue catalogue;
    // The size of each list is its highest level: melee has 1 to 3 and ranged 1 to 2. Of the
    // enemies below, melee 3 sits on the limit and passes, melee 4 is one above it, and ranged 3
    // is refused although melee has a level 3.
    catalogue.melee.resize(3);
    catalogue.range.resize(2);
    LevelTemplate level = Edited([](Json& j) {
        j["arena"]["enemies"] =
            Json::array({Json{{"type", "Melee"}, {"level", 3}, {"cell", {0, 0}}},
                         Json{{"type", "Melee"}, {"level", 4}, {"cell", {1, 0}}},
                         Json{{"type", "Range"}, {"level", 3}, {"cell", {2, 0}}}});
    });

    std::vector<std::string> found = CheckEnemiesInCatalogue(level, "level_1.json", catalogue);

    // Stops the test here on a wrong count, since the lines below index both messages.
    ASSERT_EQ(found.size(), 2u) << Joined(found);
    EXPECT_EQ(found[0],
              "level_1.json: arena.enemies[1].level: 4 is not a melee level of the "
              "soldier catalogue (it has 1..3)");
    EXPECT_NE(found[1].find("arena.enemies[2].level: 3 is not a ranged level"), std::string::npos);
}

TEST(LevelValidation, FaultsAreReportedAtTheirField) {
    // One fault: the edit that causes it and a phrase that the joined messages must contain. The
    // phrase starts with the field's path where the case checks the location.
    struct Case {
        const char* name;
        std::function<void(Json&)> edit;
        const char* mentions;
    };
    const Case cases[] = {
        {"gap in the path",
         [](Json& j) {
             // The previous way-point is at z 15 on roads[0], so moving this one to z 33 leaves 33
             // - 15 = 18 units between them.
             j["roads"][1]["wayPoints"][0] = Json::array({0, 0, 33});
         },
         "level_1.json: roads[1].wayPoints[0]: 18.00 units from the previous way-point"},
        {"way-point on another piece",
         [](Json& j) {
             // roads[0] covers z 0 to 20, so z 25 lies on roads[1].
             j["roads"][0]["wayPoints"][1] = Json::array({0, 0, 25});
         },
         "roads[0].wayPoints[1]: lies outside its road piece"},
        {"path over a hole",
         [](Json& j) {
             // roads[1] now ends at z 30 while roads[2] still starts at z 40. Both way-points move
             // so that each stays on its own piece, 12 units apart, and the line from z 29 to z 41
             // crosses the hole.
             j["roads"][1]["length"] = 10;
             j["roads"][1]["wayPoints"][1] = Json::array({0, 0, 29});
             j["roads"][2]["wayPoints"][0] = Json::array({0, 0, 41});
         },
         "roads[2].wayPoints[0]: the path from the previous way-point leaves the road"},
        {"pieces apart",
         [](Json& j) {
             // roads[1] ends at 20 + 20 = 40, so a start at z 43 leaves the reported 3.00 units.
             j["roads"][2]["position"] = Json::array({0, 0, 43});
         },
         "roads[2].position: starts 3.00 units from the end of roads[1]"},
        {"narrow road", [](Json& j) { j["roads"][0]["width"] = 4; },
         "roads[0].width: is 4.00, narrower"},
        {"billboards missing", [](Json& j) { j["roads"][2].erase("billboards"); },
         "roads[2].billboards: road pieces 2, 6, 10"},
        {"trap off the road",
         [](Json& j) {
             j["obstacles"][1]["position"] = Json::array({5, 0, 18});
         },
         "obstacles[1].position: \"trap_a\" is not on the road"},
        {"soldier off the road",
         [](Json& j) {
             j["soldiers"][0]["position"] = Json::array({1, 0, 80});
         },
         "soldiers[0].position: \"soldier_a\" is not on the road"},
        {"arena far away",
         [](Json& j) {
             // The last way-point is at z 55, and 120 - 55 gives the 65.00 units in the message.
             j["arena"]["position"] = Json::array({0, 0, 120});
         },
         "arena.position: 65.00 units from the path's last way-point"},
        {"hidden tnt without switch", [](Json& j) { j["obstacles"].erase(2); },
         "obstacles[2].hidden: hidden tnt \"tnt_a\" is never revealed"},
        {"collapsing road revealed too late",
         [](Json& j) {
             j["roads"][1]["kind"] = "collapsing";
             j["roads"][1]["id"] = "cut";
             j["obstacles"][2]["traps"].push_back("cut");  // the switch stands at z 22, inside it
         },
         "roads[1]: collapsing road \"cut\" is a fall zone across its whole width"},
        {"deck without a way up",
         [](Json& j) {
             j["roads"][1]["kind"] = "elevated";
             j["roads"][1]["id"] = "deck";
             // Raises the piece to y 2. The jumpDown added below supplies the way off, which
             // leaves the way up as the one thing missing.
             j["roads"][1]["position"][1] = 2;
             j["obstacles"].push_back(Obstacle("jumpDown", "down", 38));
         },
         "roads[1]: elevated road \"deck\" needs a highJump"},
        {"deck without a way down",
         [](Json& j) {
             j["roads"][1]["kind"] = "elevated";
             j["roads"][1]["id"] = "deck";
             j["roads"][1]["position"][1] = 2;
             // Stands at z 19, just before the deck starts at z 20, and refers to the deck by its
             // id through "ground". With the way up supplied, only the jumpDown is missing.
             Json up = Obstacle("highJump", "up", 19);
             up["ground"] = "deck";
             j["obstacles"].push_back(up);
         },
         "roads[1]: elevated road \"deck\" needs a jumpDown"},
        {"gates that empty the crowd",
         [](Json& j) {
             // The crowd starts at 2, so even the milder gate leaves 2 - 3 = -1. The waiting
             // soldier at z 38 comes too late to help at the gate at z 10.
             j["obstacles"][0]["left"]["value"] = -5;
             j["obstacles"][0]["right"]["value"] = -3;
         },
         "obstacles: even the best gates leave no soldier after \"gate_a\""},
        {"hopeless formation",
         [](Json& j) {
             // A level 6 melee enemy is worth 32, which with the fixture's 3 makes 35. The best
             // crowd's power is 9, from 2 + 5 ordinary soldiers and a waiting one worth 2, and
             // three times that is only 27.
             j["arena"]["enemies"].push_back(
                 Json{{"type", "Melee"}, {"level", 6}, {"cell", {0, 0}}});
         },
         "arena.enemies: enemy power 35 is more than 3.00 times the best crowd's power 9"},
        {"more pieces than the game plays at speed",
         [](Json& j) {
             // 201 pieces pass the limit of 200 on their own, so the case does not depend on how
             // many the fixture has. The number in each id keeps the ids distinct.
             for (int i = 0; i < 201; ++i)
                 j["obstacles"].push_back(
                     Obstacle("kamikaze", ("k" + std::to_string(i)).c_str(), 30));
         },
         "pieces, more than the 200 a level can have"},
        {"a crowd too large to play at speed",
         [](Json& j) { j["obstacles"][0]["left"]["value"] = 700; },
         "soldiers to the arena, more than the 600 the game plays at speed"},
    };
    for (const Case& c : cases) {
        LevelTemplate level = Edited(c.edit);

        std::string messages = Joined(ValidateLevel(level, "level_1.json"));

        // Only the expected phrase is looked for, because one edit may cause other messages too.
        // Shortening roads[1], for example, also pulls the pieces apart.
        EXPECT_NE(messages.find(c.mentions), std::string::npos) << c.name << " gave:\n" << messages;
    }
}

TEST(LevelValidation, RevealedCollapseAndReachableDeckAreSound) {
    LevelTemplate level = Edited([](Json& j) {
        j["roads"][1]["kind"] = "collapsing";
        j["roads"][1]["id"] = "cut";
        j["obstacles"][1]["position"] = Json::array({1.75, 0, 12});
        // At z 17 this switch comes before the collapsing piece, which starts at z 20. The
        // fixture's own switch at z 22 would be inside it and too late.
        Json reveal = Obstacle("switch", "reveal_cut", 17);
        reveal["traps"] = {"cut"};
        j["obstacles"].push_back(reveal);

        // The deck is the last road piece before the arena, and it is expected to pass with a
        // highJump alone, without the jumpDown that a deck in the middle of the road needs.
        j["roads"][2]["kind"] = "elevated";
        j["roads"][2]["id"] = "deck";
        j["roads"][2]["position"][1] = 2;
        Json up = Obstacle("highJump", "up", 39);
        up["ground"] = "deck";
        j["obstacles"].push_back(up);
    });

    EXPECT_EQ(Joined(ValidateLevel(level, "level_1.json")), "");
}

TEST(LevelValidation, BestRunTakesTheBetterGateAndEveryWaitingSoldier) {
    LevelTemplate level =
        Edited([](Json& j) { j["obstacles"].push_back(Obstacle("kamikaze", "boom", 50)); });

    LevelRunEstimate run = EstimateBestRun(level);

    // 2 at the start, +5 through the better gate, +1 waiting (a level-2 ranger worth 2), -1
    // kamikaze.
    EXPECT_EQ(run.bestCrowd, 7);
    // Six soldiers worth 1 and the ranger worth 2 make 8, so the kamikaze is counted against an
    // ordinary soldier. The trap and the tnt cost nothing in this estimate.
    EXPECT_EQ(run.bestPower, 8);
    // The level 1 melee enemy counts 1 and the level 2 ranged one counts 2.
    EXPECT_EQ(run.enemyPower, 3);
    EXPECT_EQ(run.emptyAt, "");
}

TEST(LevelValidation, FolderCheckReportsEveryFileAndTheTable) {
    auto dir =
        std::filesystem::temp_directory_path() /
        ("legion_validate_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The seed in the name can repeat between runs, so files left by an earlier run are cleared
    // first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Json doc = ParseJson(kFixtureLevel).value;
    // Ten files are one short of the eleven the folder check asks for, which brings up the "at
    // least 11" message.
    for (int n = 1; n <= 10; ++n) {
        doc["level"] = n;
        doc["roads"][0]["width"] = n == 3 ? 4 : 6;
        // The temporary stream closes at the end of the statement, so each file is complete on
        // disk before the folder is read.
        std::ofstream(dir / ("level_" + std::to_string(n) + ".json")) << ToJsonText(doc);
    }

    std::string messages = Joined(ValidateLevelFolder(dir));
    std::filesystem::remove_all(dir);

    EXPECT_NE(messages.find("level_3.json: roads[0].width"), std::string::npos) << messages;
    EXPECT_NE(messages.find("at least 11"), std::string::npos) << messages;
    // A sound file must not be named, which shows that the fault in level_3 stays with its own
    // file.
    EXPECT_EQ(messages.find("level_4.json"), std::string::npos) << messages;
}

// The army kept on the grid grows with every level's crowd, so a late formation may be far
// stronger than one road's crowd; in a folder each level counts the best crowds of the levels
// numbered below it (level_10 after level_9, not after level_1), on its own only its crowd.
TEST(LevelValidation, FolderCheckCountsTheArmyCarriedFromTheLevelsBefore) {
    auto dir =
        std::filesystem::temp_directory_path() /
        ("legion_carried_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Json doc = ParseJson(kFixtureLevel).value;
    // A copy, not a reference, because the loop below overwrites this field in doc.
    const Json plain = doc["arena"]["enemies"];
    Json strong = Json::array();
    for (int x = 0; x < 5; ++x)  // 5 × 16 = 80: beyond three crowds, within three of nine
        strong.push_back(Json{{"type", "Melee"}, {"level", 5}, {"cell", {x, 1}}});
    // Eleven files satisfy the minimum, and level_10 tests the order. Each fixture crowd has power
    // 9, so sorting by name would put only level_1 before it, and three times 9 + 9 is 54, below
    // the 80 needed. Sorted by number, nine levels come before it.
    for (int n = 1; n <= 11; ++n) {
        doc["level"] = n;
        doc["arena"]["enemies"] = n == 10 ? strong : plain;
        std::ofstream(dir / ("level_" + std::to_string(n) + ".json")) << ToJsonText(doc);
    }
    auto alone = LoadLevelFile(dir / "level_10.json");
    ASSERT_TRUE(alone) << alone.error;

    const std::string inFolder = Joined(ValidateLevelFolder(dir));
    // The same level judged alone has only its own crowd, and 3 × 9 = 27 falls short of 80.
    const std::string onItsOwn = Joined(ValidateLevel(*alone, "level_10.json"));
    std::filesystem::remove_all(dir);

    EXPECT_EQ(inFolder, "");
    EXPECT_NE(onItsOwn.find("arena.enemies: enemy power 80"), std::string::npos) << onItsOwn;
}

}  // namespace
}  // namespace legion::test
