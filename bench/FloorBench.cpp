// The floor of the level frame: the calls the frame of bench/EnemyLevel.h makes into Bullet and
// DetourCrowd (bodies and poses, casts, sweeps and contact tests, agents and crowd updates) are
// written on a tape at 5, 20 and 50 soldiers and replayed on the libraries alone, with nothing
// around them. The replay's agents must end where the engine's did. The engine's frame is timed
// over the same frames in a run without the tape; `ratio` is engine over floor, both in this
// thread's CPU time.
#include <benchmark/benchmark.h>

#include <ctime>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <btBulletCollisionCommon.h>

#include "platform/internal/FloorTape.h"

#include "BenchWorld.h"
#include "EnemyLevel.h"

namespace {

using bench::EnemyLevel;
using platform::ColliderKind;
using platform::detail::FloorTape;
using platform::detail::TapeEvent;
using platform::detail::TapeShape;

// CPU time: the machine is shared, and waiting for a core is neither side's cost.
double cpuNs() { return bench::cpuSeconds() * 1e9; }

btVector3 bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
// btQuaternion takes x, y, z, w while glm::quat's constructor takes w first, so the components are
// passed by name. The `glm::quat(1, 0, 0, 0)` used further down is therefore the identity.
btTransform bt(const glm::quat& q, const glm::vec3& p) { return btTransform(btQuaternion(q.x, q.y, q.z, q.w), bt(p)); }

// Contact tests that only count what they touch, optionally ignoring one object.
struct Touching : btCollisionWorld::ContactResultCallback {
    // Null ignores nothing, since the proxy of an object in the world carries a non-null client
    // object.
    const btCollisionObject* ignore = nullptr;
    int touched = 0;
    // Runs in the broadphase, so an ignored object costs no narrowphase work. The base test must
    // stay in the condition, or the callback's group and mask would stop counting.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != ignore && ContactResultCallback::needsCollision(proxy);
    }
    // Called per contact point, not per object: one body touching at four points adds 4.
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        ++touched;
        return 0;
    }
};

// A closest-hit sweep that skips the mover's own body, which would otherwise be a candidate for
// every sweep starting from it.
struct ClosestNot : btCollisionWorld::ClosestConvexResultCallback {
    ClosestNot(const btVector3& a, const btVector3& b, const btCollisionObject* self)
        : ClosestConvexResultCallback(a, b), ignore(self) {}
    const btCollisionObject* ignore;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != ignore && ClosestConvexResultCallback::needsCollision(proxy);
    }
};

// Bullet and DetourCrowd alone, set up as the engine sets them up.
class Floor {
public:
    // With deferred collide the broadphase does not look for overlapping pairs each time a proxy
    // is added or moved. Nothing here reads pairs: the world is only asked for casts, sweeps and
    // contact tests.
    Floor() { broadphase_.m_deferedcollide = true; }
    ~Floor() { freeNav(); }
    // The Detour pointers are owned and freed in the destructor, so a copy would free them twice.
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    // Replays the whole tape; answers the CPU time spent in timed frames. With `byKind` each call
    // is timed too (only for the split: the clock reads cost about as much as the smallest calls).
    double replay(const FloorTape& tape, bool byKind) {
        double timedNs = 0;
        bool timing = false;
        double since = 0;
        for (const TapeEvent& e : tape.events) {
            // A Frame event ends one frame and begins the next, with a single clock reading for
            // both so no time falls between them. Its flag says whether the frame it begins is
            // timed: a true one at 100 ns followed by a false one at 250 ns adds 150 ns. Events
            // before the first Frame are played untimed.
            if (e.kind == TapeEvent::Kind::Frame) {
                const double now = cpuNs();
                if (timing) timedNs += now - since;
                timing = e.flag;
                since = now;
                ++(e.flag ? timedFrames : otherFrames);
                continue;
            }
            if (timing && byKind) {
                const double t = cpuNs();
                play(tape, e);
                kindNs[static_cast<std::size_t>(e.kind)] += cpuNs() - t;
            } else {
                play(tape, e);
            }
        }
        // The last frame has no Frame event after it, so a timed one is closed here.
        if (timing) timedNs += cpuNs() - since;
        return timedNs;
    }

    long timedFrames = 0;
    long otherFrames = 0;
    // Indexed by the numeric value of the kind, which must stay below 32. Filled only when
    // replaying with `byKind`.
    double kindNs[32]{};  // time in timed frames by event kind
    long checked = 0;
    long mismatched = 0;
    // Agents that landed in another crowd slot than on the tape. Later events name agents by slot,
    // so one such mismatch sends them to the wrong agent.
    long indexMismatches = 0;
    long hits = 0;

private:
    // What one collision object needs to stay alive. Bullet keeps plain pointers along the chain:
    // object to shape, scaled shape to mesh, mesh to array, array to the vertex and index buffers.
    struct Body {
        btCollisionObject object;
        std::unique_ptr<btCollisionShape> shape;
        std::vector<float> vertices;
        std::vector<int> indices;
        std::unique_ptr<btTriangleIndexVertexArray> array;
        std::unique_ptr<btBvhTriangleMeshShape> mesh;
    };

    void play(const FloorTape& tape, const TapeEvent& e) {
        switch (e.kind) {
            case TapeEvent::Kind::Body: addBody(tape.shapes[static_cast<std::size_t>(e.shape)], e); break;
            case TapeEvent::Kind::Pose: {
                Body& b = *bodies_.at(e.id);
                b.object.setWorldTransform(bt(e.rotation, e.a));
                // Queries find bodies through their broadphase boxes, and no world step refreshes
                // those here. Without this the body would still be looked for at its old place.
                world_.updateSingleAabb(&b.object);
                break;
            }
            case TapeEvent::Kind::Unbody: {
                auto it = bodies_.find(e.id);
                // Must come before the erase: the world holds a raw pointer to the object that the
                // erase destroys.
                world_.removeCollisionObject(&it->second->object);
                bodies_.erase(it);
                break;
            }
            case TapeEvent::Kind::Ray:
                // The two callbacks cost differently: the closest-hit one shortens the ray at each
                // hit, while the all-hits one keeps its full length and tests everything along it.
                if (e.flag) {
                    btCollisionWorld::AllHitsRayResultCallback cb(bt(e.a), bt(e.b));
                    cb.m_collisionFilterMask = static_cast<int>(e.mask);
                    world_.rayTest(bt(e.a), bt(e.b), cb);
                    hits += cb.hasHit() ? 1 : 0;
                } else {
                    btCollisionWorld::ClosestRayResultCallback cb(bt(e.a), bt(e.b));
                    cb.m_collisionFilterMask = static_cast<int>(e.mask);
                    world_.rayTest(bt(e.a), bt(e.b), cb);
                    hits += cb.hasHit() ? 1 : 0;
                }
                break;
            case TapeEvent::Kind::SphereCast: {
                btSphereShape sphere(e.value);
                btCollisionWorld::ClosestConvexResultCallback cb(bt(e.a), bt(e.b));
                cb.m_collisionFilterMask = static_cast<int>(e.mask);
                world_.convexSweepTest(&sphere, bt(glm::quat(1, 0, 0, 0), e.a), bt(glm::quat(1, 0, 0, 0), e.b), cb);
                hits += cb.hasHit() ? 1 : 0;
                break;
            }
            case TapeEvent::Kind::Overlap: {
                btSphereShape sphere(e.value);
                btCollisionObject probe;
                // The probe is never added to the world; contactTest takes its box straight from
                // its shape and transform.
                probe.setCollisionShape(&sphere);
                probe.setWorldTransform(bt(glm::quat(1, 0, 0, 0), e.a));
                Touching cb;
                cb.m_collisionFilterMask = static_cast<int>(e.mask);
                world_.contactTest(&probe, cb);
                break;
            }
            case TapeEvent::Kind::Sweep: {
                // Bullet's capsule height is the distance between the two cap centres, hence the
                // doubled half segment. Radius 0.4 and half segment 0.5 give height 1.0 and a
                // total length of 1.8.
                btCapsuleShape capsule(e.value, 2.0f * e.value2);
                ClosestNot cb(bt(e.a), bt(e.b), self(e.id));
                world_.convexSweepTest(&capsule, bt(e.rotation, e.a), bt(e.rotation, e.b), cb);
                break;
            }
            case TapeEvent::Kind::Contact: {
                btCapsuleShape capsule(e.value, 2.0f * e.value2);
                btCollisionObject probe;
                probe.setCollisionShape(&capsule);
                probe.setWorldTransform(bt(e.rotation, e.a));
                Touching cb;
                cb.ignore = self(e.id);
                world_.contactTest(&probe, cb);
                break;
            }
            case TapeEvent::Kind::BodyContact: {
                Touching cb;
                // No `ignore` is needed, as contactTest skips the object it is given.
                world_.contactTest(&bodies_.at(e.id)->object, cb);
                break;
            }
            case TapeEvent::Kind::NavMesh: startNav(tape, tape.navData[static_cast<std::size_t>(e.id)]); break;
            case TapeEvent::Kind::NavClear: freeNav(); break;
            case TapeEvent::Kind::AgentAdd: {
                // addAgent takes the first free slot, so the same order of adds and removes yields
                // the same indices. It returns -1 when the crowd is full, which also counts as a
                // mismatch.
                const int index = crowd_->addAgent(&e.a.x, &tape.params[static_cast<std::size_t>(e.params)]);
                if (index != e.id) ++indexMismatches;
                break;
            }
            case TapeEvent::Kind::AgentRemove: crowd_->removeAgent(e.id); break;
            case TapeEvent::Kind::AgentParams:
                crowd_->updateAgentParameters(e.id, &tape.params[static_cast<std::size_t>(e.params)]);
                break;
            case TapeEvent::Kind::AgentTarget: {
                // Half extents: the search box is 4 wide, 8 high and 4 deep around the target.
                const float ext[3] = {2.0f, 4.0f, 2.0f};
                dtPolyRef ref = 0;
                float p[3];
                // The search can succeed without finding a polygon, leaving `ref` at 0, so both
                // are tested. In that case the agent keeps the target it had.
                if (dtStatusSucceed(query_->findNearestPoly(&e.a.x, ext, &filter_, &ref, p)) && ref)
                    crowd_->requestMoveTarget(e.id, ref, p);
                break;
            }
            case TapeEvent::Kind::AgentHalt: {
                // Resetting the target leaves the current velocity, which the crowd would only
                // brake at the agent's maximum acceleration. Zeroing the velocities stops it at
                // once.
                crowd_->resetMoveTarget(e.id);
                dtCrowdAgent* ag = crowd_->getEditableAgent(e.id);
                dtVset(ag->vel, 0, 0, 0);
                dtVset(ag->dvel, 0, 0, 0);
                dtVset(ag->nvel, 0, 0, 0);
                break;
            }
            case TapeEvent::Kind::CrowdUpdate: crowd_->update(e.value, nullptr); break;
            case TapeEvent::Kind::AgentCheck: {
                ++checked;
                const dtCrowdAgent* ag = crowd_ ? crowd_->getAgent(e.id) : nullptr;
                // Compared exactly, with no tolerance: the same calls in the same order should
                // give the same floats. A missing crowd, an index out of range or an inactive
                // agent also counts as a mismatch.
                if (!ag || !ag->active || ag->npos[0] != e.a.x || ag->npos[1] != e.a.y || ag->npos[2] != e.a.z)
                    ++mismatched;
                break;
            }
            // Handled in replay(), which never passes it on.
            case TapeEvent::Kind::Frame: break;
        }
    }

    // Null for an id with no body, which makes the callbacks ignore nothing.
    const btCollisionObject* self(int id) const {
        auto it = bodies_.find(id);
        return it == bodies_.end() ? nullptr : &it->second->object;
    }

    void addBody(const TapeShape& s, const TapeEvent& e) {
        auto b = std::make_unique<Body>();
        switch (s.kind) {
            case ColliderKind::Box: {
                auto box = std::make_unique<btBoxShape>(bt(s.halfExtents));
                // setMargin shrinks the box's inner core to match, so the outer size stays at the
                // half extents.
                box->setMargin(s.margin);
                b->shape = std::move(box);
                break;
            }
            case ColliderKind::Sphere: b->shape = std::make_unique<btSphereShape>(s.radius); break;
            case ColliderKind::Capsule:
            case ColliderKind::Controller:
                b->shape = std::make_unique<btCapsuleShape>(s.radius, 2.0f * s.halfSegment);
                break;
            case ColliderKind::Mesh:
                // Copied into the body because btTriangleIndexVertexArray only points at the
                // buffers. 36 indices make 12 triangles, each three ints apart.
                b->vertices = s.vertices;
                b->indices = s.indices;
                b->array = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(b->indices.size() / 3), b->indices.data(), static_cast<int>(3 * sizeof(int)),
                    static_cast<int>(b->vertices.size() / 3), b->vertices.data(), static_cast<int>(3 * sizeof(float)));
                // Builds the bounding volume tree over the unscaled triangles; the scaled shape
                // below wraps it and applies the scale.
                b->mesh = std::make_unique<btBvhTriangleMeshShape>(b->array.get(), true);
                b->shape = std::make_unique<btScaledBvhTriangleMeshShape>(b->mesh.get(), bt(s.scale));
                break;
        }
        b->object.setCollisionShape(b->shape.get());
        b->object.setWorldTransform(bt(e.rotation, e.a));
        // The event's mask becomes the body's group, and the body itself accepts every group. A
        // body of group 2 is thus tested by a cast with mask 6 (2 & 6 = 2) and skipped by one with
        // mask 4.
        world_.addCollisionObject(&b->object, static_cast<int>(e.mask), -1);
        // An id must be removed with Unbody before it is used again, since replacing the entry
        // destroys an object the world still points at.
        bodies_[e.id] = std::move(b);
    }

    void startNav(const FloorTape& tape, const std::vector<unsigned char>& data) {
        freeNav();
        // DT_TILE_FREE_DATA hands the buffer to the mesh, which releases it with dtFree, so it
        // must come from dtAlloc. Detour also writes links into the tile data, and the copy keeps
        // the tape unchanged for the next replay.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
        std::copy(data.begin(), data.end(), copy);
        mesh_ = dtAllocNavMesh();
        if (dtStatusFailed(mesh_->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA)))
            throw std::runtime_error("the taped navigation mesh does not load");
        query_ = dtAllocNavMeshQuery();
        query_->init(mesh_, 2048);
        crowd_ = dtAllocCrowd();
        crowd_->init(tape.maxAgents, tape.maxAgentRadius, mesh_);
        // After init, which fills these slots with defaults of its own.
        for (int i = 0; i < 4; ++i) crowd_->setObstacleAvoidanceParams(i, &tape.avoidance[i]);
    }

    // The crowd and the query point into the mesh, so the mesh goes last. The dtFree calls accept
    // null and the pointers are reset, so this may run before any mesh is loaded or twice in a
    // row.
    void freeNav() {
        dtFreeCrowd(crowd_);
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
        crowd_ = nullptr;
        query_ = nullptr;
        mesh_ = nullptr;
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    // Stores no pairs. The order of these members matters: each one takes the address of those
    // above it.
    btNullPairCache pairs_;
    btDbvtBroadphase broadphase_{&pairs_};
    btCollisionWorld world_{&dispatcher_, &broadphase_, &config_};
    std::unordered_map<int, std::unique_ptr<Body>> bodies_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    dtQueryFilter filter_;
};

// The level's timed frames, put back between frames as the level bench does; answers the
// engine's time per timed frame.
double playLevel(EnemyLevel& level) {
    double ns = 0;
    level.timed(true);
    for (int frame = 1; frame <= bench::kTimedFrames; ++frame) {
        if (frame % bench::kSampleEvery == 0 || level.needsTopUp()) {
            // Sampling and topping up are kept out of the timed stretch, and the clock below
            // covers only frame().
            level.timed(false);
            if (frame % bench::kSampleEvery == 0) level.sample();
            level.topUp();
            level.timed(true);
        }
        const double t = cpuNs();
        level.frame();
        ns += cpuNs() - t;
    }
    level.timed(false);
    return ns / bench::kTimedFrames;
}

void BM_FloorRatio(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    const int bullets = static_cast<int>(state.range(1));
    for (auto _ : state) {
        double engineNs = 0;
        {
            // This run has no tape, so the cost of recording stays out of the engine's time.
            EnemyLevel level(soldiers, bullets);
            engineNs = playLevel(level);
            level.report(state, false);
        }
        FloorTape tape;
        {
            EnemyLevel level(soldiers, bullets, &tape);
            playLevel(level);
            // Has to run while the level, and with it its agents, still exists.
            platform::detail::tapeAgentPositions();
        }
        Floor floor;
        const double floorNs = floor.replay(tape, false) / static_cast<double>(std::max(1L, floor.timedFrames));
        // A fresh Floor, since the first one still holds its bodies and agent slots. This replay's
        // clock reads inflate its times, so `ratio` uses the first replay and the split serves
        // only the per-kind counters, whose sum can exceed `floor_us`.
        Floor split;
        split.replay(tape, true);
        // The time the benchmark reports is the floor's, per timed frame and in seconds.
        state.SetIterationTime(floorNs * 1e-9);
        state.counters["engine_us"] = engineNs / 1e3;
        state.counters["floor_us"] = floorNs / 1e3;
        state.counters["ratio"] = engineNs / floorNs;
        auto kindUs = [&](std::initializer_list<TapeEvent::Kind> kinds) {
            double ns = 0;
            for (auto k : kinds) ns += split.kindNs[static_cast<std::size_t>(k)];
            return ns / static_cast<double>(std::max(1L, split.timedFrames)) / 1e3;
        };
        using K = TapeEvent::Kind;
        state.counters["floor_casts_us"] = kindUs({K::Ray, K::SphereCast, K::Overlap});
        state.counters["floor_moves_us"] = kindUs({K::Sweep, K::Contact, K::BodyContact});
        state.counters["floor_bodies_us"] = kindUs({K::Body, K::Pose, K::Unbody});
        state.counters["floor_crowd_us"] = kindUs({K::CrowdUpdate});
        state.counters["floor_agents_us"] =
            kindUs({K::AgentAdd, K::AgentRemove, K::AgentParams, K::AgentTarget, K::AgentHalt});
        state.counters["agents_checked"] = static_cast<double>(floor.checked);
        state.counters["agents_off"] = static_cast<double>(floor.mismatched + floor.indexMismatches);
        state.counters["events_per_frame"] =
            static_cast<double>(tape.events.size()) / static_cast<double>(floor.timedFrames + floor.otherFrames);
        // Both averages must cover the same number of frames for the ratio to mean anything.
        if (floor.timedFrames != bench::kTimedFrames) state.SkipWithError("the tape lost timed frames");
        // Zero checks is an error too, or a tape without agent checks would pass as a match.
        if (floor.checked == 0 || floor.mismatched + floor.indexMismatches > 0)
            state.SkipWithError("the replayed agents did not end where the engine's did");
    }
}
// Arguments are soldiers and bullets. One iteration is already a whole experiment: two runs of the
// level and two replays.
BENCHMARK(BM_FloorRatio)
    ->Args({5, bench::kBullets})
    ->Args({20, bench::kBullets})
    ->Args({50, bench::kBullets})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
