/*
 * Hands out pooled notices and spaces the numbered ones in time. An amount is shown at once if
 * nothing waits and the interval has passed; otherwise it joins a queue that Update drains one
 * entry at a time. Both ways go through ShowNow, which restarts the interval.
 */
#include "level/NoticeManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "combat/ShooterGameCamera.h"
#include "level/Notice.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/LogOnce.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace game {

namespace {

// Clamped into the int range, the fraction dropped toward zero.
int toAmount(float num) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(num)) return 0;
    constexpr float lo = static_cast<float>(std::numeric_limits<int>::min());
    constexpr float hi = 2147483520.0f;  // the largest float below 2^31
    if (num <= lo) return std::numeric_limits<int>::min();
    if (num >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(num);
}

}  // namespace

void NoticeManager::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("noticePrefab", noticePrefab);
}

void NoticeManager::Start() {
    // Without a main camera, or before Start, the notices are given no camera and fall back to
    // their default view values.
    ptrCamera.reset();
    if (platform::Camera* cam = platform::Camera::main()) ptrCamera = cam->gameObject().getComponent<ShooterGameCamera>();
}

// The pool grows only when no notice in it has ended, and it never shrinks. The caller must Init
// the result at once: until then it still counts as ended and would be handed out again.
Notice* NoticeManager::ReuseOrCreate() {
    for (const auto& ref : notices)
        if (Notice* n = ref.get(); n && n->GetState() == Notice::End) return n;
    platform::GameObject* prefab = noticePrefab.get();
    const std::string where = "NoticeManager on \"" + gameObject().name() + "\": ";
    if (!prefab) {
        platform::logOnce(*this, platform::LogLevel::Warning, where + "missing scene data \"noticePrefab\"");
        return nullptr;
    }
    platform::GameObject* copy = platform::World::get().instantiate(prefab, transform().position(), platform::identityRotation());
    if (!copy) return nullptr;
    Notice* notice = copy->getComponent<Notice>();
    if (!notice) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          where + "the template \"" + prefab->name() + "\" has no Notice component");
        // Otherwise each further call would leave another useless copy in the scene.
        platform::World::get().destroy(copy);
        return nullptr;
    }
    copy->transform().setParent(&transform());
    copy->transform().setLocalScale(prefab->transform().localScale());
    notices.emplace_back(notice);
    return notice;
}

void NoticeManager::ShowNotice() {
    if (Notice* n = ReuseOrCreate()) n->Init(ptrCamera.get());
}

void NoticeManager::ShowNow(float num) {
    if (Notice* n = ReuseOrCreate()) n->Init(toAmount(num), ptrCamera.get());
    // Also set when no notice could be made, so the queue keeps its pace on bad data.
    lastShownTime = platform::Time::time();
}

void NoticeManager::ShowNotice(float num) {
    // Waiting amounts keep their order: a late arrival never overtakes them.
    if (!noticesToBeShown.empty() || platform::Time::time() - lastShownTime < interval) {
        noticesToBeShown.push_back(num);
        return;
    }
    ShowNow(num);
}

void NoticeManager::Update() {
    // If one shows at 10.0 s and two more arrive by 10.2 s, the first waits for the first Update
    // past 10.3 s and the second for a further interval after that.
    if (noticesToBeShown.empty() || !(platform::Time::time() - lastShownTime > interval)) return;
    const float num = noticesToBeShown.front();
    noticesToBeShown.pop_front();
    ShowNow(num);
}

}  // namespace game
