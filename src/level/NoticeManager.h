#pragma once
// A pool of rising, fading HUD notices of one kind (money, health bag, attack up, shield); numbered
// notices show at most one every 0.3 s, in arrival order.
#include <deque>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace game {

class Notice;
class ShooterGameCamera;

class NoticeManager : public platform::Behaviour {
    PLATFORM_COMPONENT(NoticeManager, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> noticePrefab;
    static constexpr float interval = 0.3f;

    float lastShownTime = 0.0f;
    std::vector<platform::Ref<Notice>> notices;
    std::deque<float> noticesToBeShown;
    platform::Ref<ShooterGameCamera> ptrCamera;

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;

    // A notice without a number (shield, attack up); not paced.
    virtual void ShowNotice();
    // A numbered notice (money, health bag), paced.
    virtual void ShowNotice(float num);

private:
    // The first finished notice of the pool, or a new one; none (logged once) on bad data.
    Notice* ReuseOrCreate();
    void ShowNow(float num);
};

}  // namespace game
