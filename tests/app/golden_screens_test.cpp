// Golden screens: eight moments of the game rendered offscreen with a fixed seed and clock and
// compared with the pictures kept in tests/app/golden/. The software rasteriser may round a few
// edges differently from one Mesa to the next, so a pixel counts as changed only beyond a
// channel tolerance, and a screen fails only when more than a small share of its pixels changed.
// A failing screen leaves NAME-actual.png and NAME-diff.png (changed pixels in magenta over a
// faded copy of the expected one) beside the test program and names them.
//
// After a change that is meant to alter a screen: `scripts/golden --update` renders them anew
// into tests/app/golden/; look at every picture before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/prefs_store.h"
#include "engine/render/png_writer.h"
#include "game/data/game_save.h"
#include "tests/app/run_legion.h"
#include "tests/support/png_file.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

namespace fs = std::filesystem;

constexpr int kChannelTolerance = 40;        // of 255, per colour channel
constexpr double kChangedShareLimit = 0.01;  // of the screen's pixels
const char* const kNow = "2026-12-30T10:00:00";

// A returning player's record: past the tutorial, an army on the grid, the lucky wheel and the
// statues open, gold and bricks to spend.
GameSave ReturningPlayer() {
    GameSave save(20816, 499584);
    save.isNew = false;
    save.language = "English";
    save.level = save.allLevelWin = 11;
    save.gold = 5000;
    save.bricks = 300;
    using T = SoldierType;
    save.soldiersSaveMatrix = {{0, 2, T::Range, 3}, {1, 2, T::Range, 3}, {2, 2, T::Melee, 3},
                               {3, 2, T::Range, 2}, {4, 2, T::Melee, 2}, {0, 1, T::Range, 2},
                               {1, 1, T::Melee, 2}, {2, 1, T::Range, 2}, {3, 1, T::Melee, 1},
                               {4, 1, T::Range, 1}};
    return save;
}

struct Screen {
    const char* name;
    bool returning;                  // a returning player's record, else a fresh install
    std::vector<std::string> args;   // beyond the data folder, clock and picture
    std::vector<std::string> steps;  // a scenario that leads to the moment (JSON lines)
    double seconds;                  // the picture's moment: after the scenario's end, if any
};

// The open-app ad is held back everywhere: it would cover the moment to be seen.
const Screen kScreens[] = {
    {"splash", false, {}, {}, 2.0},
    {"main",
     false,
     {},
     {R"({"until": {"popup": "PopupLanguage"}, "timeout": 20})", R"({"tap": "Btn_Close"})"},
     1.5},
    {"run", false, {"--bot"}, {R"({"until": {"log": "Gate"}, "timeout": 90})"}, 0.3},
    {"arena", false, {"--bot"}, {R"({"until": {"state": "ArenaMode"}, "timeout": 120})"}, 1.2},
    {"end_level",
     false,
     {"--bot"},
     {R"({"until": {"popup": "PopupEndLevel"}, "timeout": 240})"},
     2.0},
    // After the first level the game offers its first turn of the wheel by itself.
    {"lucky_spin",
     false,
     {"--bot"},
     {R"({"until": {"popup": "PopupLuckySpin"}, "timeout": 300})"},
     0.8},
    {"collection", true, {"--scene", "Collection"}, {}, 12.0},
    {"defense", true, {"--scene", "NewChallenge", "--bot"}, {}, 25.0},
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

struct Picture {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
};

class GoldenScreens : public ::testing::TestWithParam<Screen> {
  protected:
    void SetUp() override {
        const Screen& s = GetParam();
        data_ = dir_ / "data";
        fs::create_directories(data_);
        if (s.returning) {
            PrefsStore prefs;
            ASSERT_EQ(prefs.Open(data_ / "prefs.sqlite3"), "");
            prefs.SetString("GameSave", ToJson(ReturningPlayer()));
            ASSERT_EQ(prefs.Save(), "");
        }
    }

    std::vector<std::string> Args(const std::vector<std::string>& more) const {
        std::vector<std::string> a = {"--data-dir", data_.string(),   "--now", kNow, "--seed", "1",
                                      "--ads",      "app_open.fill=0"};
        a.insert(a.end(), GetParam().args.begin(), GetParam().args.end());
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }

    // The moment of the picture in seconds since start. A scenario is played headless first, on
    // a copy of the data folder, to learn when it ends: a picture run cannot stop at a step.
    std::optional<double> Moment() {
        const Screen& s = GetParam();
        if (s.steps.empty())
            return s.seconds;
        const fs::path script = dir_ / "steps.jsonl";
        std::ofstream out(script);
        for (const std::string& step : s.steps)
            out << step << "\n";
        out.close();
        const fs::path rehearsal = dir_ / "rehearsal";
        fs::copy(data_, rehearsal, fs::copy_options::recursive);
        std::vector<std::string> a =
            Args({"--headless", "--script", script.string(), "--events", "-"});
        a[1] = rehearsal.string();
        LegionRun run = RunLegion(a, (dir_ / "rehearsal.err").string());
        if (run.exitCode != 0) {
            ADD_FAILURE() << "the way to the " << s.name << " screen failed: " << run.errors;
            return std::nullopt;
        }
        std::vector<Json> events = run.Events();
        if (events.empty() || !events.back().contains("t")) {
            ADD_FAILURE() << "the way to the " << s.name << " screen left no events";
            return std::nullopt;
        }
        script_ = script;
        return events.back()["t"].get<double>() + s.seconds;
    }

    TempDir dir_;
    fs::path data_;
    fs::path script_;
};

// The picture's folder in the sources, where `scripts/golden --update` writes.
fs::path GoldenFolder() {
    return fs::path(LEGION_SOURCE_DIR) / "tests" / "app" / "golden";
}

// Writes the actual picture and the difference beside the test program; returns their names.
std::string KeepFailure(const std::string& name, const Picture& actual, const Picture& expected) {
    const fs::path out = fs::current_path() / "golden-out";
    fs::create_directories(out);
    const std::string a = (out / (name + "-actual.png")).string();
    const std::string d = (out / (name + "-diff.png")).string();
    WritePng(a, actual.width, actual.height, actual.rgba.data());
    if (actual.width == expected.width && actual.height == expected.height) {
        std::vector<std::uint8_t> diff(expected.rgba.size());
        for (std::size_t i = 0; i < diff.size(); i += 4) {
            int worst = 0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(actual.rgba[i + c] - expected.rgba[i + c]));
            const bool changed = worst > kChannelTolerance;
            for (int c = 0; c < 3; ++c)
                diff[i + c] = changed ? (c == 1 ? 0 : 255) : 160 + expected.rgba[i + c] / 3;
            diff[i + 3] = 255;
        }
        WritePng(d, expected.width, expected.height, diff.data());
        return a + " and " + d;
    }
    return a;
}

TEST_P(GoldenScreens, LookAsTheyDidWhenTheyWereApproved) {
    const Screen& s = GetParam();
    std::optional<double> moment = Moment();
    if (!moment)
        return;
    const fs::path shot = dir_ / (std::string(s.name) + ".png");
    std::vector<std::string> more = {"--screenshot", shot.string(), "--at",
                                     std::to_string(*moment)};
    if (!script_.empty()) {
        more.push_back("--script");
        more.push_back(script_.string());
    }
    // Under the address sanitizer the leak check at exit is left out: its stop-the-world pass
    // trips over the software rasteriser's threads (the headless app tests check for leaks).
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    LegionRun run = RunLegion(Args(more), (dir_ / "shot.err").string());
    if (asan)
        setenv("ASAN_OPTIONS", asan, 1);
    else
        unsetenv("ASAN_OPTIONS");
    if (run.exitCode != 0 && run.errors.find("cannot render the screenshot") != std::string::npos)
        GTEST_SKIP() << "no GL context for screenshots on this machine";
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    Picture actual;
    ASSERT_TRUE(ReadPng(shot.string(), actual.rgba, actual.width, actual.height));
    const fs::path golden = GoldenFolder() / (std::string(s.name) + ".png");
    if (std::getenv("LEGION_GOLDEN_UPDATE")) {
        fs::create_directories(GoldenFolder());
        fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
        std::printf("golden screen written: %s\n", golden.c_str());
        return;
    }
    Picture expected;
    ASSERT_TRUE(ReadPng(golden.string(), expected.rgba, expected.width, expected.height))
        << "no golden picture " << golden << " (scripts/golden --update makes it)";
    if (actual.width != expected.width || actual.height != expected.height) {
        FAIL() << s.name << ": " << actual.width << " × " << actual.height << ", expected "
               << expected.width << " × " << expected.height << "; see "
               << KeepFailure(s.name, actual, expected);
    }
    std::size_t changed = 0;
    for (std::size_t i = 0; i < actual.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(actual.rgba[i + c] - expected.rgba[i + c]) > kChannelTolerance) {
                ++changed;
                break;
            }
    const double share = static_cast<double>(changed) / (actual.rgba.size() / 4);
    EXPECT_LE(share, kChangedShareLimit)
        << "the " << s.name << " screen changed in " << share * 100 << " % of its pixels; see "
        << KeepFailure(s.name, actual, expected)
        << " (if the change is meant: scripts/golden --update)";
}

INSTANTIATE_TEST_SUITE_P(EightMoments, GoldenScreens, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
