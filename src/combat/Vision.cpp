#include "combat/Vision.h"

#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/Transform.h"

namespace game {

void Vision::fields(platform::Fields& f) {
    Base::fields(f);
    f("range", range);
}

void Vision::Update() {
    if (triggered) return;
    if (platform::distance(transform().position(), MessageCenter::Instance().GetPlayerPos()) < range) {
        // Requires a receiver: a vision beside no enemy is a scene error worth seeing.
        sendMessage("EnterVision");
        triggered = true;
    }
}

}  // namespace game
