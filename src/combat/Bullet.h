#pragma once
// One shot: flies straight, tests the segment it covered each frame, and hands a hit record to
// the character it hits or leaves a spark and a mark on scenery.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/math.h"
#include "platform/physics/Physics.h"

namespace game {

class Bullet : public platform::Behaviour {
    PLATFORM_COMPONENT(Bullet, platform::Behaviour)
public:
    enum class Type : int { Player = 0, Enemy = 1 };

    // --- editor data ---
    float speed = 0.0f;
    float lifeTime = 3.0f;  // seconds a rocket lives
    platform::Ref<platform::GameObject> sparkPrefab;
    platform::Ref<platform::GameObject> bulletMark;  // may be unset

    static constexpr float AppearDis = 20.0f;    // shown after this flight distance
    static constexpr float DestroyDis = 1000.0f;  // removed after this flight distance

    void fields(platform::Fields& f) override;

    // Overridable operations.
    virtual void Clear();
    virtual void EndBulletTime();
    virtual void Init(Type type, float attackForce, const platform::Vector3& dir, const std::string& name);
    virtual void StartBulletTime();
    virtual void UpdateTrajectory();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnHit(const platform::RaycastHit& hit);

protected:
    // The first steps of every Init: side, damage, heading, name and whether it will be shown.
    void Aim(Type type, float attackForce, const platform::Vector3& dir, const std::string& name);
    static const char* OwnLayer(Type type);
    void ShowRenderers(bool on);
    // Tells the hub, then destroys the object at the end of the frame.
    void Remove();

    float orginSpeed = 0.0f;
    std::uint32_t mask = 0;  // layers the cast tests
    platform::Vector3 lastPos{0.0f, 0.0f, 0.0f};
    bool isRender = false;  // still waits to be shown
    std::string gunName;
    float flyDis = 0.0f;
    float damage = 0.0f;
    Type bulletType = Type::Player;
    float birthTime = 0.0f;
    platform::Vector3 birthPos{0.0f, 0.0f, 0.0f};
    float timeScaleFactor = 1.0f;
};

}  // namespace game
