/*
 * Turns triangles into a Detour navigation mesh and finds the mesh point nearest to a position.
 * Pack does the heavy work with Recast: it checks the input, voxelises it, trims the walkable
 * area, traces polygons and returns them as a block of bytes with their bounds and settings.
 * FromPacked gives a copy of those bytes to Detour and sets up the query object and filter; Build
 * runs the two in turn, and BuildFloor feeds it a rectangle. NearestPoint and ClampToMesh differ
 * just in the box they search, and both end in Nearest. Build errors travel back as text in a
 * NavResult, while a search that finds nothing returns an empty optional.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace legion {

namespace {

// Every walkable polygon carries this flag; the query filter admits exactly these.
constexpr unsigned short kWalkableFlag = 0x01;
// Search nodes of our own query object: ample for a few hundred polygons.
constexpr int kQueryNodes = 2048;
// Beyond this many cells the voxel grid costs too much memory for a build at load time.
constexpr long long kMaxGridCells = 4096LL * 4096LL;

// Recast reports failures through its context; keep the first error so the build can say why.
class RecordingContext final : public rcContext {
  public:
    // Logging has to be on for doLog to be called; the timers are not needed.
    RecordingContext() : rcContext(true) { enableTimer(false); }
    const std::string& firstError() const { return firstError_; }

  protected:
    // Recast may log further errors as a failure spreads, and the first is the closest to the
    // cause. The length guard keeps a negative len from becoming a huge size_t.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR && firstError_.empty()) {
            firstError_.assign(msg, static_cast<size_t>(len > 0 ? len : 0));
        }
    }

  private:
    std::string firstError_;
};

// Recast objects come from Recast's own allocator and must go back through the matching free
// function. One overload per type lets RecastPtr serve them all.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const noexcept { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const noexcept { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const noexcept { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const noexcept { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const noexcept { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Converts to the failed result of any build step.
struct Failure {
    // Lets one Fail call serve functions that return different NavResult types: the return
    // statement picks T. The conversion works on temporaries, because it moves the message out.
    std::string message;
    template <class T>
    operator NavResult<T>() && {  // NOLINT(google-explicit-constructor): a return value
        return {nullptr, std::move(message)};
    }
};

Failure Fail(std::string message) {
    // Adds the prefix once, at the point of failure, so callers that pass an error on must not
    // wrap it again.
    return {"navigation mesh: " + std::move(message)};
}

// Prints up to six significant digits without trailing zeros, so 0.3 reads "0.3" where
// std::to_string would give "0.300000".
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Names the first setting outside its range, or returns empty.
std::string CheckSettings(const NavMeshSettings& s) {
    // The finite test also turns away infinity, which would pass the comparison alone.
    auto positive = [](float v) { return std::isfinite(v) && v > 0; };
    auto nonNegative = [](float v) { return std::isfinite(v) && v >= 0; };
    if (!positive(s.cellSize))
        return "setting cellSize must be > 0, got " + Num(s.cellSize);
    if (!positive(s.cellHeight))
        return "setting cellHeight must be > 0, got " + Num(s.cellHeight);
    if (!positive(s.agentHeight)) {
        return "setting agentHeight must be > 0, got " + Num(s.agentHeight);
    }
    if (!nonNegative(s.agentRadius)) {
        return "setting agentRadius must be >= 0, got " + Num(s.agentRadius);
    }
    if (!nonNegative(s.agentMaxClimb)) {
        return "setting agentMaxClimb must be >= 0, got " + Num(s.agentMaxClimb);
    }
    // 90 is excluded because its cosine is about 0, and the slope test in Pack would then accept
    // vertical walls.
    if (!(nonNegative(s.agentMaxSlope) && s.agentMaxSlope < 90)) {
        return "setting agentMaxSlope must be in [0, 90) degrees, got " + Num(s.agentMaxSlope);
    }
    if (!nonNegative(s.regionMinSize)) {
        return "setting regionMinSize must be >= 0, got " + Num(s.regionMinSize);
    }
    if (!nonNegative(s.regionMergeSize)) {
        return "setting regionMergeSize must be >= 0, got " + Num(s.regionMergeSize);
    }
    if (!nonNegative(s.edgeMaxLength)) {
        return "setting edgeMaxLength must be >= 0, got " + Num(s.edgeMaxLength);
    }
    if (!nonNegative(s.edgeMaxError)) {
        return "setting edgeMaxError must be >= 0, got " + Num(s.edgeMaxError);
    }
    // Detour polygons have room for a fixed number of vertices, DT_VERTS_PER_POLYGON; below three
    // there is no polygon.
    if (s.vertsPerPoly < 3 || s.vertsPerPoly > DT_VERTS_PER_POLYGON) {
        return "setting vertsPerPoly must be in [3, " + std::to_string(DT_VERTS_PER_POLYGON) +
               "], got " + std::to_string(s.vertsPerPoly);
    }
    // Negative values are allowed here: Pack treats everything below 0.9 as no sampling.
    if (!std::isfinite(s.detailSampleDistance))
        return "setting detailSampleDistance is not finite";
    if (!nonNegative(s.detailSampleMaxError)) {
        return "setting detailSampleMaxError must be >= 0, got " + Num(s.detailSampleMaxError);
    }
    return {};
}

// Adds Recast's own message in brackets when one was logged; a failed allocation on our side may
// leave none, and the text then stays as it is.
std::string WithCause(std::string what, const RecordingContext& ctx) {
    if (!ctx.firstError().empty())
        what += " (" + ctx.firstError() + ")";
    return what;
}

}  // namespace

void NavMesh::DetourDeleter::operator()(dtNavMesh* p) const noexcept {
    dtFreeNavMesh(p);
}
void NavMesh::DetourDeleter::operator()(dtNavMeshQuery* p) const noexcept {
    dtFreeNavMeshQuery(p);
}
// The filter is made with plain new in FromPacked, so it takes plain delete, unlike the two Detour
// allocations above.
void NavMesh::DetourDeleter::operator()(dtQueryFilter* p) const noexcept {
    delete p;
}

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

// Lays the rectangle flat at center.y, with size.x along x and size.y along z. A size of {12, 8}
// around the origin gives corners from (-6, 0, -4) to (6, 0, 4).
NavResult<NavMesh> NavMesh::BuildFloor(Vector3 center, Vector2 size,
                                       const NavMeshSettings& settings) {
    if (!Finite(center) || !std::isfinite(size.x) || !std::isfinite(size.y) || size.x <= 0 ||
        size.y <= 0) {
        return Fail("floor size must be finite and > 0 on both axes, got " + Num(size.x) + " x " +
                    Num(size.y));
    }
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    const Vector3 corners[4] = {center + Vector3{-hx, 0, -hz}, center + Vector3{-hx, 0, hz},
                                center + Vector3{hx, 0, hz}, center + Vector3{hx, 0, -hz}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    return Build(corners, triangles, settings);
}

// Runs the Recast stages in a fixed order, each feeding the next: voxel grid, compact surface,
// regions, outlines, polygons, height detail, Detour bytes. The first stage that fails ends the
// build with a message; the smart pointers release whatever was built so far.
NavResult<PackedNavMesh> NavMesh::Pack(std::span<const Vector3> vertices,
                                       std::span<const int> indices, const NavMeshSettings& s) {
    // --- Check the input before Recast sees it: it asserts rather than reporting.
    if (std::string bad = CheckSettings(s); !bad.empty())
        return Fail(bad);
    if (vertices.empty() || indices.empty())
        return Fail("the floor has no triangles");
    if (indices.size() % 3 != 0) {
        return Fail("the index list holds " + std::to_string(indices.size()) +
                    " entries, which is not three per triangle");
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!Finite(vertices[i])) {
            return Fail("vertex " + std::to_string(i) + " is not a finite position");
        }
    }
    for (size_t i = 0; i < indices.size(); ++i) {
        // The sign is tested first, since a negative index cast to size_t would become a huge
        // number.
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size()) {
            return Fail("triangle " + std::to_string(i / 3) + " refers to vertex " +
                        std::to_string(indices[i]) + ", but there are only " +
                        std::to_string(vertices.size()) + " vertices");
        }
    }

    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(indices.size() / 3);
    // Recast reads positions as a plain run of floats, three to a vertex.
    std::vector<float> flat(vertices.size() * 3);
    for (size_t i = 0; i < vertices.size(); ++i) {
        flat[i * 3 + 0] = vertices[i].x;
        flat[i * 3 + 1] = vertices[i].y;
        flat[i * 3 + 2] = vertices[i].z;
    }

    rcConfig cfg;
    // Fields not set below stay 0, among them the tile and border sizes: the floor is built as a
    // single tile.
    std::memset(&cfg, 0, sizeof cfg);
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast counts in whole cells, so each limit is rounded to the cautious side: height and
    // radius up, climb down. With cells 0.3 wide and 0.2 high, a radius of 0.5 becomes 2 cells
    // (0.6 units) and a climb of 0.5 also becomes 2 cells (0.4 units).
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // Truncated to whole cells; 0 turns off the splitting of long edges.
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The setting is the side of a square in cells and Recast wants an area, so 8 means 64 cells.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = s.vertsPerPoly;
    // The setting is in cells and the config in world units: 6 with cells of 0.3 gives 1.8. Zero
    // switches the extra height samples off.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcCalcBounds(flat.data(), vertexCount, cfg.bmin, cfg.bmax);
    // Room above the highest floor for the agent's clearance, so a flat floor is a real volume.
    cfg.bmax[1] += s.agentHeight;

    // Counted in floating point before rcCalcGridSize converts to int, where a huge floor could
    // overflow. At cellSize 0.3 a floor of 1200 x 1200 needs about 4000 x 4000 cells and passes,
    // while 1300 x 1300 needs about 4334 x 4334 and is refused. The limit per axis is there
    // because Recast's polygon mesh stores cell coordinates in 16 bits.
    const double gridW = std::ceil((cfg.bmax[0] - cfg.bmin[0]) / cfg.cs);
    const double gridH = std::ceil((cfg.bmax[2] - cfg.bmin[2]) / cfg.cs);
    if (gridW * gridH > static_cast<double>(kMaxGridCells) || gridW >= 65535 || gridH >= 65535) {
        return Fail("the floor spans " + Num(cfg.bmax[0] - cfg.bmin[0]) + " x " +
                    Num(cfg.bmax[2] - cfg.bmin[2]) + " world units, too many cells of size " +
                    Num(cfg.cs) + "; raise cellSize");
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // rcCalcGridSize rounds to the nearest cell, so a shape thinner than half a cell along x or z,
    // such as an upright wall along an axis, ends with a zero here.
    if (cfg.width < 1 || cfg.height < 1)
        return Fail("the floor has no area seen from above");

    RecordingContext ctx;

    // --- Voxelise. Recast's own marking keeps only counter-clockwise faces (seen from above);
    // we accept both windings by looking at the normal's absolute height.
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        return Fail(WithCause("could not allocate the voxel grid", ctx));
    }
    // Triangles start as not walkable. Those that stay so are still voxelised below, so walls and
    // steep faces act as obstacles instead of vanishing.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    // The y of a unit normal is the cosine of the slope: at 45 degrees the limit is about 0.707,
    // so a face with y at 0.8 passes and one at 0.6 does not.
    const float minNormalY = std::cos(s.agentMaxSlope * Mathf::Deg2Rad);
    int walkableTriangles = 0;
    for (int t = 0; t < triangleCount; ++t) {
        const Vector3 a = vertices[static_cast<size_t>(indices[t * 3])];
        const Vector3 b = vertices[static_cast<size_t>(indices[t * 3 + 1])];
        const Vector3 c = vertices[static_cast<size_t>(indices[t * 3 + 2])];
        const Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
        // A triangle without area has no direction to judge; a normal that comes out zero leaves
        // it unwalkable.
        if (n.SqrMagnitude() > 0 && std::fabs(n.y) >= minNormalY) {
            areas[static_cast<size_t>(t)] = RC_WALKABLE_AREA;
            ++walkableTriangles;
        }
    }
    if (walkableTriangles == 0) {
        return Fail("no triangle is flat enough to walk on (agentMaxSlope " + Num(s.agentMaxSlope) +
                    " degrees)");
    }
    // The climb serves as the merge threshold: where spans merge with tops this close together,
    // the walkable mark survives.
    if (!rcRasterizeTriangles(&ctx, flat.data(), vertexCount, indices.data(), areas.data(),
                              triangleCount, *solid, cfg.walkableClimb)) {
        return Fail(WithCause("could not voxelise the triangles", ctx));
    }
    // The order matters. The first filter can make low obstacles walkable, such as kerbs within
    // the climb limit; the next two then take away ledges and places without headroom, including
    // among the spans just added.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    // --- Walkable area, pulled in by the agent radius, split into regions.
    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        return Fail(WithCause("could not build the walkable surface", ctx));
    }
    // The compact field now holds what the later stages need, so the voxel grid is freed early to
    // lower the peak memory.
    solid.reset();
    // Shrinks the walkable area by the radius in cells, so that an agent's centre can go anywhere
    // on the mesh while its body stays inside the floor's edges. A radius of 0 skips the step.
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        return Fail(WithCause("could not keep agentRadius from the edges", ctx));
    }
    // The regions grow from the distance field, so it has to be built first. The 0 is the border
    // size, matching the single tile.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return Fail(WithCause("could not split the walkable surface into regions", ctx));
    }

    // --- Outlines, polygons, height detail.
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        return Fail(WithCause("could not trace the walkable outlines", ctx));
    }
    // An empty outline set is not an error to Recast, so it is tested here. A floor narrower than
    // twice agentRadius gets this far and has nothing left after the erosion.
    if (contours->nconts == 0) {
        return Fail("no walkable area is left once agentRadius (" + Num(s.agentRadius) +
                    ") is kept from the edges; enlarge the floor or lower agentRadius");
    }
    RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) {
        return Fail(WithCause("could not build polygons", ctx));
    }
    if (poly->npolys == 0)
        return Fail("the walkable outlines produced no polygon");
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Takes its heights from the compact field, which is why chf has to live until here.
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
        return Fail(WithCause("could not build the height detail", ctx));
    }
    for (int i = 0; i < poly->npolys; ++i) {
        // Detour's filter matches flags, not areas. Without this step the polygons would carry no
        // flag and no query would find them.
        poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    // --- Runtime mesh.
    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof params);
    // These pointers borrow the arrays of poly and detail, so both must stay alive until
    // dtCreateNavMeshData returns.
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    // Polygon vertices are stored as cell steps from this corner, so the bounds and the cell sizes
    // must come from the same build.
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The bounding volume tree speeds up box queries such as the one in Nearest.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        return Fail("could not pack the polygons (" + std::to_string(poly->nverts) +
                    " vertices; a mesh holds at most 65534)");
    }
    PackedNavMesh packed;
    // Copies the bytes into a vector, so the result no longer depends on Detour's allocator, then
    // returns the original block with the matching dtFree.
    packed.data.assign(data, data + dataSize);
    dtFree(data);
    packed.boundsMin = {cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]};
    // Takes off the headroom added before voxelising: a flat floor at y 0 with agentHeight 2 had
    // its top raised to 2, and the stored bound is 0 again.
    packed.boundsMax = {cfg.bmax[0], cfg.bmax[1] - s.agentHeight, cfg.bmax[2]};
    packed.polygonCount = poly->npolys;
    packed.settings = s;
    return {std::make_unique<PackedNavMesh>(std::move(packed)), {}};
}

NavResult<NavMesh> NavMesh::Build(std::span<const Vector3> vertices, std::span<const int> indices,
                                  const NavMeshSettings& settings) {
    NavResult<PackedNavMesh> packed = Pack(vertices, indices, settings);
    // The error already carries its prefix from Fail, so it is passed on unchanged.
    if (!packed)
        return {nullptr, std::move(packed.error)};
    return FromPacked(*packed.value);
}

// Leaves `packed` untouched, so one packed mesh can be loaded several times, and the resulting
// meshes share no memory.
NavResult<NavMesh> NavMesh::FromPacked(const PackedNavMesh& packed) {
    // Detour keeps the tile's bytes and frees them with the mesh: it gets a copy of its own.
    const int dataSize = static_cast<int>(packed.data.size());
    // Must come from dtAlloc, because DT_TILE_FREE_DATA makes Detour release it with dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(packed.data.size(), DT_ALLOC_PERM));
    if (!data)
        return Fail("out of memory for the mesh");
    std::memcpy(data, packed.data.data(), packed.data.size());
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->mesh_.reset(dtAllocNavMesh());
    if (!mesh->mesh_) {
        dtFree(data);
        return Fail("out of memory for the mesh");
    }
    // From here the mesh owns `data` and frees it with itself.
    if (dtStatusFailed(mesh->mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // A failed init has not taken the bytes, so they are still ours to free.
        dtFree(data);
        return Fail("could not load the packed polygons");
    }
    mesh->query_.reset(dtAllocNavMeshQuery());
    // The query keeps a pointer to the Detour mesh, so the mesh has to be loaded first. A failure
    // here drops `mesh`, which frees the tile bytes as well.
    if (!mesh->query_ || dtStatusFailed(mesh->query_->init(mesh->mesh_.get(), kQueryNodes))) {
        return Fail("could not create the mesh query");
    }
    mesh->filter_.reset(new dtQueryFilter());
    // Has to be the same flag that Pack writes on the polygons.
    mesh->filter_->setIncludeFlags(kWalkableFlag);
    mesh->filter_->setExcludeFlags(0);
    mesh->boundsMin_ = packed.boundsMin;
    mesh->boundsMax_ = packed.boundsMax;
    mesh->polygonCount_ = packed.polygonCount;
    mesh->settings_ = packed.settings;
    return {std::move(mesh), {}};
}

std::optional<Vector3> NavMesh::NearestPoint(Vector3 point, Vector3 halfExtents) const {
    if (!Finite(point) || !Finite(halfExtents))
        return std::nullopt;
    // Negative extents count as their size; otherwise the box would be inside out and find
    // nothing.
    const Vector3 e{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return Nearest(point, point - e, point + e, nullptr);
}

std::optional<Vector3> NavMesh::ClampToMesh(Vector3 point) const {
    if (!Finite(point))
        return std::nullopt;
    // Searches the box of the mesh's own bounds instead of one around the point, so a point far
    // outside still gets an answer. The price is that a large part of the polygons may be visited.
    return Nearest(point, boundsMin_, boundsMax_, nullptr);
}

namespace {

// Keeps the polygon point nearest (in 3D) to a probe among the polygons a query visits.
class NearestCollector final : public dtPolyQuery {
  public:
    // Keeps a reference and a pointer, not copies, so the query and the probe must outlive the
    // collector.
    NearestCollector(const dtNavMeshQuery& query, const float* probe)
        : query_(query), probe_(probe) {}
    // Detour may call this several times in one query, in batches, so the best result so far is
    // kept in the members between calls.
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs,
                 int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], probe_, closest, nullptr))) {
                continue;
            }
            const float d = dtVdistSqr(probe_, closest);
            // A reference of 0 means no polygon yet, so the first candidate is taken whatever its
            // distance. On a tie the earlier one stays. Squared distances give the same order
            // without a square root.
            if (bestRef == 0 || d < bestDistanceSqr) {
                bestRef = refs[i];
                bestDistanceSqr = d;
                dtVcopy(best, closest);
            }
        }
    }
    dtPolyRef bestRef = 0;
    float bestDistanceSqr = 0;
    float best[3] = {0, 0, 0};

  private:
    const dtNavMeshQuery& query_;
    const float* probe_;
};

}  // namespace

// Cuts the box down to the mesh's bounds, lets Detour visit the polygons touching what is left,
// and keeps the closest point. `polyRef` may be null and is written only on success.
std::optional<Vector3> NavMesh::Nearest(Vector3 point, Vector3 boxMin, Vector3 boxMax,
                                        unsigned int* polyRef) const {
    // The parameter is an unsigned int, so a Detour build with 64-bit references would not fit and
    // must fail at compile time.
    static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "32-bit polygon references expected");
    // Polygons sit within the triangles' bounds, give or take the voxel rounding.
    const float margin = 2 * (settings_.cellSize + settings_.cellHeight);
    const float lo[3] = {std::max(boxMin.x, boundsMin_.x - margin),
                         std::max(boxMin.y, boundsMin_.y - margin),
                         std::max(boxMin.z, boundsMin_.z - margin)};
    const float hi[3] = {std::min(boxMax.x, boundsMax_.x + margin),
                         std::min(boxMax.y, boundsMax_.y + margin),
                         std::min(boxMax.z, boundsMax_.z + margin)};
    // The box misses the mesh, so no query is needed. For bounds ending at x 6, margin 1 and a
    // point at x 20 with extent 2, lo is 18 and hi is 7.
    if (lo[0] > hi[0] || lo[1] > hi[1] || lo[2] > hi[2])
        return std::nullopt;
    const float center[3] = {(lo[0] + hi[0]) * 0.5f, (lo[1] + hi[1]) * 0.5f,
                             (lo[2] + hi[2]) * 0.5f};
    const float half[3] = {(hi[0] - lo[0]) * 0.5f, (hi[1] - lo[1]) * 0.5f, (hi[2] - lo[2]) * 0.5f};
    // Distances are measured from the caller's point, not from the centre of the cut box, which
    // may lie elsewhere.
    const float probe[3] = {point.x, point.y, point.z};
    NearestCollector collector(*query_, probe);
    // A query that succeeds can still visit no polygon, so the collector's reference is tested as
    // well.
    if (dtStatusFailed(query_->queryPolygons(center, half, filter_.get(), &collector)) ||
        collector.bestRef == 0) {
        return std::nullopt;
    }
    if (polyRef)
        *polyRef = collector.bestRef;
    return Vector3{collector.best[0], collector.best[1], collector.best[2]};
}

}  // namespace legion
