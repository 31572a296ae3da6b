#pragma once
// An enemy template and how many of it to release (waves and random spawn points).
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace game {

struct WaveEnemy {
    platform::Ref<platform::GameObject> enermyPrefab;
    int number = 0;

    void fields(platform::Fields& f) {
        f("enermyPrefab", enermyPrefab);
        f("number", number);
    }
};

}  // namespace game
