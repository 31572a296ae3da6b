#include "level/Direct.h"

#include <string>

#include "level/SpawnPoint.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace game {

void Direct::Init() {
    SpawnPoint* sp = getComponent<SpawnPoint>();
    if (!sp) {
        platform::Log::once("Direct:" + std::to_string(instanceId()), platform::LogLevel::Error,
                            "Direct \"" + gameObject().name() + "\": no SpawnPoint on its object; nothing starts");
        return;
    }
    sp->Init();
}

}  // namespace game
