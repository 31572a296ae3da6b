/*
 * Draws one frame of the 3D world from a single list of Items. drawScene picks a camera, clears
 * its rectangle and builds the view and projection, then walks the world's objects, turning their
 * drawable components into Items and taking the first lit directional light on the way. Opaque
 * meshes are then drawn in instanced groups, nearest first, and blended items over them, farthest
 * first. The helpers turn materials, colliders, bones and particles into surfaces, matrices and
 * triangles. Collecting must finish before drawing, because both passes keep pointers into the
 * list and need the final light.
 */
#include "Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace app::window {

namespace {

using namespace platform;

// What a renderer without a material shows: the engine's plain grey.
constexpr glm::vec4 kDefaultColor{0.75f, 0.75f, 0.75f, 1.0f};

// One thing to draw: a shared mesh placed by `model`, or loose triangles. Triangles are drawn
// without `model`, so their vertices must already be in world space.
struct Item {
    const Gl::Mesh* mesh = nullptr;
    std::vector<MeshVertex> triangles;  // when there is no mesh
    glm::mat4 model{1.0f};
    Surface surface;
    ShaderKind kind = ShaderKind::Opaque;
    // Measured along the camera's forward axis, not as straight-line distance. The opaque pass
    // sorts by it too, in the opposite direction.
    float depth = 0.0f;  // along the view, for blending back to front
};

// Scale applies first, then rotation, then translation. Such a product cannot hold shear, so a
// rotated child under an unevenly scaled parent is only approximated.
glm::mat4 worldMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()) *
           glm::scale(glm::mat4(1.0f), t.lossyScale());
}

glm::vec4 toVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Reads only material slot 0. `kind` is purely an output: it becomes Opaque even when there is no
// material, so a default set by the caller is lost and particleItem has to restore its own.
Surface surfaceOf(const Renderer& r, ShaderKind& kind) {
    Surface s;
    s.color = kDefaultColor;
    kind = ShaderKind::Opaque;
    if (const Material* m = r.drawnMaterial(0)) {
        const Shader* shader = m->shader();
        kind = shader ? shader->kind() : ShaderKind::Opaque;
        // A material without a shader counts as opaque and lit.
        s.lit = !shader || shader->lit();
        // The tint is used only when the material lacks `_Color`; if it has both, `m->color()`
        // wins.
        s.color = toVec(m->hasProperty("_TintColor") && !m->hasProperty("_Color") ? m->getColor("_TintColor")
                                                                                   : m->color());
        s.textured = m->mainTexture() != nullptr;
        s.uvOffset = m->mainTextureOffset();
        s.uvScale = m->mainTextureScale();
    }
    return s;
}

// The collider's shape on an object: the mesh and its placement in the object's space.
bool colliderShape(Gl& gl, const GameObject& o, const Gl::Mesh*& mesh, glm::mat4& local) {
    // The first match wins, in the order controller, box, sphere, capsule. When nothing matches,
    // both outputs stay untouched, so the caller can try the parent with the same variables.
    if (const auto* c = o.getComponent<CharacterController>()) {
        mesh = &gl.capsule(c->radius, c->height);
        local = glm::translate(glm::mat4(1.0f), c->center.get());
        return true;
    }
    if (const auto* c = o.getComponent<BoxCollider>()) {
        mesh = &gl.mesh(MeshKind::Box);
        // The size scales the box before the centre moves it, so the centre is not scaled: centre
        // (0, 1, 0) with size (2, 2, 2) stays one unit up, not two.
        local = glm::scale(glm::translate(glm::mat4(1.0f), c->center.get()), c->size.get());
        return true;
    }
    if (const auto* c = o.getComponent<SphereCollider>()) {
        mesh = &gl.mesh(MeshKind::Sphere);
        // The scale is the diameter, so a radius of 0.5 leaves the sphere mesh at its own size.
        local = glm::scale(glm::translate(glm::mat4(1.0f), c->center.get()), glm::vec3(c->radius * 2.0f));
        return true;
    }
    if (const auto* c = o.getComponent<CapsuleCollider>()) {
        mesh = &gl.capsule(c->radius, c->height);
        local = glm::translate(glm::mat4(1.0f), c->center.get());
        // The capsule mesh stands along y, which suits direction 1. A quarter turn about z lays it
        // along x, one about x lays it along z. The turn happens before the translation, so the
        // centre stays put.
        if (c->direction == 0) local = glm::rotate(local, glm::radians(90.0f), glm::vec3(0, 0, 1));
        if (c->direction == 2) local = glm::rotate(local, glm::radians(90.0f), glm::vec3(1, 0, 0));
        return true;
    }
    return false;
}

// A box from `a` to `b` of the given thickness: one bone.
glm::mat4 segment(const glm::vec3& a, const glm::vec3& b, float thickness) {
    const glm::vec3 d = b - a;
    const float len = glm::length(d);
    // Divides by the length, so `a` and `b` must differ; drawScene calls this only for bones
    // longer than 0.02.
    const glm::vec3 y = d / len;
    // The helper must not be parallel to the bone, or the cross product vanishes. A vertical bone
    // has y.y = 1 and so takes the x axis instead.
    const glm::vec3 helper = std::abs(y.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 x = glm::normalize(glm::cross(helper, y));
    const glm::vec3 z = glm::cross(x, y);
    // The columns are the box's axes and its midpoint, so the box's y from -0.5 to 0.5 runs from
    // `a` to `b`. The axes are right-handed, which keeps the determinant positive for the culling
    // choice in drawScene.
    glm::mat4 m(glm::vec4(x * thickness, 0), glm::vec4(y * len, 0), glm::vec4(z * thickness, 0),
                glm::vec4((a + b) * 0.5f, 1));
    return m;
}

// Scrambles the bits so that neighbouring inputs, such as births one millisecond apart, give
// unrelated values. Each step can be undone, so different inputs never collide.
std::uint32_t hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A repeatable vector for a seed, each component from -1 to 1. It fills a cube and is not
// normalised, so speeds vary as well as directions.
glm::vec3 spread(std::uint32_t seed) {
    // The low 16 bits map 0 to -1 and 65535 to 1. Multiplying by 3 gives neighbouring seeds
    // separate hash inputs for their three components.
    auto unit = [&](std::uint32_t k) { return static_cast<float>(hash(seed * 3u + k) & 0xffff) / 65535.0f * 2.0f - 1.0f; };
    return {unit(0), unit(1), unit(2)};
}

// `size` is the full edge length, and `right` and `up` are expected to be unit vectors. Appends
// six world-space vertices.
void billboard(std::vector<MeshVertex>& out, const glm::vec3& c, float size, const glm::vec3& right, const glm::vec3& up) {
    const glm::vec3 r = right * (size * 0.5f), u = up * (size * 0.5f);
    const glm::vec3 n = glm::cross(right, up);
    const MeshVertex a{c - r - u, n, {0, 0}}, b{c + r - u, n, {1, 0}}, d{c + r + u, n, {1, 1}}, e{c - r + u, n, {0, 1}};
    out.insert(out.end(), {a, b, d, a, d, e});
}

// Particles have no positions in the engine: each flies from its emitter along a direction made
// from its birth time, so the same particle keeps its path.
template <typename Velocity>
void particleQuads(std::vector<MeshVertex>& out, const std::vector<float>& left, float lifetime, float size,
                   const glm::vec3& origin, const glm::vec3& right, const glm::vec3& up, Velocity velocity) {
    const double now = Time::timeAsDouble();
    std::uint32_t previous = 0, same = 0;
    for (const float l : left) {
        // A particle with more time left than `lifetime` is held at the emitter instead of flying
        // backwards.
        const float age = std::max(lifetime - l, 0.0f);
        // Birth in whole milliseconds stays the same while time passes: at 12.5 s with 2 of 3
        // seconds left, the age is 1 and the birth 11500; 0.1 s later it is still 11500. Changing
        // `lifetime` moves the birth and so changes the path.
        auto birth = static_cast<std::uint32_t>(std::llround((now - age) * 1000.0));
        // Counts neighbours with equal births, so a burst born together gets a different seed for
        // each particle. This relies on equal births standing next to each other in `left`.
        same = birth == previous ? same + 1 : 0;
        previous = birth;
        // The path is a straight line from the emitter's present position, so live particles move
        // along with their emitter.
        billboard(out, origin + velocity(hash(birth) ^ same) * age, size, right, up);
    }
}

// Particles glow unless their renderer's material says how they blend.
Item particleItem(const Renderer* renderer) {
    Item it;
    ShaderKind kind = ShaderKind::Additive;
    it.surface.color = {1.0f, 0.8f, 0.45f, 0.8f};
    // Replaces the whole surface, so the warm colour above remains only when there is no renderer.
    if (renderer) it.surface = surfaceOf(*renderer, kind);
    it.surface.lit = false;
    // Opaque here means the material chose no blending or was absent; both fall back to glowing.
    it.kind = kind == ShaderKind::Opaque ? ShaderKind::Additive : kind;
    return it;
}

}  // namespace

void drawScene(Gl& gl, int width, int height) {
    Camera* cam = Camera::main();
    if (!cam) cam = Camera::findAny();
    // Clearing also obeys the scissor box, so one left over from earlier drawing would limit the
    // clear.
    glDisable(GL_SCISSOR_TEST);
    // Clears obey the write masks, which the overlay leaves off.
    glDepthMask(GL_TRUE);
    glViewport(0, 0, width, height);
    const Rect px = cam ? cam->pixelRect() : Rect();
    // Also false without a camera, so that case gets the black clear too.
    const bool fullScreen = cam && px.x <= 0.0f && px.y <= 0.0f && px.xMax() >= static_cast<float>(width) &&
                            px.yMax() >= static_cast<float>(height);
    // One clear when the camera covers the screen: a software rasteriser pays for every pixel cleared.
    if (!fullScreen) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (!cam) return;

    const GLint vx = static_cast<GLint>(px.x), vy = static_cast<GLint>(px.y);
    // A camera rectangle narrower than one pixel still gets a viewport of 1, as 0.4 would
    // otherwise truncate to 0.
    const GLsizei vw = std::max(1, static_cast<GLsizei>(px.width)), vh = std::max(1, static_cast<GLsizei>(px.height));
    glViewport(vx, vy, vw, vh);
    if (!fullScreen) {
        glEnable(GL_SCISSOR_TEST);
        // glClear ignores the viewport. The scissor keeps the background colour out of the black
        // area around the camera's rectangle.
        glScissor(vx, vy, vw, vh);
    }
    const Color bg = cam->backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Transform& ct = cam->transform();
    // The engine looks along +z; GL along -z.
    const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                           glm::inverse(glm::translate(glm::mat4(1.0f), ct.position()) * glm::mat4_cast(ct.rotation()));
    const float aspect = cam->aspect();
    glm::mat4 projection;
    if (cam->orthographic) {
        const float h = cam->orthographicSize;
        // The size is half the visible height: 5 with an aspect of 1.6 shows 16 by 10 units.
        projection = glm::ortho(-h * aspect, h * aspect, -h, h, cam->nearClipPlane, cam->farClipPlane);
    } else {
        projection = glm::perspective(glm::radians(cam->fieldOfView), aspect, cam->nearClipPlane, cam->farClipPlane);
    }
    const glm::vec3 camPos = ct.position(), camForward = ct.forward(), camRight = ct.right(), camUp = ct.up();

    Lighting lighting;
    // Used when the walk finds no lit directional light.
    lighting.towardsLight = glm::normalize(glm::vec3(0.3f, 1.0f, 0.4f));
    lighting.color = glm::vec3(0.6f);
    bool sunFound = false;
    std::vector<Item> items;
    const int mask = cam->cullingMask;

    World::get().forEachLookupObject([&](GameObject& o) {
        // Bit n of the mask shows layer n, so a mask of 5 shows layers 0 and 2. An object outside
        // it is skipped whole, so a directional light on it does not light the scene either.
        if (mask != -1 && !(mask & (1 << o.layer()))) return true;
        for (const auto& owned : o.components()) {
            Component* c = owned.get();
            if (auto* light = dynamic_cast<Light*>(c)) {
                if (!sunFound && light->type == LightType::Directional && light->isLit()) {
                    sunFound = true;
                    // The light shines along its forward axis, so the direction towards it is the
                    // opposite.
                    lighting.towardsLight = -light->transform().forward();
                    lighting.color = glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
                }
                continue;
            }
            if (auto* decal = dynamic_cast<DecalProjector*>(c)) {
                if (!decal->hasQuad() || !decal->isActiveAndEnabled()) continue;
                const auto& q = decal->quad();
                Item it;
                // The tiny upward term keeps the normal finite: a quad without area gets (0, 1, 0)
                // instead of a division by zero.
                const glm::vec3 n = glm::normalize(glm::cross(q[1] - q[0], q[3] - q[0]) + glm::vec3(0, 1e-6f, 0));
                // The corners must run around the quad in order, since the two triangles share the
                // diagonal from q[0] to q[2].
                const MeshVertex a{q[0], n, {0, 0}}, b{q[1], n, {1, 0}}, d{q[2], n, {1, 1}}, e{q[3], n, {0, 1}};
                it.triangles = {a, b, d, a, d, e};
                it.surface.color = {0.08f, 0.08f, 0.08f, 0.85f};
                it.kind = ShaderKind::Transparent;
                it.depth = glm::dot(q[0] - camPos, camForward);
                items.push_back(std::move(it));
                continue;
            }
            if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
                if (!ps->isActiveAndEnabled() || ps->particleCount() == 0) continue;
                Item it = particleItem(o.getComponent<Renderer>());
                const glm::vec3 origin = o.transform().position();
                // The added upward velocity gives x and z from -1 to 1 and y from 0 to 2, so these
                // particles never sink in world space.
                particleQuads(it.triangles, ps->lifetimesLeft(), ps->startLifetime, 0.25f, origin, camRight, camUp,
                              [](std::uint32_t seed) { return spread(seed) + glm::vec3(0, 1.0f, 0); });
                // The whole system sorts as one item by its emitter, however far its particles
                // have spread.
                it.depth = glm::dot(origin - camPos, camForward);
                items.push_back(std::move(it));
                continue;
            }
            if (auto* pe = dynamic_cast<ParticleEmitter*>(c)) {
                if (!pe->isActiveAndEnabled() || pe->particleCount() == 0) continue;
                Item it = particleItem(o.getComponent<ParticleRenderer>());
                const Transform& t = o.transform();
                // Only the local part turns with the object; the random part below is applied
                // along the world axes.
                const glm::vec3 base = pe->worldVelocity + t.transformDirection(pe->localVelocity);
                const glm::vec3 rnd = pe->rndVelocity;
                // Every particle gets the mean size, for example 0.2 for a range of 0.1 to 0.3.
                particleQuads(it.triangles, pe->lifetimesLeft(), pe->maxEnergy, (pe->minSize + pe->maxSize) * 0.5f,
                              t.position(), camRight, camUp,
                              [&](std::uint32_t seed) { return base + rnd * spread(seed); });
                it.depth = glm::dot(t.position() - camPos, camForward);
                items.push_back(std::move(it));
                continue;
            }
            auto* r = dynamic_cast<Renderer*>(c);
            // A ParticleRenderer only lends its material to the emitter branch above and has no
            // shape of its own.
            if (!r || !r->isDrawing() || dynamic_cast<ParticleRenderer*>(r)) continue;
            Item it;
            it.surface = surfaceOf(*r, it.kind);
            if (auto* line = dynamic_cast<LineRenderer*>(r)) {
                const int n = line->positionCount();
                for (int i = 0; i + 1 < n; ++i) {
                    const glm::vec3 a = line->useWorldSpace ? line->position(i) : line->worldPosition(i);
                    const glm::vec3 b = line->useWorldSpace ? line->position(i + 1) : line->worldPosition(i + 1);
                    // The width follows the point index, not the distance: with three points and
                    // widths from 1 to 0.5, the middle point gets 0.75.
                    const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
                    const float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
                    const float w0 = line->startWidth() + (line->endWidth() - line->startWidth()) * t0;
                    const float w1 = line->startWidth() + (line->endWidth() - line->startWidth()) * t1;
                    // Perpendicular to both the segment and the line to the camera, so the ribbon
                    // turns its flat face to the viewer. A segment of no length, or one pointing
                    // straight at the camera, has no such direction and is left out.
                    glm::vec3 side = glm::cross(b - a, camPos - a);
                    if (glm::length(side) < 1e-6f) continue;
                    side = glm::normalize(side) * 0.5f;
                    const glm::vec3 nrm = glm::normalize(camPos - a);
                    const MeshVertex p0{a - side * w0, nrm, {0, 0}}, p1{a + side * w0, nrm, {0, 1}},
                        p2{b + side * w1, nrm, {1, 1}}, p3{b - side * w1, nrm, {1, 0}};
                    it.triangles.insert(it.triangles.end(), {p0, p1, p2, p0, p2, p3});
                }
                it.surface.lit = false;
                it.depth = glm::dot(line->worldPosition(0) - camPos, camForward);
                items.push_back(std::move(it));
                continue;
            }
            if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r)) {
                // The rig: the root bone's tree, or the renderer's siblings when none is set.
                std::vector<Transform*> bones;
                if (Transform* root = skinned->rootBone.get()) {
                    bones = root->walk(true, false);
                } else if (Transform* parent = o.transform().parent()) {
                    for (Transform* child : parent->children())
                        if (child != &o.transform() && child->gameObject().activeInHierarchy())
                            for (Transform* b : child->walk(true, false)) bones.push_back(b);
                }
                const glm::mat4 none(1.0f);
                std::vector<glm::vec3> joints;
                for (Transform* b : bones) {
                    Item bone;
                    bone.surface = it.surface;
                    bone.kind = it.kind;
                    const glm::vec3 p = b->position();
                    const Transform* parent = b->parent();
                    // A bone whose parent is outside the rig, or almost at the same place, cannot
                    // be drawn as a box and becomes a joint sphere instead. The length test also
                    // protects the division in segment().
                    const bool linked = parent && std::find(bones.begin(), bones.end(), parent) != bones.end() &&
                                        glm::length(p - parent->position()) > 0.02f;
                    if (linked) {
                        bone.mesh = &gl.mesh(MeshKind::Box);
                        bone.model = segment(parent->position(), p, 0.14f);
                    } else {
                        // Bones at one place (a rig's root, pelvis and spine) share one joint.
                        if (std::any_of(joints.begin(), joints.end(),
                                        [&](const glm::vec3& j) { return glm::length(j - p) < 0.02f; }))
                            continue;
                        joints.push_back(p);
                        bone.mesh = &gl.mesh(MeshKind::Sphere);
                        bone.model = glm::scale(glm::translate(none, p), glm::vec3(0.22f));
                    }
                    bone.depth = glm::dot(p - camPos, camForward);
                    items.push_back(std::move(bone));
                }
                continue;
            }
            const glm::mat4 world = worldMatrix(o.transform());
            if (r->mesh == MeshKind::None) {
                // A part drawn for its parent's collider (a body under its hit box) shows that shape;
                // with no collider at all, the unit box its transform scales.
                glm::mat4 local(1.0f);
                if (colliderShape(gl, o, it.mesh, local)) {
                    it.model = world * local;
                } else if (o.parent() && colliderShape(gl, *o.parent(), it.mesh, local)) {
                    // The parent's collider is measured in the parent's space, so the object's own
                    // transform is not used here.
                    it.model = worldMatrix(o.parent()->transform()) * local;
                } else {
                    it.mesh = &gl.mesh(MeshKind::Box);
                    it.model = world;
                }
            } else if (r->mesh == MeshKind::Capsule) {
                // The size goes into the mesh itself, because stretching a capsule would deform
                // its round ends. A size of (1, 2, 0.8) gives radius 0.4 and height 2.
                it.mesh = &gl.capsule(std::min(r->size.x, r->size.z) * 0.5f, r->size.y);
                it.model = world;
            } else {
                it.mesh = &gl.mesh(r->mesh);
                it.model = world * glm::scale(glm::mat4(1.0f), r->size);
            }
            it.depth = glm::dot(o.transform().position() - camPos, camForward);
            items.push_back(std::move(it));
        }
        return true;
    });

    // Must follow the walk, which may have replaced the default light.
    gl.begin3D(projection * view, lighting);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    auto drawItem = [&](const Item& it) {
        if (it.mesh) gl.draw(*it.mesh, it.model, it.surface);
        else gl.drawTriangles(it.triangles, it.surface);
    };
    // Opaque meshes grouped by mesh, pattern and handedness, each group in one call. Nearest groups
    // go first and each front to back, so that hidden fragments fail the depth test before they are
    // shaded; closed meshes show only their outer faces.
    struct Group {
        float nearest = 0.0f;
        std::vector<const Item*> items;
    };
    std::map<std::tuple<const Gl::Mesh*, bool, int>, Group> groups;
    for (const Item& it : items) {
        // The blended pass uses exactly the opposite test, so each item is drawn in one pass only.
        // An opaque kind with alpha below 1 is blended.
        if (it.kind != ShaderKind::Opaque || it.surface.color.a < 1.0f) continue;
        if (!it.mesh) {
            drawItem(it);
            continue;
        }
        // A negative determinant means the model mirrors, which reverses the winding: scale (-1,
        // 1, 1) gives -1. Open or flattened meshes get 0 and show both sides.
        const float det = glm::determinant(glm::mat3(it.model));
        const int facing = !it.mesh->closed || det == 0.0f ? 0 : det > 0.0f ? 1 : -1;
        Group& g = groups[{it.mesh, it.surface.textured, facing}];
        // The first item sets the value outright; comparing with the initial 0 would make every
        // group in front of the camera look equally near. This must run before the push below.
        g.nearest = g.items.empty() ? it.depth : std::min(g.nearest, it.depth);
        g.items.push_back(&it);
    }
    // Pointers into the map stay valid because its nodes do not move.
    std::vector<std::pair<const std::tuple<const Gl::Mesh*, bool, int>*, Group*>> order;
    for (auto& [key, g] : groups) {
        std::stable_sort(g.items.begin(), g.items.end(), [](const Item* a, const Item* b) { return a->depth < b->depth; });
        order.emplace_back(&key, &g);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second->nearest < b.second->nearest; });
    std::vector<Gl::Instance> instances;
    for (const auto& [key, g] : order) {
        const int facing = std::get<2>(*key);
        if (facing == 0) {
            glDisable(GL_CULL_FACE);
        } else {
            // The view mirrors z, so an outer face turns clockwise on the screen unless the model mirrors too.
            glEnable(GL_CULL_FACE);
            glFrontFace(facing > 0 ? GL_CW : GL_CCW);
        }
        instances.clear();
        for (const Item* it : g->items) instances.push_back(Gl::instance(it->model, it->surface));
        gl.draw(*std::get<0>(*key), instances);
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    // Blended surfaces back to front, without writing depth.
    std::vector<const Item*> blended;
    for (const Item& it : items)
        if (it.kind != ShaderKind::Opaque || it.surface.color.a < 1.0f) blended.push_back(&it);
    std::stable_sort(blended.begin(), blended.end(), [](const Item* a, const Item* b) { return a->depth > b->depth; });
    // The depth test stays on, so opaque surfaces still hide blended ones, while blended surfaces
    // do not block each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const Item* it : blended) {
        // Additive light is summed onto what is there; the other mode covers it in proportion to
        // alpha.
        if (it->kind == ShaderKind::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        drawItem(*it);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
}

}  // namespace app::window
