#pragma once
// Short forms for scene data written inline in the menu tests.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace scene_json {

using nlohmann::json;

inline json ref(const std::string& path) { return json{{"ref", path}}; }
inline json refs(std::initializer_list<std::string> paths) {
    json out = json::array();
    for (const auto& p : paths) out.push_back(ref(p));
    return out;
}
inline json comp(const std::string& type, json fields = json::object()) {
    fields["type"] = type;
    return fields;
}
// An object with components and children; `extra` adds keys such as "active" or "transform".
inline json obj(const std::string& name, json components = json::array(), json children = json::array(),
                json extra = json::object()) {
    json o = std::move(extra);
    o["name"] = name;
    if (!components.empty()) o["components"] = std::move(components);
    if (!children.empty()) o["children"] = std::move(children);
    return o;
}
inline json at(float x, float y, float z = 0.0f) { return json{{"transform", {{"position", {x, y, z}}}}}; }
inline json inactive() { return json{{"active", false}}; }

}  // namespace scene_json
