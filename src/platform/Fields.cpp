/*
 * Moves values between scene JSON and C++ fields, with a load and a dump overload for each value
 * type. Loading checks kind, size and range as it goes, and a mismatch ends in fail, which throws
 * a LoadError with the path of the names pushed so far. Dumping writes the array layouts that
 * loading reads. References go through a resolver on load and a writer on dump, both held as
 * callbacks.
 */
#include "platform/Fields.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Text.h"

namespace platform {

using nlohmann::json;

// Object paths and field names come from the data itself, so they are shown clipped.
LoadError::LoadError(std::string file, std::string object, std::string field, const std::string& message)
    : std::runtime_error(fmt::format("{}: object \"{}\"{}: {}", file, clipped(object),
                                     field.empty() ? std::string() : fmt::format(", field \"{}\"", clipped(field)),
                                     message)),
      file_(std::move(file)),
      object_(std::move(object)),
      field_(std::move(field)),
      message_(message) {}

// Index parts start with '[' and join without a dot: "items", "[2]" and "speed" give
// items[2].speed.
std::string Fields::fieldPath() const {
    std::string out;
    for (const auto& p : path_) {
        if (!out.empty() && p[0] != '[') out += '.';
        out += p;
    }
    return out;
}

void Fields::fail(const std::string& message) const {
    // The builder adds the file and object; the field path travels in the message's field slot.
    throw LoadError("", "", fieldPath(), message);
}

// Checks a name only when the JSON itself gives the member, so defaults set in code, empty names
// and dumps pass unchecked.
void Fields::mustName(const char* name, const std::string& value, Named kind, const std::string& qualifier) {
    if (mode_ != Mode::Load || !nameCheck_ || value.empty() || !member(name)) return;
    // Pushed before the check so that the path in the error ends with this field.
    pushField(name);
    const std::string error = nameCheck_(kind, value, qualifier);
    if (!error.empty()) fail(error);
    popField();
}

namespace {
float asFloat(const json& j, const Fields& f) {
    if (!j.is_number()) f.fail("expected a number");
    // Read as a double first, so 1e39 is seen as too large before any conversion. The negated
    // comparison below also refuses NaN.
    const double d = j.get<double>();
    // Past the float range the conversion has no defined result.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        f.fail("number out of range: " + j.dump());
    return static_cast<float>(d);
}
}  // namespace

void Fields::load(const json& j, bool& v) {
    if (!j.is_boolean()) fail("expected true or false");
    v = j.get<bool>();
}

// Takes whole numbers within 32 bits; 3.0 in a file is parsed as floating point and refused.
void Fields::load(const json& j, int& v) {
    // Unsigned first: every unsigned number is also "integer", and 2^64-1 read signed is -1.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > INT32_MAX) fail("integer out of range");
        v = static_cast<int>(u);
        return;
    }
    // Negative numbers from parsed text arrive here. JSON built in code can also hold a positive
    // signed value, so both ends are checked.
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        if (i < INT32_MIN || i > INT32_MAX) fail("integer out of range");
        v = static_cast<int>(i);
        return;
    }
    fail("expected an integer");
}

void Fields::load(const json& j, float& v) { v = asFloat(j, *this); }

void Fields::load(const json& j, double& v) {
    if (!j.is_number()) fail("expected a number");
    v = j.get<double>();
}

void Fields::load(const json& j, std::string& v) {
    if (!j.is_string()) fail("expected a text");
    v = j.get<std::string>();
}

namespace {
// Fills N consecutive floats from out, so callers pass the address of a first component. The size
// must match exactly: two numbers for a vec3 fail.
template <int N>
void loadArray(const json& j, float* out, const Fields& f) {
    if (!j.is_array() || j.size() != N) f.fail(fmt::format("expected an array of {} numbers", N));
    for (int i = 0; i < N; ++i) out[i] = asFloat(j[static_cast<std::size_t>(i)], f);
}
}  // namespace

void Fields::load(const json& j, glm::vec2& v) { loadArray<2>(j, &v.x, *this); }
void Fields::load(const json& j, glm::vec3& v) { loadArray<3>(j, &v.x, *this); }
void Fields::load(const json& j, glm::vec4& v) { loadArray<4>(j, &v.x, *this); }
void Fields::load(const json& j, glm::quat& v) {
    float c[4];
    loadArray<4>(j, c, *this);
    // The JSON order is x, y, z, w but the constructor takes w first, so [0, 0, 0, 1] gives the
    // identity rotation.
    v = glm::quat(c[3], c[0], c[1], c[2]);
}

void Fields::load(const json& j, Color& v) {
    // Three numbers mean an opaque colour: [1, 0, 0] loads with alpha 1. Other sizes fall through
    // to the four-number check, which reports the error.
    if (j.is_array() && j.size() == 3) {
        float c[3];
        loadArray<3>(j, c, *this);
        v = Color(c[0], c[1], c[2], 1.0f);
        return;
    }
    float c[4];
    loadArray<4>(j, c, *this);
    v = Color(c[0], c[1], c[2], c[3]);
}

GameObject* Fields::resolve(const json& j) {
    // A null is a valid empty reference and needs no resolver.
    if (j.is_null()) return nullptr;
    if (!resolver_) fail("references cannot be resolved here");
    std::string error;
    GameObject* o = resolver_(j, error);
    // Failure is told by the error text, not by the pointer, so a null with no error is passed on.
    if (!error.empty()) fail(error);
    return o;
}

// Null means absent, or that the current value is no object. A member written as null still gives
// a pointer.
const json* Fields::member(const char* name) const {
    if (!in_->is_object()) return nullptr;
    auto it = in_->find(name);
    return it == in_->end() ? nullptr : &*it;
}

json& Fields::slot(const char* name) {
    json& j = (*out_)[name];
    j = nullptr;
    return j;
}

// SIZE_MAX marks a value that is no array, which keeps it apart from an empty one with size 0.
std::size_t Fields::arraySize(const json& j) { return j.is_array() ? j.size() : SIZE_MAX; }
const json& Fields::element(const json& j, std::size_t i) { return j[i]; }
bool Fields::isObject(const json& j) { return j.is_object(); }

const std::string* Fields::componentName(const json& j) const {
    if (!j.is_object()) return nullptr;
    auto it = j.find("component");
    if (it == j.end()) return nullptr;
    if (!it->is_string()) fail("a component class must be a text");
    // Points into j without copying, so it holds only while j lives unchanged.
    return it->get_ptr<const std::string*>();
}

void Fields::makeArray(json& j) { j = json::array(); }
// Adds a null element to fill in. Finish with the reference before appending again, as growth can
// move the elements.
json& Fields::append(json& j) { return j.emplace_back(); }
void Fields::makeObject(json& j) { j = json::object(); }
// Without a writer, the reference is stored as null.
void Fields::writeRef(json& j, const GameObject* o) const { j = writer_ ? writer_(o) : json(); }
bool Fields::isPathRef(const json& j) { return j.is_object() && j.contains("ref"); }
void Fields::setComponentName(json& j, const char* className) { j["component"] = className; }

void Fields::dump(json& j, const bool& v) { j = v; }
void Fields::dump(json& j, const int& v) { j = v; }
void Fields::dump(json& j, const float& v) { j = v; }
void Fields::dump(json& j, const double& v) { j = v; }
void Fields::dump(json& j, const std::string& v) { j = v; }
void Fields::dump(json& j, const glm::vec2& v) { j = {v.x, v.y}; }
void Fields::dump(json& j, const glm::vec3& v) { j = {v.x, v.y, v.z}; }
void Fields::dump(json& j, const glm::vec4& v) { j = {v.x, v.y, v.z, v.w}; }
// Written by component name with w last, matching the order that load expects.
void Fields::dump(json& j, const glm::quat& v) { j = {v.x, v.y, v.z, v.w}; }
void Fields::dump(json& j, const Color& v) { j = {v.r, v.g, v.b, v.a}; }

// A component stands for the object that owns it; any other kind of Object gives null.
GameObject* Fields::objectOf(const Object* o) {
    if (!o) return nullptr;
    if (auto* g = dynamic_cast<const GameObject*>(o)) return const_cast<GameObject*>(g);
    if (auto* c = dynamic_cast<const Component*>(o)) return &c->gameObject();
    return nullptr;
}

// Compares addresses, so two components of the same type get different indexes. componentAt turns
// the index back into the component.
int Fields::componentIndex(const Component* c) {
    const auto& list = c->gameObject().components();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == c) return static_cast<int>(i);
    return -1;
}

Component* Fields::componentAt(GameObject* o, int index) {
    const auto& list = o->components();
    // The sign is tested before the cast, so the -1 of componentIndex gives null, as does an index
    // past the end.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

}  // namespace platform
