#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/internal/FloorTape.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

void CharacterController::fields(Fields& f) {
    Base::fields(f);
    f("radius", radius.stored());
    f("height", height.stored());
    f("stepOffset", stepOffset);
    f("slopeLimit", slopeLimit);
    f("skinWidth", skinWidth);
    f("minMoveDistance", minMoveDistance);
}

float CharacterController::worldRadius() const { return detail::describe(*this).radius; }
float CharacterController::worldHalfSegment() const { return detail::describe(*this).halfSegment; }

namespace {

bool within(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// Moves the capsule's centre through the world, keeping `skin` from the surfaces it meets.
struct Sweeper {
    detail::PhysicsWorld& world;
    const btConvexShape& shape;
    detail::PhysicsWorld::Accept accept;
    float skin;

    // Along unit `dir` by up to `dist`; answers the surface it ends in contact with, if any.
    std::optional<detail::SweepHit> go(glm::vec3& pos, const glm::vec3& dir, float dist) const {
        auto hit = world.sweep(shape, identityRotation(), pos, dir, dist + skin, accept);
        if (!hit) {
            pos += dir * dist;
            return std::nullopt;
        }
        pos += dir * std::clamp(hit->distance - skin, 0.0f, dist);
        return hit;
    }
};

}  // namespace

int CharacterController::move(const glm::vec3& motion) {
    const int lastFlags = flags_;
    flags_ = None;
    velocity_ = glm::vec3(0.0f);
    if (!isFinite(motion)) {
        Log::once("CharacterController.motion:" + std::to_string(instanceId()), LogLevel::Warning,
                  "Character controller on \"" + gameObject().name() + "\" ignores a move that is not finite");
        return None;
    }
    if (!isLive()) {
        Log::once("CharacterController.inactive:" + std::to_string(instanceId()), LogLevel::Warning,
                  "Character controller on \"" + gameObject().name() + "\" cannot move while disabled or inactive");
        return None;
    }
    if (glm::length(motion) < minMoveDistance) return None;

    auto& world = detail::PhysicsWorld::get();
    if (detail::FloorTape* t = detail::floorTape()) t->self = creationSerial();
    // Everything it may meet is read at its current pose and size.
    world.sync();
    const detail::ShapeDesc d = detail::PhysicsWorld::body(*this).desc;
    btCapsuleShape shape(std::max(d.radius, 1e-4f), 2.0f * d.halfSegment);
    const GameObject* own = &gameObject();
    const Sweeper sweeper{world, shape,
                          [own](Collider& c) {
                              return (!c.isTrigger || c.isCharacterController()) && !within(&c.gameObject(), own);
                          },
                          std::max(skinWidth, 1e-3f)};

    const glm::vec3 start = d.position;
    glm::vec3 pos = start;
    // First out of anything that moved into it or that it was placed in.
    for (int i = 0; i < 4; ++i) {
        const auto pens = world.penetrations(shape, identityRotation(), pos, sweeper.accept);
        const detail::Penetration* deepest = nullptr;
        for (const auto& p : pens)
            if (!deepest || p.depth > deepest->depth) deepest = &p;
        if (!deepest || deepest->depth < 1e-4f) break;
        pos += deepest->normal * (deepest->depth + 1e-3f);
    }
    const glm::vec3 recovered = pos;
    const float cosLimit = std::cos(clamp(slopeLimit, 0.0f, 90.0f) * kDeg2Rad);
    const glm::vec3 lateral(motion.x, 0.0f, motion.z);
    const float lateralLength = glm::length(lateral);

    // Up (rising motion, plus the step height when stepping), across with sliding, then down
    // (falling motion, plus the step height back). Answers the ground met on the way down.
    auto attempt = [&](bool step, int& flags) {
        pos = recovered;
        flags = None;
        float lift = 0.0f;
        const float rise = std::max(motion.y, 0.0f);
        if (const float up = rise + (step ? stepOffset : 0.0f); up > 0.0f) {
            const float before = pos.y;
            if (sweeper.go(pos, Vec3::up, up) && rise > 0.0f) flags |= Above;
            lift = std::max(0.0f, (pos.y - before) - rise);
        }
        if (lateralLength > 0.0f) {
            glm::vec3 remaining = lateral;
            glm::vec3 lastNormal(0.0f);
            for (int i = 0; i < 4; ++i) {
                const float len = glm::length(remaining);
                if (len < 1e-6f) break;
                const glm::vec3 dir = remaining / len;
                const glm::vec3 before = pos;
                const auto hit = sweeper.go(pos, dir, len);
                if (!hit) break;
                glm::vec3 n = hit->normal;
                if (n.y < cosLimit) {
                    // A wall, or a slope too steep to climb: slide along it on the level.
                    flags |= Sides;
                    if (const glm::vec3 f = platform::normalize(flat(n)); f != glm::vec3(0.0f)) n = f;
                }
                remaining = dir * std::max(0.0f, len - glm::length(pos - before));
                remaining -= n * glm::dot(remaining, n);
                if (i > 0 && std::fabs(glm::dot(n, lastNormal)) < 0.999f) {
                    const glm::vec3 crease = platform::normalize(glm::cross(lastNormal, n));
                    remaining = crease * glm::dot(remaining, crease);
                }
                lastNormal = n;
                if (glm::dot(remaining, lateral) <= 0.0f) break;
            }
        }
        std::optional<detail::SweepHit> ground;
        if (const float down = std::max(-motion.y, 0.0f) + lift; down > 0.0f) {
            const float before = pos.y;
            ground = sweeper.go(pos, Vec3::down, down);
            if (ground) {
                flags |= ground->normal.y > 0.0f ? Below : Sides;
                if (ground->normal.y < cosLimit) {
                    // Too steep to stand on: the rest of the fall slides down it.
                    glm::vec3 rest = Vec3::down * std::max(0.0f, down - (before - pos.y));
                    rest -= ground->normal * glm::dot(rest, ground->normal);
                    if (const float len = glm::length(rest); len > 1e-6f) sweeper.go(pos, rest / len, len);
                }
            }
        }
        return ground;
    };

    int flags = None;
    const bool canStep = stepOffset > 0.0f && lateralLength > 0.0f && (lastFlags & Below);
    const auto ground = attempt(canStep, flags);
    // A step must land on walkable ground; otherwise the move goes again without it.
    if (canStep && ground && ground->normal.y < cosLimit && pos.y > start.y + 1e-4f) attempt(false, flags);
    flags_ = flags;

    transform().setPosition(transform().position() + (pos - start));
    world.sync(*this);
    const float dt = Time::deltaTime();
    if (dt > 0.0f) velocity_ = (pos - start) / dt;
    return flags_;
}

}  // namespace platform
