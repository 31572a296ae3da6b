/*
 * Makes obstacles on the line from this object to the player half transparent. Awake records the
 * scenery's shader names; each Update then fades what the ray hits now, restores what was hit last
 * frame but is clear again, and keeps the current list for the next comparison. Restoring must
 * come after fading and before the lists are copied, or there would be no difference to find.
 */
#include "combat/TransparentObstacles.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/render/Shader.h"

namespace game {

namespace {

constexpr const char* kFadeShader = "Transparent/Diffuse";

// Shader names per material slot; an empty slot keeps its place with an empty name.
std::vector<std::string> shaderNames(const platform::Renderer& renderer) {
    std::vector<std::string> names;
    for (const auto& m : renderer.sharedMaterials()) {
        const platform::Material* material = m.get();
        const platform::Shader* shader = material ? material->shader() : nullptr;
        names.push_back(shader ? shader->name() : std::string());
    }
    return names;
}

}  // namespace

std::vector<platform::Method> TransparentObstacles::byName() {
    using T = TransparentObstacles;
    return {platform::method("StartBulletTime", &T::StartBulletTime),
            platform::method("EndBulletTime", &T::EndBulletTime)};
}

void TransparentObstacles::Awake() {
    scene = platform::GameObject::findWithTag("Scene");
    platform::GameObject* root = scene.get();
    // Without a tagged root nothing is recorded here; fade then records each renderer when it is
    // first hit.
    if (!root) return;
    for (platform::Renderer* r : root->getComponentsInChildren<platform::Renderer>(true)) dicShader[r] = shaderNames(*r);
}

void TransparentObstacles::Start() {
    findPlayer();
    curTranObstals.clear();
    lastTranObstals.clear();
}

void TransparentObstacles::findPlayer() {
    platform::GameObject* p = platform::GameObject::findWithTag("Player");
    player = p ? &p->transform() : nullptr;
    std::vector<std::string> excluded{"Ignore Raycast", "Enemy"};
    mask = platform::LayerMask::everythingExcept(excluded);
    // The ray ends above the player, so without this his own body could count as an obstacle. Only
    // his layer's bit is cleared; the rest of the mask stays.
    if (p) mask &= ~platform::LayerMask::bit(p->layer());
}

void TransparentObstacles::Update() {
    curTranObstals.clear();
    // Repeated until a player is found, so one who appears late is picked up. While there is none
    // the current list stays empty, and restore brings back everything faded before.
    if (!player) findPlayer();
    if (platform::Transform* p = player.get()) fade(*p);
    restore();
    lastTranObstals = curTranObstals;
}

void TransparentObstacles::fade(platform::Transform& p) {
    // Aims five units above the player's position.
    targetPos = p.position() + platform::Vector3(0.0f, 5.0f, 0.0f);
    const platform::Vector3 from = transform().position();
    const platform::Vector3 toTarget = targetPos - from;
    // If the shader is not found, the materials keep their own and only the alpha changes.
    const platform::Shader* faded = platform::Shader::find(kFadeShader);
    // The length ends the ray at the target, so geometry beyond it is not faded. From (0, 10, -10)
    // to a player at the origin the ray runs to (0, 5, 0), about 11.2 units.
    for (const auto& hit : platform::Physics::raycastAll(from, toTarget, platform::length(toTarget), mask)) {
        platform::Transform* t = hit.transform();
        platform::Renderer* renderer = t ? t->getComponent<platform::Renderer>() : nullptr;
        if (!renderer) continue;  // an invisible wall
        // Outside the recorded scenery: record before the first fade, so it can be restored.
        if (!dicShader.contains(renderer)) dicShader[renderer] = shaderNames(*renderer);
        // Repeated on each frame the obstacle is in the way. The alpha is set, not multiplied, so
        // it stays at 0.5.
        for (platform::Material* m : renderer->materials()) {
            if (!m) continue;
            if (faded) m->setShader(faded);
            platform::Color c = m->color();
            c.a = 0.5f;
            m->setColor(c);
        }
        curTranObstals.emplace_back(t);
    }
}

void TransparentObstacles::restore() {
    for (const auto& last : lastTranObstals) {
        platform::Transform* t = last.get();
        if (!t) continue;
        // If the last list holds A and B and the current one B and C, only A is restored: B is
        // still in the way and C has just been faded.
        if (std::find(curTranObstals.begin(), curTranObstals.end(), last) != curTranObstals.end()) continue;
        platform::Renderer* renderer = t->getComponent<platform::Renderer>();
        if (!renderer) continue;
        const auto recorded = dicShader.find(renderer);
        const std::vector<platform::Material*> materials = renderer->materials();
        for (std::size_t i = 0; i < materials.size(); ++i) {
            platform::Material* m = materials[i];
            if (!m) continue;
            // Names are matched to materials by slot. A slot without a recorded name, or whose
            // shader is not found, keeps its present shader, yet its alpha is still raised below.
            if (recorded != dicShader.end() && i < recorded->second.size() && !recorded->second[i].empty()) {
                if (const platform::Shader* shader = platform::Shader::find(recorded->second[i])) m->setShader(shader);
            }
            // Asked after the shader is back, because the restored shader decides whether there is
            // a colour to set.
            if (m->hasProperty("_Color")) {
                platform::Color c = m->color();
                c.a = 1.0f;
                m->setColor(c);
            }
        }
    }
}

void TransparentObstacles::StartBulletTime() {}
void TransparentObstacles::EndBulletTime() {}

}  // namespace game
