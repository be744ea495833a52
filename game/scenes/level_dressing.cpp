#include "game/scenes/level_dressing.h"

namespace legion {

void LevelDressing::Add(MeshKind mesh, Vector3 center, Vector3 size, Color color, Vector3 euler) {
    pieces.push_back({mesh, Matrix4x4::TRS(center, Quaternion::Euler(euler), size), color});
}

void LevelDressing::AddShadow(Vector3 center, float radius, float opacity) {
    shadows.push_back({center, radius, opacity});
}

void LevelDressing::Draw(DrawList& list) const {
    const Matrix4x4 world = transform().localToWorldMatrix();
    for (const Piece& p : pieces)
        list.AddMesh(p.mesh, world * p.local, p.color);
    for (const Shadow& s : shadows)
        list.AddShadow(world.MultiplyPoint(s.center), s.radius, s.opacity);
}

}  // namespace legion
