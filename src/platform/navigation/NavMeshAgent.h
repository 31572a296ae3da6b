#pragma once
// An agent that walks its object over the navigation mesh toward a destination, in the
// animation-advance step of the frame (scaled time: no motion while paused). Speed, angular
// speed, acceleration and the other public fields may be written at any time; a write takes
// effect at the next advance.
#include <limits>
#include <optional>

#include "platform/Component.h"
#include "platform/math.h"

namespace platform {

namespace detail {
class NavigationWorld;
}

class NavMeshAgent : public Component {
    PLATFORM_COMPONENT(NavMeshAgent, Component)
public:
    enum class Avoidance : int { None = 0, Low = 1, Medium = 2, Good = 3, High = 4 };

    // Editor data.
    float speed = 3.5f;            // units per second
    float angularSpeed = 120.0f;   // degrees per second
    float acceleration = 8.0f;     // units per second squared
    float stoppingDistance = 0.0f; // arrives this far (along the path) from the destination
    float radius = 0.5f;           // for avoidance between agents
    float height = 2.0f;
    float baseOffset = 0.0f;       // the object's origin above the mesh
    bool updateRotation = true;    // turn the object toward its motion
    Avoidance obstacleAvoidanceType = Avoidance::High;

    ~NavMeshAgent() override;
    void fields(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // Sets the goal (the nearest point of the mesh) and releases a stopped agent, either stop
    // mode. False, with a warning once, when the goal or the agent is not on the mesh.
    bool setDestination(const glm::vec3& target);
    // The goal last set (on the mesh), or the agent's own position when none was set.
    glm::vec3 destination() const;
    bool hasDestination() const { return hasDestination_; }

    // Halts at once and keeps the goal. With `stopUpdates` the agent also stops writing its
    // object's position and rotation, so other code may turn or place the object meanwhile.
    void stop(bool stopUpdates = false);
    // Movement and transform updates come back; the walk toward the kept goal goes on.
    void resume();
    bool isStopped() const { return stopped_; }
    bool updatesSuspended() const { return suspended_; }

    // Puts the agent (and its object) at the nearest point of the mesh to `position`, keeping
    // its goal. False when there is no mesh near it.
    bool warp(const glm::vec3& position);

    // True until the path to a goal just set has been computed (at the next advance).
    bool pathPending() const;
    // A path to the goal is being followed.
    bool hasPath() const;
    // Reached the goal (within stoppingDistance) since it was last set.
    bool arrived() const { return arrived_; }
    // Distance along the path to the goal; the straight distance when no path is followed;
    // infinity while the path is pending; 0 without a goal.
    float remainingDistance() const;
    glm::vec3 velocity() const;
    // The agent's position on the mesh (the object may be elsewhere while updates are suspended).
    glm::vec3 nextPosition() const;
    bool isOnNavMesh() const;

private:
    friend class detail::NavigationWorld;
    int crowdIndex_ = -1;
    bool registered_ = false;
    bool hasDestination_ = false;
    bool requested_ = false;  // the goal is handed to the crowd (not stopped, not arrived)
    bool stopped_ = false;
    bool suspended_ = false;
    bool arrived_ = false;
    glm::vec3 destination_{0.0f};
    std::optional<glm::vec3> lastWritten_;  // the position the agent last gave its object
};

}  // namespace platform
