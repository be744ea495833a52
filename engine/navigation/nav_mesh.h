// NavMesh: the walkable surface that navigation agents move on, built from floor triangles.
//
//     NavResult<NavMesh> built = NavMesh::BuildFloor({0, 0, 0}, {12, 8});
//     if (!built) { LogError(built.error); return; }
//     std::unique_ptr<NavMesh> mesh = std::move(built.value);
//
// The build voxelises the triangles, keeps the upward surfaces an agent can stand on, pulls the
// walkable area in by the agent radius from every edge (so an agent's body never hangs over the
// border, not only its centre), and turns what is left into convex polygons. A flat rectangle
// becomes a single polygon; a floor with holes or several levels goes through the same pipeline.
// Coordinates are world units, y up. Building costs milliseconds and allocates: do it at load.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vector.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace legion {

// What a build or a creation returns: the object, or the reason there is none.
template <class T>
struct NavResult {
    std::unique_ptr<T> value;  // null on failure
    std::string error;         // empty on success; says what was wrong and what to change
    explicit operator bool() const { return value != nullptr; }
};

// Build parameters. Sizes in world units unless a comment says cells (cellSize wide, cellHeight
// tall). The defaults suit a person-sized agent on a floor of a few tens of units.
struct NavMeshSettings {
    float cellSize = 0.1f;     // voxel width; smaller is more exact and slower (> 0)
    float cellHeight = 0.05f;  // voxel height (> 0)
    float agentHeight = 2.0f;  // clearance an agent needs above the floor (> 0)
    // Distance kept from every edge. Use the largest agent radius, so no agent overhangs.
    float agentRadius = 0.5f;           // (>= 0)
    float agentMaxClimb = 0.4f;         // highest step an agent walks up (>= 0)
    float agentMaxSlope = 45.0f;        // steepest walkable slope, degrees in [0, 90)
    float regionMinSize = 8;            // islands smaller than this many cells squared are dropped
    float regionMergeSize = 20;         // regions smaller than this many cells squared are merged
    float edgeMaxLength = 12.0f;        // longest polygon edge along the border (0 = unlimited)
    float edgeMaxError = 1.3f;          // how far a border may stray from the voxels, in cells
    int vertsPerPoly = 6;               // polygon size, in [3, 6]
    float detailSampleDistance = 6.0f;  // height sampling step, in cells (< 0.9 turns it off)
    float detailSampleMaxError = 1.0f;  // height error allowed, in cell heights
};

// A built mesh in packed form: the polygons as Detour loads them, with what the mesh reports of
// its build. Plain bytes that can be kept and turned into any number of meshes
// (NavMesh::FromPacked).
struct PackedNavMesh {
    std::vector<unsigned char> data;  // Detour's tile data
    Vector3 boundsMin, boundsMax;     // of the input triangles
    int polygonCount = 0;
    NavMeshSettings settings;
};

class NavMesh {
  public:
    // Builds from a triangle list: `indices` holds three vertex indices per triangle. Either
    // winding is accepted, so floors authored for either handedness work. Fails (with a message
    // naming the triangle, vertex or setting) on an empty or malformed list, a non-finite vertex,
    // a bad setting, a floor too large for the cell size, or when no walkable area remains.
    static NavResult<NavMesh> Build(std::span<const Vector3> vertices, std::span<const int> indices,
                                    const NavMeshSettings& settings = {});
    // A flat rectangular floor of `size` (x by z) centred on `center`: the arena.
    static NavResult<NavMesh> BuildFloor(Vector3 center, Vector2 size,
                                         const NavMeshSettings& settings = {});
    // The two halves of Build: Pack does the costly voxel work (milliseconds, with the same
    // checks and messages as Build) and FromPacked loads its result (microseconds). Meshes
    // loaded from the same packed form are identical, so a build can be kept (NavMeshCache).
    static NavResult<PackedNavMesh> Pack(std::span<const Vector3> vertices,
                                         std::span<const int> indices,
                                         const NavMeshSettings& settings = {});
    static NavResult<NavMesh> FromPacked(const PackedNavMesh& packed);

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The point of the mesh nearest to `point` within the box `point` ± `halfExtents`, or none
    // when no polygon touches that box (or the point is not finite).
    std::optional<Vector3> NearestPoint(Vector3 point, Vector3 halfExtents) const;
    // The point of the mesh nearest to `point`, however far away; none only for a non-finite
    // point. This is how positions are kept on the floor.
    std::optional<Vector3> ClampToMesh(Vector3 point) const;

    // Bounds of the input triangles (the walkable area lies inside them).
    Vector3 boundsMin() const { return boundsMin_; }
    Vector3 boundsMax() const { return boundsMax_; }
    int polygonCount() const { return polygonCount_; }
    const NavMeshSettings& settings() const { return settings_; }

    // The underlying Detour mesh and the filter every agent walks with, both owned by this
    // NavMesh: for AgentSystem, and for code that drives Detour beside it on the same mesh (the
    // navigation bench's raw crowd).
    dtNavMesh* detourMesh() const { return mesh_.get(); }
    const dtQueryFilter& detourFilter() const { return *filter_; }

  private:
    friend class AgentSystem;
    NavMesh();

    // For AgentSystem: a query object of our own (owned by this NavMesh).
    dtNavMeshQuery* detourQuery() const { return query_.get(); }
    // The mesh point nearest to `point` among the polygons that overlap the box
    // [boxMin, boxMax] (clipped to the mesh bounds first, so a far box costs no more than the
    // mesh); `polyRef`, when given, receives that point's polygon. Inputs must be finite.
    std::optional<Vector3> Nearest(Vector3 point, Vector3 boxMin, Vector3 boxMax,
                                   unsigned int* polyRef) const;

    struct DetourDeleter {
        void operator()(dtNavMesh* p) const noexcept;
        void operator()(dtNavMeshQuery* p) const noexcept;
        void operator()(dtQueryFilter* p) const noexcept;
    };
    std::unique_ptr<dtNavMesh, DetourDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> query_;
    std::unique_ptr<dtQueryFilter, DetourDeleter> filter_;
    Vector3 boundsMin_, boundsMax_;
    int polygonCount_ = 0;
    NavMeshSettings settings_;
};

}  // namespace legion
