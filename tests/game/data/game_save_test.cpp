/*
 * Pins down the stored form of the save record: the exact text ToJson writes, and what FromJson
 * makes of good, old and damaged text. A fixed day and hour take the place of the clock, because
 * the loader needs the present moment to fill in fields the text lacks. Busy supplies a record far
 * from its defaults for the nested-entry and round-trip tests, while a fresh record is compared
 * with literal text. The refusal tests run tables of short JSON texts through FromJson and look
 * for part of the message, such as the field's path.
 */
#include "game/data/game_save.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "game/core/constant.h"

namespace legion::test {
namespace {

constexpr int kDay = 19700;    // 2023-12-09
// Counted in hours as kDay is in days: 19700 * 24 = 472800, so this is 10:00 on kDay. Change the
// two together, or the hour falls on another day.
constexpr int kHour = 472810;  // a moment of that day

// The stored format, field by field, as the record's table gives it.
const std::vector<std::string> kFieldOrder = {"language",
                                              "isNew",
                                              "gold",
                                              "bricks",
                                              "isSound",
                                              "isMusic",
                                              "isVibration",
                                              "volumeMusic",
                                              "volumeSound",
                                              "levelChallenge",
                                              "allLevelChallengeWin",
                                              "isNoAds_LevelChallenge",
                                              "isFirstTimePlayLevelChallenge",
                                              "isFirstTimeUnlockLevelChallenge",
                                              "level",
                                              "allLevelWin",
                                              "newestMeleeId",
                                              "newestRangeId",
                                              "countBuyMeleeGold",
                                              "countBuyRangerGold",
                                              "countFreeMelee",
                                              "countFreeRanger",
                                              "keyCollected",
                                              "triggerCheckPoint",
                                              "spinResetTime",
                                              "levelRewardCollected",
                                              "levelRewardAdsCollected",
                                              "starRate",
                                              "timeInstall",
                                              "timeLastOpen",
                                              "daysPlayed",
                                              "totalDays",
                                              "totalSession",
                                              "timeLastOfflineEarningShow",
                                              "amountInterWatched",
                                              "amountRewardWatched",
                                              "TrackRetryCurrentLevel",
                                              "amountLoseCurrentLevel",
                                              "soldiersSaveMatrix",
                                              "saveMission",
                                              "daysMissionFirst",
                                              "daysMissionCurrent",
                                              "isClaimMissionCompleteReward",
                                              "SaveStatues",
                                              "idStatueUnlock",
                                              "timeFreeChallenge_Merge",
                                              "timeFreeChallenge_Defense",
                                              "speedGame",
                                              "spaceStoneAmount",
                                              "spaceStone_offering",
                                              "snowBoosterAmount",
                                              "snow_offering",
                                              "offeringMoney",
                                              "cappingCloseVideo",
                                              "isDoneTutorial",
                                              "bossModeFirstComplete",
                                              "isCheckUnlockNewLevelBossMode",
                                              "isFirstTimeShowPopupBoss"};

// Reads the text back and lists its top-level keys in the order they were written. This works only
// while Json keeps members in that order; an object sorted by key would start with "SaveStatues",
// since capitals sort before small letters.
std::vector<std::string> KeysOf(const std::string& text) {
    JsonResult parsed = ParseJson(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : parsed.value.items())
        keys.push_back(key);
    return keys;
}

// A record in which every field differs from its default.
GameSave Busy() {
    // 960 hours are the same 40 days, so day and hour stay in step. The record is older than the
    // moment RoundTripKeepsEveryField passes to FromJson, so a date lost on the way would come
    // back as that moment and be noticed.
    GameSave s(kDay - 40, kHour - 960);
    s.language = "Vietnamese";
    s.isNew = false;
    s.gold = 123456;
    s.bricks = 77;
    s.isSound = s.isMusic = s.isVibration = true;
    // The default volume is 80, so 0 shows that a stored zero is kept and not taken for a missing
    // value.
    s.volumeMusic = 0;
    s.volumeSound = 0;
    s.levelChallenge = 9;
    s.allLevelChallengeWin = 8;
    s.isNoAds_LevelChallenge = true;
    s.isFirstTimePlayLevelChallenge = s.isFirstTimeUnlockLevelChallenge = false;
    s.level = 50;
    s.allLevelWin = 61;
    s.newestMeleeId = 7;
    s.newestRangeId = 6;
    s.countBuyMeleeGold = 31;
    s.countBuyRangerGold = 29;
    s.countFreeMelee = 3;
    s.countFreeRanger = 2;
    s.keyCollected = 2;
    s.triggerCheckPoint = false;
    s.spinResetTime = 35000123;
    // Eleven flags, one more than the default ten, so the round trip also covers a list that has
    // grown.
    s.levelRewardCollected = {true,  false, true,  true, false, false,
                              false, false, false, true, true};
    s.levelRewardAdsCollected[4] = true;
    s.starRate = 5;
    s.daysPlayed = 12;
    s.totalDays = 39;
    s.totalSession = 140;
    s.amountInterWatched = 41;
    s.amountRewardWatched = 17;
    s.TrackRetryCurrentLevel = 3;
    s.amountLoseCurrentLevel = 2;
    s.soldiersSaveMatrix = {{0, 2, SoldierType::Melee, 4}, {4, 0, SoldierType::Range, 9}};
    s.saveMission = {{1, 2.5f, false}, {3, 0, true}, {6, 0.1f, false}};
    // The default would be kDay - 41 for this record's own dates and kDay - 1 for the loader's
    // moment. kDay differs from both, so a dropped field shows up.
    s.daysMissionCurrent = kDay;
    s.isClaimMissionCompleteReward = true;
    s.SaveStatues = {SaveStatue(1, 12), SaveStatue(2, 3)};
    s.SaveStatues[0].isDone = true;
    s.idStatueUnlock = 2;
    s.timeFreeChallenge_Merge = 1;
    s.timeFreeChallenge_Defense = 2;
    s.speedGame = 1.5f;
    s.spaceStoneAmount = 4;
    s.spaceStone_offering = true;
    s.snowBoosterAmount = 6;
    s.snow_offering = true;
    s.offeringMoney = true;
    s.cappingCloseVideo = 9;
    s.isDoneTutorial = true;
    s.bossModeFirstComplete = {true, false, true, false, false, false, false, true};
    s.isCheckUnlockNewLevelBossMode = s.isFirstTimeShowPopupBoss = true;
    return s;
}

TEST(GameSave, FreshRecordTakesItsDatesFromNow) {
    GameSave s(kDay, kHour);

    EXPECT_EQ(s.timeInstall, kDay);
    EXPECT_EQ(s.timeLastOpen, kDay);
    EXPECT_EQ(s.timeLastOfflineEarningShow, kHour);
    EXPECT_EQ(s.daysMissionFirst, kDay);
    EXPECT_EQ(s.daysMissionCurrent, kDay - 1);  // so that the first start refreshes
}

TEST(GameSave, FreshRecordIsStoredAsCompactTextInTableOrder) {
    std::string text = ToJson(GameSave(kDay, kHour));

    EXPECT_EQ(KeysOf(text), kFieldOrder);
    // The comparison is exact, down to the missing spaces and speedGame written as 1.0. A new
    // field has to be entered both here and in kFieldOrder, and a changed default here.
    EXPECT_EQ(
        text,
        R"({"language":"","isNew":true,"gold":200,"bricks":0,"isSound":false,)"
        R"("isMusic":false,"isVibration":false,"volumeMusic":80,"volumeSound":80,)"
        R"("levelChallenge":1,"allLevelChallengeWin":1,"isNoAds_LevelChallenge":false,)"
        R"("isFirstTimePlayLevelChallenge":true,"isFirstTimeUnlockLevelChallenge":true,)"
        R"("level":1,"allLevelWin":1,"newestMeleeId":1,"newestRangeId":1,)"
        R"("countBuyMeleeGold":0,"countBuyRangerGold":0,"countFreeMelee":0,)"
        R"("countFreeRanger":0,"keyCollected":0,"triggerCheckPoint":true,"spinResetTime":0,)"
        R"("levelRewardCollected":[false,false,false,false,false,false,false,false,false,false],)"
        R"("levelRewardAdsCollected":[false,false,false,false,false,false,false,false,false,false],)"
        R"("starRate":-1,"timeInstall":19700,"timeLastOpen":19700,"daysPlayed":1,)"
        R"("totalDays":0,"totalSession":0,"timeLastOfflineEarningShow":472810,)"
        R"("amountInterWatched":0,"amountRewardWatched":0,"TrackRetryCurrentLevel":0,)"
        R"("amountLoseCurrentLevel":0,"soldiersSaveMatrix":[],"saveMission":[],)"
        R"("daysMissionFirst":19700,"daysMissionCurrent":19699,)"
        R"("isClaimMissionCompleteReward":false,"SaveStatues":[],"idStatueUnlock":1,)"
        R"("timeFreeChallenge_Merge":0,"timeFreeChallenge_Defense":0,"speedGame":1.0,)"
        R"("spaceStoneAmount":0,"spaceStone_offering":false,"snowBoosterAmount":0,)"
        R"("snow_offering":false,"offeringMoney":false,"cappingCloseVideo":0,)"
        R"("isDoneTutorial":false,)"
        R"("bossModeFirstComplete":[false,false,false,false,false,false,false,false],)"
        R"("isCheckUnlockNewLevelBossMode":false,"isFirstTimeShowPopupBoss":false})");
}

TEST(GameSave, NestedEntriesAreObjectsWithTheirFieldsInOrderAndTheTypeAsItsNumber) {
    std::string text = ToJson(Busy());

    // The type is stored as the number of its SoldierType, 0 for Melee and 1 for Range, so
    // reordering that enum would change the meaning of records already stored.
    EXPECT_NE(text.find(R"("soldiersSaveMatrix":[{"x":0,"y":2,"type":0,"level":4},)"
                        R"({"x":4,"y":0,"type":1,"level":9}])"),
              std::string::npos);
    // Floats keep a fraction, 0.0 and not 0, and are written in their short form. 0.1f widened to
    // a double and printed in full would give 0.10000000149011612.
    EXPECT_NE(
        text.find(R"("saveMission":[{"idMission":1,"progressMission":2.5,"isGotReward":false},)"
                  R"({"idMission":3,"progressMission":0.0,"isGotReward":true},)"
                  R"({"idMission":6,"progressMission":0.1,"isGotReward":false}])"),
        std::string::npos);
    EXPECT_NE(text.find(R"("SaveStatues":[{"idStatue":1,"progress":12,"isDone":true},)"
                        R"({"idStatue":2,"progress":3,"isDone":false}])"),
              std::string::npos);
}

TEST(GameSave, RoundTripKeepsEveryField) {
    GameSave original = Busy();

    auto loaded = FromJson(ToJson(original), kDay, kHour);

    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(*loaded, original);
    // Comparing the texts as well catches a field that is stored but was left out of the record's
    // equality operator.
    EXPECT_EQ(ToJson(*loaded), ToJson(original));
}

// A text that lacks fields is completed from a fresh record for the given day and hour, so the
// expected record starts as one and only the differences are set. The mission entry names just its
// id, which leaves its progress at 0 and its reward flag false.
TEST(GameSave, OlderTextMissingFieldsKeepsTheDefaultsOfNow) {
    auto loaded =
        FromJson(R"({"gold":950,"level":7,"saveMission":[{"idMission":2}]})", kDay, kHour);

    ASSERT_TRUE(loaded) << loaded.error;
    GameSave expected(kDay, kHour);
    expected.isNew = false;  // every stored record was written as not new
    expected.gold = 950;
    expected.level = 7;
    expected.saveMission = {SaveMission(2, 0, false)};
    EXPECT_EQ(*loaded, expected);
}

// A missing isNew loads as false, but a present one wins even when it is true. Without the first
// text, a loader that simply set the flag to false would pass.
TEST(GameSave, StoredFlagIsNewIsKeptWhenPresent) {
    auto fresh = FromJson(R"({"isNew":true})", kDay, kHour);
    auto stored = FromJson(R"({"isNew":false})", kDay, kHour);

    ASSERT_TRUE(fresh && stored);
    EXPECT_TRUE(fresh->isNew);
    EXPECT_FALSE(stored->isNew);
}

// Text with more fields than the record knows still loads. The unknown field appears once at the
// top level, with nested content, and once inside a list entry, because both places have to
// tolerate it.
TEST(GameSave, UnknownFieldsAreIgnored) {
    auto loaded = FromJson(
        R"({"gold":5,"futureField":{"a":[1,2,{"b":null}]},)"
        R"("saveMission":[{"idMission":4,"progressMission":1,"isGotReward":false,"hint":"x"}]})",
        kDay, kHour);

    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded->gold, 5);
    EXPECT_EQ(loaded->saveMission, std::vector<SaveMission>{SaveMission(4, 1, false)});
}

// The two lists treat their length differently. levelRewardCollected is filled up to 10 but may be
// longer, so 1 flag gives 10 and 12 flags stay 12. bossModeFirstComplete has a fixed 8: two flags
// are filled up with false, and of ten flags the last two are dropped.
TEST(GameSave, FlagListsKeepTheirLengths) {
    struct Case {
        const char* text;
        size_t rewardFlags;
        std::array<bool, 8> boss;
    };
    const Case cases[] = {
        {R"({"levelRewardCollected":[true],"bossModeFirstComplete":[true,true]})",
         10,
         {true, true, false, false, false, false, false, false}},
        {R"({"levelRewardCollected":[true,true,true,true,true,true,true,true,true,true,true,true],)"
         R"("bossModeFirstComplete":[false,false,false,false,false,false,false,true,true,true]})",
         12,
         {false, false, false, false, false, false, false, true}},
        {R"({"levelRewardCollected":[],"bossModeFirstComplete":[]})", 10, {}},
    };
    for (const Case& c : cases) {
        auto loaded = FromJson(c.text, kDay, kHour);

        ASSERT_TRUE(loaded) << c.text << ": " << loaded.error;
        EXPECT_EQ(loaded->levelRewardCollected.size(), c.rewardFlags) << c.text;
        EXPECT_EQ(loaded->levelRewardAdsCollected.size(), 10u) << c.text;
        EXPECT_EQ(loaded->bossModeFirstComplete, c.boss) << c.text;
    }
}

// A whole value counts as an integer however it is written, so 300.0 loads as 300, while 1.5 for
// gold is refused in BadTextIsAnErrorNamingTheField. The other way round, an integer is accepted
// where a float is kept.
TEST(GameSave, WholeNumbersWrittenWithAFractionReadAsIntegers) {
    auto loaded = FromJson(R"({"gold":300.0,"speedGame":2})", kDay, kHour);

    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded->gold, 300);
    EXPECT_EQ(loaded->speedGame, 2.0f);
}

TEST(GameSave, BadTextIsAnErrorNamingTheField) {
    struct Case {
        std::string text;
        std::string mentions;  // part of the message
    };
    // Text that cannot be parsed or is not an object has no field to name, so those cases look for
    // the record's name or the expected kind. Three numbers lie just outside or far outside their
    // types: 3000000000 is above the int limit of 2147483647, -2147483649 is one below the lowest
    // int, and 1e300 fits a double but not a float.
    const Case cases[] = {
        {"", "GameSave"},
        {"garbage", "GameSave"},
        {R"({"gold":)", "GameSave"},
        {"[]", "expected an object"},
        {"42", "expected an object"},
        {"null", "expected an object"},
        {R"("text")", "expected an object"},
        {R"({"gold":"many"})", "gold"},
        {R"({"gold":1.5})", "gold"},
        {R"({"gold":3000000000})", "gold"},
        {R"({"isNew":1})", "isNew"},
        {R"({"language":7})", "language"},
        {R"({"speedGame":"fast"})", "speedGame"},
        {R"({"speedGame":1e300})", "speedGame: number out of range"},
        {R"({"levelRewardCollected":[true,1]})", "levelRewardCollected[1]"},
        {R"({"bossModeFirstComplete":{}})", "bossModeFirstComplete"},
        {R"({"saveMission":{}})", "saveMission"},
        {R"({"saveMission":[5]})", "saveMission[0]"},
        {R"({"saveMission":[{"idMission":1},{"isGotReward":3}]})", "saveMission[1].isGotReward"},
        {R"({"SaveStatues":[{"progress":"half"}]})", "SaveStatues[0].progress"},
        {R"({"soldiersSaveMatrix":[{"type":7}]})", "soldiersSaveMatrix[0].type"},
        {R"({"soldiersSaveMatrix":[{"x":-2147483649}]})", "soldiersSaveMatrix[0].x"},
    };
    for (const Case& c : cases) {
        auto loaded = FromJson(c.text, kDay, kHour);

        EXPECT_FALSE(loaded) << c.text;
        EXPECT_NE(loaded.error.find(c.mentions), std::string::npos)
            << c.text << " gave: " << loaded.error;
    }
}

TEST(GameSave, ValuesOutOfTheirRangeAreRefusedNamingTheField) {
    struct Case {
        std::string text;
        std::string mentions;  // part of the message
    };
    // These values fit their types and are refused for their range. -2147483648 is a valid int but
    // too low for allLevelWin, and 101 is one above the highest volume. starRate allows its
    // default of -1, so -2 is the first value refused. speedGame has to be greater than 0, so 0
    // itself fails.
    const Case cases[] = {
        {R"({"gold":-1})", "gold: expected at least 0, found -1"},
        {R"({"bricks":-5})", "bricks"},
        {R"({"level":0})", "level: expected at least 1"},
        {R"({"allLevelWin":-2147483648})", "allLevelWin"},
        {R"({"volumeMusic":101})", "volumeMusic: expected 0 to 100, found 101"},
        {R"({"starRate":-2})", "starRate"},
        {R"({"TrackRetryCurrentLevel":-1})", "TrackRetryCurrentLevel"},
        {R"({"keyCollected":-3})", "keyCollected"},
        {R"({"speedGame":0})", "speedGame"},
        {R"({"speedGame":-1.5})", "speedGame"},
        {R"({"soldiersSaveMatrix":[{"x":0,"y":0,"type":0,"level":0}]})",
         "soldiersSaveMatrix[0].level"},
        {R"({"saveMission":[{"idMission":0}]})", "saveMission[0].idMission"},
        {R"({"SaveStatues":[{"idStatue":1,"progress":-1}]})", "SaveStatues[0].progress"},
        // An entry without its identifier or level: its default of 0 would be written and then
        // refused at the next start, so it is refused now, while the stored text is still whole.
        {R"({"SaveStatues":[{}]})", "SaveStatues[0].idStatue: missing (expected at least 1)"},
        {R"({"saveMission":[{"progressMission":2}]})", "saveMission[0].idMission: missing"},
        {R"({"soldiersSaveMatrix":[{"x":0,"y":0,"type":0}]})", "soldiersSaveMatrix[0].level"},
    };
    for (const Case& c : cases) {
        auto loaded = FromJson(c.text, kDay, kHour);

        EXPECT_FALSE(loaded) << c.text;
        EXPECT_NE(loaded.error.find(c.mentions), std::string::npos)
            << c.text << " gave: " << loaded.error;
    }
}

TEST(GameSave, AHugeTextOrLanguageIsRefusedWithItsSize) {
    // 300 KiB is over the limit of 256 KiB for the whole text, and 65 letters are one over the
    // limit of 64 for the language. The first text breaks both rules, and it is the total size
    // that has to be reported.
    const std::string huge = R"({"gold":5,"language":")" + std::string(300 * 1024, 'a') + R"("})";
    const std::string longName = R"({"language":")" + std::string(65, 'a') + R"("})";

    auto tooBig = FromJson(huge, kDay, kHour);
    auto tooLong = FromJson(longName, kDay, kHour);

    EXPECT_FALSE(tooBig);
    EXPECT_NE(tooBig.error.find("bytes, more than the 256 KiB a record can be"), std::string::npos)
        << tooBig.error.substr(0, 200);
    EXPECT_FALSE(tooLong);
    EXPECT_NE(tooLong.error.find("language: expected a language name of at most 64 bytes"),
              std::string::npos)
        << tooLong.error;
}

// The accepted side of the limits refused above: the largest int for gold, 1 for level, -1 for
// starRate and 100 for a volume. The clock fields load even at the lowest int, totalDays may be
// negative, and so may a soldier's y.
TEST(GameSave, TheEndsOfEachRangeAndUnboundedClockFieldsLoad) {
    auto loaded = FromJson(
        R"({"gold":2147483647,"bricks":0,"level":1,"allLevelWin":2147483647,"starRate":-1,)"
        R"("volumeSound":100,"timeLastOpen":-2147483648,"spinResetTime":-2147483648,)"
        R"("totalDays":-40,"soldiersSaveMatrix":[{"x":9,"y":-1,"type":1,"level":1}]})",
        kDay, kHour);

    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded->gold, 2147483647);
    // The lowest int is written as a subtraction because the literal 2147483648 does not itself
    // fit an int.
    EXPECT_EQ(loaded->timeLastOpen, -2147483647 - 1);
}

// A parser that recurses without a depth limit could exhaust the stack on such text. The 200000
// brackets stay under the 256 KiB size limit, so it is the depth that has to be reported, and not
// the size or the missing closing brackets. The second text is well formed and nests inside a
// field that would otherwise be ignored, yet its 40 levels are refused too.
TEST(GameSave, DeepNestingIsRefusedWithoutCrashing) {
    std::string deep(200000, '[');
    std::string deepInUnknownField =
        R"({"gold":1,"x":)" + std::string(40, '[') + std::string(40, ']') + "}";

    auto a = FromJson(deep, kDay, kHour);
    auto b = FromJson(deepInUnknownField, kDay, kHour);

    EXPECT_FALSE(a);
    EXPECT_NE(a.error.find("nesting"), std::string::npos) << a.error;
    EXPECT_FALSE(b);
}

TEST(GameSave, LanguageThatIsNotUtf8IsStoredReplacedInsteadOfThrowing) {
    GameSave s(kDay, kHour);
    // The bytes FF and FE cannot occur in UTF-8. Each one is replaced by U+FFFD, which is the
    // three bytes EF BF BD, so two bad bytes become six. The second escape ends before the n
    // because n is not a hex digit; a letter from a to f there would be read as part of the
    // escape.
    s.language = "Ti\xff\xfeng";

    std::string text = ToJson(s);
    auto loaded = FromJson(text, kDay, kHour);

    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded->language, "Ti\xEF\xBF\xBD\xEF\xBF\xBDng");  // two U+FFFD
}

// JSON has no notation for infinity or NaN. Infinity is stored as the largest float and NaN as 0,
// and both pass the loader's range checks, so one bad calculation does not make the whole record
// unreadable.
TEST(GameSave, FloatsThatJsonCannotHoldAreStoredAsNumbers) {
    GameSave s(kDay, kHour);
    s.speedGame = std::numeric_limits<float>::infinity();
    s.saveMission = {SaveMission(1, std::numeric_limits<float>::quiet_NaN(), false)};

    auto loaded = FromJson(ToJson(s), kDay, kHour);

    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded->speedGame, std::numeric_limits<float>::max());
    EXPECT_EQ(loaded->saveMission[0].progressMission, 0.0f);
}

TEST(Constant, OriginalTimeIsTheSixteenthOfNovember2022) {
    EXPECT_EQ(Constant::ORIGINAL_TIME.Year(), 2022);
    EXPECT_EQ(Constant::ORIGINAL_TIME.Month(), 11);
    EXPECT_EQ(Constant::ORIGINAL_TIME.Day(), 16);
    EXPECT_EQ(Constant::ORIGINAL_TIME.Hour(), 0);
    // Holds the constant in seconds to the same moment as the date, counted from a default
    // DateTime.
    EXPECT_EQ(Constant::ORIGINAL_TIME.SecondsSince(DateTime()), Constant::ORIGINAL_TIME_SECONDS);
}

}  // namespace
}  // namespace legion::test
