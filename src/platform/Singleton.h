#pragma once
// A process singleton: created on first use, replaceable by a test double, and gone with the
// process reset (the next use creates a fresh one).
#include <memory>
#include <typeinfo>

#include "platform/Process.h"

namespace platform {

template <typename T>
class Singleton {
public:
    // The installed double, else the one instance (created on first use).
    static T& get() {
        registerReset();
        if (stand_) return *stand_;
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }
    // Test use: `get` answers `stand` while it is installed; not owned; null removes it.
    static void install(T* stand) {
        registerReset();
        stand_ = stand;
    }
    // Forgets the double and the instance; also run by the process reset.
    static void reset() {
        stand_ = nullptr;
        instance_.reset();
    }

private:
    static void registerReset() {
        // On first use, so each instantiated singleton joins the process reset without a hook per class.
        [[maybe_unused]] static const bool registered = (Process::registerReset(typeid(T).name(), &reset), true);
    }

    static inline std::unique_ptr<T> instance_;
    static inline T* stand_ = nullptr;
};

// Test use: a double of the singleton `T` that is installed while it lives.
template <typename T>
class StandIn : public T {
public:
    StandIn() { Singleton<T>::install(this); }
    ~StandIn() override { Singleton<T>::install(nullptr); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
};

}  // namespace platform
