/*
 * Computes a picture's bounds by passing the corners of a local box through each instance's model
 * matrix and keeping the smallest and largest coordinates.
 */
#include "engine/render/model_picture.h"

#include <algorithm>

namespace legion {

void ModelPicture::Bounds(Vector3& min, Vector3& max) const {
    min = max = Vector3::Zero();
    bool first = true;
    for (const MeshInstance& m : meshes)
        for (int corner = 0; corner < 8; ++corner) {
            // The unit cube's corners bound every primitive but the tall ones, which reach ±1
            // along y (cylinder, capsule).
            const bool tall = m.mesh == MeshKind::Cylinder || m.mesh == MeshKind::Capsule;
            // The bits of `corner` choose the signs of x, y and z: corner 5 is binary 101, so +x,
            // -y, +z.
            const Vector3 local{corner & 1 ? 0.5f : -0.5f,
                                (corner & 2 ? 0.5f : -0.5f) * (tall ? 2.0f : 1.0f),
                                corner & 4 ? 0.5f : -0.5f};
            const Vector3 p = m.model.MultiplyPoint(local);
            // The first point seeds both limits; starting from zero would pull the origin into the
            // box.
            if (first) {
                min = max = p;
                first = false;
                continue;
            }
            min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
        }
}

}  // namespace legion
