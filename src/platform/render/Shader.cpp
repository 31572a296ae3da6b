/*
 * Keeps the process-wide shader table and answers questions about a shader from its name and
 * property list. The built-in entries are made at the first lookup or definition, whichever comes
 * first, and define adds to them or changes them.
 */
#include "platform/render/Shader.h"

#include <algorithm>
#include <map>
#include <memory>

namespace platform {
namespace {

using Table = std::map<std::string, std::unique_ptr<Shader>>;

Table& table() {
    static Table t = [] {
        Table b;
        auto add = [&b](const std::string& n, std::vector<std::string> props) {
            b[n] = std::make_unique<Shader>(n, std::move(props));
        };
        add("Diffuse", {"_Color", "_MainTex"});
        add("Specular", {"_Color", "_SpecColor", "_Shininess", "_MainTex"});
        add("Bumped Diffuse", {"_Color", "_MainTex", "_BumpMap"});
        add("Self-Illumin/Diffuse", {"_Color", "_MainTex", "_Illum"});
        add("Transparent/Diffuse", {"_Color", "_MainTex"});
        add("Transparent/Cutout/Diffuse", {"_Color", "_MainTex", "_Cutoff"});
        add("Transparent/VertexLit", {"_Color", "_SpecColor", "_Emission", "_Shininess", "_MainTex"});
        add("Particles/Additive", {"_TintColor", "_MainTex"});
        add("Particles/Alpha Blended", {"_TintColor", "_MainTex"});
        add("Particles/Multiply", {"_MainTex"});
        add("Unlit/Texture", {"_MainTex"});
        add("Unlit/Transparent", {"_MainTex"});
        add("Unlit/Color", {"_Color"});
        add("Mobile/Diffuse", {"_MainTex"});
        add("Mobile/Particles/Additive", {"_MainTex"});
        add("Mobile/Particles/Alpha Blended", {"_MainTex"});
        return b;
    }();
    return t;
}

}  // namespace

const Shader* Shader::find(const std::string& name) {
    // Looking up with find rather than operator[] keeps an unknown name from adding a null entry.
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second.get();
}

const Shader& Shader::define(const std::string& name, std::vector<std::string> properties) {
    // A new name gets a null slot here, which tells adding from replacing. An existing shader is
    // changed in place, so pointers to it see the new properties.
    auto& slot = table()[name];
    if (slot)
        slot->properties_ = std::move(properties);
    else
        slot = std::make_unique<Shader>(name, std::move(properties));
    return *slot;
}

bool Shader::hasProperty(const std::string& property) const {
    return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

}  // namespace platform

namespace platform {

ShaderKind Shader::kind() const {
    // Tested first, so a name holding both "Additive" and "Transparent" is additive. Matching is
    // by case-sensitive substring.
    if (name_.find("Additive") != std::string::npos) return ShaderKind::Additive;
    for (const char* blended : {"Transparent", "Alpha Blended", "Multiply"})
        if (name_.find(blended) != std::string::npos) return ShaderKind::Transparent;
    return ShaderKind::Opaque;
}

// "Transparent/VertexLit" is lit, as it does not contain "Unlit"; "Mobile/Particles/Additive" is
// not, because of "Particles".
bool Shader::lit() const {
    return name_.find("Unlit") == std::string::npos && name_.find("Self-Illumin") == std::string::npos &&
           name_.find("Particles") == std::string::npos;
}

}  // namespace platform
