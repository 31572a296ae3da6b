/*
 * Registers the four collider shapes, the character controller and the kinematic body as component
 * types, then adds the shared physics world to the World as a subsystem.
 */
#include "platform/Content.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

void installPhysics() {
    ComponentRegistry::add<BoxCollider>();
    ComponentRegistry::add<SphereCollider>();
    ComponentRegistry::add<CapsuleCollider>();
    ComponentRegistry::add<MeshCollider>();
    ComponentRegistry::add<CharacterController>();
    ComponentRegistry::add<Rigidbody>();
    World::get().addSubsystem(&detail::PhysicsWorld::get());
}

}  // namespace platform
