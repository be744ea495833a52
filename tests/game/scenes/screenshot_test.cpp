// The program's own screenshots of its first seconds, as a player would see them: the studio
// splash, the loading bar part way, and the main screen with sky, road and the start button.
// Each run renders every frame on the software rasteriser; on a machine where no GL context can
// be had the tests skip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/core/palette.h"
#include "game/scenes/loading_screens.h"
#include "tests/support/png_file.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

constexpr float kReferenceWidth = 1080;

struct Pixel {
    int r = 0, g = 0, b = 0;
};

bool Near(Pixel p, Color c, int tolerance) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return std::abs(p.r - byte(c.r)) <= tolerance && std::abs(p.g - byte(c.g)) <= tolerance &&
           std::abs(p.b - byte(c.b)) <= tolerance;
}

std::string Describe(Pixel p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) +
           ")";
}

struct Shot {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    std::string problem;  // why there is no picture

    // x from the left, y from the TOP, in pixels.
    Pixel At(int x, int y) const {
        std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // A point given in reference-screen units from the bottom-left, as the layouts are written.
    Pixel AtReference(float x, float yFromBottom) const {
        float scale = width / kReferenceWidth;
        int px = static_cast<int>(x * scale);
        int py = height - 1 - static_cast<int>(yFromBottom * scale);
        return At(px, py);
    }
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Screenshots : public ::testing::Test {
  protected:
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    // Runs the program up to `seconds` and loads its screenshot. Each shot is taken once per
    // process, and only when a test asks for it (ctest runs each test in a process of its own).
    static Shot Capture(int seconds) {
        if (!dir_)
            dir_ = new test::TempDir();
        const std::string d = dir_->path().string(), n = std::to_string(seconds);
        // The pictures are what is tested here. Under the address sanitizer the leak check at
        // the program's exit is left out: its stop-the-world pass crashes on the software
        // rasteriser's worker threads when the program is started from this test (the program's
        // leaks are checked by the headless app tests).
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string run = "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_leaks=0' '" +
                          LEGION_BINARY + "' --screenshot '" + d + "/shot" + n + ".png' --at " + n +
                          " --data-dir '" + d + "/data" + n + "' --now 2026-12-29T10:00:00" +
                          " --ads app_open.fill=0";  // the open-app ad would cover the start
        if (seconds >= 9) {
            // By then the first level's language question is up: close it, as a player would.
            std::ofstream(d + "/close.jsonl") << "{\"until\": {\"popup\": \"PopupLanguage\"}, "
                                                 "\"timeout\": 8.5}\n{\"tap\": \"Btn_Close\"}\n";
            run += " --script '" + d + "/close.jsonl'";
        }
        Shot shot;
        int rc = std::system((run + " >/dev/null 2>'" + d + "/err" + n + "'").c_str());
        if (rc != 0) {
            shot.problem = "legion --at " + n + " failed (" + std::to_string(rc) +
                           "): " + ReadFile(d + "/err" + n);
            return shot;
        }
        if (!test::ReadPng(d + "/shot" + n + ".png", shot.rgba, shot.width, shot.height))
            shot.problem = "no readable screenshot at " + n + " s";
        return shot;
    }

    // The shot taken at `seconds`, or nothing: a skip when no GL context can be had here, a
    // failure when the program failed otherwise.
    const Shot* Take(int seconds) {
        auto it = shots_.find(seconds);
        if (it == shots_.end())
            it = shots_.emplace(seconds, Capture(seconds)).first;
        const Shot& shot = it->second;
        if (!shot.problem.empty()) {
            if (shot.problem.find("cannot render the screenshot") == std::string::npos)
                ADD_FAILURE() << shot.problem;
            return nullptr;
        }
        return &shot;
    }

    static inline test::TempDir* dir_ = nullptr;
    static inline std::map<int, Shot> shots_;
};

#define TAKE_OR_SKIP(var, seconds)                                           \
    const Shot* var = Take(seconds);                                         \
    if (!var) {                                                              \
        if (!HasFailure())                                                   \
            GTEST_SKIP() << "no GL context for screenshots on this machine"; \
        return;                                                              \
    }

TEST_F(Screenshots, AtTwoSecondsTheSplashFillsTheScreen) {
    TAKE_OR_SKIP(shot, 2);

    const int w = shot->width, h = shot->height;
    for (auto [x, y] : {std::pair{3, 3}, {w - 4, 3}, {3, h - 4}, {w - 4, h - 4}, {w / 2, h / 8}})
        EXPECT_TRUE(Near(shot->At(x, y), palette::kSplash, 3))
            << "at (" << x << ", " << y << "): " << Describe(shot->At(x, y));
}

TEST_F(Screenshots, AtSixSecondsTheLoadingBarIsFilledOnlyOnItsLeft) {
    TAKE_OR_SKIP(shot, 6);

    // Along the bar's middle row, inside its frame.
    const float scale = shot->width / kReferenceWidth;
    const int row = shot->height - 1 - static_cast<int>(kLoadingBarAnchorY * shot->height);
    const int half = static_cast<int>(kLoadingBarSize.x * 0.5f * scale) - 8;
    const int middle = shot->width / 2;
    int fillLeft = 0, fillRight = 0, trackRight = 0;
    for (int x = middle - half; x <= middle + half; ++x) {
        Pixel p = shot->At(x, row);
        bool fill = Near(p, palette::kLoadingFill, 16);
        bool track = Near(p, palette::kLoadingTrack, 16);
        (x < middle ? fillLeft : fillRight) += fill;
        trackRight += x > middle && track;
    }

    EXPECT_GT(fillLeft, half / 4) << "the bar has started to fill";
    EXPECT_EQ(fillRight, 0) << "the bar is not yet half full";
    EXPECT_GT(trackRight, half / 2) << "the empty track shows on the right";
    EXPECT_TRUE(Near(shot->At(3, 3), palette::kLoadingBack, 3)) << Describe(shot->At(3, 3));
}

TEST_F(Screenshots, AtNineSecondsTheMainScreenShowsSkyRoadAndTheStartButton) {
    TAKE_OR_SKIP(shot, 9);

    // Open sky in the top corners, beside the counters: a clear blue, deeper than the haze.
    for (int x : {4, shot->width - 5}) {
        Pixel sky = shot->At(x, 4);
        EXPECT_GT(sky.b, sky.r + 40) << Describe(sky);
        EXPECT_GT(sky.b, 180) << Describe(sky);
    }
    // The road between the crowd and the start button, left of the lane marks.
    Pixel road = shot->AtReference(kReferenceWidth * 0.36f, 1920 * 0.45f);
    EXPECT_TRUE(Near(road, palette::kRoad, 30)) << Describe(road);
    // The start button: a wide bar of its green across the middle of the screen's lower part
    // (the main screen's layout places it; this asks only that it is there and unhidden).
    int widest = 0, centre = 0;
    for (int y = shot->height * 65 / 100; y < shot->height; ++y) {
        for (int x = 0, run = 0; x < shot->width; ++x) {
            run = Near(shot->At(x, y), palette::kButtonGreen, 12) ? run + 1 : 0;
            if (run > widest) {
                widest = run;
                centre = x - run / 2;
            }
        }
    }
    EXPECT_GT(widest, shot->width * 3 / 10) << "no start button below the road";
    EXPECT_NEAR(centre, shot->width / 2, shot->width / 10);
}

}  // namespace
}  // namespace legion::test
