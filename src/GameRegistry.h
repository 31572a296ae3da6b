#pragma once
// The game's component types by subsystem. Each subsystem's registry (<Subsystem>Registry.cpp)
// lists exactly the component classes of its own folder, abstract bases included; registerGameTypes()
// hands the others to the scene-data loader (idempotent). A test checks the lists against the sources.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"

namespace game {

struct ComponentTypes {
    using Factory = std::unique_ptr<platform::Component> (*)();
    struct Entry {
        std::string name;
        Factory make;  // none for an abstract base
    };

    std::string folder;  // under src/
    std::vector<Entry> entries;

    template <typename T>
    void add() {
        if constexpr (std::is_abstract_v<T>)
            entries.push_back({T::kClassName, nullptr});
        else
            entries.push_back(
                {T::kClassName, []() -> std::unique_ptr<platform::Component> { return std::make_unique<T>(); }});
    }
};

ComponentTypes coreTypes();
ComponentTypes levelTypes();
ComponentTypes combatTypes();
ComponentTypes frontendTypes();
ComponentTypes servicesTypes();

// Every subsystem's list, in registration order.
std::vector<ComponentTypes> gameTypes();

void registerGameTypes();

}  // namespace game
