/*
 * Runs the whole program through RunLegion with chosen arguments and judges it from outside, by
 * exit code, error text and the events it prints. The fixtures give each test a new temporary
 * folder, and the runs within one test share the data folder inside it, so a later run picks up
 * the record an earlier one stored. Fixed start times keep session and day counts predictable.
 * Scripted runs add a file of steps, one JSON object per line. The remaining tests cover refused
 * command lines, a screenshot moment never reached and a missing display.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "game/data/game_save.h"
#include "tests/app/run_legion.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

struct AppRun : ::testing::Test {
    TempDir dir;
    std::string data = (dir / "data").string();

    // The error file sits beside the data folder, not in it, so a test can delete the data between
    // runs without touching it.
    LegionRun Play(const std::string& now, const std::string& seconds = "12") {
        return RunLegion(
            {"--headless", "--data-dir", data, "--now", now, "--seconds", seconds, "--events", "-"},
            (dir / "stderr.txt").string());
    }
    // Searches from the end because a run may store the record more than once and the tests want
    // its final state. With no such event the result is a null Json, which is why the first test
    // checks is_object before it reads the record.
    static Json Last(const std::vector<Json>& events, const std::string& type) {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if ((*it)["type"] == type)
                return *it;
        return nullptr;
    }
};

TEST_F(AppRun, FirstRunReachesTheMainSceneAndStoresTheWholeRecordInOrder) {
    // The first open plays the open-app ad, and the loading stands under it for its 5 s.
    LegionRun run = Play("2026-12-29T10:00:00", "17");

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<Json> events = run.Events();
    std::vector<std::string> seen;
    // Stays negative if the main scene never comes up, so the lower bound below also fails for a
    // run that got stuck loading.
    double mainAt = -1;
    for (const Json& e : events) {
        // Not every event has a name; one without it is listed as its type and a bare colon, such
        // as "save:".
        std::string name = e.value("name", "");
        seen.push_back(e["type"].get<std::string>() + ":" + name);
        if (e["type"] == "scene" && name == "Main")
            mainAt = e["t"].get<double>();
    }
    // Tests presence only, so the events looked for below may come in any order.
    auto has = [&](const std::string& s) {
        return std::find(seen.begin(), seen.end(), s) != seen.end();
    };
    EXPECT_EQ(seen.front(), "scene:Loading");
    EXPECT_GE(mainAt, 6.7);
    for (const char* s : {"analytics:first_open_detail", "analytics:session_start_detail",
                          "analytics:level_start", "analytics:checkpoint_start_1",
                          "attribution:af_session_start", "attribution:session_start_1"})
        EXPECT_TRUE(has(s)) << s;

    Json save = Last(events, "save");
    ASSERT_TRUE(save.is_object());
    const Json& record = save["record"];
    // A default record goes through the same writer and parser, so the expected keys follow
    // GameSave without a list to maintain here. Comparing the two vectors catches a missing key,
    // an extra one and a difference in iteration order.
    JsonResult expected = ParseJson(ToJson(GameSave(0, 0)));
    std::vector<std::string> keys, expectedKeys;
    for (auto it = record.begin(); it != record.end(); ++it)
        keys.push_back(it.key());
    for (auto it = expected.value.begin(); it != expected.value.end(); ++it)
        expectedKeys.push_back(it.key());
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(record["isNew"], false);
    EXPECT_EQ(record["timeFreeChallenge_Merge"], 2);
    EXPECT_EQ(record["timeFreeChallenge_Defense"], 2);
    // The first run leaves the count at 0; it goes up from the second run on, as the next test
    // shows.
    EXPECT_EQ(record["totalSession"], 0);
    EXPECT_EQ(record["TrackRetryCurrentLevel"], 1);
}

TEST_F(AppRun, LaterRunsCountSessionsAndDays) {
    ASSERT_EQ(Play("2026-12-29T10:00:00").exitCode, 0);

    Json sameDay = Last(Play("2026-12-29T18:00:00").Events(), "save")["record"];
    EXPECT_EQ(sameDay["totalSession"], 1);
    EXPECT_EQ(sameDay["daysPlayed"], 1);
    EXPECT_EQ(sameDay["timeFreeChallenge_Merge"], 2);

    // This start is 23 hours after the first run and 15 after the second, yet it counts as a
    // second day: the calendar date decides, not 24 hours elapsed.
    Json nextDay = Last(Play("2026-12-30T09:00:00").Events(), "save")["record"];
    EXPECT_EQ(nextDay["totalSession"], 2);
    EXPECT_EQ(nextDay["daysPlayed"], 2);
    EXPECT_EQ(nextDay["timeFreeChallenge_Defense"], 2);
}

TEST_F(AppRun, TheSameSeedAndClockGiveTheSameStream) {
    std::vector<std::string> first = Play("2026-12-29T10:00:00", "9").lines;
    // Without this the second run would continue the stored record, with another session counted,
    // and its events would differ.
    std::filesystem::remove_all(data);

    std::vector<std::string> second = Play("2026-12-29T10:00:00", "9").lines;

    EXPECT_EQ(first, second);
}

struct Scenario : AppRun {
    // Passes no --seconds: the script decides how long the run lasts, by a quit step or by running
    // out of steps.
    LegionRun PlayScript(const std::string& steps) {
        std::string file = (dir / "play.jsonl").string();
        // If the file cannot be written the run still starts, and is refused for its missing
        // scenario file, so the caller's exit code check fails.
        if (std::FILE* f = std::fopen(file.c_str(), "w")) {
            std::fputs(steps.c_str(), f);
            std::fclose(f);
        }
        return RunLegion({"--headless", "--data-dir", data, "--now", "2026-12-29T10:00:00",
                          "--script", file, "--events", "-"},
                         (dir / "stderr.txt").string());
    }
    // An event without the key reads as an empty string, so pass a value that is not empty.
    static bool Has(const std::vector<Json>& events, const std::string& type,
                    const std::string& key, const std::string& value) {
        for (const Json& e : events)
            if (e["type"] == type && e.value(key, "") == value)
                return true;
        return false;
    }
};

// The first level asks for the language first; a player closes that popup before playing.
const char* kCloseLanguage =
    "{\"until\": {\"popup\": \"PopupLanguage\"}, \"timeout\": 15}\n{\"wait\": 1}\n"
    "{\"tap\": \"Btn_Close\"}\n{\"wait\": 1}\n";

TEST_F(Scenario, AButtonOpensItsPopup) {
    LegionRun run = PlayScript(std::string(kCloseLanguage) +
                               "{\"tap\": \"Btn_Settings\"}\n"
                               "{\"until\": {\"popup\": \"PopupSetting\"}, \"timeout\": 5}\n"
                               "{\"quit\": true}\n");

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(Has(run.Events(), "popup", "name", "PopupSetting"));
}

TEST_F(Scenario, StartingTheRunReachesTheArena) {
    // There is no quit step: reaching the arena is the last step, and the run must then end by
    // itself with exit code 0.
    LegionRun run = PlayScript(std::string(kCloseLanguage) +
                               "{\"tap\": \"Btn_Start\"}\n"
                               "{\"until\": {\"state\": \"ArenaMode\"}, \"timeout\": 120}\n");

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(Has(run.Events(), "state", "state", "ArenaMode"));
}

TEST_F(Scenario, AStepThatCannotBeDoneStopsTheRunNamingIt) {
    LegionRun run = PlayScript("{\"wait\": 0.5}\n{\"tap\": \"Btn_Nowhere\"}\n");

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("scenario line 2"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("Btn_Nowhere"), std::string::npos) << run.errors;
}

// One refused command line; `message` is a part of the error text, not the whole of it.
struct BadArguments {
    std::vector<std::string> args;
    const char* message;
};

class MalformedCommandLine : public ::testing::TestWithParam<BadArguments> {};

TEST_P(MalformedCommandLine, IsAClearMessageAndExitCodeTwo) {
    TempDir dir;
    std::vector<std::string> args = GetParam().args;
    // The common options go in front so that the case's own arguments stay last. "--events" with
    // its value missing depends on this: with anything after it, that would no longer be the end
    // of the line.
    args.insert(args.begin(), {"--headless", "--data-dir", (dir / "d").string()});

    LegionRun run = RunLegion(args, (dir / "err.txt").string());

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find(GetParam().message), std::string::npos) << run.errors;
}

// The two Klingon cases check different parts of the error for the same input. "soon" is no number
// at all, while 1e300 is one but exceeds the limit. The last two cases ask for a picture at second
// 5 of a run that ends sooner, once by frames and once by seconds.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedCommandLine,
    ::testing::Values(BadArguments{{"--seconds", "soon"}, "--seconds must be a positive number"},
                      BadArguments{{"--frames", "-3"}, "--frames must be a positive number"},
                      BadArguments{{"--bogus"}, "unknown option '--bogus'"},
                      BadArguments{{"--now", "2026-13-01"}, "--now:"},
                      BadArguments{{"--lang", "Klingon"}, "--lang: unknown language"},
                      BadArguments{{"--events"}, "--events needs a value"},
                      BadArguments{{"--seed", "-5"}, "from 0 to 18446744073709551615"},
                      BadArguments{{"--seconds", "1e300"}, "up to 1e9"},
                      BadArguments{{"--lang", "Klingon"}, "known names: Afrikaans, Arabic"},
                      BadArguments{{"--levels", "3"}, "--levels goes with --bot"},
                      BadArguments{{"--script", "/"}, "/: not a scenario file"},
                      BadArguments{{"--script", "/no/such/file"}, "no such scenario file"},
                      BadArguments{{"--screenshot", "x.png", "--at", "5", "--frames", "60"},
                                   "after the end of the run"},
                      BadArguments{{"--screenshot", "x.png", "--at", "5", "--seconds", "2"},
                                   "after the end of the run"}));

// A run that ends before the moment of its screenshot (here a scenario that quits at once)
// says so and fails, instead of ending well with no picture.
TEST(CommandLineRun, AScreenshotTheRunNeverReachesIsAnError) {
    TempDir dir;
    {
        // The inner block closes the stream, so the step is on disk before the program opens the
        // file.
        std::ofstream(dir / "quit.jsonl") << R"({"quit": true})"
                                          << "\n";
    }

    LegionRun run = RunLegion(
        {"--headless", "--data-dir", (dir / "d").string(), "--script",
         (dir / "quit.jsonl").string(), "--screenshot", (dir / "shot.png").string(), "--at", "30"},
        (dir / "err.txt").string());

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("before the screenshot moment --at 30"), std::string::npos)
        << run.errors;
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}

// DISPLAY naming a display that is not there: SDL quietly runs offscreen, and the player is
// told so in one line.
TEST(CommandLineRun, AMissingDisplayIsSaidInOneLine) {
    TempDir dir;
    const char* saved = std::getenv("DISPLAY");
    // Copied before setenv, which may invalidate the text getenv returned; afterwards `saved`
    // serves only to tell whether the variable was set.
    const std::string keep = saved ? saved : "";
    setenv("DISPLAY", ":93", 1);

    // Leaves out --headless, unlike the other runs here, so that the display is really tried;
    // three frames keep the run short.
    LegionRun run = RunLegion({"--data-dir", (dir / "d").string(), "--frames", "3"},
                              (dir / "err.txt").string());

    // Restored before the checks, so later tests in this process see the old environment. A
    // variable that was unset is removed again, since an empty DISPLAY is not the same as none.
    saved ? setenv("DISPLAY", keep.c_str(), 1) : unsetenv("DISPLAY");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("the display ':93' cannot be opened: running offscreen"),
              std::string::npos)
        << run.errors;
}

}  // namespace
}  // namespace legion::test
