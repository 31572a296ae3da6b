/*
 * Turns the marked colliders into a Detour mesh with Recast, or loads a baked one, and moves the
 * registered agents over it with a Detour crowd. Data runs from gather() through buildData() or a
 * bake file to install(), which sets mesh, query and crowd together and then places the agents. On
 * each advance, changed agent fields go to the crowd, the crowd is updated, and the results are
 * written back to the objects. An agent's crowdIndex_ belongs to the current crowd, so clear()
 * resets it. Changes to the crowd are also recorded on the floor tape when there is one.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "platform/Content.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/internal/FloorTape.h"
#include "platform/physics/Collider.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform::detail {

// Triangles in the layout Recast reads: three floats per vertex, three indices per triangle and
// one area per triangle. Vertices are not shared between triangles, so each triangle adds nine
// floats, three indices and one area.
struct NavigationWorld::Geometry {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
};

namespace {

// The number of crowd slots. When they are all taken addAgent() returns -1, and place() warns and
// leaves the agent out.
constexpr int kMaxAgents = 256;
// The crowd is set up for agents up to this radius, so paramsOf() clamps to it.
constexpr float kMaxAgentRadius = 2.0f;
// A longer path comes back cut off, so its last polygon is not the goal and pathLength() answers
// none.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxStraight = 256;
// A default dtQueryFilter passes a polygon only if at least one of its flags is set, so a polygon
// with flags 0 is closed to every query here.
constexpr unsigned short kWalkFlag = 1;

// Frees a Recast object at the end of its scope, so that the many early returns in buildData()
// leak nothing. Copying is deleted because two owners would free the object twice.
template <typename T, void (*Free)(T*)>
struct RcPtr {
    T* p;
    explicit RcPtr(T* q) : p(q) {}
    ~RcPtr() { Free(p); }
    RcPtr(const RcPtr&) = delete;
    RcPtr& operator=(const RcPtr&) = delete;
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
};

glm::vec3 toVec(const float* f) { return {f[0], f[1], f[2]}; }

// Path queries' results, kept between calls (one world, one thread).
std::vector<dtPolyRef> pathBuffer;
// Three floats per path corner. Both pathLength() and remaining() overwrite it, so its contents
// hold only until the next of these calls.
std::vector<float> straightBuffer;

ResetHook navigationReset("Navigation", [] { NavigationWorld::get().reset(); });

using Geometry = NavigationWorld::Geometry;

// The marked colliders as triangles; a mesh is two-sided, so its faces are turned upward.
Geometry gather(float maxSlope) {
    Geometry g;
    // The y of a unit normal is the cosine of the slope: at the default 45 degrees the limit is
    // 0.707, so a level floor (1) passes and a 60 degree ramp (0.5) does not.
    const float cosSlope = std::cos(clamp(maxSlope, 0.0f, 90.0f) * kDeg2Rad);
    std::vector<glm::vec3> tri;
    // Triangles enter the fingerprint in this order, so the same colliders in another order would
    // make a bake look stale.
    for (Collider* c : PhysicsWorld::get().liveInOrder()) {
        if (!c->navigation || c->isTrigger || c->isCharacterController()) continue;
        tri.clear();
        c->worldTriangles(tri);
        const bool twoSided = c->kind() == ColliderKind::Mesh;
        for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
            glm::vec3 a = tri[i], b = tri[i + 1], d = tri[i + 2];
            glm::vec3 n = glm::cross(b - a, d - a);
            const float len = glm::length(n);
            // A triangle without area has no normal, and dividing by its length would give NaN.
            // The negated test also skips a NaN length.
            if (!(len > 1e-12f) || !isFinite(a) || !isFinite(b) || !isFinite(d)) continue;
            n /= len;
            // Swapping two corners reverses the winding, so the stored triangle agrees with the
            // turned normal. Other collider kinds keep their downward faces, which then fail the
            // slope test.
            if (twoSided && n.y < 0.0f) {
                std::swap(b, d);
                n = -n;
            }
            // Index of the first of the three vertices about to be added: with 9 floats stored it
            // is 3.
            const int base = static_cast<int>(g.verts.size() / 3);
            for (const glm::vec3& v : {a, b, d}) {
                g.verts.push_back(v.x);
                g.verts.push_back(v.y);
                g.verts.push_back(v.z);
            }
            g.tris.insert(g.tris.end(), {base, base + 1, base + 2});
            // Triangles that cannot be walked on are kept with the null area, because they must
            // still be rasterised to block the space they fill.
            g.areas.push_back(c->navigationWalkable && n.y > cosSlope ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
    }
    return g;
}

// Sampling quality for one of the crowd's four avoidance slots; level must be 0 to 3, since it
// indexes the tables. The weights are the same for each slot, and only the sampling pattern grows,
// from 5 divisions, 2 rings and depth 1 up to 7, 3 and 3.
dtObstacleAvoidanceParams avoidanceLevel(int level) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    static constexpr unsigned char divs[] = {5, 5, 7, 7};
    static constexpr unsigned char rings[] = {2, 2, 2, 3};
    static constexpr unsigned char depth[] = {1, 2, 3, 3};
    p.adaptiveDivs = divs[level];
    p.adaptiveRings = rings[level];
    p.adaptiveDepth = depth[level];
    return p;
}

// Turns the public fields, which game code may set to anything, into values the crowd can work
// with. A radius of 5 becomes 2, a speed of -1 becomes 0, and a height that is not finite or not
// positive becomes 2. This runs for each placed agent on every advance, so it must stay cheap and
// give equal results for equal fields.
dtCrowdAgentParams paramsOf(const NavMeshAgent& a) {
    dtCrowdAgentParams p{};
    p.radius = std::isfinite(a.radius) ? clamp(a.radius, 0.0f, kMaxAgentRadius) : 0.5f;
    p.height = std::isfinite(a.height) && a.height > 0.0f ? a.height : 2.0f;
    p.maxAcceleration = std::isfinite(a.acceleration) ? std::max(a.acceleration, 0.0f) : 0.0f;
    p.maxSpeed = std::isfinite(a.speed) ? std::max(a.speed, 0.0f) : 0.0f;
    // Both ranges grow with the radius: 0.5 gives 6 and 15. The floor of 0.1 keeps them at 1.2 and
    // 3 for an agent of radius 0.
    p.collisionQueryRange = std::max(p.radius, 0.1f) * 12.0f;
    p.pathOptimizationRange = std::max(p.radius, 0.1f) * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    const int level = static_cast<int>(a.obstacleAvoidanceType);
    // None leaves the avoidance flag off, though separation stays on. The other levels move down
    // by one to the crowd's slots, so Low (1) uses slot 0 and High (4) slot 3.
    if (level > 0) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(level - 1, 0, 3));
    }
    return p;
}

// Compares field by field because the struct has padding bytes that a memcmp would also read. A
// field newly set in paramsOf() must be listed here, or a change to it alone never reaches the
// crowd.
bool sameParams(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
           a.maxSpeed == b.maxSpeed && a.collisionQueryRange == b.collisionQueryRange &&
           a.pathOptimizationRange == b.pathOptimizationRange && a.separationWeight == b.separationWeight &&
           a.updateFlags == b.updateFlags && a.obstacleAvoidanceType == b.obstacleAvoidanceType &&
           a.queryFilterType == b.queryFilterType && a.userData == b.userData;
}

// Counts points, not floats, and goes by count because the buffer is larger than the path. No
// points or a single one give 0.
float polylineLength(const std::vector<float>& pts, int count) {
    float len = 0.0f;
    for (int i = 1; i < count; ++i)
        len += dtVdist(&pts[static_cast<std::size_t>(i - 1) * 3], &pts[static_cast<std::size_t>(i) * 3]);
    return len;
}

// Starts an event, or returns null when there is no tape, so callers test the result before
// filling it in. An index of -1 goes with events about the whole crowd.
TapeEvent* tapeAgent(TapeEvent::Kind k, int index) {
    FloorTape* t = floorTape();
    if (!t) return nullptr;
    TapeEvent& e = t->add(k);
    e.id = index;
    return &e;
}

// Needs a tape, which an event from tapeAgent() proves. The event stores the position of the
// parameters in the tape's list, not the parameters themselves.
void tapeParams(TapeEvent& e, const dtCrowdAgentParams& p) {
    FloorTape& t = *floorTape();
    t.params.push_back(p);
    e.params = static_cast<int>(t.params.size() - 1);
}

// A bake: this tag, the fingerprint of the geometry and settings it was built from, the data's
// size, then the Detour data.
constexpr char kBakeTag[8] = {'N', 'A', 'V', 'B', 'A', 'K', 'E', '1'};

// Running hash over bytes, in which order counts. Changing what is fed in, or its order, changes
// every fingerprint and so makes existing bakes stale.
struct Fingerprint {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    void bytes(const void* p, std::size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
    }
    template <typename T>
    void all(const std::vector<T>& v) {
        // The length goes in before the contents, so that values moved from the end of one list to
        // the start of the next do not hash the same.
        const std::uint64_t n = v.size();
        bytes(&n, sizeof n);
        bytes(v.data(), v.size() * sizeof(T));
    }
};

std::uint64_t fingerprint(const Geometry& g, const NavMeshSettings& s) {
    Fingerprint f;
    // With the Detour format version in the hash, a bake in another tile format counts as stale
    // instead of being handed to Detour.
    const int version = DT_NAVMESH_VERSION;
    f.bytes(&version, sizeof version);
    for (float v : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope})
        f.bytes(&v, sizeof v);
    f.all(g.verts);
    f.all(g.tris);
    f.all(g.areas);
    return f.h;
}

// Reads an 8-byte tag, an 8-byte fingerprint, an 8-byte size and then the data. A missing file,
// another tag and a short file all give false. By then print and data may be partly filled, so
// they count only after true.
bool readBake(const std::string& file, std::uint64_t& print, std::vector<unsigned char>& data) {
    std::ifstream in(file, std::ios::binary);
    char tag[8];
    std::uint64_t size = 0;
    if (!in.read(tag, sizeof tag) || std::memcmp(tag, kBakeTag, sizeof tag) != 0) return false;
    if (!in.read(reinterpret_cast<char*>(&print), sizeof print) || !in.read(reinterpret_cast<char*>(&size), sizeof size))
        return false;
    // An upper limit of 64 MiB keeps a damaged size field from causing a huge allocation in the
    // resize below.
    if (size == 0 || size > (64u << 20)) return false;
    data.resize(size);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)));
}

// Writes a temporary file beside the target and renames it at the end, so a write that fails
// leaves an earlier bake in place.
bool writeBake(const std::string& file, std::uint64_t print, const std::vector<unsigned char>& data) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error is not tested here: if the folder is missing, opening the file below fails and the
    // function returns false.
    fs::create_directories(fs::path(file).parent_path(), ec);
    const std::string temp = file + ".tmp";
    {
        // The inner block ends the stream's life, which flushes and closes the file before it is
        // renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        const std::uint64_t size = data.size();
        out.write(kBakeTag, sizeof kBakeTag);
        out.write(reinterpret_cast<const char*>(&print), sizeof print);
        out.write(reinterpret_cast<const char*>(&size), sizeof size);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out) return false;
    }
    fs::rename(temp, file, ec);
    return !ec;
}

// The key joins cause and instance id, so each agent reports each cause once. Without that,
// advance() would repeat the same warning every frame for an agent that stays off the mesh.
void warnOnce(const NavMeshAgent& a, const char* cause, const std::string& text) {
    Log::once(std::string("NavMeshAgent.") + cause + ":" + std::to_string(a.instanceId()), LogLevel::Warning,
              "Navigation agent on \"" + a.gameObject().name() + "\" " + text);
}

}  // namespace

// Detour's objects come from its own allocator, so they go back through its free functions and not
// through delete.
void NavigationWorld::MeshDeleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
void NavigationWorld::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
void NavigationWorld::CrowdDeleter::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

NavigationWorld& NavigationWorld::get() {
    // Never destroyed: agents freed during static teardown still leave it safely.
    static NavigationWorld* world = new NavigationWorld();
    return *world;
}

NavigationWorld::NavigationWorld() = default;
NavigationWorld::~NavigationWorld() = default;

// clear() comes first because it needs agents_ to reset the crowd indices. With registered_
// cleared, a later remove() is harmless and a later add() registers the agent afresh.
void NavigationWorld::reset() {
    clear();
    for (NavMeshAgent* a : agents_) a->registered_ = false;
    agents_.clear();
    settings = NavMeshSettings{};
}

void NavigationWorld::clear() {
    if (crowd_) tapeAgent(TapeEvent::Kind::NavClear, -1);
    source_ = NavMeshSource::None;
    // The indices mean nothing once the crowd is gone. Goals and requested_ are kept, so place()
    // can request the same goals again on the next mesh.
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    // Crowd and query both point into the mesh, so the mesh is freed last.
    crowd_.reset();
    query_.reset();
    mesh_.reset();
}

// Both sizes are divisors in buildData(). NaN fails the comparisons and is refused too.
bool NavigationWorld::settingsUsable() const {
    if (settings.cellSize > 0.0f && settings.cellHeight > 0.0f) return true;
    Log::once("NavMesh.settings", LogLevel::Error, "Navigation mesh settings need a positive cell size and height");
    return false;
}

bool NavigationWorld::build() {
    // The old mesh goes first, so a build that fails leaves no mesh instead of one that no longer
    // fits the scene.
    clear();
    if (!settingsUsable()) return false;
    PhysicsWorld::get().sync();
    const Geometry g = gather(settings.agentMaxSlope);
    if (g.tris.empty()) return false;
    std::vector<unsigned char> data;
    return buildData(g, data) && install(data, NavMeshSource::Built);
}

// Runs the Recast steps from voxels to polygons and serialises the result as a single Detour tile
// in out. Each step reads what the one before made, so their order is fixed. It needs at least one
// triangle and positive cell sizes. No member is changed, which lets bake() use it while another
// mesh is in use.
bool NavigationWorld::buildData(const Geometry& g, std::vector<unsigned char>& out) const {
    const NavMeshSettings s = settings;
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast counts in cells. Height and radius round up and climb rounds down, so rounding never
    // lets an agent into a tighter place. The defaults give 2 / 0.05 = 40 cells of height, 0.4 /
    // 0.05 = 8 of climb, and 0.5 / 0.2 = 2.5, hence 3, of radius. Recast needs a height of at
    // least 3.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / cfg.cs)));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are in cells: at cell size 0.2, isolated regions under 64 cells (2.56 square units)
    // are dropped, and regions under 400 cells (16 square units) are merged into neighbours where
    // possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour accepts at most 6 vertices per polygon.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = 1.0f * cfg.ch;
    const int nverts = static_cast<int>(g.verts.size() / 3);
    const int ntris = static_cast<int>(g.tris.size() / 3);
    rcCalcBounds(g.verts.data(), nverts, cfg.bmin, cfg.bmax);
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // Logs the step and returns false, so that each step below can return its result directly.
    auto fail = [](const char* step) {
        Log::warning(std::string("Navigation mesh not built: ") + step + " failed");
        return false;
    };
    RcPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the height field");
    if (!rcRasterizeTriangles(&ctx, g.verts.data(), nverts, g.tris.data(), g.areas.data(), ntris, *solid,
                              cfg.walkableClimb))
        return fail("rasterising");
    // The filters work on the rasterised spans and must run before the compact field is built from
    // them. The first makes low obstacles within the climb walkable, such as a kerb; the next two
    // take out spans at drops and under ceilings too low for the agent.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return fail("the compact height field");
    // Shrinks the walkable area by the agent's radius, 3 cells by default. Path queries can then
    // treat an agent as a point and still keep its body off the walls.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("erosion");
    // rcBuildRegions() grows its regions from this distance field, so it has to exist first.
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("the distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");

    RcPtr<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return fail("contours");
    RcPtr<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("polygons");
    RcPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return fail("the detail mesh");
    // Geometry without a walkable polygon is not a failed step, so it gives false with no warning.
    if (pmesh->npolys == 0) return false;
    // Detour indexes a tile's vertices with 16 bits and refuses this many; testing here gives a
    // warning that names the cause.
    if (pmesh->nverts >= 0xffff) return fail("fitting the mesh in one tile");
    // Recast leaves the flags for the caller to fill. Left at 0, a polygon would be passed over by
    // every query.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    std::memcpy(p.bmin, pmesh->bmin, sizeof(p.bmin));
    std::memcpy(p.bmax, pmesh->bmax, sizeof(p.bmax));
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    // The tree lets Detour find the polygons in a search box without testing every polygon of the
    // tile.
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return fail("the Detour data");
    // The caller gets a plain copy, and Detour's buffer goes back to its own allocator.
    out.assign(data, data + size);
    dtFree(data);
    return true;
}

// Makes mesh, query and crowd in local owners and moves them into the members once all three work,
// so a failure partway leaves none of them set. Callers clear() beforehand, so each agent's crowd
// index is -1 when the agents are placed at the end.
bool NavigationWorld::install(const std::vector<unsigned char>& bytes, NavMeshSource source) {
    auto fail = [](const char* step) {
        Log::warning(std::string("Navigation mesh not built: ") + step + " failed");
        return false;
    };
    // The mesh gets its own copy from dtAlloc, because DT_TILE_FREE_DATA makes it release the tile
    // with dtFree. The caller's bytes stay valid for the tape below.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
    if (!data) return fail("the Detour data");
    std::memcpy(data, bytes.data(), bytes.size());
    const int size = static_cast<int>(bytes.size());

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // The mesh owns the copy only after init() succeeds, so until then it has to be freed
        // here.
        dtFree(data);
        return fail("the Detour mesh");
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    // The second argument caps the nodes of one search. A search that runs out ends with a partial
    // path, which pathLength() rejects.
    if (!query || dtStatusFailed(query->init(mesh.get(), 2048))) return fail("the query");
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(kMaxAgents, kMaxAgentRadius, mesh.get())) return fail("the crowd");
    for (int i = 0; i < 4; ++i) {
        const dtObstacleAvoidanceParams a = avoidanceLevel(i);
        crowd->setObstacleAvoidanceParams(i, &a);
    }
    mesh_ = std::move(mesh);
    query_ = std::move(query);
    crowd_ = std::move(crowd);
    if (FloorTape* t = floorTape()) {
        t->navData.push_back(bytes);
        t->maxAgents = kMaxAgents;
        t->maxAgentRadius = kMaxAgentRadius;
        for (int i = 0; i < 4; ++i) t->avoidance[i] = avoidanceLevel(i);
        // The event's id is the position of this mesh in navData, so a tape can hold several
        // meshes.
        t->add(TapeEvent::Kind::NavMesh).id = static_cast<int>(t->navData.size() - 1);
    }
    source_ = source;
    // Agents enabled before there was a mesh, or kept over a rebuild, join here, and place()
    // requests any goal still pending.
    for (NavMeshAgent* a : std::vector<NavMeshAgent*>(agents_)) place(*a, true);
    return true;
}

// --- bakes ---------------------------------------------------------------------------------

std::string NavigationWorld::bakePath(const std::string& folder, const std::string& scene) {
    return (std::filesystem::path(folder) / "navmesh" / (scene + ".navmesh")).string();
}

// Uses the bake when its fingerprint equals that of the live geometry and settings, and otherwise
// warns and builds. A scene without navigation geometry ends before the file is looked at, so it
// gives false without a warning. The geometry is gathered in either case, because the comparison
// needs it.
bool NavigationWorld::loadForScene(const std::string& file, const std::string& scene) {
    clear();
    if (!settingsUsable()) return false;
    PhysicsWorld::get().sync();
    const Geometry g = gather(settings.agentMaxSlope);
    if (g.tris.empty()) return false;
    const std::uint64_t print = fingerprint(g, settings);
    std::uint64_t baked = 0;
    std::vector<unsigned char> data;
    const bool found = readBake(file, baked, data);
    if (found && baked == print && install(data, NavMeshSource::Baked)) return true;
    Log::warning("Navigation mesh of scene \"" + scene + "\" " +
                 (found ? "is stale (" + file + " was baked from other geometry)" : "has no bake (" + file + ")") +
                 ": built at load; re-bake with scripts/bake_navmesh.sh");
    // buildData() replaces whatever the bake file left in data.
    return buildData(g, data) && install(data, NavMeshSource::Built);
}

// Builds into a local buffer and installs nothing, so the mesh in use and the agents on it stay as
// they are.
bool NavigationWorld::bake(const std::string& file) {
    if (!settingsUsable()) return false;
    PhysicsWorld::get().sync();
    const Geometry g = gather(settings.agentMaxSlope);
    std::vector<unsigned char> data;
    if (g.tris.empty() || !buildData(g, data)) return false;
    return writeBake(file, fingerprint(g, settings), data);
}

// Compares fingerprints without building a mesh, so it costs a gather and a file read. A file that
// readBake() refuses, for instance one cut short, counts as Missing.
NavMeshBake NavigationWorld::bakeState(const std::string& file) {
    PhysicsWorld::get().sync();
    const Geometry g = gather(settings.agentMaxSlope);
    if (g.tris.empty()) return NavMeshBake::NotNeeded;
    std::uint64_t baked = 0;
    std::vector<unsigned char> data;
    if (!readBake(file, baked, data)) return NavMeshBake::Missing;
    return baked == fingerprint(g, settings) ? NavMeshBake::Current : NavMeshBake::Stale;
}

std::optional<glm::vec3> NavigationWorld::nearest(const glm::vec3& p, const glm::vec3& halfExtents) const {
    if (!query_ || !isFinite(p)) return std::nullopt;
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float out[3];
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    // An empty search box is a success with polygon 0 in Detour, hence the second test. Passing
    // &p.x relies on a vec3 being three floats in a row.
    if (dtStatusFailed(query_->findNearestPoly(&p.x, extents, &filter, &ref, out)) || !ref) return std::nullopt;
    return toVec(out);
}

// Snaps both ends to the mesh, finds the chain of polygons between them, pulls it tight into
// straight pieces and adds up their lengths. The result is the distance between the snapped
// points, not the given ones.
std::optional<float> NavigationWorld::pathLength(const glm::vec3& from, const glm::vec3& to) const {
    if (!query_ || !isFinite(from) || !isFinite(to)) return std::nullopt;
    dtQueryFilter filter;
    // Half sizes of the box: an end may lie up to 2 units to the side of the mesh and 4 above or
    // below it.
    const float ext[3] = {2.0f, 4.0f, 2.0f};
    dtPolyRef a = 0, b = 0;
    float pa[3], pb[3];
    if (dtStatusFailed(query_->findNearestPoly(&from.x, ext, &filter, &a, pa)) || !a) return std::nullopt;
    if (dtStatusFailed(query_->findNearestPoly(&to.x, ext, &filter, &b, pb)) || !b) return std::nullopt;
    std::vector<dtPolyRef>& path = pathBuffer;
    path.resize(kMaxPathPolys);
    int n = 0;
    const dtStatus st = query_->findPath(a, b, pa, pb, &filter, path.data(), &n, kMaxPathPolys);
    // For a goal that cannot be reached Detour still succeeds, with a path to the closest polygon
    // it found. Only a path that ends in the goal's own polygon counts.
    if (dtStatusFailed(st) || n == 0 || path[static_cast<std::size_t>(n - 1)] != b) return std::nullopt;
    std::vector<float>& pts = straightBuffer;
    pts.resize(kMaxStraight * 3);
    int count = 0;
    if (dtStatusFailed(query_->findStraightPath(pa, pb, path.data(), n, pts.data(), nullptr, nullptr, &count,
                                                kMaxStraight)))
        return std::nullopt;
    return polylineLength(pts, count);
}

// --- agents ------------------------------------------------------------------------

void NavigationWorld::tapeAdd(int index, const glm::vec3& at, const dtCrowdAgentParams& params) const {
    if (TapeEvent* e = tapeAgent(TapeEvent::Kind::AgentAdd, index)) {
        e->a = at;
        tapeParams(*e, params);
    }
}

// Records where each active agent stands, as check events. The crowd's agent count is its number
// of slots, so slots not in use are skipped.
void NavigationWorld::tapePositions() const {
    if (!floorTape() || !crowd_) return;
    for (int i = 0; i < crowd_->getAgentCount(); ++i)
        if (const dtCrowdAgent* ag = crowd_->getAgent(i); ag && ag->active)
            if (TapeEvent* e = tapeAgent(TapeEvent::Kind::AgentCheck, i)) e->a = toVec(ag->npos);
}

void tapeAgentPositions() { NavigationWorld::get().tapePositions(); }

void NavigationWorld::add(NavMeshAgent& a) {
    if (a.registered_) return;
    a.registered_ = true;
    agents_.push_back(&a);
    // Quietly: a fresh clone is often placed right after it is enabled.
    place(a, false);
}

// The crowd slot is given up first, while the index is still known. Calling this twice is
// harmless, since registered_ is then false.
void NavigationWorld::remove(NavMeshAgent& a) {
    if (!a.registered_) return;
    unplace(a);
    a.registered_ = false;
    std::erase(agents_, &a);
}

void NavigationWorld::unplace(NavMeshAgent& a) {
    if (a.crowdIndex_ >= 0 && crowd_) {
        crowd_->removeAgent(a.crowdIndex_);
        tapeAgent(TapeEvent::Kind::AgentRemove, a.crowdIndex_);
    }
    a.crowdIndex_ = -1;
}

// Puts an agent into the crowd at the mesh point nearest to its object's feet. An agent already in
// the crowd gives true at once, so setDestination() and every advance can call it freely.
bool NavigationWorld::place(NavMeshAgent& a, bool warn) {
    if (a.crowdIndex_ >= 0) return true;
    if (!crowd_) return false;
    const glm::vec3 object = a.transform().position();
    const glm::vec3 at = object - glm::vec3(0.0f, a.baseOffset, 0.0f);
    // The default radius 0.5 and height 2 search 1 unit sideways and 2 up and down. The floor of 1
    // leaves small agents some room to find the mesh.
    const float r = std::max(2.0f * a.radius, 1.0f);
    const auto p = nearest(at, {r, std::max(a.height, 1.0f), r});
    if (!p) {
        if (warn) warnOnce(a, "offmesh", "is not near the navigation mesh");
        return false;
    }
    // A later write by the game (placing a fresh clone, a respawn) is told apart from this pose.
    a.lastWritten_ = object;
    const dtCrowdAgentParams params = paramsOf(a);
    a.crowdIndex_ = crowd_->addAgent(&p->x, &params);
    tapeAdd(a.crowdIndex_, *p, params);
    // addAgent() returns -1 when no slot is free. This warning ignores warn, because placing the
    // object elsewhere would not help.
    if (a.crowdIndex_ < 0) {
        warnOnce(a, "full", "cannot join: too many agents");
        return false;
    }
    // A fresh crowd agent has no target, so a goal set before this placing, or kept over a mesh
    // rebuild, is handed over now.
    if (a.requested_) request(a);
    return true;
}

const dtCrowdAgent* NavigationWorld::crowdAgent(const NavMeshAgent& a) const {
    if (a.crowdIndex_ < 0 || !crowd_) return nullptr;
    return crowd_->getAgent(a.crowdIndex_);
}

// Requests the kept goal again, after a resume or a new placing. The polygon is looked up anew
// from destination_, since a polygon reference from an earlier mesh says nothing about this one.
void NavigationWorld::request(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0 || !crowd_) return;
    dtQueryFilter filter;
    const float ext[3] = {2.0f, 4.0f, 2.0f};
    dtPolyRef ref = 0;
    float p[3];
    if (TapeEvent* e = tapeAgent(TapeEvent::Kind::AgentTarget, a.crowdIndex_)) e->a = a.destination_;
    if (dtStatusFailed(query_->findNearestPoly(&a.destination_.x, ext, &filter, &ref, p)) || !ref ||
        !crowd_->requestMoveTarget(a.crowdIndex_, ref, p)) {
        warnOnce(a, "target", "cannot head for its destination");
        // Clearing the flag keeps pathPending() from reporting a search that will never run.
        a.requested_ = false;
    }
}

// Moves a goal onto the mesh and stores it in the agent, with its polygon for the request that
// follows. On failure neither is changed.
bool NavigationWorld::snapGoal(NavMeshAgent& a, const glm::vec3& target, std::uint64_t& poly) const {
    if (!query_ || !isFinite(target)) return false;
    dtQueryFilter filter;
    const float ext[3] = {2.0f, 4.0f, 2.0f};
    dtPolyRef ref = 0;
    float p[3];
    if (dtStatusFailed(query_->findNearestPoly(&target.x, ext, &filter, &ref, p)) || !ref) return false;
    a.destination_ = toVec(p);
    poly = ref;
    return true;
}

// Takes the polygon snapGoal() has just found, with destination_ as the point on it, and so saves
// a second lookup. The two must come from the same mesh, so no rebuild may fall between the calls.
void NavigationWorld::request(NavMeshAgent& a, std::uint64_t poly, const glm::vec3& target) {
    if (a.crowdIndex_ < 0 || !crowd_) return;
    if (TapeEvent* e = tapeAgent(TapeEvent::Kind::AgentTarget, a.crowdIndex_)) e->a = target;
    if (!crowd_->requestMoveTarget(a.crowdIndex_, static_cast<dtPolyRef>(poly), &a.destination_.x)) {
        warnOnce(a, "target", "cannot head for its destination");
        a.requested_ = false;
    }
}

// Drops the target and stops the agent at once. Without zeroing the actual, desired and adjusted
// velocities, the crowd would let it coast to a stop at its acceleration limit. The agent's own
// flags are left to the caller.
void NavigationWorld::halt(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0 || !crowd_) return;
    crowd_->resetMoveTarget(a.crowdIndex_);
    tapeAgent(TapeEvent::Kind::AgentHalt, a.crowdIndex_);
    dtCrowdAgent* ag = crowd_->getEditableAgent(a.crowdIndex_);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
}

// The crowd has no call to move an agent, so it is removed and added again at the new spot. The
// mesh point is looked up before that, so a warp to a place without mesh changes nothing.
bool NavigationWorld::warp(NavMeshAgent& a, const glm::vec3& target) {
    if (!crowd_) return false;
    const float r = std::max(2.0f * a.radius, 1.0f);
    const auto p = nearest(target - glm::vec3(0.0f, a.baseOffset, 0.0f), {r, std::max(a.height, 1.0f), r});
    if (!p) return false;
    unplace(a);
    const dtCrowdAgentParams params = paramsOf(a);
    a.crowdIndex_ = crowd_->addAgent(&p->x, &params);
    tapeAdd(a.crowdIndex_, *p, params);
    if (a.crowdIndex_ < 0) return false;
    // Adding the agent again lost its target and path, so its goal is requested once more.
    if (a.requested_) request(a);
    const glm::vec3 placed = *p + glm::vec3(0.0f, a.baseOffset, 0.0f);
    // While updates are suspended other code places the object, so only the crowd agent moves.
    if (!a.suspended_) {
        a.transform().setPosition(placed);
        a.lastWritten_ = placed;
    }
    return true;
}

// Gives 0 without a goal and infinity for an agent outside the crowd or still waiting for its
// path. A followed path is measured along the corridor the crowd already holds, which needs no new
// search. A stopped or arrived agent has no such corridor, so its distance is searched afresh,
// with the straight line as the fallback.
float NavigationWorld::remaining(const NavMeshAgent& a) const {
    const dtCrowdAgent* ag = crowdAgent(a);
    if (!a.hasDestination_) return 0.0f;
    if (!ag) return std::numeric_limits<float>::infinity();
    if (a.requested_) {
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return std::numeric_limits<float>::infinity();
        std::vector<float>& pts = straightBuffer;
        pts.resize(kMaxStraight * 3);
        int count = 0;
        const float* pos = ag->corridor.getPos();
        if (dtStatusFailed(query_->findStraightPath(pos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                                    ag->corridor.getPathCount(), pts.data(), nullptr, nullptr,
                                                    &count, kMaxStraight)))
            return dtVdist(pos, ag->corridor.getTarget());
        return polylineLength(pts, count);
    }
    if (auto len = pathLength(toVec(ag->npos), a.destination_)) return *len;
    return glm::distance(toVec(ag->npos), a.destination_);
}

// --- the frame -------------------------------------------------------------------------

void NavigationWorld::onSceneLoaded() {
    // A scene of a content folder has its mesh baked beside it; scenes given in code build theirs.
    const Content* content = World::get().content();
    const std::string& scene = World::get().sceneName();
    if (content && !content->folder().empty() &&
        std::filesystem::exists(std::filesystem::path(content->folder()) / "scenes" / (scene + ".json")))
        loadForScene(bakePath(content->folder(), scene), scene);
    else
        build();
}

void NavigationWorld::onSceneUnloading() { clear(); }

void NavigationWorld::onAnimate() {
    const float dt = Time::deltaTime();
    if (dt > 0.0f && crowd_) advance(dt);
}

// Runs in three stages whose order matters: agents are placed and their fields handed over, the
// crowd moves them, then arrivals and failures are settled and the objects written. Needs a crowd,
// which onAnimate() checks.
void NavigationWorld::advance(float dt) {
    const std::vector<NavMeshAgent*> agents(agents_);
    for (NavMeshAgent* a : agents) {
        if (!place(*a, true)) continue;
        // Someone else placed the object (a respawn, a teleport): the agent follows it.
        const glm::vec3 at = a->transform().position();
        // Moves under 0.001 units pass as rounding. An object put 5 units away takes its agent
        // along; if there is no mesh near the new spot the warp is refused, and writeTransform()
        // below puts the object back.
        if (!a->suspended_ && a->lastWritten_ && glm::distance(at, *a->lastWritten_) > 1e-3f) warp(*a, at);
        // warp() gives up the old slot before taking a new one, so the index is tested again
        // before it is used.
        if (a->crowdIndex_ < 0) continue;
        // Fields may change at any time, but seldom do: only a change is handed over.
        const dtCrowdAgentParams params = paramsOf(*a);
        if (!sameParams(crowd_->getAgent(a->crowdIndex_)->params, params)) {
            crowd_->updateAgentParameters(a->crowdIndex_, &params);
            if (TapeEvent* e = tapeAgent(TapeEvent::Kind::AgentParams, a->crowdIndex_)) tapeParams(*e, params);
        }
    }
    crowd_->update(dt, nullptr);
    if (TapeEvent* e = tapeAgent(TapeEvent::Kind::CrowdUpdate, -1)) e->value = dt;
    for (NavMeshAgent* a : agents) {
        const dtCrowdAgent* ag = crowdAgent(*a);
        if (!ag) continue;
        // Target states are read after the update, so a path completed in this step can already
        // count as an arrival.
        if (a->requested_) {
            if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
                warnOnce(*a, "path", "found no path to its destination");
                a->requested_ = false;
                // Clears the failed target in the crowd as well; the goal itself stays in
                // destination_.
                halt(*a);
            } else if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && withinReach(*a, *ag)) {
                a->requested_ = false;
                a->arrived_ = true;
                halt(*a);
            }
        }
        // Comes after the halts, so an agent that has just arrived has no velocity left to turn
        // toward.
        writeTransform(*a, dt);
    }
}

bool NavigationWorld::withinReach(const NavMeshAgent& a, const dtCrowdAgent& ag) const {
    // The epsilon stands in for a stoppingDistance of 0, which a moving agent would hardly ever
    // hit exactly. With a distance of 2, the test below rules out goals more than 2.003 away
    // without a path query.
    const float reach = std::max(a.stoppingDistance, kArrivalEpsilon);
    // The path is never shorter than the straight line (the margin covers rounding), so a goal
    // that far is not reached and needs no path query.
    if (dtVdist(ag.corridor.getPos(), ag.corridor.getTarget()) > reach * 1.001f + 1e-3f) return false;
    return remaining(a) <= reach;
}

void NavigationWorld::writeTransform(NavMeshAgent& a, float dt) {
    if (a.suspended_) return;
    const dtCrowdAgent* ag = crowdAgent(a);
    if (!ag) return;
    const glm::vec3 p = toVec(ag->npos) + glm::vec3(0.0f, a.baseOffset, 0.0f);
    Transform& t = a.transform();
    t.setPosition(p);
    // Has to match the position just written, or the next advance would take the agent's own step
    // for a teleport and warp it.
    a.lastWritten_ = p;
    if (!a.updateRotation) return;
    const glm::vec3 v = flat(toVec(ag->vel));
    // Near standstill the velocity gives no steady direction, so the object keeps the rotation it
    // has.
    if (glm::length(v) < 1e-3f) return;
    // Degrees allowed in this step: 120 per second over 0.02 seconds is 2.4. A speed that is
    // negative or not finite gives 0, so the object does not turn.
    const float step = std::isfinite(a.angularSpeed) ? std::max(a.angularSpeed, 0.0f) * dt : 0.0f;
    t.setRotation(rotateTowards(t.rotation(), lookRotation(v), step));
}

}  // namespace platform::detail
