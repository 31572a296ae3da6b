/*
 * Holds a shader and named lists of colors, floats and texture slots that override its defaults.
 * The shader is kept both as a pointer for use and as a name for the field data, and the two are
 * set together. A material is either a component named after its object or a detached one, made by
 * create() or clone(), that carries its own name. Getters fall back to a neutral value when a name
 * was not set, while setters replace the entry or append one.
 */
#include "platform/render/Material.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Shader.h"

namespace platform {

Material::Material() : shaderName_("Diffuse"), shader_(Shader::find("Diffuse")) {}

void Material::fields(Fields& f) {
    Base::fields(f);
    f("shader", shaderName_);
    // These modes have just written shaderName_, so the pointer has to be looked up again to match
    // it. An unknown name is reported on load, and the pointer is left as it was.
    if (f.mode() == Fields::Mode::Load || f.mode() == Fields::Mode::CloneWrite) {
        const Shader* s = Shader::find(shaderName_);
        if (!s) {
            if (f.mode() == Fields::Mode::Load) f.fail("unknown shader \"" + shaderName_ + "\"");
        } else {
            shader_ = s;
        }
    }
    f("colors", colors_);
    f("floats", floats_);
    f("textures", textures_);
}

std::unique_ptr<Material> Material::create(const std::string& name, const Shader* shader) {
    auto m = std::make_unique<Material>();
    if (shader) {
        m->shader_ = shader;
        m->shaderName_ = shader->name();
    }
    m->detached_ = true;
    m->ownName_ = name;
    return m;
}

// A detached material is made without a game object, so its own name must be used instead of
// asking for one.
const std::string& Material::name() const { return detached_ ? ownName_ : gameObject().name(); }

std::unique_ptr<Material> Material::clone() const {
    auto m = std::make_unique<Material>();
    m->shaderName_ = shaderName_;
    m->shader_ = shader_;
    m->colors_ = colors_;
    m->floats_ = floats_;
    m->textures_ = textures_;
    m->detached_ = true;
    // The suffix is added at each cloning: "Rock" gives "Rock (Instance)", and a clone of that
    // carries it twice.
    m->ownName_ = name() + " (Instance)";
    return m;
}

void Material::setShader(const Shader* shader) {
    if (!shader) {
        Log::once("platform.material.nullShader", LogLevel::Warning,
                  "Material \"" + name() + "\": setting no shader is ignored");
        return;
    }
    // Values already set stay in the lists, including those the new shader has no property for.
    shader_ = shader;
    shaderName_ = shader->name();
}

bool Material::hasProperty(const std::string& property) const {
    // Asks the shader, not the lists: setting a value does not make its property exist here.
    return shader_ && shader_->hasProperty(property);
}

Color Material::getColor(const std::string& property) const {
    for (const auto& c : colors_)
        if (c.name == property) return c.value;
    return Color::white();
}

void Material::setColor(const std::string& property, const Color& value) {
    for (auto& c : colors_)
        if (c.name == property) {
            c.value = value;
            return;
        }
    // Appending after the search found nothing keeps each name once in the list, which the
    // first-match lookup in getColor relies on.
    colors_.push_back({property, value});
}

float Material::getFloat(const std::string& property) const {
    for (const auto& v : floats_)
        if (v.name == property) return v.value;
    return 0.0f;
}

void Material::setFloat(const std::string& property, float value) {
    for (auto& v : floats_)
        if (v.name == property) {
            v.value = value;
            return;
        }
    floats_.push_back({property, value});
}

const MaterialTexture* Material::findTexture(const std::string& property) const {
    for (const auto& t : textures_)
        if (t.name == property) return &t;
    return nullptr;
}

// Finds the slot or adds one, so offset, scale and texture can be set in any order. The reference
// points into the vector and is good until the next slot is added; the setters use it at once.
MaterialTexture& Material::textureSlot(const std::string& property) {
    for (auto& t : textures_)
        if (t.name == property) return t;
    MaterialTexture slot;
    slot.name = property;
    textures_.push_back(slot);
    return textures_.back();
}

Texture* Material::getTexture(const std::string& property) const {
    const auto* t = findTexture(property);
    return t ? t->texture.get() : nullptr;
}

void Material::setTexture(const std::string& property, Texture* t) { textureSlot(property).texture = t; }

Vector2 Material::getTextureOffset(const std::string& property) const {
    const auto* t = findTexture(property);
    return t ? t->offset : Vector2{0.0f, 0.0f};
}

void Material::setTextureOffset(const std::string& property, const Vector2& o) { textureSlot(property).offset = o; }

Vector2 Material::getTextureScale(const std::string& property) const {
    const auto* t = findTexture(property);
    // An unset scale reads as 1, not 0, so the texture keeps its size.
    return t ? t->scale : Vector2{1.0f, 1.0f};
}

void Material::setTextureScale(const std::string& property, const Vector2& s) { textureSlot(property).scale = s; }

}  // namespace platform
