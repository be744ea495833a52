// LevelDressing: the static decoration of a level (lane marks, kerbs, start and finish lines,
// trees, the arena's rim) as one list of primitive meshes drawn from its object's pose. A road
// piece carries thousands of triangles of dressing but costs one component and one matrix per
// frame, and the dressing comes and goes with the object it sits on (a road piece deactivated
// by the run hides its marks too).
//
//     auto* dressing = road->gameObject().AddComponent<LevelDressing>();
//     dressing->Add(MeshKind::Cube, {0, 0.01f, 5}, {0.14f, 0.02f, 1.2f}, palette::kLaneMark);
//     dressing->AddShadow({4, -1, 7}, 1.2f);
#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render_scene/drawable.h"

namespace legion {

class LevelDressing : public Drawable {
  public:
    struct Piece {
        MeshKind mesh = MeshKind::Cube;
        Matrix4x4 local;  // unit primitive -> the object's frame
        Color color;
    };
    struct Shadow {
        Vector3 center;  // the object's frame, on the surface
        float radius = 0.5f;
        float opacity = 0.3f;
    };

    std::vector<Piece> pieces;
    std::vector<Shadow> shadows;
    // > 0: pieces and shadows farther than this from the main camera (world units) are not
    // drawn — scenery past the fog's end costs triangles without showing.
    float drawDistance = 0;

    // A primitive centred at `center` (the object's frame) with full extents `size` (for the
    // cube; the other kinds scale their own unit size, see mesh.h), turned by `euler` degrees.
    void Add(MeshKind mesh, Vector3 center, Vector3 size, Color color, Vector3 euler = {});
    void AddShadow(Vector3 center, float radius, float opacity = 0.3f);

    void Draw(DrawList& list) const override;
};

}  // namespace legion
