/*
 * Checks the mission table's parser, the daily refresh of a save's missions and the lookup that
 * finds a row's definition again. The refresh tests build a GameSave, call RefreshDailyMissions
 * with a day number and a source of indices, and compare the list written into the save. The first
 * two days take fixed table entries and later days draw at random, so tests of a particular draw
 * use Scripted, while others use a seeded generator. Table supplies the entries, and the expected
 * ids and targets depend on its order.
 */
#include "game/data/mission_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

namespace legion::test {
namespace {

const std::filesystem::path kRoot = LEGION_SOURCE_ROOT;
// An arbitrary day number for the save's first day. The tests write other days as offsets from it,
// so + 1 is the second fixed day and + 2 the first random one.
constexpr int kFirstDay = 19000;

// Kinds in table order: day one 1 2 3, day two 5 2 1, then the rest.
MissionData Table() {
    MissionData d;
    // The fields are kind, text, reward and target. Kind and target together are unique here,
    // which lets a test recognise an entry from a fresh SaveMission, whose progressMission starts
    // at the target and holds the amount left.
    d.missions = {{1, "Earn 5K gold", 5, 5},      {2, "Win 2 levels", 5, 2},
                  {3, "Buy 5 soldiers", 5, 5},    {5, "Spin the wheel", 5, 1},
                  {2, "Win 3 levels", 5, 3},      {1, "Earn 10K gold", 5, 10},
                  {1, "Earn 20K gold", 10, 20},   {4, "Win the bonus level", 10, 1},
                  {6, "Open a lucky box", 10, 1}, {3, "Buy 10 soldiers", 10, 10}};
    return d;
}

// Keeps the order of the list, so a test can check the order of the draw as well.
std::vector<int> Ids(const GameSave& s) {
    std::vector<int> ids;
    for (const SaveMission& m : s.saveMission)
        ids.push_back(m.idMission);
    return ids;
}

// Stands in for the random source: hands out the scripted indices in turn.
RandomIndex Scripted(std::vector<int> picks) {
    // The int argument is ignored, so the script itself must stay within the entries still in the
    // draw. Indices repeat from the start when they run out, so {0} gives 0 on every call. The
    // list must not be empty, as its size is the divisor.
    return [picks, next = size_t{0}](int) mutable { return picks[next++ % picks.size()]; };
}

TEST(MissionData, ShippedTableLoads) {
    auto table = LoadMissionData(kRoot / "assets/data/missions.json");

    ASSERT_TRUE(table) << table.error;
    EXPECT_GE(table->missions.size(), 12u);
    std::set<int> kinds;
    for (const Mission& m : table->missions)
        kinds.insert(m.id);
    // Exact equality, so a kind that is missing from the shipped file fails just as an unknown one
    // would.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(MissionData, BrokenTableIsAnErrorNamingEntryAndField) {
    // Holds five sound entries, each ending in a comma. Whatever a case appends becomes the sixth,
    // which is why the messages name missions[5], and the table reaches the minimum of 6 entries
    // so that the length is not what fails.
    const std::string six = R"({"id":1,"missionDes":"a","rewardBrick":1,"progressMission":1},)"
                            R"({"id":2,"missionDes":"b","rewardBrick":1,"progressMission":1},)"
                            R"({"id":3,"missionDes":"c","rewardBrick":1,"progressMission":1},)"
                            R"({"id":4,"missionDes":"d","rewardBrick":1,"progressMission":1},)"
                            R"({"id":5,"missionDes":"e","rewardBrick":1,"progressMission":1},)";
    struct Case {
        std::string text;
        std::string mentions;
    };
    const Case cases[] = {
        {"[]", "missions.json: expected an object"},
        {"{", "missions.json"},
        {R"({"list":[]})", "missing field \"missions\""},
        {R"({"missions":{}})", "missions: expected an array"},
        {R"({"missions":[)" + six + R"(7]})", "missions[5]: expected an object"},
        {R"({"missions":[)" + six + R"({"missionDes":"f","rewardBrick":1,"progressMission":1}]})",
         "missions[5]: missing field \"id\""},
        {R"({"missions":[)" + six +
             R"({"id":7,"missionDes":"f","rewardBrick":1,"progressMission":1}]})",
         "missions[5].id: expected a mission kind"},
        {R"({"missions":[)" + six +
             R"({"id":"6","missionDes":"f","rewardBrick":1,"progressMission":1}]})",
         "missions[5].id"},
        {R"({"missions":[)" + six +
             R"({"id":6,"missionDes":"","rewardBrick":1,"progressMission":1}]})",
         "missions[5].missionDes"},
        {R"({"missions":[)" + six +
             R"({"id":6,"missionDes":"f","rewardBrick":-1,"progressMission":1}]})",
         "missions[5].rewardBrick"},
        {R"({"missions":[)" + six +
             R"({"id":6,"missionDes":"f","rewardBrick":1,"progressMission":0}]})",
         "missions[5].progressMission"},
        {R"({"missions":[)" + six +
             R"({"id":6,"missionDes":"f","rewardBrick":1,"progressMision":1}]})",
         "missions[5].progressMision: unknown field"},
        {R"({"missions":[{"id":1,"missionDes":"a","rewardBrick":1,"progressMission":1}]})",
         "at least 6 entries"},
        {R"({"missions":[)" + six +
             R"({"id":6,"missionDes":"f","rewardBrick":1,"progressMission":1}],"extra":1})",
         "extra: unknown field"},
    };
    for (const Case& c : cases) {
        // The file name passed here is only the label that begins the messages; the text comes
        // from the case.
        auto table = ParseMissionData(c.text, "missions.json");

        EXPECT_FALSE(table) << c.text;
        EXPECT_NE(table.error.find(c.mentions), std::string::npos)
            << c.text << " gave: " << table.error;
    }
}

TEST(MissionData, EachFixedDayNeedsThreeKindsAndTheTableThreeOverall) {
    // Every field except the id is the same valid value, so a refusal can only come from the
    // choice of kinds.
    auto entry = [](int id) {
        return R"({"id":)" + std::to_string(id) +
               R"(,"missionDes":"m","rewardBrick":1,"progressMission":1})";
    };
    auto table = [&](std::vector<int> ids) {
        std::string t = R"({"missions":[)";
        for (size_t i = 0; i < ids.size(); ++i)
            t += (i ? "," : "") + entry(ids[i]);
        return ParseMissionData(t + "]}", "missions.json");
    };

    // Entries 0 to 2 are day one and 3 to 5 day two. Kind 1 returns at index 2 within day one, and
    // in the next table kind 4 returns at index 4 within day two. The error names the second
    // occurrence.
    auto firstDayRepeats = table({1, 2, 1, 3, 4, 5});
    auto secondDayRepeats = table({1, 2, 3, 4, 4, 5});
    // Kinds may come back on the other day, and three kinds overall are just enough for a later
    // day's draw of three different ones.
    auto fine = table({1, 2, 3, 1, 2, 3});

    EXPECT_NE(firstDayRepeats.error.find("missions[2].id"), std::string::npos)
        << firstDayRepeats.error;
    EXPECT_NE(secondDayRepeats.error.find("missions[4].id"), std::string::npos)
        << secondDayRepeats.error;
    EXPECT_TRUE(fine) << fine.error;
}

TEST(DailyMissions, FirstStartGetsTheFirstThreeAtTheirTargets) {
    GameSave s(kFirstDay, 0);
    // Set beforehand so that the last check proves the refresh clears it along with the old list.
    s.isClaimMissionCompleteReward = true;

    RefreshDailyMissions(s, Table(), kFirstDay, Scripted({0}));

    EXPECT_EQ(s.saveMission,
              (std::vector<SaveMission>{{1, 5, false}, {2, 2, false}, {3, 5, false}}));
    EXPECT_EQ(s.daysMissionCurrent, kFirstDay);
    EXPECT_FALSE(s.isClaimMissionCompleteReward);
}

TEST(DailyMissions, SecondDayGetsEntriesThreeToFive) {
    GameSave s(kFirstDay, 0);
    RefreshDailyMissions(s, Table(), kFirstDay, Scripted({0}));

    RefreshDailyMissions(s, Table(), kFirstDay + 1, Scripted({0}));

    // These are table entries 3, 4 and 5 in order. The scripted index 0 would have led to entry 0
    // first if this day were drawn.
    EXPECT_EQ(s.saveMission,
              (std::vector<SaveMission>{{5, 1, false}, {2, 3, false}, {1, 10, false}}));
    EXPECT_EQ(s.daysMissionCurrent, kFirstDay + 1);
}

TEST(DailyMissions, SameDayOrClockSetBackKeepsTheListAndItsProgress) {
    GameSave s(kFirstDay, 0);
    RefreshDailyMissions(s, Table(), kFirstDay + 1, Scripted({0}));
    // Progress, the reward flag and the claim flag are all changed from their fresh values, so a
    // rebuilt list could not compare equal to the copy taken below.
    s.saveMission[0].progressMission = 0;
    s.saveMission[0].isGotReward = true;
    s.isClaimMissionCompleteReward = true;
    const GameSave before = s;

    RefreshDailyMissions(s, Table(), kFirstDay + 1, Scripted({0}));
    EXPECT_EQ(s, before);

    // A day earlier than the one stored must change nothing, daysMissionCurrent included.
    // Otherwise setting the clock back and forward again would hand out new missions.
    RefreshDailyMissions(s, Table(), kFirstDay - 3, Scripted({0}));
    EXPECT_EQ(s, before);
}

TEST(DailyMissions, LaterDaysDrawThreeMissionsOfDifferentKinds) {
    GameSave s(kFirstDay, 0);

    // Index 0 three times: entry 0 (kind 1) takes every kind-1 entry out of the draw, so the
    // next front entries are the kind-2 and then the kind-3 ones.
    RefreshDailyMissions(s, Table(), kFirstDay + 2, Scripted({0, 0, 0}));
    EXPECT_EQ(Ids(s), (std::vector<int>{1, 2, 3}));

    // Skipping days is the same as any later day.
    RefreshDailyMissions(s, Table(), kFirstDay + 9, Scripted({9, 7, 0}));
    // Index 9 takes the last entry, kind 3, and removes entry 2 as well. Entries 0, 1, 3, 4, 5, 6,
    // 7 and 8 remain, so index 7 is entry 8, kind 6. Index 0 is then entry 0, kind 1.
    EXPECT_EQ(Ids(s), (std::vector<int>{3, 6, 1}));
    // Tells the two kind-3 entries apart: the one drawn has target 10, the other 5.
    EXPECT_EQ(s.saveMission[0].progressMission, 10);
    EXPECT_EQ(s.daysMissionCurrent, kFirstDay + 9);
}

TEST(DailyMissions, RandomDrawsAreDeterministicAndCoverTheTable) {
    std::set<std::string> seen;
    // Each seed feeds two equal generators, so both saves must get the same list. The 200 seeds
    // together must reach all ten entries of the table.
    for (unsigned seed = 0; seed < 200; ++seed) {
        GameSave a(kFirstDay, 0), b(kFirstDay, 0);
        std::mt19937 rngA(seed), rngB(seed);

        RefreshDailyMissions(a, Table(), kFirstDay + 5, rngA);
        RefreshDailyMissions(b, Table(), kFirstDay + 5, rngB);

        ASSERT_EQ(a.saveMission, b.saveMission);
        ASSERT_EQ(a.saveMission.size(), 3u);
        auto ids = Ids(a);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u) << "seed " << seed;
        // The save does not hold the text, so the entry is found by kind and target, which works
        // while the list is fresh and no progress has been made.
        for (const SaveMission& m : a.saveMission)
            for (const Mission& def : Table().missions)
                if (def.id == m.idMission && def.progressMission == m.progressMission)
                    seen.insert(def.missionDes);
    }
    EXPECT_EQ(seen.size(), Table().missions.size());
}

TEST(DailyMissions, CorruptDayNumbersDoNotOverflow) {
    GameSave s(kFirstDay, 0);
    // Plain int arithmetic would fail here: 19000 - INT_MIN is larger than INT_MAX, and signed
    // overflow is undefined behaviour. The test asks for three missions and a repaired day number,
    // not for particular entries.
    s.daysMissionCurrent = INT_MIN;
    s.daysMissionFirst = INT_MAX;

    RefreshDailyMissions(s, Table(), kFirstDay, Scripted({0}));

    EXPECT_EQ(s.saveMission.size(), 3u);
    EXPECT_EQ(s.daysMissionCurrent, kFirstDay);
}

TEST(DailyMissions, ShortTableAddsWhatItHas) {
    MissionData two;
    // Two entries of the same kind, a table ParseMissionData would refuse, given straight to the
    // refresh.
    two.missions = {{1, "a", 1, 1}, {1, "b", 1, 2}};
    GameSave first(kFirstDay, 0), second(kFirstDay, 0), later(kFirstDay, 0);

    RefreshDailyMissions(first, two, kFirstDay, Scripted({0}));
    RefreshDailyMissions(second, two, kFirstDay + 1, Scripted({0}));
    RefreshDailyMissions(later, two, kFirstDay + 4, Scripted({1}));

    // The fixed first day copies the entries as they stand, without checking that kinds differ.
    EXPECT_EQ(Ids(first), (std::vector<int>{1, 1}));
    // The second day's entries 3 to 5 do not exist in this table, so the list stays empty.
    EXPECT_TRUE(second.saveMission.empty());
    // Index 1 draws the second entry, target 2. That removes both kind-1 entries, so the draw ends
    // after one mission.
    EXPECT_EQ(later.saveMission, (std::vector<SaveMission>{{1, 2, false}}));
}

}  // namespace
}  // namespace legion::test

namespace legion::test {
namespace {

// Several definitions share a kind; the record keeps only the kind and the amount left, so the
// row's text and target come from the day's draw found again.
TEST(TodaysMission, IsTheDefinitionTheDayDrew) {
    const MissionData table = Table();
    for (int day : {kFirstDay, kFirstDay + 1, kFirstDay + 2, kFirstDay + 9, kFirstDay + 40}) {
        GameSave save(kFirstDay, 0);
        // The seed has to come from DailyMissionSeed(day). FindTodaysMission is given no
        // generator, so it can only find the same draw again if the list was made from the day's
        // own seed.
        std::mt19937 rng(DailyMissionSeed(day));
        RefreshDailyMissions(save, table, day, rng);
        save.saveMission[0].progressMission = 0.5f;  // progress does not change which one it is

        for (std::size_t row = 0; row < save.saveMission.size(); ++row) {
            const Mission* m = FindTodaysMission(save, table, row);

            ASSERT_NE(m, nullptr) << "day " << day << " row " << row;
            EXPECT_EQ(m->id, save.saveMission[row].idMission);
            // Row 0 had its amount changed above, so only the untouched rows can still be compared
            // with their target.
            if (row > 0) {
                EXPECT_EQ(static_cast<float>(m->progressMission),
                          save.saveMission[row].progressMission)
                    << "day " << day << " row " << row;
            }
        }
    }
}

TEST(TodaysMission, SecondDayRowsAreEntriesThreeToFive) {
    GameSave save(kFirstDay, 0);
    // Any seed will do, because the second day takes fixed entries.
    std::mt19937 rng(1);
    RefreshDailyMissions(save, Table(), kFirstDay + 1, rng);

    EXPECT_EQ(FindTodaysMission(save, Table(), 1)->missionDes, "Win 3 levels");
    EXPECT_EQ(FindTodaysMission(save, Table(), 2)->missionDes, "Earn 10K gold");
    // Row 3 is past the three missions of the day, and the lookup answers with null.
    EXPECT_EQ(FindTodaysMission(save, Table(), 3), nullptr);
}

}  // namespace
}  // namespace legion::test
