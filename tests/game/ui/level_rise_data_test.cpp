// The level-rise table: the authored file loads and agrees with the main screen's red dot, and a
// wrong file is an error that names the file, the entry and the field.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/ui/level_rise_reward.h"

namespace legion::test {
namespace {

TEST(LevelRiseTable, AuthoredFileHasAMilestoneEveryFourLevels) {
    auto table = LoadLevelRiseRewards(std::filesystem::path(LEGION_SOURCE_DIR) /
                                      "assets/data/level_rise.json");

    ASSERT_TRUE(table) << table.error;
    ASSERT_GT(table->size(), 10u);  // the ladder scrolls beyond one view of ten rows
    for (std::size_t i = 0; i < table->size(); ++i) {
        EXPECT_EQ((*table)[i].level, 4 * static_cast<int>(i + 1)) << "milestone " << i;
        EXPECT_GT((*table)[i].coin, 0) << "milestone " << i;
    }
}

struct BadCase {
    const char* name;
    const char* text;
    const char* message;  // a part of the error
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelRiseTableErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(LevelRiseTableErrors, NameTheFileEntryAndField) {
    auto table = ParseLevelRiseRewards(GetParam().text, "level_rise.json");

    ASSERT_FALSE(table);
    EXPECT_NE(table.error.find(GetParam().message), std::string::npos) << table.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRiseTableErrors,
    ::testing::Values(
        BadCase{"NotJson", "{", "level_rise.json"},
        BadCase{"NoList", "{}", "level_rise.json: missing field \"milestones\""},
        BadCase{"EmptyList", R"({"milestones": []})", "at least one milestone"},
        BadCase{"MissingCoin", R"({"milestones": [{"level": 4}]})",
                "milestones[0]: missing field \"coin\""},
        BadCase{"TextLevel", R"({"milestones": [{"level": "4", "coin": 1}]})",
                "milestones[0].level"},
        BadCase{"LevelsMustRise",
                R"({"milestones": [{"level": 4, "coin": 1}, {"level": 4, "coin": 1}]})",
                "milestones[1].level: must be greater than the previous"},
        BadCase{"NegativeCoin", R"({"milestones": [{"level": 4, "coin": -1}]})",
                "milestones[0].coin"},
        BadCase{"CoinTooLargeToTriple", R"({"milestones": [{"level": 4, "coin": 2000000000}]})",
                "milestones[0].coin"},
        BadCase{"MisspeltField", R"({"milestones": [{"level": 4, "coins": 1, "coin": 1}]})",
                "milestones[0].coins"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
