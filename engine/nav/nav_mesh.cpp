/*
 * Builds a navigation mesh from floor and obstacle boxes with Recast, and answers position and
 * path queries on it with Detour. Build runs a chain in which each stage feeds the next:
 * triangles, voxel height field, compact field, obstacle cut and erosion, regions, contours,
 * polygons, and finally one Detour tile. Invalid settings throw, whereas a build that fails logs a
 * warning and returns null. The finished mesh and its query live in Impl; a path request snaps
 * both ends to the mesh, finds a corridor of polygons and pulls it straight into corners.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh_impl.h"

namespace engine {

namespace {

// The one kind of walkable polygon and its flag; the query's default filter
// accepts every polygon that has a flag at all.
constexpr unsigned short kWalkFlag = 1;

// The negated comparison catches NaN along with zero and negative values; infinity needs the
// second test.
void RequirePositive(float value, const char* name) {
    if (!(value > 0.0f) || !std::isfinite(value))
        throw std::invalid_argument(std::string("Navigation setting ") + name + " must be a positive number.");
}

// Flat arrays in the layout Recast reads: three floats per vertex, three indices per triangle, one
// area per triangle. Whoever adds triangles must add as many areas.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;

    int AddVertex(const Vector3& v) {
        // The new index is the vertex count less one: 24 floats are 8 vertices, so the last is 7.
        verts.insert(verts.end(), {v.x, v.y, v.z});
        return static_cast<int>(verts.size() / 3) - 1;
    }
};

// The bits of the index choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is thus
// +x, -y, +z. The face table in AddBox depends on this numbering.
std::array<Vector3, 8> Corners(const NavBox& box) {
    std::array<Vector3, 8> c;
    for (int i = 0; i < 8; ++i) {
        Vector3 local((i & 1) ? box.halfExtents.x : -box.halfExtents.x, (i & 2) ? box.halfExtents.y : -box.halfExtents.y,
                      (i & 4) ? box.halfExtents.z : -box.halfExtents.z);
        c[i] = box.center + box.rotation * local;
    }
    return c;
}

// The twelve triangles of a box, wound so that the back end's face normal
// (the cross product of the first two edges) points out of the box: that
// normal decides which faces are walkable floor.
void AddBox(Soup& soup, const NavBox& box, unsigned char area) {
    struct Face {
        // The corners run round the edge of the face, so a-c is the diagonal along which it is
        // split in two.
        int a, b, c, d;
        Vector3 normal;
    };
    static const Face kFaces[] = {
        {2, 3, 7, 6, {0, 1, 0}},  {0, 4, 5, 1, {0, -1, 0}}, {1, 5, 7, 3, {1, 0, 0}},
        {0, 2, 6, 4, {-1, 0, 0}}, {4, 6, 7, 5, {0, 0, 1}},  {0, 1, 3, 2, {0, 0, -1}},
    };
    const auto corners = Corners(box);
    // Taken before the corners are added, since the indices count from the start of the shared
    // list: the second box starts at 8.
    const int base = static_cast<int>(soup.verts.size() / 3);
    for (const Vector3& c : corners) soup.AddVertex(c);
    for (const Face& f : kFaces) {
        int a = f.a, b = f.b, c = f.c, d = f.d;
        const Vector3 outward = box.rotation * f.normal;
        // Swapping b and d reverses the winding and keeps the diagonal. For the upright top face
        // 2, 3, 7, 6 the first edge is +x and the diagonal is +x+z; their cross product points
        // down, so the order becomes 2, 6, 7, 3.
        if (Dot(Cross(corners[b] - corners[a], corners[c] - corners[a]), outward) < 0.0f) std::swap(b, d);
        soup.tris.insert(soup.tris.end(), {base + a, base + b, base + c, base + a, base + c, base + d});
        soup.areas.insert(soup.areas.end(), {area, area});
    }
}

// The convex outline of a box seen from above, for taking its footprint out.
std::vector<float> Footprint(const NavBox& box, float& minY, float& maxY) {
    // The eight corners are projected onto the ground, so y of a Vector2 here holds the world z.
    // Sorting by x and then z allows the hull to be built as a lower and an upper chain, each in
    // one pass.
    const auto corners = Corners(box);
    std::vector<Vector2> points;
    minY = std::numeric_limits<float>::infinity();
    maxY = -minY;
    for (const Vector3& c : corners) {
        points.emplace_back(c.x, c.z);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    std::sort(points.begin(), points.end(),
              [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](const Vector2& o, const Vector2& a, const Vector2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Twice the point count leaves room for both chains before any point is dropped.
    std::vector<Vector2> hull(points.size() * 2);
    size_t k = 0;
    // A point is dropped when the path doesn't turn strictly left at it. That removes points on a
    // straight edge and duplicates too: an upright box projects each ground corner twice and still
    // ends up with four.
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The second chain starts from the last point of the first, and lower keeps it from removing
    // points of that chain.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0f) --k;
        hull[k++] = points[i - 1];
    }
    // The second chain ends on the starting point again, so the last entry is a repeat.
    hull.resize(k > 0 ? k - 1 : 0);
    std::vector<float> verts;
    for (const Vector2& p : hull) verts.insert(verts.end(), {p.x, minY, p.y});
    return verts;
}

// Owners of the back end's intermediate results.
struct BuildParts {
    // Allocated with the struct and freed by its destructor, which covers every early return in
    // Build. The pointers are owned, so the struct must not be copied.
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~BuildParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

std::unique_ptr<NavMesh> Fail(const char* why) {
    Log::Warning(std::string("Navigation mesh not built: ") + why);
    return nullptr;
}

}  // namespace

// Build calls this before it divides by the cell sizes. The climb and the slope may be zero, and
// their negated tests turn NaN away.
void NavMeshBuildSettings::Validate() const {
    RequirePositive(cellSize, "cellSize");
    RequirePositive(cellHeight, "cellHeight");
    RequirePositive(agentRadius, "agentRadius");
    RequirePositive(agentHeight, "agentHeight");
    if (!(agentMaxClimb >= 0.0f) || !std::isfinite(agentMaxClimb))
        throw std::invalid_argument("Navigation setting agentMaxClimb must not be negative.");
    if (!(agentMaxSlope >= 0.0f && agentMaxSlope < 90.0f))
        throw std::invalid_argument("Navigation setting agentMaxSlope must be in [0, 90) degrees.");
}

float NavMeshPath::Length() const {
    float length = 0.0f;
    // Starts at the second corner, so a path with no corner or just one has length 0.
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

NavMesh::Impl::~Impl() {
    // The query refers to the mesh, so it goes first.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

// Returns 0 when no polygon is found and writes onMesh only on success. The reach is a half extent
// along each axis, so a hit may lie farther away than reach, toward a corner of the search box.
dtPolyRef NavMesh::Impl::Nearest(const Vector3& point, float reach, Vector3& onMesh) const {
    const float extents[3] = {reach, reach, reach};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when the box holds no polygon, so the status
    // alone is not enough.
    if (dtStatusFailed(query->findNearestPoly(Ptr(point), extents, &filter, &ref, nearest)) || ref == 0) return 0;
    onMesh = ToVector(nearest);
    return ref;
}

NavMeshPathStatus NavMesh::Impl::FindCorridor(dtPolyRef startRef, const Vector3& start, dtPolyRef endRef,
                                              Vector3& end, std::vector<dtPolyRef>& corridor) const {
    // Detour writes into the buffer directly, so it is opened to full size first and cut to the
    // real count afterwards.
    corridor.resize(kMaxPathPolygons);
    int count = 0;
    const dtStatus status =
        query->findPath(startRef, endRef, Ptr(start), Ptr(end), &filter, corridor.data(), &count, kMaxPathPolygons);
    corridor.resize(dtStatusFailed(status) ? 0 : static_cast<size_t>(count));
    if (corridor.empty()) return NavMeshPathStatus::Invalid;
    // A corridor cut short at kMaxPathPolygons doesn't end in endRef and so counts as partial too.
    if (corridor.back() == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT)) return NavMeshPathStatus::Complete;
    float closest[3];
    // The wanted end lies outside the last polygon reached, so end moves to the closest point on
    // it. The caller must use the changed end for the straight path.
    if (dtStatusSucceed(query->closestPointOnPoly(corridor.back(), Ptr(end), closest, nullptr))) end = ToVector(closest);
    return NavMeshPathStatus::Partial;
}

void NavMesh::Impl::StraightPath(const Vector3& start, const Vector3& end, const std::vector<dtPolyRef>& corridor,
                                 std::vector<Vector3>& corners) const {
    // Cleared first, so a failure below leaves no corners, which CalculatePath reads as an invalid
    // path.
    corners.clear();
    if (corridor.empty()) return;
    std::vector<float> verts(kMaxPathPolygons * 3);
    int count = 0;
    if (dtStatusFailed(query->findStraightPath(Ptr(start), Ptr(end), corridor.data(), static_cast<int>(corridor.size()),
                                               verts.data(), nullptr, nullptr, &count, kMaxPathPolygons)))
        return;
    for (int i = 0; i < count; ++i) corners.push_back(ToVector(&verts[i * 3]));
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl, const NavMeshBuildSettings& settings)
    : state(std::move(impl)), buildSettings(settings) {}

// Defined here because nav_mesh_impl.h makes Impl a complete type, which unique_ptr needs to
// delete it.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings) {
    settings.Validate();
    if (geometry.floors.empty()) return Fail("no floor.");

    Soup soup;
    // Floors go in first so that their triangles are the leading part of the arrays. Everything
    // starts as not walkable, and only that leading part is examined for floor later.
    for (const NavBox& floor : geometry.floors) AddBox(soup, floor, RC_NULL_AREA);
    const int floorTriangles = static_cast<int>(soup.areas.size());
    for (const NavBox& obstacle : geometry.obstacles) AddBox(soup, obstacle, RC_NULL_AREA);

    rcContext context(false);
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Recast counts in cells, and the rounding errs on the strict side: height and radius go up,
    // climb goes down. With a cell height of 0.15, an agent 2 high needs 14 cells and a climb of
    // 0.4 allows 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Both areas are counted in cells, so their real size changes with the cell size: at 0.25, 64
    // cells cover 4 square units. Smaller isolated regions are dropped.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Six is the most vertices Detour accepts per polygon.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6.0f * config.cs;
    config.detailSampleMaxError = config.ch;
    const int vertexCount = static_cast<int>(soup.verts.size() / 3);
    rcCalcBounds(soup.verts.data(), vertexCount, config.bmin, config.bmax);
    // A surface is voxelised to the top of the cell it lies in. Starting the
    // grid just under one cell below the lowest surface puts the level's base
    // floor (and every floor a whole number of cells above it) on a cell top,
    // so the agents stand on the floor rather than a cell height above it.
    config.bmin[1] -= 0.99f * config.ch;
    config.bmax[1] += settings.agentHeight;
    // Width and height are cell counts along x and z; neither is vertical.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    if (config.width <= 0 || config.height <= 0) return Fail("the floor has no extent.");

    BuildParts parts;
    if (!rcCreateHeightfield(&context, *parts.solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch))
        return Fail("out of memory for the height field.");
    // Must run before rasterising, which copies the area of each triangle into the voxels. Only
    // floor triangles facing up within the slope limit are marked.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, soup.verts.data(), vertexCount, soup.tris.data(),
                            floorTriangles, soup.areas.data());
    // Obstacles are rasterised as well, so they fill space and reduce the headroom over the floor.
    if (!rcRasterizeTriangles(&context, soup.verts.data(), vertexCount, soup.tris.data(), soup.areas.data(),
                              static_cast<int>(soup.areas.size()), *parts.solid, config.walkableClimb))
        return Fail("the geometry could not be rasterised.");
    // These filters change the marks in the height field and must finish before the compact field
    // is made from it. The first lets agents step over low bumps, the second unmarks cells beside
    // a drop greater than the climb, the third those with too little headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *parts.solid);
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *parts.solid,
                                   *parts.compact))
        return Fail("out of memory for the compact height field.");

    // Obstacles are taken out before the erosion so that the agents keep
    // their radius from them as they do from the floor's edges. Their
    // footprint reaches an agent's height down: nothing walks under them.
    for (const NavBox& obstacle : geometry.obstacles) {
        float minY = 0.0f, maxY = 0.0f;
        std::vector<float> outline = Footprint(obstacle, minY, maxY);
        // Nine floats are three points; a box seen as a line or a point has no area to take out.
        if (outline.size() < 9) continue;
        rcMarkConvexPolyArea(&context, outline.data(), static_cast<int>(outline.size() / 3),
                             minY - settings.agentHeight, maxY, RC_NULL_AREA, *parts.compact);
    }
    // The order is fixed: erosion changes the walkable area, the distance field measures what is
    // left, and the regions grow from those distances.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *parts.compact) ||
        !rcBuildDistanceField(&context, *parts.compact) ||
        !rcBuildRegions(&context, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea))
        return Fail("the walkable regions could not be found.");
    if (!rcBuildContours(&context, *parts.compact, config.maxSimplificationError, config.maxEdgeLen,
                         *parts.contours) ||
        !rcBuildPolyMesh(&context, *parts.contours, config.maxVertsPerPoly, *parts.polys) ||
        !rcBuildPolyMeshDetail(&context, *parts.polys, *parts.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *parts.detail))
        return Fail("the walkable polygons could not be made.");
    if (parts.polys->npolys == 0) return Fail("nothing is walkable.");
    // Recast leaves the flags at zero, and a polygon without a flag is passed over by the queries.
    for (int i = 0; i < parts.polys->npolys; ++i)
        parts.polys->flags[i] = parts.polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    // The parameters only borrow these arrays, so parts must live until dtCreateNavMeshData has
    // packed them into its own block.
    params.verts = parts.polys->verts;
    params.vertCount = parts.polys->nverts;
    params.polys = parts.polys->polys;
    params.polyAreas = parts.polys->areas;
    params.polyFlags = parts.polys->flags;
    params.polyCount = parts.polys->npolys;
    params.nvp = parts.polys->nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // Agent sizes are in world units here, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, parts.polys->bmin);
    rcVcopy(params.bmax, parts.polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The tree speeds up the box lookup behind Nearest.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail("the mesh data could not be made.");

    auto impl = std::make_unique<Impl>();
    impl->mesh = dtAllocNavMesh();
    // Once init succeeds, DT_TILE_FREE_DATA makes the mesh the owner of the block. Later failures
    // need no cleanup of their own, since Impl frees the mesh.
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);  // a mesh that refused the data does not own it
        return Fail("the mesh could not be set up.");
    }
    impl->query = dtAllocNavMeshQuery();
    // The number limits the search nodes; a search that uses them up can end with a partial path.
    if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh, 4096)))
        return Fail("the mesh query could not be set up.");
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl), settings));
}

bool NavMesh::SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) const {
    // Reset first, so a miss or an exception never leaves an old hit behind.
    hit = NavMeshHit{};
    if (!(maxDistance >= 0.0f)) throw std::invalid_argument("SamplePosition needs a maxDistance of at least 0.");
    Vector3 onMesh;
    if (!state->Nearest(point, maxDistance, onMesh)) return false;
    const float distance = Distance(point, onMesh);
    // Nearest searches a box, so the distance is tested again: with maxDistance 1, a point 0.9
    // away along both x and z is found but lies 1.27 away.
    if (distance > maxDistance) return false;
    hit = NavMeshHit{onMesh, distance, true};
    return true;
}

// Returns true for a partial path as well, so callers that must arrive have to look at
// path.status.
bool NavMesh::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const {
    path = NavMeshPath{};
    Vector3 start, end;
    const dtPolyRef startRef = state->Nearest(from, kPlacementReach, start);
    const dtPolyRef endRef = state->Nearest(to, kDestinationReach, end);
    if (!startRef || !endRef) return false;
    std::vector<dtPolyRef> corridor;
    path.status = state->FindCorridor(startRef, start, endRef, end, corridor);
    if (path.status == NavMeshPathStatus::Invalid) return false;
    // FindCorridor may have moved end, so this has to come after it.
    state->StraightPath(start, end, corridor, path.corners);
    if (path.corners.empty()) path.status = NavMeshPathStatus::Invalid;
    return path.status != NavMeshPathStatus::Invalid;
}

int NavMesh::polygonCount() const {
    // The cast selects the public const overload of getTile. Build makes a single tile, so index 0
    // holds every polygon.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(state->mesh)->getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

}  // namespace engine
