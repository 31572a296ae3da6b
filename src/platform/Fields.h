#pragma once
// The one visit of a component's editor data: loading from scene data, cloning and dumping.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math.h"
// Only the declarations: the JSON itself is read and written in Fields.cpp.
#include <nlohmann/json_fwd.hpp>

#include "platform/Object.h"
#include "platform/Text.h"

namespace platform {

class GameObject;
class Component;
class Transform;

// A scene-data error: names the file, the object path and the field.
class LoadError : public std::runtime_error {
public:
    LoadError(std::string file, std::string object, std::string field, const std::string& message);
    const std::string& file() const { return file_; }
    const std::string& object() const { return object_; }
    const std::string& field() const { return field_; }
    // What is wrong, without the file, object and field.
    const std::string& message() const { return message_; }

private:
    std::string file_, object_, field_, message_;
};

template <typename T>
concept HasFields = requires(T& t, class Fields& f) { t.fields(f); };

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <typename A>
struct IsVector<std::vector<bool, A>> : std::false_type {};

class Fields {
public:
    enum class Mode { Load, Dump, CloneRead, CloneWrite };

    // Resolves a reference in scene data ({"ref": path} or {"template": name}) to an object.
    using Resolver = std::function<GameObject*(const nlohmann::json& value, std::string& error)>;
    // Writes a reference for dumping.
    using Writer = std::function<nlohmann::json(const GameObject* object)>;

    static Fields loader(const nlohmann::json& data, Resolver resolver) {
        Fields f(Mode::Load);
        f.in_ = &data;
        f.resolver_ = std::move(resolver);
        return f;
    }
    static Fields dumper(nlohmann::json& out, Writer writer) {
        Fields f(Mode::Dump);
        f.out_ = &out;
        f.writer_ = std::move(writer);
        return f;
    }
    static Fields cloneReader(std::vector<std::any>& values) {
        Fields f(Mode::CloneRead);
        f.values_ = &values;
        return f;
    }
    // `remap` answers the copy's counterpart of an object inside the source tree, or the object itself.
    static Fields cloneWriter(std::vector<std::any>& values, std::function<GameObject*(GameObject*)> remap) {
        Fields f(Mode::CloneWrite);
        f.values_ = &values;
        f.remap_ = std::move(remap);
        return f;
    }

    Mode mode() const { return mode_; }

    // What a text field can name outside its scene: a sprite of an atlas, an audio clip, a scene.
    enum class Named { Sprite, Clip, Scene };
    // Answers what is wrong with a name (`qualifier`: a sprite's atlas), empty when it is known.
    using NameCheck = std::function<std::string(Named kind, const std::string& name, const std::string& qualifier)>;
    // Set by the loader of content that can tell which names it holds.
    void setNameCheck(NameCheck check) { nameCheck_ = std::move(check); }
    // After loading the text field `name`: the load fails when the content lacks what it names.
    // An empty or absent value names nothing.
    void mustName(const char* name, const std::string& value, Named kind, const std::string& qualifier = "");

    template <typename T>
    void operator()(const char* name, T& value) {
        switch (mode_) {
            case Mode::Load:
                if (const nlohmann::json* j = member(name)) {
                    pushField(name);
                    load(*j, value);
                    popField();
                }
                break;
            case Mode::Dump:
                dump(slot(name), value);
                break;
            case Mode::CloneRead:
                values_->push_back(std::any(value));
                break;
            case Mode::CloneWrite: {
                if (next_ >= values_->size()) throw std::logic_error("fields visit changed between read and write");
                value = std::any_cast<T>((*values_)[next_++]);
                remapValue(value);
                break;
            }
        }
    }

    // The dotted field path being loaded (for error messages).
    std::string fieldPath() const;
    [[noreturn]] void fail(const std::string& message) const;

private:
    explicit Fields(Mode m) : mode_(m) {}
    void pushField(const std::string& n) { path_.push_back(n); }
    void popField() { path_.pop_back(); }

    // The JSON steps the templates below need, kept out of line.
    const nlohmann::json* member(const char* name) const;        // of the data being loaded
    nlohmann::json& slot(const char* name);                      // a fresh member of the dump
    static std::size_t arraySize(const nlohmann::json& j);       // SIZE_MAX when not an array
    static const nlohmann::json& element(const nlohmann::json& j, std::size_t i);
    static bool isObject(const nlohmann::json& j);
    // The "component" text of {"ref": path, "component": "Class"}; null when absent.
    const std::string* componentName(const nlohmann::json& j) const;
    static void makeArray(nlohmann::json& j);
    static nlohmann::json& append(nlohmann::json& j);
    static void makeObject(nlohmann::json& j);
    void writeRef(nlohmann::json& j, const GameObject* o) const;
    static bool isPathRef(const nlohmann::json& j);
    static void setComponentName(nlohmann::json& j, const char* className);

    // --- load ---
    void load(const nlohmann::json& j, bool& v);
    void load(const nlohmann::json& j, int& v);
    void load(const nlohmann::json& j, float& v);
    void load(const nlohmann::json& j, double& v);
    void load(const nlohmann::json& j, std::string& v);
    void load(const nlohmann::json& j, glm::vec2& v);
    void load(const nlohmann::json& j, glm::vec3& v);
    void load(const nlohmann::json& j, glm::vec4& v);
    void load(const nlohmann::json& j, glm::quat& v);
    void load(const nlohmann::json& j, Color& v);
    GameObject* resolve(const nlohmann::json& j);
    template <typename E>
        requires std::is_enum_v<E>
    void load(const nlohmann::json& j, E& v) {
        int i = 0;
        load(j, i);
        v = static_cast<E>(i);
    }
    template <typename T>
    void load(const nlohmann::json& j, Ref<T>& v) {
        GameObject* o = resolve(j);
        if (!o) {
            v.reset();
            return;
        }
        if (const std::string* cls = componentName(j)) {
            // {"ref": path, "component": "Class"} names one of several components of a kind.
            v = namedRefTo<T>(o, *cls);
            if (!v) fail("the object has no component \"" + clipped(*cls) + "\" of the expected kind");
            return;
        }
        v = refTo<T>(o);
        if (!v) fail(std::string("the object has no component of the expected kind"));
    }
    template <typename T>
    void load(const nlohmann::json& j, std::vector<T>& v) {
        const std::size_t size = arraySize(j);
        if (size == SIZE_MAX) fail("expected an array");
        std::vector<T> out;
        out.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            // Appended piece by piece: g++ 12 at -O3 sees a false overlap in "[" + std::string.
            std::string index = "[";
            index += std::to_string(i);
            index += ']';
            pushField(index);
            T item{};
            load(element(j, i), item);
            out.push_back(std::move(item));
            popField();
        }
        v = std::move(out);
    }
    template <typename T>
        requires HasFields<T>
    void load(const nlohmann::json& j, T& v) {
        if (!isObject(j)) fail("expected an object");
        const nlohmann::json* saved = in_;
        in_ = &j;
        v.fields(*this);
        in_ = saved;
    }

    // --- dump ---
    void dump(nlohmann::json& j, const bool& v);
    void dump(nlohmann::json& j, const int& v);
    void dump(nlohmann::json& j, const float& v);
    void dump(nlohmann::json& j, const double& v);
    void dump(nlohmann::json& j, const std::string& v);
    void dump(nlohmann::json& j, const glm::vec2& v);
    void dump(nlohmann::json& j, const glm::vec3& v);
    void dump(nlohmann::json& j, const glm::vec4& v);
    void dump(nlohmann::json& j, const glm::quat& v);
    void dump(nlohmann::json& j, const Color& v);
    template <typename E>
        requires std::is_enum_v<E>
    void dump(nlohmann::json& j, const E& v) {
        const int i = static_cast<int>(v);
        dump(j, i);
    }
    template <typename T>
    void dump(nlohmann::json& j, const Ref<T>& v) {
        GameObject* o = objectOf(v.get());
        writeRef(j, o);
        if constexpr (!std::is_same_v<T, GameObject> && !std::is_same_v<T, Transform>)
            if (o && isPathRef(j) && refTo<T>(o).get() != v.get()) setComponentName(j, v->className());
    }
    template <typename T>
    void dump(nlohmann::json& j, const std::vector<T>& v) {
        makeArray(j);
        for (const auto& item : v) dump(append(j), item);
    }
    template <typename T>
        requires HasFields<T>
    void dump(nlohmann::json& j, const T& v) {
        nlohmann::json* saved = out_;
        makeObject(j);
        out_ = &j;
        const_cast<T&>(v).fields(*this);
        out_ = saved;
    }

    // --- clone ---
    template <typename T>
    void remapValue(T& v) {
        if constexpr (IsRef<T>::value) {
            using Target = typename IsRef<T>::Target;
            if (GameObject* o = objectOf(v.get())) {
                GameObject* mapped = remap_(o);
                if (mapped != o) v = counterpart<Target>(v.get(), mapped);
            }
        } else if constexpr (IsVector<T>::value) {
            for (auto& e : v) remapValue(e);
        } else if constexpr (HasFields<T>) {
            // Nested editor structs: remap their references through a second visit.
            std::vector<std::any> inner;
            auto reader = Fields::cloneReader(inner);
            v.fields(reader);
            auto writer = Fields::cloneWriter(inner, remap_);
            v.fields(writer);
        }
    }

    template <typename T>
    static Ref<T> refTo(GameObject* o);
    template <typename T>
    static Ref<T> namedRefTo(GameObject* o, const std::string& className);
    template <typename T>
    static Ref<T> counterpart(T* original, GameObject* mappedObject);
    static GameObject* objectOf(const Object* o);
    static int componentIndex(const Component* c);
    static Component* componentAt(GameObject* o, int index);

    Mode mode_;
    NameCheck nameCheck_;
    const nlohmann::json* in_ = nullptr;
    nlohmann::json* out_ = nullptr;
    std::vector<std::any>* values_ = nullptr;
    std::size_t next_ = 0;
    Resolver resolver_;
    Writer writer_;
    std::function<GameObject*(GameObject*)> remap_;
    std::vector<std::string> path_;
};

}  // namespace platform

#include "platform/GameObject.h"

namespace platform {

template <typename T>
Ref<T> Fields::refTo(GameObject* o) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Ref<GameObject>(o);
    } else if constexpr (std::is_same_v<T, Transform>) {
        return Ref<Transform>(&o->transform());
    } else {
        return Ref<T>(o->getComponent<T>());
    }
}

template <typename T>
Ref<T> Fields::namedRefTo(GameObject* o, const std::string& className) {
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
        (void)o;
        (void)className;
        return {};
    } else {
        for (const auto& c : o->components())
            if (c->className() == className)
                if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
        return {};
    }
}

template <typename T>
Ref<T> Fields::counterpart(T* original, GameObject* mapped) {
    if constexpr (std::is_same_v<T, GameObject>) {
        (void)original;
        return Ref<GameObject>(mapped);
    } else if constexpr (std::is_same_v<T, Transform>) {
        (void)original;
        return Ref<Transform>(&mapped->transform());
    } else {
        Component* c = componentAt(mapped, componentIndex(original));
        return Ref<T>(dynamic_cast<T*>(c));
    }
}

}  // namespace platform
