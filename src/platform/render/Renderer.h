#pragma once
// Renderers: what an object draws with. `sharedMaterials` are the assets (slots may be empty);
// `materials` are this renderer's own copies, made at the first access after load or after an
// assignment, so writes to them never reach the asset or another renderer.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Transform.h"
#include "platform/render/Material.h"

namespace platform {

// The built-in primitive meshes a renderer can name; None draws its object's collider shape.
enum class MeshKind { None, Box, Sphere, Capsule, Cylinder, Plane, Quad };
const char* toString(MeshKind k);
std::optional<MeshKind> meshKindFromName(std::string_view name);

class Renderer : public Component {
    PLATFORM_COMPONENT(Renderer, Component)
public:
    // Scene data: "mesh": "box" | "sphere" | "capsule" | "cylinder" | "plane" | "quad" and "size"
    // (the mesh's extent in local units); without a mesh the collider's shape is drawn.
    MeshKind mesh = MeshKind::None;
    Vector3 size{1.0f, 1.0f, 1.0f};

    Renderer() = default;
    ~Renderer() override;
    void fields(Fields& f) override;

    const std::vector<Ref<Material>>& sharedMaterials() const { return shared_; }
    // Replaces every slot; own copies are dropped unless assigned back.
    void setSharedMaterials(std::vector<Ref<Material>> materials);
    // Slot 0, or none.
    Material* sharedMaterial() const;
    // Replaces slot 0 of this renderer only (adding it when there are no slots); its own copy of
    // slot 0 is dropped, and the next access to `material` copies the new asset.
    void setSharedMaterial(Material* material);
    void setMaterial(Material* material) { setSharedMaterial(material); }

    // This renderer's copies, one per slot; none for an empty slot.
    std::vector<Material*> materials();
    // The copy of slot 0; none when there is no slot 0 asset.
    Material* material();
    int materialCount() const { return static_cast<int>(shared_.size()); }
    // What draws in slot i: the copy once made, else the asset.
    Material* drawnMaterial(int slot) const;

    // Draws while enabled and its object is active; the object and its colliders are unaffected.
    bool isDrawing() const { return isActiveAndEnabled(); }

private:
    Material* copyOf(std::size_t slot);

    std::vector<Ref<Material>> shared_;
    std::vector<std::unique_ptr<Material>> copies_;  // parallel to shared_; empty until copied
};

class MeshRenderer : public Renderer {
    PLATFORM_COMPONENT(MeshRenderer, Renderer)
};

class SkinnedMeshRenderer : public Renderer {
    PLATFORM_COMPONENT(SkinnedMeshRenderer, Renderer)
public:
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;
    void fields(Fields& f) override {
        Base::fields(f);
        f("rootBone", rootBone);
        f("updateWhenOffscreen", updateWhenOffscreen);
    }
};

// Draws a legacy particle emitter's particles.
class ParticleRenderer : public Renderer {
    PLATFORM_COMPONENT(ParticleRenderer, Renderer)
};

}  // namespace platform
