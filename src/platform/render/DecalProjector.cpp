/*
 * Rebuilds, on request, one flat quad at the projector's pose and the list of targets it applies
 * to. Each target is tested through its hierarchy for an enabled mesh collider or a mesh renderer,
 * as the projection asks. The targets decide whether there is a quad, while its corners come from
 * the projector's transform alone.
 */
#include "platform/render/DecalProjector.h"

#include <cmath>
#include <cstring>

#include "platform/Transform.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

// The physics service's mesh collider, found by its class name so rendering needs no physics.
bool hasMeshCollider(GameObject& o) {
    bool found = false;
    o.visitPreOrder(false, [&](GameObject& g) {
        for (const auto& c : g.components())
            if (std::strcmp(c->className(), "MeshCollider") == 0 && c->enabled()) found = true;
        return !found;
    });
    return found;
}

bool hasMesh(GameObject& o) {
    bool found = false;
    o.visitPreOrder(false, [&](GameObject& g) {
        for (auto* r : g.getComponents<Renderer>())
            if (dynamic_cast<MeshRenderer*>(r) || dynamic_cast<SkinnedMeshRenderer*>(r)) found = true;
        return !found;
    });
    return found;
}

}  // namespace

void DecalProjector::build() {
    ++buildCount_;
    builtOn_.clear();
    for (const auto& t : targets) {
        GameObject* o = t.get();
        if (!o || !o->activeInHierarchy()) continue;
        if (projection == DecalProjection::MeshColliders ? hasMeshCollider(*o) : hasMesh(*o)) builtOn_.push_back(t);
    }
    hasQuad_ = !builtOn_.empty();
    // The old corners stay in quad_ here, so hasQuad() has to be asked before quad() is read.
    if (!hasQuad_) return;
    const Transform& tr = transform();
    const Vector3 scale = tr.lossyScale();
    // Half the scale goes to each side of the centre. The absolute value keeps the corner order
    // when an axis is mirrored.
    const Vector3 r = tr.right() * (std::fabs(scale.x) * 0.5f);
    const Vector3 u = tr.up() * (std::fabs(scale.y) * 0.5f);
    const Vector3 c = tr.position() - tr.forward() * pushDistance;
    quad_ = {c - r - u, c + r - u, c + r + u, c - r + u};
}

}  // namespace platform
