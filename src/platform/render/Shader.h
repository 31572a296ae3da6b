#pragma once
// Shaders by name, each with the material properties it defines. The table is process-wide, like
// the shaders compiled into a build; a shader is never removed, so pointers to it stay valid.
#include <string>
#include <vector>

namespace platform {

// How a shader's surfaces meet what is behind them.
enum class ShaderKind { Opaque, Transparent, Additive };

class Shader {
public:
    // None for an unknown name.
    static const Shader* find(const std::string& name);
    // Adds a shader, or replaces the property list of an existing one.
    static const Shader& define(const std::string& name, std::vector<std::string> properties);

    const std::string& name() const { return name_; }
    bool hasProperty(const std::string& property) const;
    const std::vector<std::string>& properties() const { return properties_; }
    // From the name: "Additive" adds; "Transparent", "Alpha Blended" and "Multiply" blend.
    ShaderKind kind() const;
    // Unlit and self-illuminated shaders ignore the lights.
    bool lit() const;

    Shader(std::string name, std::vector<std::string> properties)
        : name_(std::move(name)), properties_(std::move(properties)) {}

private:
    std::string name_;
    std::vector<std::string> properties_;
};

}  // namespace platform
