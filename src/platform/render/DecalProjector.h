#pragma once
// The mesh-decal projector: fits a quad carrying its texture onto the targets' meshes around the
// mark's pose, floated off the surface by the push distance. Headless it keeps what it was asked
// to do and builds one flat quad; it never throws.
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/math.h"
#include "platform/render/Texture.h"

namespace platform {

// What the quad is fitted onto: the targets' mesh colliders, or their drawn meshes.
enum class DecalProjection { MeshColliders, Meshes };

class DecalProjector : public Component {
    PLATFORM_COMPONENT(DecalProjector, Component)
public:
    std::vector<Ref<GameObject>> targets;
    DecalProjection projection = DecalProjection::MeshColliders;
    float pushDistance = 0.01f;
    Ref<Texture> texture;

    void fields(Fields& f) override {
        Base::fields(f);
        f("targets", targets);
        f("projection", projection);
        f("pushDistance", pushDistance);
        f("texture", texture);
    }

    // Targets without a matching mesh contribute nothing; with none, nothing is built.
    void build();

    int buildCount() const { return buildCount_; }
    // The targets the last build fitted onto.
    const std::vector<Ref<GameObject>>& builtOn() const { return builtOn_; }
    bool hasQuad() const { return hasQuad_; }
    // Corners in world space: lower left, lower right, upper right, upper left as seen along the
    // mark's forward (the projection direction).
    const std::array<Vector3, 4>& quad() const { return quad_; }

private:
    int buildCount_ = 0;
    std::vector<Ref<GameObject>> builtOn_;
    bool hasQuad_ = false;
    std::array<Vector3, 4> quad_{};
};

}  // namespace platform
