#pragma once
// Small physics scenes made in code: boxes, spheres, capsules, mesh quads, a ground and a
// character controller, each with a layer, a tag and a trigger flag.
#include <string>

#include "platform/GameObject.h"
#include "platform/math.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "support/TestWorld.h"

namespace testing_support {

struct Solid {
    Solid(std::string layer_ = "Default", std::string tag_ = "", bool trigger_ = false)
        : layer(std::move(layer_)), tag(std::move(tag_)), trigger(trigger_) {}
    std::string layer;
    std::string tag;
    bool trigger;
};

platform::BoxCollider& addBox(TestWorld& w, const std::string& name, const glm::vec3& position, const glm::vec3& size,
                              const Solid& s = {});
platform::SphereCollider& addSphere(TestWorld& w, const std::string& name, const glm::vec3& position, float radius,
                                    const Solid& s = {});
platform::CapsuleCollider& addCapsule(TestWorld& w, const std::string& name, const glm::vec3& position, float radius,
                                      float height, const Solid& s = {});
// A quad mesh of `size` turned by Euler angles `euler` (0 faces along -z).
platform::MeshCollider& addQuad(TestWorld& w, const std::string& name, const glm::vec3& position,
                                const glm::vec3& euler, const glm::vec2& size, const Solid& s = {});
// A 200 x 1 x 200 box whose top is at `y`.
platform::BoxCollider& addGround(TestWorld& w, float y = 0.0f);
// A controller of radius 0.5 and height 2 whose feet are at `feet` (centre one unit above).
platform::CharacterController& addController(TestWorld& w, const std::string& name, const glm::vec3& feet,
                                             const Solid& s = {"Player", "Player", false});

}  // namespace testing_support
