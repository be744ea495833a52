// The primitive meshes everything in the game is built from, generated in code. They are low
// poly on purpose: a figure's body (cubes, tubes, wedges and spikes) stays under 100 triangles
// with all its gear, so the software rasteriser of a machine without a GPU still holds the frame
// rate with hundreds of figures.
//
// Sizes match the usual primitive conventions, so authored scales carry over:
//   Cube      1 × 1 × 1, centred                                  12 triangles
//   Sphere    diameter 1, centred (8 segments, 4 stacks)          48 triangles
//   Cylinder  diameter 1, height 2 along y, centred (8 sides)     28 triangles
//   Capsule   diameter 1, height 2 along y, centred (8 segments)  64 triangles
//   Plane     10 × 10 in x-z at y = 0, facing +y                   2 triangles
//   Quad      1 × 1 in x-y at z = 0, facing -z (towards a camera   2 triangles
//             looking along +z)
//   Wedge     a prism in the 1 × 1 × 1 box: its cross-section is     8 triangles
//             the triangle (-0.5, -0.5), (0.5, -0.5), (0, 0.5) in
//             x-y, run along z (a roof ridge, a blade, a thin shaft)
//   Spike     a tetrahedron in the 1 × 1 × 1 box: apex (0, 0.5, 0)   4 triangles
//             over the base (-0.5, -0.5, -0.5), (0.5, -0.5, -0.5),
//             (0, -0.5, 0.5) (horns, tips, a gem as two of them)
//   Tube      the four sides of the cube (x and z faces), open at    8 triangles
//             y = ±0.5: for limbs whose ends are hidden (a leg's top
//             in the body, its foot on the ground)
// Front faces wind clockwise as seen from outside (with the left-handed projection of Camera this
// is clockwise on screen); vertex normals point outwards.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace legion {

enum class MeshKind : std::uint8_t {
    Cube,
    Sphere,
    Cylinder,
    Capsule,
    Plane,
    Quad,
    Wedge,
    Spike,
    Tube
};
inline constexpr int kMeshKindCount = 9;

std::string_view MeshKindName(MeshKind kind);

struct MeshVertex {
    Vector3 position;
    Vector3 normal;  // unit length
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // three per triangle

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// Builds the mesh of `kind`. Cheap (microseconds); renderers build each once at start-up.
MeshData BuildMesh(MeshKind kind);

// Triangles of one instance of `kind`, without building it (for frame statistics).
int MeshTriangleCount(MeshKind kind);

}  // namespace legion
