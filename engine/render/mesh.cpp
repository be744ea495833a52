/*
 * Generates the primitive meshes as vertex and index lists, with BuildMesh choosing the generator
 * for a kind. The generators work out corner positions and normals, add them through AddVertex and
 * hand the faces to AddTriangle along with an outward direction, which settles the winding
 * whatever order the corners came in. Round surfaces share vertices between neighbouring faces for
 * smooth shading, while flat faces get vertices of their own. MeshTriangleCount repeats the
 * resulting counts as formulas, so a change to a generator's faces must be made there as well.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace legion {

namespace {

// Shared by the sphere, capsule and cylinder. The triangle counts are written in terms of it and
// follow a change.
constexpr int kRoundSegments = 8;

std::uint16_t AddVertex(MeshData& mesh, Vector3 position, Vector3 normal) {
    // Normals are brought to unit length here, so callers may pass any non-zero direction.
    mesh.vertices.push_back({position, normal.Normalized()});
    // Indices are 16 bits wide, so a mesh can address at most 65536 vertices.
    return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
}

// Adds triangle (a, b, c), swapping b and c when needed so that its face normal (b - a) × (c - a)
// points along `outward`. Every generator goes through here, so the winding rule is in one place.
void AddTriangle(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c,
                 Vector3 outward) {
    // Only the sign of the dot product counts, so `outward` need not have unit length. It must not
    // lie in the plane of the face, though: the product would then be zero and the given order
    // would stay, right or wrong.
    Vector3 pa = mesh.vertices[a].position;
    Vector3 n = Vector3::Cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    if (Vector3::Dot(n, outward) < 0)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Quad a-b-c-d given in order around its edge.
void AddQuad(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d,
             Vector3 outward) {
    // The quad is split along the diagonal a-c. Corners given out of order would make the two
    // halves overlap instead of meeting there.
    AddTriangle(mesh, a, b, c, outward);
    AddTriangle(mesh, a, c, d, outward);
}

// For a convex solid around the origin, the position of a face's centre also points out of the
// solid, which is how BuildRoundSolid uses it for its end fans.
Vector3 Centroid(const MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    return (mesh.vertices[a].position + mesh.vertices[b].position + mesh.vertices[c].position) /
           3.0f;
}

MeshData BuildCube() {
    MeshData mesh;
    const Vector3 normals[6] = {Vector3::Right(), Vector3::Left(),    Vector3::Up(),
                                Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
    // Each face has four vertices of its own, 24 in all, because corners shared between faces
    // could hold only one normal.
    for (Vector3 n : normals) {
        // Two axes spanning the face.
        Vector3 u = std::fabs(n.y) > 0.5f ? Vector3::Right() : Vector3::Up();
        // u is chosen perpendicular to n, since the cross product of parallel vectors is zero and
        // would collapse the face. For n = (0, 1, 0), u is (1, 0, 0) and v is (0, 0, -1). The sign
        // of v does not matter, because AddTriangle corrects the winding.
        Vector3 v = Vector3::Cross(n, u);
        Vector3 c = n * 0.5f;
        std::uint16_t i0 = AddVertex(mesh, c - u * 0.5f - v * 0.5f, n);
        std::uint16_t i1 = AddVertex(mesh, c + u * 0.5f - v * 0.5f, n);
        std::uint16_t i2 = AddVertex(mesh, c + u * 0.5f + v * 0.5f, n);
        std::uint16_t i3 = AddVertex(mesh, c - u * 0.5f + v * 0.5f, n);
        AddQuad(mesh, i0, i1, i2, i3, n);
    }
    return mesh;
}

Vector3 RingPoint(int segment, float radius, float y) {
    // Segment 0 lies on +x and the angle turns towards +z: with eight segments, segment 2 is at 90
    // degrees, (0, y, radius). Segment 8 comes round to segment 0 again, apart from rounding.
    float a = 2.0f * Mathf::PI * static_cast<float>(segment) / kRoundSegments;
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

// A closed round surface made of rings stacked along y, from a single top pole to a single
// bottom pole: `rings` lists (radius, y, normal y-component) of every ring in between. Sphere
// and capsule differ only in their rings.
struct Ring {
    float radius, y, normalY;  // normalY in [-1, 1]: the vertical part of the smooth normal
};

// Vertices are laid out as top pole, rings from top to bottom, then bottom pole. At least one ring
// is required, as both end fans read one. The two fans and the bands between rings come to 2 *
// kRoundSegments triangles per ring, so three rings give 48.
MeshData BuildRoundSolid(float top, float bottom, const Ring* rings, int ringCount) {
    MeshData mesh;
    std::uint16_t topPole = AddVertex(mesh, {0, top, 0}, Vector3::Up());
    std::uint16_t firstRing = static_cast<std::uint16_t>(mesh.vertices.size());
    for (int r = 0; r < ringCount; ++r) {
        // The horizontal part that makes the normal unit length: normalY = 0.6 leaves 0.8. The max
        // keeps rounding from putting a negative number under the root.
        float horizontal = std::sqrt(std::max(0.0f, 1.0f - rings[r].normalY * rings[r].normalY));
        for (int s = 0; s < kRoundSegments; ++s) {
            Vector3 p = RingPoint(s, rings[r].radius, rings[r].y);
            Vector3 n = RingPoint(s, horizontal, rings[r].normalY);
            AddVertex(mesh, p, n);
        }
    }
    std::uint16_t bottomPole = AddVertex(mesh, {0, bottom, 0}, Vector3::Down());
    // The segment wraps, so the last face of a ring closes onto its first vertex: at(1, 8) is 1 +
    // 8 + 0 = 9, the same as at(1, 0).
    auto at = [&](int ring, int segment) {
        return static_cast<std::uint16_t>(firstRing + ring * kRoundSegments +
                                          (segment % kRoundSegments));
    };
    for (int s = 0; s < kRoundSegments; ++s) {
        std::uint16_t a = at(0, s), b = at(0, s + 1);
        AddTriangle(mesh, topPole, a, b, Centroid(mesh, topPole, a, b));
    }
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int s = 0; s < kRoundSegments; ++s) {
            std::uint16_t a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            // a and c are opposite corners, so their midpoint is the middle of the quad. With y
            // dropped it points straight away from the axis, which is outward enough for a sloping
            // band too.
            Vector3 mid = (mesh.vertices[a].position + mesh.vertices[c].position) * 0.5f;
            AddQuad(mesh, a, b, c, d, Vector3{mid.x, 0, mid.z});
        }
    }
    int last = ringCount - 1;
    for (int s = 0; s < kRoundSegments; ++s) {
        std::uint16_t a = at(last, s), b = at(last, s + 1);
        AddTriangle(mesh, bottomPole, a, b, Centroid(mesh, bottomPole, a, b));
    }
    return mesh;
}

MeshData BuildSphere() {
    // Four stacks: rings at 45, 90 and 135 degrees from the top pole. The equator ring keeps the
    // silhouette as wide as it is tall (three stacks read as an egg).
    const float s45 = std::sin(45.0f * Mathf::Deg2Rad);
    // For a sphere around the origin the normal is the position divided by the radius, so normalY
    // is y / 0.5 in each ring.
    const Ring rings[] = {
        {0.5f * s45, 0.5f * s45, s45}, {0.5f, 0.0f, 0.0f}, {0.5f * s45, -0.5f * s45, -s45}};
    return BuildRoundSolid(0.5f, -0.5f, rings, 3);
}

MeshData BuildCapsule() {
    // Hemispheres of radius 0.5 centred at y = ±0.5, each with one ring at 45 degrees, joined by
    // a straight band between the equators.
    const float s45 = std::sin(45.0f * Mathf::Deg2Rad);
    // The two equator rings have equal radii and horizontal normals, so the band between them
    // shades like a cylinder and runs smoothly into both hemispheres.
    const Ring rings[] = {{0.5f * s45, 0.5f + 0.5f * s45, s45},
                          {0.5f, 0.5f, 0.0f},
                          {0.5f, -0.5f, 0.0f},
                          {0.5f * s45, -0.5f - 0.5f * s45, -s45}};
    return BuildRoundSolid(1.0f, -1.0f, rings, 4);
}

MeshData BuildCylinder() {
    MeshData mesh;
    // Side: smooth normals, so eight sides still shade round.
    for (float y : {1.0f, -1.0f})
        for (int s = 0; s < kRoundSegments; ++s)
            AddVertex(mesh, RingPoint(s, 0.5f, y), RingPoint(s, 1.0f, 0.0f));
    for (int s = 0; s < kRoundSegments; ++s) {
        // The upper ring holds vertices 0 to 7 and the lower one 8 to 15, so side 7 joins 7, 0, 8
        // and 15.
        auto a = static_cast<std::uint16_t>(s);
        auto b = static_cast<std::uint16_t>((s + 1) % kRoundSegments);
        auto c = static_cast<std::uint16_t>(kRoundSegments + (s + 1) % kRoundSegments);
        auto d = static_cast<std::uint16_t>(kRoundSegments + s);
        // The sum of the two edge normals points through the middle of the side; its length is of
        // no importance to AddTriangle.
        Vector3 mid = RingPoint(s, 1.0f, 0.0f) + RingPoint(s + 1, 1.0f, 0.0f);
        AddQuad(mesh, a, b, c, d, mid);
    }
    // Caps: flat normals, a fan without a centre vertex.
    for (float y : {1.0f, -1.0f}) {
        Vector3 n{0, y, 0};
        // The caps repeat the ring positions in new vertices, because the side's vertices already
        // carry horizontal normals. A fan from the first vertex covers eight corners with six
        // triangles.
        auto first = static_cast<std::uint16_t>(mesh.vertices.size());
        for (int s = 0; s < kRoundSegments; ++s)
            AddVertex(mesh, RingPoint(s, 0.5f, y), n);
        for (int s = 1; s + 1 < kRoundSegments; ++s)
            AddTriangle(mesh, first, static_cast<std::uint16_t>(first + s),
                        static_cast<std::uint16_t>(first + s + 1), n);
    }
    return mesh;
}

MeshData BuildFlat(Vector3 u, Vector3 v, Vector3 normal) {
    MeshData mesh;
    // u and v are half extents, so (5, 0, 0) and (0, 0, 5) make a face of 10 × 10. There is only
    // one face, wound for the side the normal points to.
    std::uint16_t i0 = AddVertex(mesh, -u - v, normal);
    std::uint16_t i1 = AddVertex(mesh, u - v, normal);
    std::uint16_t i2 = AddVertex(mesh, u + v, normal);
    std::uint16_t i3 = AddVertex(mesh, -u + v, normal);
    AddQuad(mesh, i0, i1, i2, i3, normal);
    return mesh;
}

// Flat faces: every face gets its own vertices, so the normals stay sharp.
void AddFlatFace(MeshData& mesh, std::initializer_list<Vector3> corners, Vector3 inside) {
    // Needs at least three corners, in order around a convex flat face, the first three not on one
    // line, or the cross product gives no normal.
    Vector3 a = *corners.begin(), b = *(corners.begin() + 1), c = *(corners.begin() + 2);
    Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
    Vector3 centre{};
    for (Vector3 p : corners)
        centre += p;
    centre = centre / static_cast<float>(corners.size());
    // The normal is turned away from `inside`, a point within the solid. For the wedge's back face
    // the cross product gives (0, 0, 1), while centre - inside is (0, 0, -0.5), so the normal
    // becomes (0, 0, -1).
    if (Vector3::Dot(n, centre - inside) < 0)
        n = -n;
    auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    for (Vector3 p : corners)
        AddVertex(mesh, p, n);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        AddTriangle(mesh, first, static_cast<std::uint16_t>(first + i),
                    static_cast<std::uint16_t>(first + i + 1), n);
}

MeshData BuildWedge() {
    MeshData mesh;
    const Vector3 inside{0, -1.0f / 6.0f, 0};  // the centroid of the cross-section
    const Vector3 l{-0.5f, -0.5f, 0}, r{0.5f, -0.5f, 0}, top{0, 0.5f, 0};
    const Vector3 back{0, 0, -0.5f}, front{0, 0, 0.5f};
    // Two triangular ends and three rectangular sides: 2 * 1 + 3 * 2 = 8 triangles.
    AddFlatFace(mesh, {l + back, r + back, top + back}, inside);
    AddFlatFace(mesh, {l + front, r + front, top + front}, inside);
    AddFlatFace(mesh, {l + back, r + back, r + front, l + front}, inside);
    AddFlatFace(mesh, {l + back, top + back, top + front, l + front}, inside);
    AddFlatFace(mesh, {r + back, top + back, top + front, r + front}, inside);
    return mesh;
}

MeshData BuildSpike() {
    MeshData mesh;
    const Vector3 apex{0, 0.5f, 0};
    const Vector3 a{-0.5f, -0.5f, -0.5f}, b{0.5f, -0.5f, -0.5f}, c{0, -0.5f, 0.5f};
    // The average of the four corners lies strictly inside a tetrahedron, so every face can be
    // oriented against it.
    const Vector3 inside = (apex + a + b + c) / 4.0f;
    AddFlatFace(mesh, {a, b, c}, inside);
    AddFlatFace(mesh, {a, b, apex}, inside);
    AddFlatFace(mesh, {b, c, apex}, inside);
    AddFlatFace(mesh, {c, a, apex}, inside);
    return mesh;
}

MeshData BuildTube() {
    MeshData mesh;
    // The cube's construction without its y faces. These normals are all horizontal, so Up can
    // serve as the spanning axis for each, and the origin is the inside point.
    for (Vector3 n : {Vector3::Right(), Vector3::Left(), Vector3::Forward(), Vector3::Back()}) {
        Vector3 u = Vector3::Up();
        Vector3 v = Vector3::Cross(n, u);
        Vector3 c = n * 0.5f;
        AddFlatFace(mesh,
                    {c - u * 0.5f - v * 0.5f, c + u * 0.5f - v * 0.5f, c + u * 0.5f + v * 0.5f,
                     c - u * 0.5f + v * 0.5f},
                    Vector3{});
    }
    return mesh;
}

}  // namespace

std::string_view MeshKindName(MeshKind kind) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // missing kind. A value outside the enum gets "Unknown".
    switch (kind) {
        case MeshKind::Cube:
            return "Cube";
        case MeshKind::Sphere:
            return "Sphere";
        case MeshKind::Cylinder:
            return "Cylinder";
        case MeshKind::Capsule:
            return "Capsule";
        case MeshKind::Plane:
            return "Plane";
        case MeshKind::Quad:
            return "Quad";
        case MeshKind::Wedge:
            return "Wedge";
        case MeshKind::Spike:
            return "Spike";
        case MeshKind::Tube:
            return "Tube";
    }
    return "Unknown";
}

MeshData BuildMesh(MeshKind kind) {
    switch (kind) {
        case MeshKind::Cube:
            return BuildCube();
        case MeshKind::Sphere:
            return BuildSphere();
        case MeshKind::Cylinder:
            return BuildCylinder();
        case MeshKind::Capsule:
            return BuildCapsule();
        case MeshKind::Plane:
            return BuildFlat({5, 0, 0}, {0, 0, 5}, Vector3::Up());
        case MeshKind::Quad:
            return BuildFlat({0.5f, 0, 0}, {0, 0.5f, 0}, Vector3::Back());
        case MeshKind::Wedge:
            return BuildWedge();
        case MeshKind::Spike:
            return BuildSpike();
        case MeshKind::Tube:
            return BuildTube();
    }
    // A value outside the enum yields an empty mesh, in line with the zero from MeshTriangleCount.
    return {};
}

int MeshTriangleCount(MeshKind kind) {
    // Kept in step with the generators by a test that builds every mesh.
    switch (kind) {
        case MeshKind::Cube:
            return 12;
        case MeshKind::Sphere:
            // The 3 here and the 4 for the capsule are ring counts, to be changed together with
            // the ring tables.
            return 2 * kRoundSegments * 3;
        case MeshKind::Cylinder:
            // Two triangles for each side, plus two fans of kRoundSegments - 2: 16 + 12 = 28.
            return 2 * kRoundSegments + 2 * (kRoundSegments - 2);
        case MeshKind::Capsule:
            return 2 * kRoundSegments * 4;
        case MeshKind::Plane:
            return 2;
        case MeshKind::Quad:
            return 2;
        case MeshKind::Wedge:
            return 8;
        case MeshKind::Spike:
            return 4;
        case MeshKind::Tube:
            return 8;
    }
    return 0;
}

}  // namespace legion
