// The merge challenge's puzzle table and the boss table: what the shipped files hold, how a
// wrong file is refused, and which chains a grid allows.
#include <gmock/gmock.h>

#include <filesystem>

#include "game/data/boss_data.h"
#include "game/data/challenge_levels.h"

namespace legion::test {
namespace {

// LEGION_SOURCE_DIR has to be defined as a string by the build; the tables are then read straight
// from the source tree.
const std::filesystem::path kData = std::filesystem::path(LEGION_SOURCE_DIR) / "assets/data";

TEST(ChallengeTable, ShippedFileHoldsTwentyPuzzlesOrMoreEachWithBothSides) {
    auto table = LoadLevelChallengeData(kData / "challenge_levels.json");

    ASSERT_TRUE(table) << table.error;
    EXPECT_GE(table->Count(), 20);
    // A puzzle without a chain would leave the player nothing to merge, so each one must allow at
    // least one stroke.
    for (const auto& [number, puzzle] : table->data)
        EXPECT_FALSE(ChallengeChains(puzzle).empty()) << "level " << number << " has no chain";
}

// One broken JSON table and a piece of the message it must raise. The match is on a substring, so
// the piece may leave out the text around it.
struct BadTable {
    const char* text;
    const char* says;
};
class ChallengeTableErrors : public ::testing::TestWithParam<BadTable> {};

TEST_P(ChallengeTableErrors, NameTheEntryAndWhatIsWrong) {
    auto table = ParseLevelChallengeData(GetParam().text, "challenge_levels.json");

    ASSERT_FALSE(table);
    EXPECT_THAT(table.error, ::testing::HasSubstr(GetParam().says));
}

// Apart from the empty list, each case breaks a valid one-level table in one place, so the message
// points to a single rule. A valid side is three rows of five cells: the third case has a row of
// four, and the fourth has M0, one below the lowest level.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChallengeTableErrors,
    ::testing::Values(
        BadTable{R"({"levels": [{"level": 2, "soldiers": ["M1 M1 . . .", ". . . . .", ". . . . ."],
                   "enemies": [". M1 . . .", ". . . . .", ". . . . ."]}]})",
                 "levels[0].level: is 2 but the levels must be numbered 1..N"},
        BadTable{R"({"levels": [{"level": 1, "soldiers": ["M1 X1 . . .", ". . . . .", ". . . . ."],
                   "enemies": [". M1 . . .", ". . . . .", ". . . . ."]}]})",
                 "levels[0].soldiers[0]: cell x = 1: \"X1\" is not a cell"},
        BadTable{R"({"levels": [{"level": 1, "soldiers": ["M1 M1 . .", ". . . . .", ". . . . ."],
                   "enemies": [". M1 . . .", ". . . . .", ". . . . ."]}]})",
                 "levels[0].soldiers[0]: needs 5 cells"},
        BadTable{R"({"levels": [{"level": 1, "soldiers": ["M1 M0 . . .", ". . . . .", ". . . . ."],
                   "enemies": [". M1 . . .", ". . . . .", ". . . . ."]}]})",
                 "the level must be 1..99"},
        BadTable{R"({"levels": [{"level": 1, "soldiers": ["M1 M1 . . .", ". . . . ."],
                   "enemies": [". M1 . . .", ". . . . .", ". . . . ."]}]})",
                 "levels[0].soldiers: needs exactly 3 rows"},
        BadTable{R"({"levels": [{"level": 1, "soldiers": ["M1 M1 . . .", ". . . . .", ". . . . ."],
                   "enemies": [". . . . .", ". . . . .", ". . . . ."]}]})",
                 "levels[0].enemies: needs at least one soldier"},
        BadTable{R"({"levels": []})", "levels: needs at least one level"}));

// Wraps three soldier rows in an otherwise valid one-level table; the enemy is fixed because a
// side without soldiers is refused. A row that does not parse fails the test and gives a default
// puzzle, so the caller never reads a level that is not there.
DataSoldierChallengeLevel Grid(const char* row0, const char* row1, const char* row2) {
    const std::string text = std::string(R"({"levels": [{"level": 1, "soldiers": [")") + row0 +
                             "\", \"" + row1 + "\", \"" + row2 +
                             R"("], "enemies": [". M1 . . .", ". . . . .", ". . . . ."]}]})";
    auto table = ParseLevelChallengeData(text, "grid");
    EXPECT_TRUE(table) << table.error;
    return table ? table->data.at(1) : DataSoldierChallengeLevel{};
}

// A chain counts once whichever end it is drawn from: the row of three gives two pairs and one
// triple, 3 and not 6. The T gives three pairs and three triples through its centre; taking all
// four would mean crossing the centre twice.
TEST(ChallengeChains, OneStrokeThroughOrthogonalEqualsOnly) {
    struct Case {
        const char* rows[3];
        std::size_t chains;
        std::size_t longest;
    };
    const Case cases[] = {
        // Three in a row: two pairs and the whole row.
        {{"M2 M2 M2 . .", ". . . . .", ". . . . ."}, 3, 3},
        // Diagonal neighbours and other levels or types never join.
        {{"M1 . . . .", ". M1 M2 R2 .", ". . . . ."}, 0, 0},
        // A T: one stroke takes at most three of its four soldiers.
        {{". M1 M1 M1 .", ". . M1 . .", ". . . . ."}, 6, 3},
    };
    for (const Case& c : cases) {
        const auto chains = ChallengeChains(Grid(c.rows[0], c.rows[1], c.rows[2]));

        EXPECT_EQ(chains.size(), c.chains) << c.rows[0];
        std::size_t longest = 0;
        for (const auto& chain : chains) {
            longest = std::max(longest, chain.size());
            // A distance of 1 rules out both a diagonal step, which would be 2, and staying on the
            // same cell, which would be 0.
            for (std::size_t i = 1; i < chain.size(); ++i)  // drawn cell by neighbouring cell
                EXPECT_EQ(
                    std::abs(chain[i].x - chain[i - 1].x) + std::abs(chain[i].y - chain[i - 1].y),
                    1);
        }
        EXPECT_EQ(longest, c.longest) << c.rows[0];
    }
}

TEST(BossTable, ShippedFileHasEightLargeBossesWithRewards) {
    auto table = LoadBossTable(kData / "boss.json");

    ASSERT_TRUE(table) << table.error;
    ASSERT_EQ(table->bosses.size(), 8u);
    for (const BossEntry& boss : table->bosses) {
        EXPECT_GE(boss.look.scale, kMinBossScale);
        EXPECT_GT(boss.reward, 0);
        EXPECT_GT(boss.nameId, 0);
    }
}

// The single boss breaks two rules at once, its scale of 1.2 and the count of one, and both must
// appear in the same error: the parser has to go on past the first problem.
TEST(BossTable, WrongCountAndASmallBossAreRefused) {
    const std::string boss =
        R"({"nameId": 1120, "reward": 1, "rangeAttack_Melee": 2, "moveSpdMelee": 1,
            "look": {"scale": 1.2, "body": "#ff0000", "trim": "#000000", "weapon": "club"}})";

    auto table = ParseBossTable(R"({"bosses": [)" + boss + "]}", "boss.json");

    ASSERT_FALSE(table);
    EXPECT_THAT(table.error, ::testing::HasSubstr("bosses[0].look.scale: must be at least 2"));
    EXPECT_THAT(table.error, ::testing::HasSubstr("bosses: needs exactly 8 bosses"));
}

}  // namespace
}  // namespace legion::test
