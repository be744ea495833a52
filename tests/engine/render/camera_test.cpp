/*
 * Checks how a camera maps world points to pixels and back, and that its rays and matrices agree
 * with that mapping. A screen point holds x and y in pixels from the bottom-left and z as depth
 * along the view axis; that depth is what lets the conversion be undone. Several tests project
 * known points, then compare the result with the inverse conversion, a ray or the matrices. Each
 * test builds its own camera, so no state passes between them.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

namespace legion::test {
namespace {

// The game's usual view: above and behind the crowd, looking down the road.
Camera RoadCamera() {
    Camera cam;
    cam.pixelWidth = 540;
    cam.pixelHeight = 960;
    cam.fieldOfView = 60;
    cam.position = {0, 10, -8};
    // A positive pitch tilts the view down: from height 10 at 40 degrees, the centre of the frame
    // meets the ground near z = -8 + 10 / tan(40°), about 3.9.
    cam.rotation = Quaternion::Euler(40, 0, 0);
    return cam;
}

void ExpectNear(Vector3 a, Vector3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Camera, PointsAheadRightAndAboveLandWhereALeftHandedYUpViewPutsThem) {
    Camera cam;  // at the origin, looking along +z
    cam.pixelWidth = 400;
    cam.pixelHeight = 800;

    Vector3 ahead = cam.WorldToScreenPoint({0, 0, 10});
    Vector3 right = cam.WorldToScreenPoint({1, 0, 10});
    Vector3 above = cam.WorldToScreenPoint({0, 1, 10});

    ExpectNear(ahead, {200, 400, 10}, 1e-3f);
    EXPECT_GT(right.x, 200);  // +x is to the right on screen
    EXPECT_NEAR(right.y, 400, 1e-3f);
    EXPECT_GT(above.y, 400);  // +y is up: screen origin is the bottom-left
    EXPECT_NEAR(above.x, 200, 1e-3f);
}

TEST(Camera, FrameEdgesMatchTheVerticalFieldOfView) {
    Camera cam;
    cam.pixelWidth = 540;
    cam.pixelHeight = 960;
    cam.fieldOfView = 90;  // tan(45°) = 1: at depth 10 the frame spans y in [-10, 10]

    EXPECT_NEAR(cam.WorldToScreenPoint({0, 10, 10}).y, 960, 1e-2f);
    EXPECT_NEAR(cam.WorldToScreenPoint({0, -10, 10}).y, 0, 1e-2f);
    // The field of view is vertical, so the width follows from the aspect: 10 * 540 / 960 = 5.625
    // units reaches the right edge.
    float halfWidth = 10 * cam.Aspect();
    EXPECT_NEAR(cam.WorldToScreenPoint({halfWidth, 0, 10}).x, 540, 1e-2f);
}

TEST(Camera, ScreenToWorldUndoesWorldToScreen) {
    Camera cam = RoadCamera();
    const Vector3 worldPoints[] = {{0, 0, 0}, {2.5f, 0, 12}, {-3, 1.5f, 30}, {0.1f, -0.5f, 4}};

    for (Vector3 w : worldPoints) {
        Vector3 s = cam.WorldToScreenPoint(w);
        ExpectNear(cam.ScreenToWorldPoint(s), w, 2e-3f);
    }
}

TEST(Camera, ScreenDepthIsDistanceAlongTheViewAxisAndNegativeBehind) {
    Camera cam = RoadCamera();
    // The 3 units sideways must not count: the point is about 7.6 from the eye, yet its depth is
    // 7.
    Vector3 ahead = cam.position + cam.Forward() * 7 + cam.Right() * 3;
    Vector3 behind = cam.position - cam.Forward() * 2;

    EXPECT_NEAR(cam.WorldToScreenPoint(ahead).z, 7, 1e-4f);
    EXPECT_NEAR(cam.WorldToScreenPoint(behind).z, -2, 1e-4f);
    // At depth 0 the frame shrinks to a point, so whichever pixel is given, the answer is the eye
    // itself.
    ExpectNear(cam.ScreenToWorldPoint({100, 300, 0}), cam.position, 1e-5f);
}

TEST(Camera, PointInTheCameraPlaneStaysFinite) {
    Camera cam;
    // This point has depth 0, where a plain perspective divide would divide by zero.
    Vector3 s = cam.WorldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(s.x));
    EXPECT_TRUE(std::isfinite(s.y));
}

TEST(Camera, RayThroughATouchHitsTheGroundUnderIt) {
    Camera cam = RoadCamera();
    const Vector3 groundPoints[] = {{0, 0, 5}, {3, 0, 10}, {-2, 0, 2}, {1, 0, 25}};

    for (Vector3 g : groundPoints) {
        Vector3 s = cam.WorldToScreenPoint(g);
        Ray ray = cam.ScreenPointToRay({s.x, s.y});
        ASSERT_LT(ray.direction.y, 0);
        // Solves origin.y + t * direction.y = 0 for the ground plane; the assertion above rules
        // out a zero divisor and a ray that climbs away from the ground.
        float t = -ray.origin.y / ray.direction.y;
        ExpectNear(ray.GetPoint(t), g, 2e-3f);
        EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5f);
        // The ray starts on the near plane, not at the eye.
        EXPECT_NEAR(Vector3::Dot(ray.origin - cam.position, cam.Forward()), cam.nearClipPlane,
                    1e-4f);
    }
}

TEST(Camera, ViewportAndScreenAreTheSameFrameInDifferentUnits) {
    Camera cam = RoadCamera();
    Vector3 world{1, 0.5f, 9};

    Vector3 v = cam.WorldToViewportPoint(world);
    Vector3 s = cam.WorldToScreenPoint(world);

    ExpectNear(cam.ViewportToScreenPoint(v), s, 1e-3f);
    ExpectNear(cam.ScreenToViewportPoint(s), v, 1e-6f);
    ExpectNear(cam.ViewportToWorldPoint(v), world, 2e-3f);
    Ray a = cam.ViewportPointToRay({v.x, v.y});
    Ray b = cam.ScreenPointToRay({s.x, s.y});
    ExpectNear(a.direction, b.direction, 1e-5f);
}

TEST(Camera, MatricesProjectLikeTheConversions) {
    // The GL renderer draws with these matrices; screen conversions must agree with them.
    Camera cam = RoadCamera();
    const Vector3 points[] = {{0, 0, 6}, {2, 1, 14}, {-4, 0, 20}};

    for (Vector3 p : points) {
        Vector3 ndc = cam.ViewProjectionMatrix().MultiplyPoint(p);
        Vector3 s = cam.WorldToScreenPoint(p);
        // Maps -1..1 to pixels, so 0 lands on 270. The literals repeat RoadCamera's frame size and
        // must change with it.
        EXPECT_NEAR((ndc.x + 1) * 0.5f * 540, s.x, 0.05f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f * 960, s.y, 0.05f);
        EXPECT_GT(ndc.z, -1);
        EXPECT_LT(ndc.z, 1);
    }
}

TEST(Camera, LookAtCentresTheTarget) {
    Camera cam;
    cam.position = {4, 9, -6};
    Vector3 target{-1, 0, 10};

    cam.LookAt(target);

    Vector3 s = cam.WorldToScreenPoint(target);
    // No frame size is set here, so the expected centre, 270 by 480, relies on a default camera of
    // 540 by 960.
    EXPECT_NEAR(s.x, 270, 1e-2f);
    EXPECT_NEAR(s.y, 480, 1e-2f);
    EXPECT_GT(cam.Up().y, 0);  // not upside down
}

}  // namespace
}  // namespace legion::test
