/*
 * Hands the player's entry into the trigger on to the SpawnPoint of the same object by calling its
 * Init. The latch closes only after a spawn point was found, so without one the next entry tries
 * again.
 */
#include "level/Sence.h"

#include <string>

#include "level/SpawnPoint.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/physics/Collider.h"

namespace game {

void Sence::fields(platform::Fields& f) {
    Base::fields(f);
    f("entered", entered);
}

void Sence::OnTriggerEnter(platform::Collider& other) {
    if (!other.compareTag("Player") || entered) return;
    SpawnPoint* sp = getComponent<SpawnPoint>();
    if (!sp) {
        platform::logOnce(*this, platform::LogLevel::Error, "Sence \"" + gameObject().name() + "\": no SpawnPoint on its object; nothing starts");
        return;
    }
    sp->Init();
    entered = true;
}

void Sence::Init() { entered = false; }
void Sence::Stop() { entered = true; }

}  // namespace game
