#pragma once
// Recast builds the mesh, Detour answers queries, DetourCrowd steers the agents. Internal to
// the platform: game code includes NavMesh.h and NavMeshAgent.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/math.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace platform::detail {

class NavigationWorld : public Subsystem {
public:
    static NavigationWorld& get();

    NavMeshSettings settings;
    // A goal with no stopping distance counts as reached this close: the crowd slows down
    // toward it and would otherwise creep on for ever.
    static constexpr float kArrivalEpsilon = 0.05f;

    // Fields of the marked colliders as triangles (defined with the builder).
    struct Geometry;

    bool build();
    void clear();
    NavMeshSource source() const { return source_; }
    // A scene's mesh from its bake when the bake matches the scene's geometry, else built (with a
    // warning naming the command that re-bakes).
    bool loadForScene(const std::string& file, const std::string& scene);
    bool bake(const std::string& file);
    NavMeshBake bakeState(const std::string& file);
    static std::string bakePath(const std::string& folder, const std::string& scene);
    bool built() const { return mesh_ != nullptr; }
    std::optional<glm::vec3> nearest(const glm::vec3& p, const glm::vec3& halfExtents) const;
    std::optional<float> pathLength(const glm::vec3& from, const glm::vec3& to) const;

    // --- agents ---
    void add(NavMeshAgent& a);
    void remove(NavMeshAgent& a);
    // Places the agent in the crowd when it is not yet; false when it is not near the mesh.
    bool place(NavMeshAgent& a, bool warn);
    const dtCrowdAgent* crowdAgent(const NavMeshAgent& a) const;
    void request(NavMeshAgent& a);
    // setDestination's goal: `target` snapped onto the mesh once, into the agent's destination;
    // `poly` (a dtPolyRef) is what request() hands the crowd with it.
    bool snapGoal(NavMeshAgent& a, const glm::vec3& target, std::uint64_t& poly) const;
    void request(NavMeshAgent& a, std::uint64_t poly, const glm::vec3& target);
    void halt(NavMeshAgent& a);
    bool warp(NavMeshAgent& a, const glm::vec3& p);
    float remaining(const NavMeshAgent& a) const;

    // --- frame hooks ---
    void onAnimate() override;
    void onSceneLoaded() override;
    void onSceneUnloading() override;

    void reset();
    // Writes every crowd agent's position on the floor tape.
    void tapePositions() const;

private:
    void tapeAdd(int index, const glm::vec3& at, const dtCrowdAgentParams& params) const;
    NavigationWorld();
    ~NavigationWorld() override;
    void advance(float dt);
    void writeTransform(NavMeshAgent& a, float dt);
    bool settingsUsable() const;
    // Recast's build of the geometry into Detour data.
    bool buildData(const Geometry& g, std::vector<unsigned char>& out) const;
    // The mesh, its query and its crowd from Detour data; agents are placed on it.
    bool install(const std::vector<unsigned char>& data, NavMeshSource source);
    void unplace(NavMeshAgent& a);
    // Reached its goal: the rest of the path is within the stopping distance.
    bool withinReach(const NavMeshAgent& a, const dtCrowdAgent& ag) const;

    struct MeshDeleter {
        void operator()(dtNavMesh* m) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const;
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* c) const;
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::vector<NavMeshAgent*> agents_;  // enabled agents, in the order they were enabled
    NavMeshSource source_ = NavMeshSource::None;
};

}  // namespace platform::detail
