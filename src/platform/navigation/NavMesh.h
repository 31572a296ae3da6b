#pragma once
// The navigation mesh: built when a scene loads from the colliders marked `navigation` in
// scene data (a collider marked with `navigationWalkable` false only blocks), and answered
// queries by agents and game code.
#include <optional>
#include <string>

#include "platform/math.h"

namespace platform {

struct NavMeshSettings {
    float cellSize = 0.2f;      // horizontal voxel size
    float cellHeight = 0.05f;   // agents stand at most this far above the surface
    float agentRadius = 0.5f;   // walls are kept this far from the walkable area
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
};

// Where the mesh in use came from.
enum class NavMeshSource { None, Built, Baked };
// A bake file against the loaded scene's geometry.
enum class NavMeshBake { Current, Stale, Missing, NotNeeded };

class NavMesh {
public:
    static NavMeshSettings& settings();
    // Rebuilds from the live marked colliders (done at every scene load). Answers whether a mesh
    // with at least one walkable polygon came out; agents are placed on the new mesh.
    static bool build();
    static void clear();
    static bool isBuilt();
    // The nearest point of the mesh within `maxDistance` of `p`, or none.
    static std::optional<glm::vec3> samplePosition(const glm::vec3& p, float maxDistance);
    // The length of the shortest path between two points of the mesh, or none when there is none.
    static std::optional<float> pathLength(const glm::vec3& from, const glm::vec3& to);

    // --- bakes: a scene of a content folder loads its mesh from <folder>/navmesh/<scene>.navmesh
    // when that was baked from the same geometry and settings; otherwise it is built at load with
    // a warning. scripts/bake_navmesh.sh re-bakes every scene. ---
    static NavMeshSource source();
    static std::string bakePath(const std::string& contentFolder, const std::string& scene);
    // Builds the loaded scene's mesh and writes it, with its geometry's fingerprint, to `file`;
    // false (nothing written) when the scene has no navigation geometry.
    static bool bake(const std::string& file);
    static NavMeshBake bakeState(const std::string& file);
};

}  // namespace platform
