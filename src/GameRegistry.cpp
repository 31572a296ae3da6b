/*
 * Joins the five subsystems' type lists in a fixed order and registers those entries that carry a
 * factory, skipping abstract bases.
 */
#include "GameRegistry.h"

#include "platform/Content.h"

namespace game {

std::vector<ComponentTypes> gameTypes() {
    return {coreTypes(), levelTypes(), combatTypes(), frontendTypes(), servicesTypes()};
}

void registerGameTypes() {
    for (const ComponentTypes& types : gameTypes())
        for (const auto& e : types.entries)
            if (e.make) platform::ComponentRegistry::add(e.name, e.make);
}

}  // namespace game
