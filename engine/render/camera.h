// Camera: a perspective view of the world and the conversions between world, viewport and screen
// space that gameplay and UI code need (world-to-screen for labels over units, rays through a
// touch point for picking).
//
//     Camera cam;
//     cam.pixelWidth = 540; cam.pixelHeight = 960;        // the frame's size in pixels
//     cam.position = {0, 12, -10};
//     cam.rotation = Quaternion::Euler(45, 0, 0);          // look down the road
//     Vector3 s = cam.WorldToScreenPoint(unitHead);         // s.x, s.y pixels, s.z depth
//     Ray r = cam.ScreenPointToRay({touch.x, touch.y});
//
// Conventions: world space is y up, z forward, x right (left-handed); the camera looks along its
// local +z. Screen space is pixels with the origin at the BOTTOM-LEFT corner of the frame, x to
// the right, y up (pixel (i, j) covers [i, i+1) × [j, j+1), its centre is (i + 0.5, j + 0.5)).
// Viewport space is the same frame normalised to [0, 1] × [0, 1]. The z of a screen or viewport
// point is depth: world units along the camera's forward axis, negative behind the camera.
#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace legion {

// A half-line: origin plus a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera {
  public:
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;     // vertical, degrees, in (0, 180)
    float nearClipPlane = 0.3f;    // world units, > 0
    float farClipPlane = 1000.0f;  // world units, > nearClipPlane
    int pixelWidth = 540;          // the frame's size in pixels, >= 1
    int pixelHeight = 960;

    float Aspect() const;  // width / height
    Vector3 Forward() const { return rotation * Vector3::Forward(); }
    Vector3 Right() const { return rotation * Vector3::Right(); }
    Vector3 Up() const { return rotation * Vector3::Up(); }
    // Turns the camera so that it looks at `target`, its up as close to `worldUp` as possible.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());

    // World to camera space (camera at the origin, looking along +z).
    Matrix4x4 WorldToCameraMatrix() const;
    // Camera space to OpenGL clip space (depth in [-1, 1] between the clip planes).
    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    // x, y in pixels (bottom-left origin), z the depth. A point exactly in the camera's plane
    // (depth 0) maps far off-screen rather than to a division by zero.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // `screen.z` / `viewport.z` is the depth at which to place the point; depth 0 gives the
    // camera's own position.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The ray from the near clip plane through a screen point (pixels) or viewport point, its
    // direction normalised. Points outside the frame still give a valid ray.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

  private:
    float TanHalfFov() const;
};

}  // namespace legion
