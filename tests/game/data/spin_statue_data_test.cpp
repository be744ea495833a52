// The lucky wheel's, the statues' and the promotional clips' tables: the shipped files load, a
// broken one names its entry and field, and the statues' rules (parts, reward multipliers).
#include <gtest/gtest.h>

#include <string>

#include "game/data/spin_data.h"
#include "game/data/statue_data.h"
#include "game/data/video_data.h"

namespace legion::test {
namespace {

// A macro from the build gives the source folder, so the shipped files are found whatever the
// working directory is.
const std::filesystem::path kRoot = LEGION_SOURCE_ROOT;

TEST(SpinData, ShippedWheelLoadsWithTwoBrickAndTwoCardSectors) {
    auto spin = LoadSpinData(kRoot / "assets/data/spin.json");

    ASSERT_TRUE(spin) << spin.error;
    EXPECT_EQ(spin->CountOf(spinRewardType::Brick), 2);
    // The two card kinds are counted together, so any split of the two card sectors between melee
    // and range passes.
    EXPECT_EQ(spin->CountOf(spinRewardType::MeleeCard) + spin->CountOf(spinRewardType::RangeCard),
              2);
    // The factors belong to the Gold sectors alone, so their number must follow the number of
    // those sectors.
    EXPECT_EQ(static_cast<int>(spin->rewardPercents.size()), spin->CountOf(spinRewardType::Gold));
    EXPECT_EQ(spin->rewardPercent.size(), 9u);
}

// One broken wheel. The edit supplies both the sectors and the rewardPercents fields, and message
// is a piece of the error text that may stand anywhere in it.
struct Broken {
    const char* name;
    std::string edit;  // replaces the sectors line
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its output
// instead of the raw bytes of the struct.
void PrintTo(const Broken& b, std::ostream* os) {
    *os << b.name;
}

class BrokenSpin : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenSpin, IsAnErrorNamingTheField) {
    // The fields after the edit are the same in each case, so a difference between the errors
    // comes from the edit alone. The edit carries no trailing comma, because the text that follows
    // begins with one.
    const std::string text = "{" + GetParam().edit +
                             R"(, "rewardPercent": [1,1,1,1,1,1,1,1,1], "roundCount": 5,
        "duration": 4, "ease": "OutQuart", "rotateMode": "Beyond360",
        "time_RewardCardFadeOut": 1})";

    auto spin = ParseSpinData(text, "spin.json");

    ASSERT_FALSE(spin);
    EXPECT_NE(spin.error.find(GetParam().message), std::string::npos) << spin.error;
}

// The function at the end turns each case's name into a part of the test's name, so the names must
// be unique and made of letters, digits or underscores. In the third case two Gold sectors meet a
// single factor, which gives the 2 and the 1 in the expected message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSpin,
    ::testing::Values(
        Broken{"UnknownType", R"("sectors": ["Gold", "Gems"], "rewardPercents": [1])",
               "sectors[1]: expected one of"},
        Broken{"ThreeBrickSectors",
               R"("sectors": ["Gold", "Brick", "Brick", "Brick", "MeleeCard", "RangeCard"],
                  "rewardPercents": [1])",
               "exactly 2 Brick"},
        Broken{"AFactorPerGoldSector",
               R"("sectors": ["Gold", "Gold", "Brick", "Brick", "MeleeCard", "RangeCard"],
                  "rewardPercents": [1])",
               "rewardPercents: needs one factor per Gold sector (2), has 1"},
        Broken{"NegativeFactor",
               R"("sectors": ["Gold", "Brick", "Brick", "MeleeCard", "RangeCard"],
                  "rewardPercents": [-1])",
               "rewardPercents[0]: expected a factor"}),
    [](const auto& info) { return std::string(info.param.name); });

// InExpo is slowest at its start and fastest at its end, so a wheel turned with it would halt
// abruptly. The sectors and factors here fit each other, which leaves the ease as the field to be
// named.
TEST(SpinData, AnEaseThatDoesNotStopIsRefused) {
    auto spin = ParseSpinData(
        R"({"sectors": ["Gold", "Brick", "Brick", "MeleeCard", "RangeCard"],
            "rewardPercents": [1], "rewardPercent": [1,1,1,1,1,1,1,1,1], "roundCount": 5,
            "duration": 4, "ease": "InExpo", "rotateMode": "Beyond360",
            "time_RewardCardFadeOut": 1})",
        "spin.json");

    ASSERT_FALSE(spin);
    EXPECT_NE(spin.error.find("spin.json: ease:"), std::string::npos) << spin.error;
}

// The expected sizes of the parts, in order, when so many blocks are shared among so many parts.
struct Split {
    int blocks, parts;
    std::vector<int> sizes;
};

class StatueParts : public ::testing::TestWithParam<Split> {};

TEST_P(StatueParts, EvenShareAndTheRestToTheLast) {
    std::vector<int> sizes;
    int next = 0;
    // Each part comes as its first block and its count. For 23 blocks in 5 parts the share is 23 /
    // 5 = 4, so the parts start at 0, 4, 8, 12 and 16, and the last one takes 4 + 3 = 7.
    for (const auto& [first, count] : SplitIntoParts(GetParam().blocks, GetParam().parts)) {
        EXPECT_EQ(first, next);  // the parts follow one another without a gap
        next = first + count;
        sizes.push_back(count);
    }

    // Comparing the whole list also checks the number of parts; for 0 parts the loop above does
    // not run and the list must be empty.
    EXPECT_EQ(sizes, GetParam().sizes);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatueParts,
                         ::testing::Values(Split{23, 5, {4, 4, 4, 4, 7}},
                                           Split{20, 20, std::vector<int>(20, 1)},
                                           Split{7, 3, {2, 2, 3}}, Split{10, 1, {10}},
                                           Split{5, 0, {}}));

// Statue 1 pays once, 2 and 3 twice, 4 to 6 three times. The numbers just outside that range, 0
// and 7, have no multiplier at all instead of a default one.
TEST(StatueReward, MultiplierByStatueNumber) {
    const std::pair<int, std::optional<int>> cases[] = {
        {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 3}, {0, std::nullopt}, {7, std::nullopt}};
    for (const auto& [id, times] : cases)
        EXPECT_EQ(StatueRewardMultiplier(id), times) << "statue " << id;
}

TEST(StatueData, ShippedStatuesAreSixFiguresOfTwentyToSixtyParts) {
    auto table = LoadStatueData(kRoot / "assets/data/statues.json");

    ASSERT_TRUE(table) << table.error;
    // A fatal check, so that a short or empty table cannot pass by giving the loop below too
    // little to look at.
    ASSERT_GE(table->statues.size(), 6u);
    for (const StatueDefinition& s : table->statues) {
        EXPECT_GE(s.maxProgress, 20) << s.name;
        EXPECT_LE(s.maxProgress, 60) << s.name;
        // Every progress part needs a block of its own to show, so a statue may have more blocks
        // than parts but not fewer.
        EXPECT_GE(BlockCount(s), s.maxProgress) << s.name;
    }
}

// The first string is the content of the bodyParts array, the second a piece of the error it must
// cause.
class BrokenStatue : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(BrokenStatue, IsAnErrorNamingTheStatueAndField) {
    // maxProgress is 2, so a case whose boxes hold a single block fails for that reason, while the
    // others need two blocks or more to reach the fault they are about.
    const std::string text = R"({"spacing": 6, "spdMove": 8, "statues": [{"name": "s",
        "maxProgress": 2, "zoomCam": 60, "camY": 2.9, "blockStartY": 3, "blockSize": 0.2,
        "bodyParts": [)" + GetParam().first +
                             "]}]}";

    auto table = ParseStatueData(text, "statues.json");

    ASSERT_FALSE(table);
    EXPECT_NE(table.error.find(GetParam().second), std::string::npos) << table.error;
}

// A box is two corners, both included: [0,0,0,1,0,0] fills the cells at x 0 and 1, so the second
// body part, which starts at [1,0,0], collides with it. [0,0,0,3,0,0] is four blocks, enough for
// two parts, which leaves the colour as its fault. In the last case the first corner has x 2 and
// the second x 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenStatue,
    ::testing::Values(
        std::pair<std::string, std::string>{
            R"({"name": "a", "color": "#ffffff", "boxes": [[0,0,0,1,0,0]]},
               {"name": "b", "color": "#ffffff", "boxes": [[1,0,0,1,1,0]]})",
            "statues[0].bodyParts: body part 1 puts a second block at [1, 0, 0]"},
        std::pair<std::string, std::string>{
            R"({"name": "a", "color": "#ffffff", "boxes": [[0,0,0,0,0,0]]})",
            "statues[0].maxProgress: needs at least one block per part"},
        std::pair<std::string, std::string>{
            R"({"name": "a", "color": "white", "boxes": [[0,0,0,3,0,0]]})",
            "statues[0].bodyParts[0].color: expected a colour"},
        std::pair<std::string, std::string>{
            R"({"name": "a", "color": "#ffffff", "boxes": [[0,0,0,99,0,0]]})",
            "statues[0].bodyParts[0].boxes[0]: expected whole grid cells"},
        std::pair<std::string, std::string>{
            R"({"name": "a", "color": "#ffffff", "boxes": [[2,0,0,0,0,0]]})",
            "must not lie past the second"}));

TEST(VideoData, ShippedClipsLoadAndABadLengthIsNamed) {
    auto videos = LoadVideoData(kRoot / "assets/data/videos.json");
    ASSERT_TRUE(videos) << videos.error;
    EXPECT_FALSE(videos->clips.empty());

    // A length of 0 seconds is the value under test; the message must give the file, the clip's
    // index and the field.
    auto broken = ParseVideoData(R"({"clips": [{"title": "t", "seconds": 0, "width": 9,
        "height": 16, "sky": "#000000", "ground": "#000000"}]})",
                                 "videos.json");

    ASSERT_FALSE(broken);
    EXPECT_NE(broken.error.find("videos.json: clips[0].seconds:"), std::string::npos)
        << broken.error;
}

}  // namespace
}  // namespace legion::test
