/*
 * Projects points and casts rays by way of viewport space: the screen functions only scale by the
 * pixel size and leave the perspective work to the viewport ones. Everything is computed from the
 * public fields on each call, so a changed field takes effect at once. Both directions use the
 * same tangent and aspect, which keeps them inverse to each other.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

namespace legion {

namespace {

// Keeps depth away from 0 so that projecting a point in the camera plane stays finite.
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin)
        return z;
    // Keeps the side of the camera plane; exactly 0 counts as in front.
    return z < 0 ? -kMin : kMin;
}

}  // namespace

float Camera::Aspect() const {
    return static_cast<float>(std::max(pixelWidth, 1)) /
           static_cast<float>(std::max(pixelHeight, 1));
}

float Camera::TanHalfFov() const {
    // At 0 degrees the tangent would be a zero divisor, and near 180 it grows without bound.
    // ProjectionMatrix repeats these limits, so change both together.
    float fov = Mathf::Clamp(fieldOfView, 1e-3f, 179.0f);
    return std::tan(fov * Mathf::Deg2Rad * 0.5f);
}

void Camera::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position;
    // A target at the camera's own position gives no direction, so the rotation stays as it was.
    if (d.SqrMagnitude() < Mathf::Epsilon)
        return;
    rotation = Quaternion::LookRotation(d, worldUp);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    return Matrix4x4::Rotate(rotation.Normalized().Inverse()) * Matrix4x4::Translate(-position);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float n = std::max(nearClipPlane, 1e-4f);
    // Keeps the depth range from being empty or reversed: near 0.3 forces far to at least 0.3003.
    float f = std::max(farClipPlane, n * 1.001f);
    return Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, 1e-3f, 179.0f), Aspect(), n, f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = rotation.Normalized().Inverse() * (world - position);
    float z = SafeDepth(v.z);
    float t = TanHalfFov();
    float ndcX = v.x / (z * t * Aspect());
    float ndcY = v.y / (z * t);
    // Returns the unclamped depth, so callers can still see its sign. With a 90 degree view and
    // square frame, camera-space (1, 0, 2) gives ndcX 0.5 and viewport (0.75, 0.5, 2).
    return {(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float t = TanHalfFov();
    float d = viewport.z;
    Vector3 local{(viewport.x * 2.0f - 1.0f) * t * Aspect() * d, (viewport.y * 2.0f - 1.0f) * t * d,
                  d};
    return position + rotation.Normalized() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(std::max(pixelWidth, 1)),
            screen.y / static_cast<float>(std::max(pixelHeight, 1)), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(std::max(pixelWidth, 1)),
            viewport.y * static_cast<float>(std::max(pixelHeight, 1)), viewport.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    float n = std::max(nearClipPlane, 1e-4f);
    // The positive depth keeps this point apart from the camera position, which the direction
    // below needs.
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, n});
    return {onNear, (onNear - position).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

}  // namespace legion
