/*
 * Logs a small chain of events built on sequences, by-name messages, timed destruction and saved
 * values. DemoSpawner's loop copies its prefab and sends each copy a number; a DemoClone on the
 * copy keeps it, logs it and removes its object after its lifetime. DemoCounter works apart from
 * those two and shares only the log.
 */
#include "Demo.h"

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace app {

using platform::Log;
using platform::floatToText;
using platform::intToText;

namespace {
std::string now() { return floatToText(platform::Time::time()) + " s"; }
}  // namespace

// The text must match a name listed in byName().
void DemoSpawner::Start() { startSequence("SpawnLoop"); }

platform::Sequence DemoSpawner::SpawnLoop() {
    while (true) {
        Spawn();
        co_await platform::wait_seconds(interval);
    }
}

void DemoSpawner::Spawn() {
    if (!prefab) {
        Log::once("DemoSpawner.prefab", platform::LogLevel::Error,
                  "DemoSpawner on \"" + gameObject().name() + "\" has no prefab");
        return;
    }
    // Uses the count before it is raised: with spacing (1, 0, 0) the first copy lands on the
    // spawner and the third 2 units along.
    const glm::vec3 at = transform().position() + spacing * static_cast<float>(spawned);
    platform::GameObject* copy = platform::instantiate(prefab, at, transform().rotation());
    // A failed copy leaves its number and place to the next round.
    if (!copy) return;
    ++spawned;
    Log::info("Spawned " + copy->name() + " #" + intToText(spawned) + " at " + now());
    copy->sendMessage("SetNumber", spawned);
}

void DemoClone::Start() {
    Log::info(gameObject().name() + " #" + intToText(number) + " woke at " + now() + "; it leaves in " +
              floatToText(lifetime) + " s");
    platform::destroy(&gameObject(), lifetime);
}

void DemoClone::OnDestroy() { Log::info(gameObject().name() + " #" + intToText(number) + " left at " + now()); }

void DemoCounter::Start() {
    const int runs = platform::Prefs::getInt(key) + 1;
    // Saved at the start, so a run stopped without quit steps still counts, though its frames are
    // not stored.
    platform::Prefs::setInt(key, runs);
    Log::info("Demo run " + intToText(runs) + " (saved as \"" + key + "\")");
}

void DemoCounter::OnApplicationQuit() {
    platform::Prefs::setInt(key + ".frames", frames);
    Log::info("Demo quits after " + intToText(frames) + " frames");
}

void registerDemoTypes() {
    platform::ComponentRegistry::add<DemoSpawner>();
    platform::ComponentRegistry::add<DemoClone>();
    platform::ComponentRegistry::add<DemoCounter>();
}

}  // namespace app
