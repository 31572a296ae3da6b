#pragma once
// The rising, fading HUD notices: the base and its four kinds (health bag, shield, money, attack up).
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform::ui {
class Label;
class Widget;
}  // namespace platform::ui

namespace game {

class ShooterGameCamera;
class SoundSource;

class Notice : public platform::Behaviour {
    PLATFORM_COMPONENT(Notice, platform::Behaviour)
public:
    enum State : int { Start = 0, End = 1 };

    // --- editor data ---
    platform::Ref<platform::ui::Widget> sprite1;  // carries the label
    platform::Ref<platform::ui::Widget> sprite2;
    platform::Vector3 orginPos{0.0f, 0.0f, 0.0f};

    // --- state ---
    float curDis = 0.0f;
    float distance = 30.0f;
    platform::Ref<platform::ui::Label> label;
    platform::Color orginColor = platform::Color::white();
    platform::Ref<ShooterGameCamera> ptrCamera;
    float speed = 20.0f;
    State state = End;

    // Without a level camera the offsets read a field of view of 70 and a pitch of 0.
    static constexpr float defaultFov = 70.0f;

    void fields(platform::Fields& f) override;
    void Awake() override;

    virtual void Init(ShooterGameCamera* camera) { (void)camera; }
    virtual void Init(int num, ShooterGameCamera* camera) {
        (void)num;
        (void)camera;
    }
    void Update() override;

    State GetState() const { return state; }

protected:
    // The shared start of every kind's Init.
    void Begin(ShooterGameCamera* camera);
    float Fov() const;
    float Pitch() const;
    // The base position shifted by the camera's zoom (sideways) and pitch (vertically).
    platform::Vector3 Placed(float rise) const;
    void SetAlpha(const platform::Ref<platform::ui::Widget>& sprite, float alpha);

private:
    // Label and colour come from `sprite1` once; a notice made under an inactive manager gets them at Init.
    void TakeParts();
    bool partsTaken = false;
};

class HPGotNotice : public Notice {
    PLATFORM_COMPONENT(HPGotNotice, Notice)
public:
    using Notice::Init;
    void Init(int num, ShooterGameCamera* camera) override;
};

class ShieldGotNotice : public Notice {
    PLATFORM_COMPONENT(ShieldGotNotice, Notice)
public:
    using Notice::Init;
    void Init(ShooterGameCamera* camera) override;
};

class MoneyEarnedNotice : public Notice {
    PLATFORM_COMPONENT(MoneyEarnedNotice, Notice)
public:
    platform::Ref<SoundSource> getCoinSource;  // may be unset

    void fields(platform::Fields& f) override;
    using Notice::Init;
    void Init(int num, ShooterGameCamera* camera) override;
};

class AtUpNotice : public Notice {
    PLATFORM_COMPONENT(AtUpNotice, Notice)
public:
    platform::Vector3 orginChildPos{0.0f, 0.0f, 0.0f};
    float timer = 0.0f;
    static constexpr float lifeTime = 3.0f;

    using Notice::Init;
    void Init(ShooterGameCamera* camera) override;
    void Update() override;

private:
    bool restTaken = false;
};

}  // namespace game
