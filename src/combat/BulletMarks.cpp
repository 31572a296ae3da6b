/*
 * Fits a mark onto the object that was hit: it is turned at random, registered with the manager
 * for its push distance, projected onto the target's mesh and attached to the target so that it
 * moves along. ClearMark is a separate helper that destroys its own object after a short delay.
 */
#include "combat/BulletMarks.h"

#include <algorithm>

#include "combat/BulletMarkManager.h"
#include "platform/Fields.h"
#include "platform/LogOnce.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/render/DecalProjector.h"

namespace game {

void BulletMarks::fields(platform::Fields& f) {
    Base::fields(f);
    f("generic", generic);
}

void BulletMarks::GenerateDecal(platform::GameObject* hitObject) {
    const bool textured =
        std::any_of(generic.begin(), generic.end(), [](const platform::Ref<platform::Texture>& t) { return t.get(); });
    // A mark without textures would stay for ever, unseen and unregistered.
    if (!textured || !hitObject) {
        platform::destroy(&gameObject());
        return;
    }
    transform().rotate(platform::Vector3(0.0f, 0.0f, 1.0f), platform::Random::range(-180.0f, 180.0f));
    platform::DecalProjector* projector = getComponent<platform::DecalProjector>();
    if (projector) {
        projector->targets = {platform::Ref<platform::GameObject>(hitObject)};
        projector->projection = platform::DecalProjection::MeshColliders;
    } else {
        platform::logOnce(*this, platform::LogLevel::Error,
                          "BulletMarks \"" + gameObject().name() + "\" has no DecalProjector; the mark is not fitted");
    }
    // Has to come before build, which needs the push distance; a mark without neighbours gets
    // 0.0006 + 0.1 = 0.1006.
    const float push = BulletMarkManager::Add(&gameObject()) + 0.1f;
    if (projector) {
        projector->pushDistance = push;
        projector->build();
    }
    // Attached only after Add has read localScale, which is relative to the parent.
    transform().setParent(&hitObject->transform());
}

std::vector<platform::Method> ClearMark::byName() { return {platform::method("Clear", &ClearMark::Clear)}; }

// The string has to match the name listed in byName.
void ClearMark::Start() { invoke("Clear", 0.5f); }

void ClearMark::Clear() { platform::destroy(&gameObject()); }

}  // namespace game
