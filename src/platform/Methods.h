#pragma once
// By-name receivers: each component class lists its methods once in a table that serves messages,
// sequences and delayed calls started by name, widget bindings, animation events and platform calls.
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Object.h"

namespace platform {

class Component;
class GameObject;
class Sequence;

enum class ArgType { None, Int, Float, Bool, Text, Object };
const char* toString(ArgType t);

// A message argument: none, or exactly one int, float, bool, text or object handle.
using Arg = std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>>;
ArgType argType(const Arg& a);

struct Method {
    std::string name;
    ArgType type = ArgType::None;
    bool isSequence = false;  // the method answers a Sequence: calling it by name starts it
    std::function<void(Component&, const Arg&)> call;            // plain methods
    std::function<Sequence(Component&, const Arg&)> makeSequence;  // sequence methods
};

class MethodTable {
public:
    MethodTable() = default;
    MethodTable(const MethodTable* base, std::vector<Method> methods) : base_(base), methods_(std::move(methods)) {}

    // The entry for `name` taking `type`; the class's own entries win over inherited ones.
    const Method* find(const std::string& name, ArgType type) const;
    bool hasName(const std::string& name) const;

private:
    const MethodTable* base_ = nullptr;
    std::vector<Method> methods_;
};

namespace detail {
template <typename A>
struct ArgTraits;
template <>
struct ArgTraits<void> {
    static constexpr ArgType type = ArgType::None;
};
template <>
struct ArgTraits<int> {
    static constexpr ArgType type = ArgType::Int;
    static int get(const Arg& a) { return std::get<int>(a); }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgType type = ArgType::Float;
    static float get(const Arg& a) { return std::get<float>(a); }
};
template <>
struct ArgTraits<bool> {
    static constexpr ArgType type = ArgType::Bool;
    static bool get(const Arg& a) { return std::get<bool>(a); }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgType type = ArgType::Text;
    static const std::string& get(const Arg& a) { return std::get<std::string>(a); }
};
template <>
struct ArgTraits<Ref<GameObject>> {
    static constexpr ArgType type = ArgType::Object;
    static const Ref<GameObject>& get(const Arg& a) { return std::get<Ref<GameObject>>(a); }
};
template <>
struct ArgTraits<GameObject*> {
    static constexpr ArgType type = ArgType::Object;
    static GameObject* get(const Arg& a) { return std::get<Ref<GameObject>>(a).get(); }
};
template <typename T>
using Plain = std::remove_cvref_t<T>;
}  // namespace detail

// Builds a table entry from a member function; the argument type comes from its signature.
template <typename C, typename R>
Method method(std::string name, R (C::*fn)()) {
    Method m;
    m.name = std::move(name);
    m.type = ArgType::None;
    if constexpr (std::is_same_v<R, Sequence>) {
        m.isSequence = true;
        m.makeSequence = [fn](Component& c, const Arg&) { return (static_cast<C&>(c).*fn)(); };
    } else {
        m.call = [fn](Component& c, const Arg&) { (static_cast<C&>(c).*fn)(); };
    }
    return m;
}

template <typename C, typename R, typename A>
Method method(std::string name, R (C::*fn)(A)) {
    using Traits = detail::ArgTraits<detail::Plain<A>>;
    Method m;
    m.name = std::move(name);
    m.type = Traits::type;
    if constexpr (std::is_same_v<R, Sequence>) {
        m.isSequence = true;
        m.makeSequence = [fn](Component& c, const Arg& a) { return (static_cast<C&>(c).*fn)(Traits::get(a)); };
    } else {
        m.call = [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(Traits::get(a)); };
    }
    return m;
}

}  // namespace platform
