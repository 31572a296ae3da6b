#pragma once
// Components: behaviour attached to one object. Callbacks are virtual; the frame loop calls them
// inside its guard, in the order the engine documents.
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Methods.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
class Fields;

// Declares a component class: its name, its base, its by-name table (which inherits the base's)
// and the per-frame steps it overrides. A class lists its own receivers in
// `static std::vector<Method> byName()`.
#define PLATFORM_COMPONENT(Class, BaseClass)                                                        \
public:                                                                                             \
    using Base = BaseClass;                                                                         \
    using Self = Class;                                                                             \
    static constexpr const char* kClassName = #Class;                                               \
    static const void* componentKey() {                                                             \
        static const char key = 0;                                                                  \
        return &key;                                                                                \
    }                                                                                               \
    bool isKindOf(const void* key) const override {                                                 \
        return key == Class::componentKey() || BaseClass::isKindOf(key);                            \
    }                                                                                               \
    const char* className() const override { return #Class; }                                       \
    unsigned frameSteps() const override {                                                          \
        /* A subclass written without this macro is visited for every step. */                      \
        return typeid(*this) == typeid(Class)                                                       \
                   ? ::platform::detail::overriddenSteps(&Class::Update, &Class::LateUpdate,         \
                                                         &Class::FixedUpdate, &Class::OnGUI)         \
                   : ::platform::kEveryFrameStep;                                                   \
    }                                                                                               \
    static const ::platform::MethodTable& staticMethods() {                                         \
        static const ::platform::MethodTable table(                                                 \
            &BaseClass::staticMethods(),                                                            \
            Class::byName == BaseClass::byName ? std::vector<::platform::Method>{} : Class::byName()); \
        return table;                                                                               \
    }                                                                                               \
    const ::platform::MethodTable& methods() const override { return staticMethods(); }            \
    std::unique_ptr<::platform::Component> newInstance() const override {                           \
        if constexpr (std::is_abstract_v<Class>) return nullptr;                                    \
        else return std::make_unique<Class>();                                                      \
    }                                                                                               \
                                                                                                    \
public:

// The per-frame steps; the frame visits a component only for those its class overrides.
enum FrameStep : unsigned {
    kUpdateStep = 1u,
    kLateUpdateStep = 2u,
    kFixedUpdateStep = 4u,
    kGuiStep = 8u,
    kEveryFrameStep = 15u,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    static constexpr const char* kClassName = "Component";
    virtual const char* className() const { return kClassName; }
    // The class's key and the test against it: what getComponent<T> asks instead of a
    // dynamic_cast, whose type comparisons cost string compares here.
    using Self = Component;
    static const void* componentKey() {
        static const char key = 0;
        return &key;
    }
    virtual bool isKindOf(const void* key) const { return key == componentKey(); }
    static const MethodTable& staticMethods() {
        static const MethodTable table;
        return table;
    }
    virtual const MethodTable& methods() const { return staticMethods(); }
    static std::vector<Method> byName() { return {}; }
    // A new instance of the same class with its construction defaults (for copies).
    virtual std::unique_ptr<Component> newInstance() const { return nullptr; }
    // Which of Update, LateUpdate, FixedUpdate and OnGUI the class overrides (FrameStep bits).
    virtual unsigned frameSteps() const { return typeid(*this) == typeid(Component) ? 0u : kEveryFrameStep; }

    // Editor data: one visit serves loading, cloning and dumping. Subclasses chain to their base.
    virtual void fields(Fields&) {}

    // Lower runs earlier among the creation and enable steps of a scene load; nothing else.
    // Engine components (colliders, cameras...) come first, so game creation steps find them.
    virtual int loadPriority() const { return std::numeric_limits<int>::min(); }
    // Quit steps with a higher order run after the others.
    virtual int quitOrder() const { return 0; }

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Engine use: the flag from editor data, before the component is attached.
    void setEnabledRaw(bool on) { enabled_ = on; }
    // Created, enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // --- lifecycle (all optional) ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnGUI() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // --- sequences ---
    SequenceHandle startSequence(Sequence seq);
    SequenceHandle startSequence(const std::string& name, const Arg& arg = {});
    void stopSequence(const std::string& name);
    void stopSequence(const SequenceHandle& handle);
    void stopAllSequences();
    bool isRunning(const std::string& name) const;

    // --- delayed by-name calls (scaled time) ---
    void invoke(const std::string& name, float delay);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

    // --- by-name messages to this component's object ---
    void sendMessage(const std::string& name, const Arg& arg = {}, bool requireReceiver = true);

    template <typename T>
    T* getComponent() const;

private:
    friend class World;
    friend class GameObject;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    unsigned steps_ = 0;  // frameSteps(), read when attached
};

namespace detail {
// T was declared with PLATFORM_COMPONENT itself (not only a base), so its key is its own.
template <typename T>
concept OwnComponentKey = requires { typename T::Self; } && std::is_same_v<typename T::Self, T>;

template <typename T>
T* componentAs(Component* c) {
    if constexpr (OwnComponentKey<T>)
        return c->isKindOf(T::componentKey()) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

// A step is overridden when the class's member is no longer Component's own.
template <typename U, typename L, typename F, typename G>
constexpr unsigned overriddenSteps(U, L, F, G) {
    using Own = void (Component::*)();
    return (std::is_same_v<U, Own> ? 0u : kUpdateStep) | (std::is_same_v<L, Own> ? 0u : kLateUpdateStep) |
           (std::is_same_v<F, Own> ? 0u : kFixedUpdateStep) | (std::is_same_v<G, Own> ? 0u : kGuiStep);
}
}  // namespace detail

// The base of game scripts.
class Behaviour : public Component {
    PLATFORM_COMPONENT(Behaviour, Component)
public:
    int loadPriority() const override { return 0; }
};

}  // namespace platform
