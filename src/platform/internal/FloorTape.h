#pragma once
// While a tape is set, the physics and navigation services write down every call they make into
// Bullet and DetourCrowd (bodies and poses, casts, sweeps and contact tests, the navigation mesh,
// agents and crowd updates), so a benchmark can replay the same calls on the libraries alone.
// Internal to the platform and the benchmarks.
#include <cstdint>
#include <vector>

#include <DetourCrowd.h>

#include "platform/math.h"
#include "platform/physics/Collider.h"

namespace platform::detail {

struct TapeShape {
    ColliderKind kind = ColliderKind::Box;
    glm::vec3 halfExtents{0.0f};  // box, with its margin
    float margin = 0.0f;
    float radius = 0.0f;       // sphere, capsule
    float halfSegment = 0.0f;  // capsule
    glm::vec3 scale{1.0f};     // mesh
    std::vector<float> vertices;
    std::vector<int> indices;
};

struct TapeEvent {
    enum class Kind : std::uint8_t {
        Body,         // id: collider serial; shape; a: position; rotation; mask: layer bit
        Pose,         // id; a: position; rotation
        Unbody,       // id
        Ray,          // a: from; b: to; mask; flag: all hits
        SphereCast,   // a: from; b: to; value: radius; mask
        Overlap,      // a: centre; value: radius; mask
        Sweep,        // capsule value, value2; rotation; a: from; b: to; id: the sweeping collider
        Contact,      // capsule value, value2; rotation; a: at; id: the probing collider
        BodyContact,  // id: a body probing the world (trigger pairs)
        NavMesh,      // a new mesh (navData) and crowd
        NavClear,     // no mesh
        AgentAdd,     // id: crowd index; a: position; params
        AgentRemove,  // id
        AgentParams,  // id; params
        AgentTarget,  // id; a: the goal to snap onto the mesh and head for
        AgentHalt,    // id: move target reset, velocities zeroed
        CrowdUpdate,  // value: dt
        Frame,        // flag: timed by the benchmark
        AgentCheck,   // id; a: the engine's agent position at this point
    };
    Kind kind = Kind::Frame;
    bool flag = false;
    int id = -1;
    int shape = -1;   // index in FloorTape::shapes
    int params = -1;  // index in FloorTape::params
    std::uint32_t mask = 0;
    float value = 0.0f;
    float value2 = 0.0f;
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct FloorTape {
    std::vector<TapeEvent> events;
    std::vector<TapeShape> shapes;
    std::vector<dtCrowdAgentParams> params;
    // The mesh of the last NavMesh event, and how its crowd was set up.
    std::vector<std::vector<unsigned char>> navData;  // one per NavMesh event
    int maxAgents = 0;
    float maxAgentRadius = 0.0f;
    dtObstacleAvoidanceParams avoidance[4]{};
    std::uint64_t self = 0;  // the collider sweeping now (controller moves)

    TapeEvent& add(TapeEvent::Kind k) {
        events.emplace_back();
        events.back().kind = k;
        return events.back();
    }
};

// The tape in use, or null (nothing is written down).
inline FloorTape*& floorTape() {
    static FloorTape* tape = nullptr;
    return tape;
}

// Starts writing into `tape` (null stops): the bodies already in the world are written first.
void startFloorTape(FloorTape* tape);
// Writes the position of every agent in the crowd (AgentCheck).
void tapeAgentPositions();

}  // namespace platform::detail
