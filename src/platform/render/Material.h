#pragma once
// Materials: a shader and named property values (colours, floats, textures with offset and
// scale). A material asset lives on a template object, one template per material, so editor data
// refers to it as {"template": "name"}; the copies renderers make for themselves belong to no
// object and die with their renderer.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/math.h"
#include "platform/render/Texture.h"

namespace platform {

class Shader;

struct MaterialColor {
    std::string name;
    Color value = Color::white();
    void fields(Fields& f) {
        f("name", name);
        f("value", value);
    }
};

struct MaterialFloat {
    std::string name;
    float value = 0.0f;
    void fields(Fields& f) {
        f("name", name);
        f("value", value);
    }
};

struct MaterialTexture {
    std::string name;
    Ref<Texture> texture;
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
    void fields(Fields& f) {
        f("name", name);
        f("texture", texture);
        f("offset", offset);
        f("scale", scale);
    }
};

class Material : public Component {
    PLATFORM_COMPONENT(Material, Component)
public:
    Material();
    void fields(Fields& f) override;

    // A material that belongs to no object (made at run time), with the given shader or "Diffuse".
    static std::unique_ptr<Material> create(const std::string& name, const Shader* shader = nullptr);

    // The asset's object name; a copy is named after its source plus " (Instance)".
    // (Hides Component::name, which needs an object.)
    const std::string& name() const;
    // Made by clone() or create(): on no object.
    bool isDetached() const { return detached_; }
    // A copy for one renderer; later writes to either never reach the other.
    std::unique_ptr<Material> clone() const;

    const Shader* shader() const { return shader_; }
    // Setting none is a logged no-op.
    void setShader(const Shader* shader);
    // Whether the shader defines the property.
    bool hasProperty(const std::string& property) const;

    // "_Color", the main colour.
    Color color() const { return getColor("_Color"); }
    void setColor(const Color& c) { setColor("_Color", c); }
    // An unset colour reads white.
    Color getColor(const std::string& property) const;
    void setColor(const std::string& property, const Color& c);
    // An unset float reads 0.
    float getFloat(const std::string& property) const;
    void setFloat(const std::string& property, float v);

    // "_MainTex"; textures, offsets and scales by property name. Unset: none, (0, 0), (1, 1).
    Texture* mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(Texture* t) { setTexture("_MainTex", t); }
    Vector2 mainTextureOffset() const { return getTextureOffset("_MainTex"); }
    void setMainTextureOffset(const Vector2& o) { setTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return getTextureScale("_MainTex"); }
    void setMainTextureScale(const Vector2& s) { setTextureScale("_MainTex", s); }
    Texture* getTexture(const std::string& property) const;
    void setTexture(const std::string& property, Texture* t);
    Vector2 getTextureOffset(const std::string& property) const;
    void setTextureOffset(const std::string& property, const Vector2& o);
    Vector2 getTextureScale(const std::string& property) const;
    void setTextureScale(const std::string& property, const Vector2& s);

private:
    MaterialTexture& textureSlot(const std::string& property);
    const MaterialTexture* findTexture(const std::string& property) const;

    std::string shaderName_;
    const Shader* shader_ = nullptr;
    std::vector<MaterialColor> colors_;
    std::vector<MaterialFloat> floats_;
    std::vector<MaterialTexture> textures_;
    std::string ownName_;
    bool detached_ = false;
};

}  // namespace platform
