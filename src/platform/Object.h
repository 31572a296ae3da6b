#pragma once
// Identity and liveness shared by objects and components, and the weak handle `Ref<T>`.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {

// Thrown when game code goes through an empty or dead handle; the engine's guard logs it.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

// One per object or component; handles share it, so they can tell when their target is gone.
struct Anchor {
    std::uint64_t id = 0;
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t instanceId() const { return anchor_->id; }
    // False from the moment its destruction or its scene's teardown starts being carried out.
    bool alive() const { return anchor_->alive; }
    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

protected:
    void markDead() { anchor_->alive = false; }
    friend class World;

private:
    std::shared_ptr<Anchor> anchor_;
};

// Weak handle: reads as empty once its target is destroyed or its scene is unloaded.
// Compares and hashes by identity, dead or alive.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: implicit, like assigning an engine reference
        if (target) {
            anchor_ = static_cast<const Object*>(target)->anchor();
            ptr_ = target;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : anchor_(other.anchor_), ptr_(other.ptr_) {}

    // The target while alive, else null. Valid until the current callback returns.
    T* get() const { return (anchor_ && anchor_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool isSet() const { return get() != nullptr; }

    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    T& checked() const {
        T* p = get();
        if (!p) throw MissingReference(anchor_ ? "The object has been destroyed" : "The reference is not set");
        return *p;
    }

    // Checked downcast: empty for the wrong kind or a dead target.
    template <typename U>
    Ref<U> as() const {
        T* p = get();
        return Ref<U>(p ? dynamic_cast<U*>(p) : nullptr);
    }

    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }

    // Identity of the target, kept after it dies; 0 for a handle never set.
    std::uint64_t id() const { return anchor_ ? anchor_->id : 0; }
    // The pointer last set, even when dead; compare only, never dereference.
    const T* address() const { return ptr_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id() == b.id(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* p) {
        return p ? a.id() == static_cast<const Object*>(p)->instanceId() : !a;
    }
    friend bool operator<(const Ref& a, const Ref& b) { return a.id() < b.id(); }

private:
    template <typename U>
    friend class Ref;
    std::shared_ptr<Anchor> anchor_;
    T* ptr_ = nullptr;
};

}  // namespace platform

template <typename T>
struct std::hash<platform::Ref<T>> {
    std::size_t operator()(const platform::Ref<T>& r) const noexcept { return std::hash<std::uint64_t>()(r.id()); }
};
