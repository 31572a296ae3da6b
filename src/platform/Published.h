#pragma once
// A published scene instance: the component of the loaded scene that others reach through a
// class-wide field. The component publishes itself when it wakes and withdraws when it is
// destroyed, only if it is still the published one; the handle reads as none once its target is
// gone, and the process reset forgets it.
#include <cstdint>
#include <string>
#include <typeinfo>

#include "platform/Object.h"
#include "platform/Process.h"

namespace platform {

template <typename T>
class Published {
public:
    // The published component while it lives, else null.
    T* get() const { return current_.get(); }
    // Throws `MissingReference` when none is published.
    T* operator->() const { return &current_.checked(); }
    explicit operator bool() const { return current_.isSet(); }
    friend bool operator==(const Published& p, const T* t) { return p.current_ == t; }

    void publish(T& component) {
        if (!registered_) {
            registered_ = true;
            Process::registerReset(std::string("published ") + typeid(T).name() + "@" +
                                       std::to_string(reinterpret_cast<std::uintptr_t>(this)),
                                   [this] { current_.reset(); });
        }
        current_ = &component;
    }
    // Forgets `component` when it is the published one (a newer one stays).
    void withdraw(const T& component) {
        if (current_ == &component) current_.reset();
    }

private:
    Ref<T> current_;
    bool registered_ = false;
};

}  // namespace platform
