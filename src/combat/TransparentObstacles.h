#pragma once
// Fades the scene geometry between the camera and the player, and restores it when clear.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/math.h"
#include "platform/render/Renderer.h"

namespace game {

class TransparentObstacles : public platform::Behaviour {
    PLATFORM_COMPONENT(TransparentObstacles, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::Transform>> curTranObstals;
    std::vector<platform::Ref<platform::Transform>> lastTranObstals;
    // Shader names per material slot, recorded before the first fade.
    std::map<platform::Ref<platform::Renderer>, std::vector<std::string>> dicShader;
    std::uint32_t mask = 0;
    platform::Ref<platform::Transform> player;
    platform::Ref<platform::GameObject> scene;
    platform::Vector3 targetPos{0.0f, 0.0f, 0.0f};

    static std::vector<platform::Method> byName();

    void Awake() override;
    void Start() override;
    void Update() override;

    // Receivers the camera's bullet-time messages require; nothing to do here.
    void StartBulletTime();
    void EndBulletTime();

private:
    // Looks the player up and builds the mask without its layer; none: no fading.
    void findPlayer();
    void fade(platform::Transform& target);
    // Gives every obstacle of the previous list that is no longer in the way its shaders back.
    void restore();
};

}  // namespace game
