// The main camera's framing: a camera parked under an object with a CameraFraming widens its
// view just enough for the frame's aspect, and gives the widening back when it leaves.
#include "game/core/main_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "tests/game/core/core_fixture.h"

namespace legion::test {
namespace {

struct FovCase {
    const char* name;
    float authored, aspect, minHorizontal, minVertical;
    float expected;  // degrees
};

class FramedFieldOfView : public ::testing::TestWithParam<FovCase> {};

TEST_P(FramedFieldOfView, IsTheAuthoredOneOrJustWideEnough) {
    const FovCase& c = GetParam();
    CameraFraming framing;
    framing.minHorizontalFieldOfView = c.minHorizontal;
    framing.minVerticalFieldOfView = c.minVertical;

    EXPECT_NEAR(framing.VerticalFieldOfView(c.authored, c.aspect), c.expected, 0.05f);
}

// tan(45°) = 1: a 90° horizontal view on a square frame is 90° tall; on a 9:16 frame the
// vertical half-angle's tangent is 1 / 0.5625.
const float kPortraitFor90 = 2 * std::atan(1 / 0.5625f) * Mathf::Rad2Deg;

INSTANTIATE_TEST_SUITE_P(
    Cases, FramedFieldOfView,
    ::testing::Values(FovCase{"NothingAsked", 60, 0.5625f, 0, 0, 60},
                      FovCase{"SquareFrame", 60, 1, 90, 0, 90},
                      FovCase{"PortraitWidens", 60, 0.5625f, 90, 0, kPortraitFor90},
                      FovCase{"LandscapeNeedsNothing", 60, 16.0f / 9, 60, 0, 60},
                      FovCase{"TallerThanAuthored", 60, 16.0f / 9, 0, 70, 70},
                      FovCase{"NeverNarrows", 80, 1, 50, 50, 80},
                      FovCase{"NoFrameKeepsAuthored", 60, 0, 90, 0, 60}),
    [](const auto& info) { return std::string(info.param.name); });

class CameraFramingTest : public CoreFixture {
  protected:
    // A 9:16 camera at the origin and a holder whose framing asks for 90° across.
    void SetUp() override {
        Build([&] {
            holder = GameObject::Create("Holder");
            holder->AddComponent<CameraFraming>()->minHorizontalFieldOfView = 90;
            GameObject* go = GameObject::Create("Main Camera");
            cam = go->AddComponent<MainCamera>();
            cam->camera().pixelWidth = 540;
            cam->camera().pixelHeight = 960;
            return cam;
        });
    }
    float Fov() { return cam->camera().fieldOfView; }

    GameObject* holder = nullptr;
    MainCamera* cam = nullptr;
};

TEST_F(CameraFramingTest, WidensUnderTheHolderAndGivesItBackOnLeaving) {
    EXPECT_FLOAT_EQ(Fov(), 60);

    cam->transform().SetParent(&holder->transform());
    RunSeconds(0.25);
    float halfway = Fov();
    RunSeconds(2);

    EXPECT_GT(halfway, 60);
    EXPECT_LT(halfway, kPortraitFor90);  // it eases in, no jump
    EXPECT_NEAR(Fov(), kPortraitFor90, 0.05f);

    cam->transform().SetParent(nullptr);
    RunSeconds(2);

    EXPECT_FLOAT_EQ(Fov(), 60);
    EXPECT_FLOAT_EQ(cam->framingWidening(), 0);
}

TEST_F(CameraFramingTest, FollowsTheFramesAspectAndKeepsAFieldOfViewSetFromOutside) {
    cam->camera().fieldOfView = 40;  // a scene's own choice: the framing widens from there
    cam->transform().SetParent(&holder->transform());
    RunSeconds(2);
    EXPECT_NEAR(Fov(), kPortraitFor90, 0.05f);

    // A landscape window: 90° across takes 2·atan(720 / 1280) ≈ 58.7° tall, still above 40°.
    cam->camera().pixelWidth = 1280;
    cam->camera().pixelHeight = 720;
    RunSeconds(2);
    EXPECT_NEAR(Fov(), 2 * std::atan(720.0f / 1280) * Mathf::Rad2Deg, 0.05f);

    holder->GetComponent<CameraFraming>()->SetEnabled(false);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Fov(), 40);
}

}  // namespace
}  // namespace legion::test
