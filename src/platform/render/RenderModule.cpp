/*
 * Connects rendering to the engine. installRendering registers the component types and adds one
 * subsystem to the world; from then on the subsystem's hooks drive the particle step and open and
 * close the GUI frame.
 */
#include "platform/Content.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/GUI.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenTexture.h"
#include "platform/render/Terrain.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

class RenderSubsystem : public Subsystem {
public:
    void onAnimate() override { simulateParticles(Time::deltaTime()); }
    // The last hook before the GUI steps of the render phase.
    void onPointerRouting() override { GUI::beginFrame(); }
    // Closes the frame that onPointerRouting opened, so the two hooks must run as a pair, in that
    // order.
    void onRender() override { GUI::endFrame(); }
};

}  // namespace

void installRendering() {
    ComponentRegistry::add<Camera>();
    ComponentRegistry::add<Texture>();
    ComponentRegistry::add<Material>();
    ComponentRegistry::add<Renderer>();
    ComponentRegistry::add<MeshRenderer>();
    ComponentRegistry::add<SkinnedMeshRenderer>();
    ComponentRegistry::add<ParticleRenderer>();
    ComponentRegistry::add<LineRenderer>();
    ComponentRegistry::add<Light>();
    ComponentRegistry::add<ParticleSystem>();
    ComponentRegistry::add<ParticleEmitter>();
    ComponentRegistry::add<ScreenTexture>();
    ComponentRegistry::add<DecalProjector>();
    ComponentRegistry::add<Terrain>();
    // The world is handed a plain pointer, so the subsystem has static storage and outlives this
    // call.
    static RenderSubsystem subsystem;
    World::get().addSubsystem(&subsystem);
}

}  // namespace platform
