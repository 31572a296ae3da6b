#pragma once
// The navigation mesh: built when a scene loads from the colliders marked `navigation` in
// scene data (a collider marked with `navigationWalkable` false only blocks), and answered
// queries by agents and game code.
#include <optional>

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
};

}  // namespace platform
