#include "game/core/position_converter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/core/main_camera.h"
#include "tests/game/core/core_fixture.h"

namespace legion::test {
namespace {

struct ConvertCase {
    const char* name;
    int pixelWidth, pixelHeight;
    Vector3 world;
    Vector2 canvas;  // worked out by hand below
};

class PositionConverterTest : public test::CoreFixture {
  protected:
    // A camera 10 units behind the origin looking along +z with a 90° field of view, so a point
    // at z = 0 lands at (x / aspect, y) / 10 in normalised device coordinates.
    MainCamera* MakeCamera(int width, int height, const char* name = "Main Camera") {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<MainCamera>();
        cam->camera().fieldOfView = 90;
        cam->camera().pixelWidth = width;
        cam->camera().pixelHeight = height;
        Input::SetScreenSize(width, height);  // the window the camera draws into
        return cam;
    }
};

class WorldToCanvasTest : public PositionConverterTest,
                          public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(WorldToCanvasTest, WidensTheReferenceToTheScreensAspectAndCentresIt) {
    const ConvertCase& c = GetParam();
    MakeCamera(c.pixelWidth, c.pixelHeight);

    Vector2 p = PositionConverter::WorldToCanvasCameraExpand(c.world, 1080, 1920);

    EXPECT_NEAR(p.x, c.canvas.x, 0.05f);
    EXPECT_NEAR(p.y, c.canvas.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Aspects, WorldToCanvasTest,
    ::testing::Values(
        // 600 × 800, a = 0.75 above 1080/1920: the reference widens to 1440 × 1920.
        // (3.75, -5, 0) is at ndc (0.5, -0.5) → pixels (450, 200) → ×2.4 → (1080, 480),
        // less half the reference → (360, -480).
        ConvertCase{"Wider", 600, 800, {3.75f, -5, 0}, {360, -480}},
        // 400 × 1000, a = 0.4 below it: the reference grows to 1080 × 2700.
        // (2, 5, 0) is at ndc (0.5, 0.5) → pixels (300, 750) → ×2.7 → (810, 2025) → (270, 675).
        ConvertCase{"Narrower", 400, 1000, {2, 5, 0}, {270, 675}},
        // 540 × 960 has the reference's own aspect: 1080 × 1920 as it is.
        // (-2.8125, 0, 0) is at ndc (-0.5, 0) → pixels (135, 480) → ×2 → (270, 960) → (-270, 0).
        ConvertCase{"Same", 540, 960, {-2.8125f, 0, 0}, {-270, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PositionConverterTest, TheScreenSizeComesFromTheWindowNotTheCamerasFrame) {
    MainCamera* cam = MakeCamera(600, 800);
    // Drawn at half resolution and scaled up to the window: the same aspect, fewer pixels.
    cam->camera().pixelWidth = 300;
    cam->camera().pixelHeight = 400;

    Vector2 p = PositionConverter::WorldToCanvasCameraExpand({3.75f, -5, 0}, 1080, 1920);

    EXPECT_NEAR(p.x, 360, 0.05f);
    EXPECT_NEAR(p.y, -480, 0.05f);
}

TEST_F(PositionConverterTest, TheCameraFollowsItsObjectsPose) {
    MainCamera* cam = MakeCamera(540, 960);
    cam->transform().SetPosition({1, 0, -10});

    Vector2 p = PositionConverter::WorldToCanvasCameraExpand({1, 0, 0}, 1080, 1920);

    EXPECT_NEAR(p.x, 0, 0.05f);
    EXPECT_NEAR(p.y, 0, 0.05f);
    RunFrames(1);
    EXPECT_EQ(cam->cameraNoSync().position, (Vector3{1, 0, -10})) << "synchronised every frame";
}

TEST_F(PositionConverterTest, WithoutAMainCameraItLogsAndGivesTheCentre) {
    Vector2 p = PositionConverter::WorldToCanvasCameraExpand({1, 2, 3}, 1080, 1920);

    EXPECT_EQ(p, (Vector2{0, 0}));
    EXPECT_THAT(errors, ::testing::ElementsAre(::testing::HasSubstr("MainCamera")));
}

TEST_F(PositionConverterTest, TheMainCameraIsTheLastEnabledOneStillActive) {
    MainCamera* first = MakeCamera(540, 960, "First");
    MainCamera* second = MakeCamera(540, 960, "Second");
    EXPECT_EQ(MainCamera::main(), second);

    second->gameObject().SetActive(false);
    EXPECT_EQ(MainCamera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(MainCamera::main(), nullptr);
}

}  // namespace
}  // namespace legion::test
