#include "combat/DropItem.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace game {

namespace {

// The whole part of a coin bound; scene data outside the int range would not convert.
int wholePart(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -1.0e6f, 1.0e6f));
}

}  // namespace

void DropItem::fields(platform::Fields& f) {
    Base::fields(f);
    f("items", items);
    f("itemProbability", itemProbability);
    f("moneyNum", moneyNum);
    f("radius", radius);
}

void DropItem::Drop() {
    const float r = platform::Random::value() * 100.0f;
    const std::size_t n = std::min(items.size(), itemProbability.size());
    float sum = 0.0f;
    std::size_t chosen = n;
    for (std::size_t i = 0; i < n; ++i) {
        sum += itemProbability[i];
        if (sum > r) {
            chosen = i;
            break;
        }
    }
    if (chosen == n) return;  // weights below 100 leave a chance of nothing
    platform::GameObject* tpl = items[chosen].get();
    if (!tpl) {
        platform::logOnce(*this, platform::LogLevel::Warning, "DropItem on \"" + gameObject().name() + "\": item " + std::to_string(chosen) + " has no template; nothing dropped");
        return;
    }
    platform::Transform& t = transform();
    const int lo = wholePart(moneyNum.x);
    const int hi = wholePart(moneyNum.y);
    if (tpl->compareTag("Money") && (lo != 0 || hi != 0)) {
        const int coins = platform::Random::rangeIntInclusive(std::min(lo, hi), std::max(lo, hi));
        for (int j = 0; j < coins; ++j) {
            // The body turns to each ring angle and stays facing the last one.
            t.setRotation(platform::euler(0.0f, 360.0f / static_cast<float>(coins) * static_cast<float>(j), 0.0f));
            platform::instantiate(tpl, t.position() + t.forward() * radius, platform::identityRotation());
        }
        return;
    }
    platform::instantiate(tpl, t.position(), platform::identityRotation());
}

}  // namespace game
