/*
 * Forwards Init to the SpawnPoint on the same object, looked up at call time; without one it logs
 * an error and does nothing.
 */
#include "level/Direct.h"

#include <string>

#include "level/SpawnPoint.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"

namespace game {

void Direct::Init() {
    SpawnPoint* sp = getComponent<SpawnPoint>();
    if (!sp) {
        platform::logOnce(*this, platform::LogLevel::Error, "Direct \"" + gameObject().name() + "\": no SpawnPoint on its object; nothing starts");
        return;
    }
    sp->Init();
}

}  // namespace game
