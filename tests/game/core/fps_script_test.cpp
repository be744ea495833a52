#include "game/core/fps_script.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "tests/game/core/core_fixture.h"

namespace legion::test {
namespace {

struct FpsCase {
    float frameSeconds;  // real time per frame
    int frames;
    float timeScale;
    const char* text;
};

class FPSScriptTest : public test::CoreFixture, public ::testing::WithParamInterface<FpsCase> {};

TEST_P(FPSScriptTest, ShowsTheSmoothedFrameTimeAndItsRate) {
    const FpsCase& c = GetParam();
    auto* fps = GameObject::Create("FPS")->AddComponent<FPSScript>();
    fps->text = fps->gameObject().AddComponent<Text>();
    Time::SetTimeScale(c.timeScale);

    RunFrames(c.frames, c.frameSeconds);

    EXPECT_EQ(fps->text->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Frames, FPSScriptTest,
                         ::testing::Values(
                             // A tenth of the way from 0 after the first frame.
                             FpsCase{1.0f / 60, 1, 1, "1.7 ms (600 fps)"},
                             // Settled.
                             FpsCase{1.0f / 60, 300, 1, "16.7 ms (60 fps)"},
                             FpsCase{1.0f / 30, 300, 1, "33.3 ms (30 fps)"},
                             // Real time: a stopped game clock does not stop the overlay.
                             FpsCase{1.0f / 60, 300, 0, "16.7 ms (60 fps)"}));

TEST(FPSScriptFormat, NoMeasuredFrameShowsARateOfZero) {
    char line[64];

    int n = FPSScript::Format(0, line, sizeof line);

    EXPECT_EQ(std::string(line, static_cast<std::size_t>(n)), "0.0 ms (0 fps)");
}

}  // namespace
}  // namespace legion::test
