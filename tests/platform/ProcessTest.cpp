/*
 * Checks what a process reset wipes, what outlives it, and when preference writes reach the store.
 * Two local types keep state in statics, and each registers a hook that a reset is expected to run
 * beside the platform's own cleanup. The tests dirty that state, reset or step a frame, then read
 * it back.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "support/TestWorld.h"
#include "support/Trace.h"

using namespace platform;
using namespace testing_support;

namespace {

// Stand-ins for a class-wide static and a lazily created singleton.
struct Statics {
    static inline int baseAttack = 10;
};
ResetHook staticsReset("test.Statics", [] { Statics::baseAttack = 10; });

struct Hub {
    std::vector<int> enemies;
    static Hub& Instance() {
        if (!instance) instance = std::make_unique<Hub>();
        return *instance;
    }
    static inline std::unique_ptr<Hub> instance;
};
// Dropping the pointer is enough: the next `Instance()` call finds it null and builds a Hub with
// no enemies.
ResetHook hubReset("test.Hub", [] { Hub::instance.reset(); });

}  // namespace

TEST(Process, ResetIsANewProcessOverTheSameSavedPreferences) {
    TestWorld w;
    Statics::baseAttack = 99;
    Hub::Instance().enemies.push_back(1);
    const Hub* before = &Hub::Instance();
    Prefs::setInt("kept", 7);
    Prefs::save();
    Log::once("k", LogLevel::Warning, "first");
    Time::setTimeScale(0.5f);
    w.make("obj");

    resetProcess();
    EXPECT_EQ(Statics::baseAttack, 10);
    EXPECT_NE(&Hub::Instance(), before);
    EXPECT_TRUE(Hub::Instance().enemies.empty());
    EXPECT_EQ(Prefs::getInt("kept"), 7);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(w.world().frameCount(), 0u);
    EXPECT_EQ(GameObject::find("obj"), nullptr);
    // Cleared so that the single line counted below can only come from the second `once`, which
    // shows that the key "k" was forgotten.
    w.log().clear();
    Log::once("k", LogLevel::Warning, "again");
    EXPECT_EQ(w.log().lines().size(), 1u);
}

TEST(Process, ResetDropsWhatWasNeverStored) {
    TestWorld w;
    Prefs::setInt("stored", 1);
    // The end of this frame stores "stored". "unsaved" is written after it, with no frame end or
    // save before the reset.
    w.step();
    Prefs::setInt("unsaved", 1);
    resetProcess();
    EXPECT_TRUE(Prefs::hasKey("stored"));
    EXPECT_FALSE(Prefs::hasKey("unsaved"));
}

TEST(Process, WritesInAFrameAreStoredAtItsEnd) {
    TestWorld w;
    auto& t = w.make("o").addComponent<Trace>();
    // Starts as true so that the check fails if the callback never runs.
    bool storedDuringFrame = true;
    t.onStep = [&](Trace&, const std::string& s) {
        if (s != "update") return;
        Prefs::setInt("HowToPlay", 1);
        storedDuringFrame = !Prefs::storedSnapshot().empty();
        EXPECT_TRUE(Prefs::hasKey("HowToPlay")) << "read after write, before any store";
    };
    w.step();
    EXPECT_FALSE(storedDuringFrame);
    ASSERT_EQ(Prefs::storedSnapshot().size(), 1u);
    EXPECT_EQ(Prefs::storedSnapshot()[0].key, "HowToPlay");
}
