/*
 * Collects pieces and shadows in the object's own frame, and on each draw moves them by the
 * object's current matrix and passes those within reach to the draw list.
 */
#include "game/scenes/level_dressing.h"

#include "game/core/main_camera.h"

namespace legion {

void LevelDressing::Add(MeshKind mesh, Vector3 center, Vector3 size, Color color, Vector3 euler) {
    pieces.push_back({mesh, Matrix4x4::TRS(center, Quaternion::Euler(euler), size), color});
}

void LevelDressing::AddShadow(Vector3 center, float radius, float opacity) {
    shadows.push_back({center, radius, opacity});
}

void LevelDressing::Draw(DrawList& list) const {
    const Matrix4x4 world = transform().localToWorldMatrix();
    const MainCamera* camera = drawDistance > 0 ? MainCamera::main() : nullptr;
    const Vector3 eye = camera ? camera->cameraNoSync().position : Vector3();
    // Squared to match SqrMagnitude, which spares a root: a distance of 155 becomes 24025.
    const float reach = drawDistance * drawDistance;
    auto seen = [&](Vector3 at) { return !camera || (at - eye).SqrMagnitude() <= reach; };
    for (const Piece& p : pieces) {
        // The distance is taken to the piece's centre, so a long piece appears or vanishes whole.
        Matrix4x4 model = world * p.local;
        if (seen(model.MultiplyPoint({0, 0, 0})))
            list.AddMesh(p.mesh, model, p.color);
    }
    for (const Shadow& s : shadows)
        if (Vector3 at = world.MultiplyPoint(s.center); seen(at))
            list.AddShadow(at, s.radius, s.opacity);
}

}  // namespace legion
