/*
 * Registers the Animation component type and the single AnimationSystem with the world, and runs
 * that system's frame step. Each step drops dead handles, copies the list and advances the live,
 * enabled entries through the world's guard. A reset hook empties the list.
 */
#include <algorithm>

#include "platform/Content.h"
#include "platform/Process.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationSystem.h"

namespace platform {

namespace {
ResetHook animationReset("animation", [] { AnimationSystem::instance().reset(); });
}  // namespace

AnimationSystem& AnimationSystem::instance() {
    static AnimationSystem system;
    return system;
}

void AnimationSystem::track(Animation& a) {
    Ref<Animation> ref(a);
    if (std::find(tracked_.begin(), tracked_.end(), ref) == tracked_.end()) tracked_.push_back(ref);
}

void AnimationSystem::onAnimate() {
    std::erase_if(tracked_, [](const Ref<Animation>& a) { return !a; });
    // Handlers may wake new animations; they join from the next frame.
    const std::vector<Ref<Animation>> snapshot(tracked_);
    const float dt = World::get().deltaTime();
    for (const auto& ref : snapshot) {
        Animation* a = ref.get();
        // Checked again for each entry, because an event handler run earlier in this loop may have
        // destroyed or disabled a later animation.
        if (!a || !a->isActiveAndEnabled()) continue;
        World::get().guarded(*a, "animation", [&] { a->advance(dt); });
    }
}

void installAnimation() {
    ComponentRegistry::add<Animation>();
    World::get().addSubsystem(&AnimationSystem::instance());
}

}  // namespace platform
