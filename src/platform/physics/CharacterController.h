#pragma once
// A capsule standing upright that moves only through move(): it slides along solid colliders,
// climbs steps up to `stepOffset` and walkable slopes up to `slopeLimit`, and raises trigger
// events like a moving body. Casts hit it on its object's layer.
#include "platform/physics/Collider.h"

namespace platform {

class CharacterController : public Collider {
    PLATFORM_COMPONENT(CharacterController, Collider)
public:
    enum Flags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

    ShapeField<float> radius = 0.5f;
    ShapeField<float> height = 2.0f;  // end to end, caps included
    float stepOffset = 0.3f;      // highest ledge climbed while walking on the ground
    float slopeLimit = 45.0f;     // steepest walkable slope, degrees
    float skinWidth = 0.08f;      // gap kept to the surfaces it touches
    float minMoveDistance = 0.0f; // shorter moves do nothing

    void fields(Fields& f) override;
    ColliderKind kind() const override { return ColliderKind::Controller; }

    // Sweeps the capsule by `motion` and places the object; answers the flags of this move.
    int move(const glm::vec3& motion);

    int collisionFlags() const { return flags_; }
    // Touched below in the last move.
    bool isGrounded() const { return (flags_ & Below) != 0; }
    // The displacement of the last move divided by its frame time (zero in a paused frame).
    glm::vec3 velocity() const { return velocity_; }

    // World-scaled capsule: radius, and half the distance between the cap centres.
    float worldRadius() const;
    float worldHalfSegment() const;

private:
    int flags_ = None;
    glm::vec3 velocity_{0.0f};
};

}  // namespace platform
