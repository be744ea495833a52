/*
 * Checks the reading and writing of level files and the table built from them. Many tests start
 * from the fixture's JSON text, which is parsed into a LevelTemplate and compared field by field,
 * written and read back, or damaged to see which message ParseLevel gives. ParseLevel receives the
 * file name along with the text, because its messages begin with that name and the level number
 * has to agree with it. The table tests fill LevelData from templates in memory, from the shipped
 * folder, or from a temporary folder that LevelFolder makes and removes around each test.
 */
#include "game/data/level_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/json.h"
#include "game/data/level_writer.h"
#include "tests/game/data/level_fixture.h"

namespace legion::test {
namespace {

const std::filesystem::path kLevels =
    std::filesystem::path(LEGION_SOURCE_ROOT) / "assets/data/levels";

TEST(LevelFile, FixtureReadsIntoTheTemplate) {
    auto level = ParseLevel(kFixtureLevel, "level_1.json");

    ASSERT_TRUE(level) << level.error;
    EXPECT_EQ(level->level, 1);
    EXPECT_EQ(level->startCrowd, 2);
    // ASSERT stops the test here, as it does before the other lists read by index: with fewer
    // entries the lines below would read past the end.
    ASSERT_EQ(level->roads.size(), 3u);
    EXPECT_EQ(level->roads[0].kind, RoadKind::Straight);
    EXPECT_EQ(level->roads[0].width, 6.0f);  // default
    EXPECT_EQ(level->roads[2].billboards.size(), 2u);
    EXPECT_EQ(level->PathPoints().size(), 6u);
    EXPECT_EQ(level->PathPoints()[3], Vector3(0, 0, 35));

    const Obstacle* gate = level->FindObstacle("gate_a");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->left, 5);
    EXPECT_EQ(gate->right, -2);
    EXPECT_FALSE(gate->center);
    const Obstacle* trap = level->FindObstacle("trap_a");
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->size, Vector3(2, 1, 1));  // default size of a trap
    EXPECT_EQ(level->FindObstacle("switch_a")->traps, std::vector<std::string>{"tnt_a"});
    EXPECT_TRUE(level->FindObstacle("tnt_a")->hidden);

    ASSERT_EQ(level->soldiers.size(), 1u);
    EXPECT_EQ(level->soldiers[0].type, SoldierType::Range);
    EXPECT_EQ(level->soldiers[0].level, 2);

    const ArenaTemplate& arena = level->arena;
    ASSERT_EQ(arena.enemies.size(), 2u);
    EXPECT_TRUE(arena.enemies[0].HasCell());
    EXPECT_EQ(arena.enemies[0].position, Vector3(0, 0, 3));  // cell (2, 0) of the enemy grid
    EXPECT_FALSE(arena.enemies[1].HasCell());
    EXPECT_EQ(arena.enemies[1].position, Vector3(0, 0, 8));
    // Cell gives a point in the arena's own coordinates. ToWorld takes it to the level's
    // coordinates, where cell (2, 0) of this grid lies at z = 66.
    EXPECT_EQ(arena.grid.Cell(4, 2), Vector3(4, 0, -2));
    EXPECT_EQ(arena.ToWorld(arena.grid.Cell(2, 0)), Vector3(0, 0, 66));
}

TEST(LevelFile, WrittenTextReadsBackToTheSameTemplate) {
    auto level = ParseLevel(kFixtureLevel, "level_1.json");
    ASSERT_TRUE(level) << level.error;

    std::string text = LevelToJson(*level);
    auto again = ParseLevel(text, "level_1.json");

    ASSERT_TRUE(again) << again.error;
    EXPECT_EQ(*again, *level);
    // Equal templates show that reader and writer agree. Equal texts show in addition that writing
    // a second time changes nothing, including anything the template's equality might not compare.
    EXPECT_EQ(LevelToJson(*again), text);
}

TEST(LevelFile, EveryShippedLevelSurvivesWriteAndRead) {
    for (int n = 1; n <= LevelData::kMinLevels; ++n) {
        auto level = LoadLevelFile(kLevels / ("level_" + std::to_string(n) + ".json"));
        ASSERT_TRUE(level) << level.error;

        auto again = ParseLevel(LevelToJson(*level), "level_" + std::to_string(n) + ".json");

        ASSERT_TRUE(again) << again.error;
        EXPECT_EQ(*again, *level) << "level " << n;
    }
}

// One way to damage the fixture level. The edit changes the parsed document in place, and mentions
// is the part of the error message that has to appear.
struct BrokenCase {
    const char* name;
    std::function<void(Json&)> edit;
    const char* mentions;
};

TEST(LevelFile, BrokenFileIsAnErrorNamingEntryAndField) {
    // The paths in the messages are indexes into the fixture's arrays, counted from 0, so
    // reordering its roads, obstacles, soldiers or enemies means changing these cases too.
    const BrokenCase cases[] = {
        {"level missing", [](Json& j) { j.erase("level"); },
         "level_1.json: missing field \"level\""},
        {"level of another file", [](Json& j) { j["level"] = 4; },
         "level: is 4 but the file is named for level 1"},
        {"level as text", [](Json& j) { j["level"] = "1"; }, "level: expected a whole number"},
        {"crowd empty", [](Json& j) { j["startCrowd"] = 0; }, "startCrowd: must be 1..100"},
        {"unknown top field", [](Json& j) { j["road"] = 1; }, "road: unknown field"},
        {"no roads", [](Json& j) { j["roads"] = Json::array(); },
         "roads: needs at least one road piece"},
        {"road kind", [](Json& j) { j["roads"][1]["kind"] = "bridge"; },
         "roads[1].kind: \"bridge\" is not one of"},
        {"road length", [](Json& j) { j["roads"][1]["length"] = -3; },
         "roads[1].length: must be greater than 0"},
        {"road length missing", [](Json& j) { j["roads"][1].erase("length"); },
         "roads[1]: missing field \"length\""},
        {"way-point shape",
         [](Json& j) {
             j["roads"][0]["wayPoints"][1] = Json::array({1, 2});
         },
         "roads[0].wayPoints[1]: expected [x, y, z]"},
        {"way-point far",
         [](Json& j) {
             j["roads"][0]["wayPoints"][1] = Json::array({0, 0, 1e9});
         },
         "roads[0].wayPoints[1]: lies further than 10000"},
        {"one billboard", [](Json& j) { j["roads"][2]["billboards"].erase(1); },
         "roads[2].billboards: needs none or exactly two"},
        {"elevated without id",
         [](Json& j) {
             // Index 1 of a position is the height. It is raised here so that the missing id is
             // what gets reported; the next case gives the id and leaves the deck on the ground.
             j["roads"][1]["kind"] = "elevated";
             j["roads"][1]["position"][1] = 2;
         },
         "roads[1].id: an elevated piece needs an id"},
        {"elevated on the ground",
         [](Json& j) {
             j["roads"][1]["kind"] = "elevated";
             j["roads"][1]["id"] = "deck";
         },
         "roads[1].position: an elevated deck needs a height"},
        {"side zones too wide",
         [](Json& j) {
             // Two side zones of 3 take 6 together, which is the whole of a road's default width,
             // so nothing would be left for the middle lane.
             j["roads"][1]["kind"] = "collapsing";
             j["roads"][1]["id"] = "cut";
             j["roads"][1]["sideWidth"] = 3;
         },
         "roads[1].sideWidth: must be greater than 0 and leave a middle lane"},
        {"side zones on a straight road", [](Json& j) { j["roads"][1]["sideWidth"] = 1; },
         "roads[1].sideWidth: only collapsing pieces"},
        {"obstacle type", [](Json& j) { j["obstacles"][0]["type"] = "portal"; },
         "obstacles[0].type: \"portal\" is not one of"},
        {"obstacle without id", [](Json& j) { j["obstacles"][1].erase("id"); },
         "obstacles[1]: missing field \"id\""},
        {"field of another type", [](Json& j) { j["obstacles"][1]["radius"] = 2; },
         "obstacles[1].radius: unknown field"},
        {"gate without sides",
         [](Json& j) {
             j["obstacles"][0].erase("left");
             j["obstacles"][0].erase("right");
         },
         "obstacles[0]: a gate needs"},
        {"gate centre and side",
         [](Json& j) {
             j["obstacles"][0]["center"] = Json{{"value", 3}};
         },
         "obstacles[0].center: a center gate stands alone"},
        {"gate value", [](Json& j) { j["obstacles"][0]["left"]["value"] = 5000; },
         "obstacles[0].left.value: must be within"},
        {"gate value as text", [](Json& j) { j["obstacles"][0]["right"]["value"] = "x2"; },
         "obstacles[0].right.value"},
        {"trap look", [](Json& j) { j["obstacles"][1]["look"] = "laser"; }, "obstacles[1].look"},
        {"trap size",
         [](Json& j) {
             j["obstacles"][1]["size"] = Json::array({2, 0, 1});
         },
         "obstacles[1].size: every extent"},
        {"switch names nothing", [](Json& j) { j["obstacles"][2]["traps"][0] = "tnt_2"; },
         "obstacles[2].traps[0]: no tnt or collapsing/elevated road with id \"tnt_2\""},
        {"switch names a gate", [](Json& j) { j["obstacles"][2]["traps"][0] = "gate_a"; },
         "obstacles[2].traps[0]: \"gate_a\" is a gate"},
        {"switch with no trap", [](Json& j) { j["obstacles"][2]["traps"] = Json::array(); },
         "obstacles[2].traps: a switch needs at least one"},
        {"high jump onto a straight road",
         [](Json& j) {
             // The road is given the id, so the lookup fails because its kind is still straight
             // and not because the name is unknown. The fixture has five obstacles, so the one
             // added gets index 5.
             j["roads"][1]["id"] = "flat";
             j["obstacles"].push_back(Json{
                 {"type", "highJump"}, {"id", "up"}, {"position", {0, 0, 19}}, {"ground", "flat"}});
         },
         "obstacles[5].ground: no elevated road piece with id \"flat\""},
        {"repeated id", [](Json& j) { j["obstacles"][4]["id"] = "trap_a"; },
         "obstacles[4].id: the id \"trap_a\" is used twice"},
        {"soldier shares an id", [](Json& j) { j["soldiers"][0]["id"] = "gate_a"; },
         "soldiers[0].id: the id \"gate_a\""},
        {"soldier type", [](Json& j) { j["soldiers"][0]["type"] = "Archer"; }, "soldiers[0].type"},
        {"soldier level", [](Json& j) { j["soldiers"][0]["level"] = 0; },
         "soldiers[0].level: must be 1..99"},
        {"arena missing", [](Json& j) { j.erase("arena"); }, "missing field \"arena\""},
        {"grid spacing",
         [](Json& j) {
             j["arena"]["grid"]["spacing"] = Json::array({2, 0});
         },
         "arena.grid.spacing"},
        {"enemy grid missing", [](Json& j) { j["arena"].erase("enemyGrid"); },
         "arena: missing field \"enemyGrid\""},
        {"no enemies", [](Json& j) { j["arena"]["enemies"] = Json::array(); },
         "arena.enemies: needs at least one enemy"},
        {"enemy cell outside",
         [](Json& j) {
             j["arena"]["enemies"][0]["cell"] = Json::array({5, 0});
         },
         "arena.enemies[0].cell: expected whole numbers"},
        {"enemy cell beyond int",
         [](Json& j) {
             // A whole number that a double holds exactly but an int cannot hold. The range has to
             // be checked before the conversion, because converting such a double to int is
             // undefined in C++.
             j["arena"]["enemies"][0]["cell"] = Json::array({8888888888888882.0, 1});
         },
         "arena.enemies[0].cell: expected whole numbers"},
        {"enemy cell taken",
         [](Json& j) {
             // The whole entry is replaced, so its old position is gone and sharing cell [2, 0]
             // with the first enemy is the mistake left to report.
             j["arena"]["enemies"][1] = Json{{"type", "Range"}, {"cell", {2, 0}}};
         },
         "arena.enemies[1].cell: cell [2, 0] already holds an enemy"},
        {"enemy cell and position",
         [](Json& j) {
             j["arena"]["enemies"][0]["position"] = Json::array({0, 0, 1});
         },
         "arena.enemies[0]: needs exactly one of"},
    };
    for (const BrokenCase& c : cases) {
        // Parsed anew for each case, so that one edit does not carry over into the next.
        Json doc = ParseJson(kFixtureLevel).value;
        c.edit(doc);

        auto level = ParseLevel(ToJsonText(doc), "level_1.json");

        EXPECT_FALSE(level) << c.name;
        EXPECT_NE(level.error.find(c.mentions), std::string::npos)
            << c.name << " gave: " << level.error;
    }
}

TEST(LevelFile, OneMistakeGivesOneMessage) {
    Json doc = ParseJson(kFixtureLevel).value;
    doc["roads"][1]["length"] = "long";

    auto level = ParseLevel(ToJsonText(doc), "level_1.json");

    ASSERT_FALSE(level);
    // The whole message is compared, so a value of the wrong kind must not bring a second
    // complaint, such as one about the length's range.
    EXPECT_EQ(level.error, "level_1.json: roads[1].length: expected a number, found a string");
}

TEST(LevelFile, GarbageAndDeepNestingAreErrors) {
    for (std::string text : {std::string(""), std::string("{"), std::string("[1,2]"),
                             std::string(100000, '{'), "{\"level\":" + std::string(50, '[')}) {
        auto level = ParseLevel(text, "level_9.json");

        EXPECT_FALSE(level);
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the file name.
        EXPECT_EQ(level.error.rfind("level_9.json: ", 0), 0u) << level.error;
    }
}

TEST(LevelFile, MissingFileNamesThePath) {
    auto level = LoadLevelFile(kLevels / "level_0.json");

    EXPECT_FALSE(level);
    EXPECT_NE(level.error.find("level_0.json"), std::string::npos);
}

TEST(LevelFile, LevelNumberComesFromTheCanonicalFileName) {
    struct Case {
        const char* name;
        std::optional<int> number;
    };
    // Only one spelling of each number is accepted, so two files cannot claim the same level:
    // level_05.json gives no number because level 5 belongs to level_5.json. An empty {} stands
    // for no number.
    const Case cases[] = {{"level_1.json", 1},   {"level_42.json", 42}, {"level_05.json", {}},
                          {"level_.json", {}},   {"level_x.json", {}},  {"Level_3.json", {}},
                          {"level_3.json5", {}}, {"level_-3.json", {}}, {"level_3a.json", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelNumberFromFileName(c.name), c.number) << c.name;
}

// ---- the table -------------------------------------------------------------------------------

LevelTemplate Numbered(int n) {
    // The table tests need only the number, so a template without roads or an arena will do; the
    // checks on content are made when a level is parsed.
    LevelTemplate t;
    t.level = n;
    return t;
}

TEST(LevelData, FillLevelRefusesARepeatedNumberAndKeepsTheFirst) {
    LevelData data;
    std::vector<LevelTemplate> list = {Numbered(1), Numbered(2), Numbered(2), Numbered(3)};
    // The crowd of 7 marks the first of the two templates numbered 2, so Find(2) shows which one
    // was kept. Count is 3 because filling goes on after the refusal: level 3 is still added, the
    // second 2 is not.
    list[1].startCrowd = 7;

    std::string error = data.FillLevel(list);

    EXPECT_NE(error.find("level number 2"), std::string::npos) << error;
    EXPECT_EQ(data.Count(), 3);
    EXPECT_EQ(data.Find(2)->startCrowd, 7);
    EXPECT_EQ(data.Find(4), nullptr);
}

TEST(LevelData, NumbersMustRunFromOneWithoutGapsToAtLeastEleven) {
    auto numbering = [](std::vector<int> numbers) {
        LevelData data;
        std::vector<LevelTemplate> list;
        for (int n : numbers)
            list.push_back(Numbered(n));
        data.FillLevel(list);
        return data.CheckNumbering();
    };

    // An empty string means the numbering is in order. The two lists with a missing number hold
    // eleven entries each, so they fail for the gap and not for their count. The last list, 1 to
    // 10, has no gap but is one level short.
    EXPECT_EQ(numbering({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), "");
    EXPECT_NE(numbering({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).find("level 1 is missing"),
              std::string::npos);
    EXPECT_NE(numbering({1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}).find("level 6 is missing"),
              std::string::npos);
    EXPECT_NE(numbering({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).find("at least 11"), std::string::npos);
}

TEST(LevelData, ShippedFolderLoads) {
    auto table = LevelData::LoadFolder(kLevels);

    ASSERT_TRUE(table) << table.error;
    EXPECT_GE(table->Count(), LevelData::kMinLevels);
    for (int n = 1; n <= table->Count(); ++n) {
        ASSERT_NE(table->Find(n), nullptr) << n;
        EXPECT_EQ(table->Find(n)->level, n);
    }
}

// Gives each test an empty folder to fill with level files. The test's name is part of the path,
// so the tests of this fixture do not share a folder.
class LevelFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("legion_levels_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left behind; old level files would
        // otherwise be loaded along with the new ones.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before LoadFolder reads it. An existing file of that name is replaced.
        std::ofstream(dir_ / name) << text;
    }
    // Writes levels 1 to count from the fixture, changing only the number, which has to match the
    // file name. Files with higher numbers from an earlier call stay in place.
    void WriteLevels(int count) {
        Json doc = ParseJson(kFixtureLevel).value;
        for (int n = 1; n <= count; ++n) {
            doc["level"] = n;
            Write("level_" + std::to_string(n) + ".json", ToJsonText(doc, 2));
        }
    }

    std::filesystem::path dir_;
};

TEST_F(LevelFolder, LoadsElevenLevelsAndIgnoresOtherFileKinds) {
    WriteLevels(11);
    Write("README.md", "notes for authors");

    auto table = LevelData::LoadFolder(dir_);

    ASSERT_TRUE(table) << table.error;
    EXPECT_EQ(table->Count(), 11);
}

TEST_F(LevelFolder, ProblemsAreErrors) {
    // The cases share one folder, so what one of them broke is mended before the next. Twelve
    // files less one leaves eleven, enough for the minimum, so the gap is what has to be reported.
    WriteLevels(12);
    std::filesystem::remove(dir_ / "level_7.json");
    auto gap = LevelData::LoadFolder(dir_);
    EXPECT_NE(gap.error.find("level 7 is missing"), std::string::npos) << gap.error;

    // Puts level_7.json back, while level_12.json is still there from the first call. The added
    // level_05.json has a level file's extension but not the accepted spelling, so it is an error,
    // whereas README.md in the test above is passed over.
    WriteLevels(11);
    Write("level_05.json", "{}");
    auto oddName = LevelData::LoadFolder(dir_);
    EXPECT_NE(oddName.error.find("level_05.json: unexpected file"), std::string::npos)
        << oddName.error;

    // Removed so that level_3.json, overwritten on the next line, is the only file left to
    // complain about.
    std::filesystem::remove(dir_ / "level_05.json");
    Write("level_3.json", R"({"level": 3, "roads": 5})");
    auto broken = LevelData::LoadFolder(dir_);
    EXPECT_NE(broken.error.find("level_3.json: roads: expected an array"), std::string::npos)
        << broken.error;

    auto missing = LevelData::LoadFolder(dir_ / "nowhere");
    EXPECT_FALSE(missing);
}

}  // namespace
}  // namespace legion::test
