/*
 * Registers the agent component type and adds the single NavigationWorld to the world as a
 * subsystem.
 */
#include "platform/Content.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"

namespace platform {

void installNavigation() {
    ComponentRegistry::add<NavMeshAgent>();
    World::get().addSubsystem(&detail::NavigationWorld::get());
}

}  // namespace platform
