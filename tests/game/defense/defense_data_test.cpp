/*
 * Checks the defence tables in two ways: as text built here with one fault at a time, and as the
 * file the game ships. File() wraps one repeated level in an otherwise complete table, so a case
 * writes out just the part it is about. A parse gives either data or an error text, so the tests
 * assert which of the two they got before reading it. The last test looks at how the numbers grow
 * from one shipped level to the next.
 */
#include "game/data/defense_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/defense/mode_game_manager.h"

namespace legion {
namespace {

// A whole, sound file with one level repeated: the cases below break one thing each.
std::string File(const std::string& level, int levels = kMinDefenseLevels,
                 const std::string& extra = "") {
    // The smallest entry the parser takes for an ordinary enemy; the same text is repeated for
    // each pool tag.
    std::string enemy =
        R"({"name": "g", "maxHealth": 30, "damage": 4, "attack": "strike",)"
        R"( "look": {"scale": 1, "body": "#112233", "trim": "#445566", "weapon": "club"}})";
    std::string boss =
        R"({"name": "b", "attack": "shoot", "idBullet": 2,)"
        R"( "look": {"scale": 2, "body": "#112233", "trim": "#445566", "weapon": "bow"}})";
    std::string s = R"({"atkSpeedSoldiers": [0.9, 0.8], "defenders": {"melee": [10, 20],)"
                    R"( "range": [12, 24]}, "enemies": [)";
    // The counts come from the game's constants, so the text stays complete when a kind is added.
    // The comma goes before each entry but the first, because JSON allows none after the last.
    for (int i = 0; i < kEnemyPoolTags; ++i)
        s += (i ? "," : "") + enemy;
    s += R"(], "bosses": [)";
    for (int i = 0; i < kBossCount; ++i)
        s += (i ? "," : "") + boss;
    s += R"(], "rewardPassStages": [{"earnGoldSpawn": 1, "earnCubeAmount": 5}], "levels": [)";
    for (int i = 0; i < levels; ++i)
        s += (i ? "," : "") + level;
    // The extra text lands inside the outer object, after the levels, so it must begin with its
    // own comma.
    return s + "]" + extra + "}";
}

// One wave of six ordinary enemies and a boss, with the spawn interval and the run speed left out
// so that their defaults can be seen.
const std::string kLevel =
    R"({"waves": [{"enemies": [{"nemyType": "enemy3", "count": 6}], "boss": "tank",)"
    R"( "bossHealth": 900, "bossDamage": 20, "bossSpeed": 2}]})";

TEST(DefenseData, ReadsASoundFileWithItsDefaults) {
    auto data = ParseDefenseData(File(kLevel), "defense.json");

    ASSERT_TRUE(data) << data.error;
    const WaveData& wave = data->levels[0].waves[0];
    EXPECT_EQ(wave.boss, BossId::tank);
    // This and the run speed below are not in the text; the parser fills them in.
    EXPECT_FLOAT_EQ(wave.timeBetweenTwoSpawn, 0.5f);
    EXPECT_FLOAT_EQ(data->levels[0].runSpeed, 4);
    EXPECT_EQ(wave.KillCount(), 7);  // six ordinary and the boss
}

// The faulty level is repeated like a sound one, and the error names levels[0], where the fault is
// met first. Some cases sit right at a limit: 30 levels are one short of the 31 needed, and wave 3
// is named in a level with a single wave.
TEST(DefenseData, EveryMistakeNamesFileEntryAndField) {
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {File(R"({"waves": [{"enemies": [{"nemyType": "enemy13", "count": 1}]}]})"),
         "defense.json: levels[0].waves[0].enemies[0].nemyType: \"enemy13\" is not an enemy kind"},
        {File(R"({"waves": [{"boss": "dragon", "bossHealth": 1, "bossDamage": 1,)"
              R"( "bossSpeed": 1, "enemies": []}]})"),
         "defense.json: levels[0].waves[0].boss: \"dragon\" is not a boss name"},
        {File(R"({"waves": [{"boss": "tank", "enemies": []}]})"),
         "defense.json: levels[0].waves[0]: missing field \"bossHealth\""},
        {File(R"({"GiftConfig": [{"waveIndex": 3, "typeGift": ["gold"]}], "waves": [)"
              R"({"enemies": [{"nemyType": "enemy1", "count": 1}]}]})"),
         "defense.json: levels[0].GiftConfig[0].waveIndex: names wave 3 but the level has waves "
         "1..1"},
        {File(R"({"waves": [{"enemies": [{"nemyType": "enemy1", "count": 0}]}]})"),
         "defense.json: levels[0].waves[0]: has nothing to kill"},
        {File(kLevel, 30), "defense.json: levels: needs at least 31 levels"},
        {File(R"({"waves": [{"enemies": [], "timeBetweenTwoSpawn": 0}]})"),
         "defense.json: levels[0].waves[0].timeBetweenTwoSpawn: must be within 0.05..30 seconds"},
        {File(kLevel, 31, R"(, "speed": 2)"), "defense.json: speed: unknown field"},
    };
    for (const Case& c : cases) {
        auto data = ParseDefenseData(c.text, "defense.json");

        ASSERT_FALSE(data) << c.expected;
        // A search for a part of the text, so an error may add detail after the expected words.
        EXPECT_NE(data.error.find(c.expected), std::string::npos)
            << "wanted: " << c.expected << "\ngot: " << data.error;
    }
}

TEST(DefenseData, AStageRewardPastTheTableIsItsLastOne) {
    auto data = ParseDefenseData(File(kLevel), "defense.json");
    ASSERT_TRUE(data) << data.error;
    auto table = *data;
    // With two rows, index 1 is the last one and pays 7 cubes. Index 40 is held at that row and -3
    // at the first, which pays 5, so no stage number reads outside the table.
    table.rewardPassStages = {{1, 5}, {2, 7}};

    EXPECT_EQ(table.RewardFor(1).earnCubeAmount, 7);
    EXPECT_EQ(table.RewardFor(40).earnCubeAmount, 7);
    EXPECT_EQ(table.RewardFor(-3).earnCubeAmount, 5);
}

TEST(DefenseData, TheShippedTablesLoad) {
    auto data =
        LoadDefenseData(std::filesystem::path(LEGION_SOURCE_DIR) / "assets/data/defense.json");

    ASSERT_TRUE(data) << data.error;
    EXPECT_GE(data->levels.size(), 31u);
    // Every shipped level has a reward row of its own, so the fallback to the last row is needed
    // only past the last level.
    EXPECT_GE(data->rewardPassStages.size(), data->levels.size());
}

// Past the highest level index a match starts at, the bosses and minibosses of each level hit
// the wall at least twice as hard as the last level's and have at least twice their health
// (until the loader's ceiling): whatever the army, the enemies outgrow it within a few stages,
// and the last level, which serves every stage after it, holds no army for long.
TEST(DefenseData, TheShippedLevelsOutgrowEveryArmyPastTheLastStartIndex) {
    auto data =
        LoadDefenseData(std::filesystem::path(LEGION_SOURCE_DIR) / "assets/data/defense.json");
    ASSERT_TRUE(data) << data.error;
    struct Strength {
        long long health = 0, damage = 0;  // the strongest boss's or miniboss's
    };
    // Health and damage are each the highest in the level and may come from different enemies or
    // waves. Adding 0LL widens the values to long long, so that std::max gets one type and the
    // doubling below cannot overflow an int.
    auto strongest = [](const LevelData_challenge& level) {
        Strength s;
        for (const WaveData& w : level.waves) {
            s.health = std::max({s.health, 0LL + w.bossHealth, 0LL + w.miniBossHealth});
            s.damage = std::max({s.damage, 0LL + w.bossDamage, 0LL + w.miniBossDamage});
        }
        return s;
    };
    constexpr long long kCeiling = 100000000;  // the loader's limit on a health or a damage

    const auto first = static_cast<std::size_t>(ModeGameManager::kTopLevelIndex);
    // Makes sure that at least one pair of levels is compared; otherwise the loop could pass
    // without checking anything.
    ASSERT_GT(data->levels.size(), first + 1);
    for (std::size_t i = first + 1; i < data->levels.size(); ++i) {
        const Strength before = strongest(data->levels[i - 1]), now = strongest(data->levels[i]);
        EXPECT_GE(now.damage, 2 * before.damage) << "levels[" << i << "]";
        // From 60 million the next level would need 120 million, which the loader refuses, so 100
        // million is enough. Damage has no such allowance above and must double every time.
        EXPECT_GE(now.health, std::min(2 * before.health, kCeiling)) << "levels[" << i << "]";
    }
}

}  // namespace
}  // namespace legion
