/*
 * Passes the calls on an agent component, and the static calls on the mesh, to the one
 * NavigationWorld that owns the mesh and the crowd. The component itself keeps the goal, the state
 * flags and its index in the crowd. Enabling an agent registers it, and disabling or destroying it
 * takes it out. A new goal goes through placing, snapping to the mesh and a reach test, and then
 * either counts as arrived at once or is requested from the crowd. The flag requested_ marks a
 * goal in the crowd's hands; the frame step in NavigationWorld clears it on arrival or failure.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <DetourCrowd.h>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/navigation/NavigationWorld.h"

namespace platform {

namespace {
detail::NavigationWorld& nav() { return detail::NavigationWorld::get(); }
glm::vec3 toVec(const float* f) { return {f[0], f[1], f[2]}; }
}  // namespace

// Covers an agent destroyed while still registered; after OnDisable() the second removal does
// nothing, because remove() tests registered_.
NavMeshAgent::~NavMeshAgent() { nav().remove(*this); }

void NavMeshAgent::fields(Fields& f) {
    Base::fields(f);
    f("speed", speed);
    f("angularSpeed", angularSpeed);
    f("acceleration", acceleration);
    f("stoppingDistance", stoppingDistance);
    f("radius", radius);
    f("height", height);
    f("baseOffset", baseOffset);
    f("updateRotation", updateRotation);
    f("obstacleAvoidanceType", obstacleAvoidanceType);
    if (f.mode() == Fields::Mode::Load) {
        const int level = static_cast<int>(obstacleAvoidanceType);
        if (level < 0 || level > 4) f.fail("obstacleAvoidanceType: expected 0 (none) to 4 (high quality)");
        // The negated comparisons also refuse NaN, which a plain radius < 0 would let through.
        if (!(radius >= 0.0f) || !(height > 0.0f)) f.fail("radius and height: expected radius >= 0 and height > 0");
    }
}

void NavMeshAgent::OnEnable() { nav().add(*this); }
void NavMeshAgent::OnDisable() { nav().remove(*this); }

bool NavMeshAgent::setDestination(const glm::vec3& target) {
    auto& w = nav();
    if (!w.built()) {
        Log::once("NavMeshAgent.nomesh:" + std::to_string(instanceId()), LogLevel::Warning,
                  "Navigation agent on \"" + gameObject().name() + "\" has no navigation mesh to walk on");
        return false;
    }
    // An agent that was off the mesh when enabled gets another try here. Without a crowd index the
    // request below would do nothing.
    if (!w.place(*this, true)) return false;
    std::uint64_t poly = 0;
    // destination_ is written only when this succeeds, so a refused goal leaves the earlier goal
    // and its flags in force.
    if (!w.snapGoal(*this, target, poly)) {
        Log::once("NavMeshAgent.goal:" + std::to_string(instanceId()), LogLevel::Warning,
                  "Navigation agent on \"" + gameObject().name() + "\" was sent to a point off the navigation mesh");
        return false;
    }
    hasDestination_ = true;
    stopped_ = false;
    suspended_ = false;
    arrived_ = false;
    // Already within reach (a chaser re-aiming every frame at a target that stands still). A path
    // is never shorter than the straight line, so only near goals need the search.
    const glm::vec3 feet = nextPosition() - glm::vec3(0.0f, baseOffset, 0.0f);
    // With stoppingDistance 2, the path is searched only for goals at most 2.1 away in a straight
    // line. A path of 1.8 then counts as arrived, while one of 5 around a wall is walked.
    const float reach = std::max(stoppingDistance, detail::NavigationWorld::kArrivalEpsilon);
    if (const auto len = glm::distance(feet, destination_) <= reach + 0.1f ? w.pathLength(feet, destination_)
                                                                          : std::nullopt;
        len && *len <= reach) {
        requested_ = false;
        arrived_ = true;
        w.halt(*this);
        return true;
    }
    requested_ = true;
    w.request(*this, poly, target);
    // request() clears the flag when the crowd refuses the goal, so the flag is also the answer.
    return requested_;
}

glm::vec3 NavMeshAgent::destination() const { return hasDestination_ ? destination_ : nextPosition(); }

void NavMeshAgent::stop(bool stopUpdates) {
    stopped_ = true;
    if (stopUpdates) suspended_ = true;
    // hasDestination_ and destination_ stay as they are, which is what lets resume() ask for the
    // same goal again.
    requested_ = false;
    nav().halt(*this);
}

void NavMeshAgent::resume() {
    const bool wasStopped = stopped_;
    stopped_ = false;
    suspended_ = false;
    // An agent that was not stopped still has its request in the crowd, so asking again would only
    // restart its path search.
    if (wasStopped && hasDestination_ && !arrived_) {
        requested_ = true;
        nav().request(*this);
    }
}

bool NavMeshAgent::warp(const glm::vec3& position) {
    if (!isFinite(position) || !nav().warp(*this, position)) {
        Log::once("NavMeshAgent.warp:" + std::to_string(instanceId()), LogLevel::Warning,
                  "Navigation agent on \"" + gameObject().name() + "\" cannot be placed off the navigation mesh");
        return false;
    }
    return true;
}

bool NavMeshAgent::pathPending() const {
    if (!requested_) return false;
    const dtCrowdAgent* ag = nav().crowdAgent(*this);
    // Not in the crowd yet: the goal waits until place() succeeds and requests it.
    if (!ag) return true;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* ag = nav().crowdAgent(*this);
    return requested_ && ag && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMeshAgent::remainingDistance() const { return nav().remaining(*this); }

glm::vec3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ag = nav().crowdAgent(*this);
    return ag && !stopped_ ? toVec(ag->vel) : glm::vec3(0.0f);
}

glm::vec3 NavMeshAgent::nextPosition() const {
    // The crowd tracks the point on the mesh; adding baseOffset gives the object's origin, and
    // setDestination() subtracts it again.
    if (const dtCrowdAgent* ag = nav().crowdAgent(*this)) return toVec(ag->npos) + glm::vec3(0.0f, baseOffset, 0.0f);
    return transform().position();
}

bool NavMeshAgent::isOnNavMesh() const { return nav().crowdAgent(*this) != nullptr; }

// --- the mesh ----------------------------------------------------------------------------

NavMeshSettings& NavMesh::settings() { return nav().settings; }
bool NavMesh::build() { return nav().build(); }
void NavMesh::clear() { nav().clear(); }
bool NavMesh::isBuilt() { return nav().built(); }
NavMeshSource NavMesh::source() { return nav().source(); }
std::string NavMesh::bakePath(const std::string& contentFolder, const std::string& scene) {
    return detail::NavigationWorld::bakePath(contentFolder, scene);
}
bool NavMesh::bake(const std::string& file) { return nav().bake(file); }
NavMeshBake NavMesh::bakeState(const std::string& file) { return nav().bakeState(file); }

std::optional<glm::vec3> NavMesh::samplePosition(const glm::vec3& p, float maxDistance) {
    // Written as a negation so that NaN is refused along with zero and negative distances.
    if (!(maxDistance > 0.0f)) return std::nullopt;
    // An infinite distance still needs a finite search box; the distance test below then lets any
    // hit through.
    const float e = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    auto q = nav().nearest(p, glm::vec3(e));
    // The search box reaches past the sphere at its corners: with maxDistance 1, a point 1 away on
    // both x and z is 1.41 away and is refused.
    if (q && glm::distance(*q, p) > maxDistance) return std::nullopt;
    return q;
}

std::optional<float> NavMesh::pathLength(const glm::vec3& from, const glm::vec3& to) {
    return nav().pathLength(from, to);
}

}  // namespace platform
