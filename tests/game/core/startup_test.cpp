/*
 * Runs whole game sessions against a temporary directory and checks what each leaves behind in the
 * stored record and in the event stream. A session starts the game at a chosen clock time, waits
 * for the main scene and quits; a second session on the same directory then shows what carries
 * over. Covered are the first launch, the order of start-up events, day counting, unreadable saved
 * text and the chosen language.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "tests/support/game_harness.h"

namespace legion::test {
namespace {

// Whole days since 1 January 1970, the unit in which the record keeps its dates.
constexpr int kDay = 20816;  // 2026-12-29

// One start of the game on `dir` at `now`, played until the main scene is up, then quit.
Json PlayOneSession(const std::filesystem::path& dir, const std::string& now,
                    std::vector<RecordedEvent>* events = nullptr) {
    // The harness lives only inside this function, so the events are copied out and the record is
    // read before it goes. The record is read after Quit so that it includes what quitting saves.
    // A timeout is an EXPECT because ASSERT cannot be used in a function that returns a value.
    GameHarness game(HarnessOptions().At(now).In(dir));
    game.Start();
    EXPECT_TRUE(game.RunUntil([&] { return game.Saw("scene", "Main"); }, 15));
    game.RunSeconds(1);
    game.Quit();
    if (events)
        *events = game.events;
    return game.StoredRecord();
}

TEST(StartUp, FirstLaunchCreatesTheRecordAndOpensLevelOne) {
    TempDir dir;
    std::vector<RecordedEvent> events;

    // The first session leaves totalSession at 0, though daysPlayed is already 1: the launch day
    // counts as a day played, but the session count only rises from the second start.
    Json record = PlayOneSession(dir.path(), "2026-12-29T10:00:00", &events);

    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["isNew"], false);
    EXPECT_EQ(record["gold"], 200);
    EXPECT_EQ(record["level"], 1);
    EXPECT_EQ(record["allLevelWin"], 1);
    EXPECT_EQ(record["timeFreeChallenge_Merge"], 2);
    EXPECT_EQ(record["timeFreeChallenge_Defense"], 2);
    EXPECT_EQ(record["totalSession"], 0);
    EXPECT_EQ(record["daysPlayed"], 1);
    EXPECT_EQ(record["daysMissionCurrent"], kDay);
    EXPECT_EQ(record["saveMission"].size(), 3u);
    EXPECT_EQ(record["TrackRetryCurrentLevel"], 1);
}

TEST(StartUp, MainSceneOpensAfterSplashAndBarWithTheSessionReported) {
    GameHarness game;
    game.Start();

    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("scene", "Main"); }, 15));

    EXPECT_GE(game.world().time().time, 6.7);
    std::vector<std::string> order;
    // Currency events are left out, and an event without a name is listed with an empty one.
    for (const auto& e : game.events)
        if (e.type != "currency")
            order.push_back(e.type + ":" + e.fields.value("name", ""));
    // Gives the index of the first match, or the list's size when there is none. A missing event
    // therefore fails as the left side of a comparison, and since each event in the chain stands
    // on the left once before scene:Main, the chain also proves that they all occurred.
    auto at = [&](const std::string& s) {
        return std::find(order.begin(), order.end(), s) - order.begin();
    };
    EXPECT_LT(at("scene:Loading"), at("analytics:first_open_detail"));
    EXPECT_LT(at("analytics:first_open_detail"), at("analytics:session_start_detail"));
    EXPECT_LT(at("analytics:session_start_detail"), at("attribution:af_session_start"));
    EXPECT_LT(at("attribution:af_session_start"), at("attribution:session_start_1"));
    EXPECT_LT(at("attribution:session_start_1"), at("scene:Main"));
    // The level's own events come a little after the scene event, so the game needs these frames
    // before they are looked up.
    game.RunFrames(2);
    const RecordedEvent* start = game.Find("analytics", "level_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->fields["params"]["level_id"], "1");
    EXPECT_EQ(start->fields["params"]["level_retry"], "0");
    EXPECT_TRUE(game.Saw("analytics", "checkpoint_start_1"));
}

// What the record must hold after a second start at `secondStart`, the first having been at 10:00
// on kDay.
struct SessionCase {
    const char* name;
    const char* secondStart;
    int totalSession, daysPlayed, totalDays, freeTries, timeLastOpen;
};

class LaterSessions : public ::testing::TestWithParam<SessionCase> {};

TEST_P(LaterSessions, CountDaysAndResetTheDailyTries) {
    const SessionCase& c = GetParam();
    TempDir dir;
    PlayOneSession(dir.path(), "2026-12-29T10:00:00");
    {  // the player spends a free try before quitting
        // This harness is never started; it only gives access to the stored preferences. The block
        // closes it before the next session opens the same directory.
        GameHarness game(HarnessOptions().In(dir.path()));
        PrefsStore& prefs = game.env().prefs();
        JsonResult r = ParseJson(prefs.GetString("GameSave"));
        r.value["timeFreeChallenge_Merge"] = 1;
        prefs.SetString("GameSave", ToJsonText(r.value));
        // Save returns an error text, which is empty on success.
        ASSERT_EQ(prefs.Save(), "");
    }

    Json record = PlayOneSession(dir.path(), c.secondStart);

    EXPECT_EQ(record["totalSession"], c.totalSession);
    EXPECT_EQ(record["daysPlayed"], c.daysPlayed);
    EXPECT_EQ(record["totalDays"], c.totalDays);
    EXPECT_EQ(record["timeFreeChallenge_Merge"], c.freeTries);
    EXPECT_EQ(record["timeFreeChallenge_Defense"], 2);
    EXPECT_EQ(record["timeLastOpen"], c.timeLastOpen);
}

// The spent try stays at 1 on the same day and returns to 2 on a later one. 4 January is 6 days
// after 29 December, so totalDays becomes 6 while daysPlayed rises only from 1 to 2. With the
// clock set back, timeLastOpen follows it to kDay - 2, but no day is counted and no try is given
// back.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaterSessions,
    ::testing::Values(SessionCase{"SameDay", "2026-12-29T22:00:00", 1, 1, 0, 1, kDay},
                      SessionCase{"NextDay", "2026-12-30T08:00:00", 1, 2, 1, 2, kDay + 1},
                      SessionCase{"DaysSkippedCountOnce", "2027-01-04T08:00:00", 1, 2, 6, 2,
                                  kDay + 6},
                      SessionCase{"ClockSetBack", "2026-12-27T08:00:00", 1, 1, 0, 1, kDay - 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartUp, UnreadableStoredTextIsLoggedAndNeverOverwritten) {
    TempDir dir;
    const std::string garbage = "{\"gold\": \"lots\", broken";
    {
        GameHarness game(HarnessOptions().In(dir.path()));
        game.env().prefs().SetString("GameSave", garbage);
        ASSERT_EQ(game.env().prefs().Save(), "");
    }

    std::vector<RecordedEvent> events;
    GameHarness game(HarnessOptions().In(dir.path()));
    game.Start();
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("scene", "Main"); }, 15));
    game.RunSeconds(1);
    // Quitting and pausing both try to save. Doing both shows that the unreadable text stays
    // exactly as it was and that the refusal is reported once, not per attempt.
    game.Quit();
    game.world().SendApplicationPause(true);

    EXPECT_EQ(game.env().prefs().GetString("GameSave"), garbage);
    ASSERT_FALSE(game.errors.empty());
    // rfind with position 0 matches only at the start of the string, so this checks the message's
    // prefix and leaves the rest open.
    EXPECT_EQ(game.errors.front().rfind("Lỗi LoadData:", 0), 0u) << game.errors.front();
    EXPECT_EQ(DataManager::ins()->gameSave->level, 1);  // plays on a fresh record
    // Said once, although the quit and the pause each would have saved.
    EXPECT_EQ(std::count_if(game.errors.begin(), game.errors.end(),
                            [](const std::string& e) {
                                return e.find("progress will not be saved over it") !=
                                       std::string::npos;
                            }),
              1);
}

TEST(StartUp, ChangedLanguageSurvivesARestartAndWinsOverTheDevice) {
    TempDir dir;
    {
        GameHarness game(HarnessOptions().In(dir.path()));
        game.Start();
        game.RunFrames(2);
        GameManager::ins()->ChangeLanguage(SystemLanguage::Vietnamese);
    }
    // The device now asks for English, so Vietnamese can only come from the stored record.
    Application::SetSystemLanguage(SystemLanguage::English);

    GameHarness game(HarnessOptions().In(dir.path()));
    game.Start();
    game.RunFrames(2);

    EXPECT_EQ(GameManager::ins()->language, SystemLanguage::Vietnamese);
    EXPECT_EQ(game.StoredRecord()["language"], "Vietnamese");
    // The override is global to the process; nullopt removes it for the tests that follow.
    Application::SetSystemLanguage(std::nullopt);
}

}  // namespace
}  // namespace legion::test
