/*
 * Checks the geometry BuildMesh returns for the basic shapes: triangle counts, facing, normals and
 * extents. Each test builds its meshes afresh and walks the raw vertices and indices, reading
 * three indices as one triangle. SCOPED_TRACE names the shape in a failure, since the same checks
 * run for many shapes.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace legion::test {
namespace {

// The budget table in the next test is matched to this list by position, so both must change
// together. A kind left out here skips the count and facing tests.
constexpr MeshKind kAllKinds[] = {MeshKind::Cube,    MeshKind::Sphere, MeshKind::Cylinder,
                                  MeshKind::Capsule, MeshKind::Plane,  MeshKind::Quad,
                                  MeshKind::Wedge,   MeshKind::Spike,  MeshKind::Tube};

TEST(Mesh, TriangleCountsMatchTheBuiltMeshesAndStayLowPoly) {
    const int budget[] = {12, 48, 28, 64, 2, 2, 8, 4, 8};
    for (std::size_t i = 0; i < std::size(kAllKinds); ++i) {
        MeshData mesh = BuildMesh(kAllKinds[i]);
        SCOPED_TRACE(MeshKindName(kAllKinds[i]));
        EXPECT_EQ(mesh.TriangleCount(), MeshTriangleCount(kAllKinds[i]));
        EXPECT_EQ(mesh.TriangleCount(), budget[i]);
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        for (std::uint16_t index : mesh.indices)
            ASSERT_LT(index, mesh.vertices.size());
    }
}

TEST(Mesh, EveryTriangleFacesOutwardsWithOutwardNormals) {
    // A wrong winding would be culled away and show the inside of the shape.
    for (MeshKind kind : kAllKinds) {
        SCOPED_TRACE(MeshKindName(kind));
        MeshData mesh = BuildMesh(kind);
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            Vector3 a = mesh.vertices[mesh.indices[t]].position;
            Vector3 b = mesh.vertices[mesh.indices[t + 1]].position;
            Vector3 c = mesh.vertices[mesh.indices[t + 2]].position;
            // The cross product gives the side the winding faces: edges (0, 0, 1) and (1, 0, 0)
            // give (0, 1, 0), facing up. Its length is twice the area, so near zero means a
            // triangle with no facing to test.
            Vector3 face = Vector3::Cross(b - a, c - a);
            ASSERT_GT(face.Magnitude(), 1e-6f) << "degenerate triangle " << t / 3;
            Vector3 centroid = (a + b + c) / 3.0f;
            // For solids around the origin, the direction from the origin to the triangle's centre
            // points outwards. The flat Plane and Quad pass through the origin, where that dot
            // product would be 0, so their facing is given outright.
            Vector3 outward = kind == MeshKind::Plane  ? Vector3::Up()
                              : kind == MeshKind::Quad ? Vector3::Back()
                                                       : centroid;
            EXPECT_GT(Vector3::Dot(face, outward), 0) << "triangle " << t / 3;
            for (std::size_t k = 0; k < 3; ++k) {
                Vector3 n = mesh.vertices[mesh.indices[t + k]].normal;
                EXPECT_NEAR(n.Magnitude(), 1, 1e-4f);
                EXPECT_GT(Vector3::Dot(n, outward), 0) << "vertex normal points inwards";
            }
        }
    }
}

TEST(Mesh, SizesFollowThePrimitiveConventions) {
    struct Case {
        MeshKind kind;
        Vector3 min, max;
    };
    // Cylinder and Capsule are 2 units tall and Plane is 10 units wide, so at scale 1 they are
    // larger than the unit-sized shapes.
    const Case cases[] = {
        {MeshKind::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshKind::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshKind::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {MeshKind::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {MeshKind::Plane, {-5, 0, -5}, {5, 0, 5}},
        {MeshKind::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
        {MeshKind::Wedge, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshKind::Spike, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshKind::Tube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MeshKindName(c.kind));
        // The bounds start inside out so that the first vertex replaces both; a mesh with no
        // vertices would keep these values and fail.
        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        // The temporary mesh lives through the loop because vertices is a data member bound
        // directly to it.
        for (const MeshVertex& v : BuildMesh(c.kind).vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y),
                  std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y),
                  std::max(hi.z, v.position.z)};
        }
        // Round shapes touch their bounds only at the poles and on ring vertices.
        EXPECT_TRUE(Approximately(lo, c.min, 1e-4f)) << lo.x << " " << lo.y << " " << lo.z;
        EXPECT_TRUE(Approximately(hi, c.max, 1e-4f)) << hi.x << " " << hi.y << " " << hi.z;
    }
}

}  // namespace
}  // namespace legion::test
