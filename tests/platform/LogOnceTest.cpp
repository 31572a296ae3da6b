/*
 * Checks that a repeated message is logged once per owner and text, where the owner is a component
 * calling logOnce or a OnceLog held by a plain class. A process reset makes both forget what they
 * have logged. The tests repeat the same report and compare the lines that reached the TestWorld's
 * log, which expectLog removes as it matches them.
 */
#include <gtest/gtest.h>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/LogOnce.h"
#include "support/TestWorld.h"

using platform::LogLevel;
using testing_support::TestWorld;

namespace {

class Gadget : public platform::Behaviour {
    PLATFORM_COMPONENT(Gadget, platform::Behaviour)
public:
    void report(const std::string& text) { platform::logOnce(*this, LogLevel::Warning, text); }
};

// A class that is no component gets the same behaviour by holding its own OnceLog.
struct Plain {
    platform::OnceLog onceLog;
};

}  // namespace

TEST(LogOnceTest, OncePerComponentInstanceAndText) {
    TestWorld w;
    // Two clones share one name; each reports its own fault.
    Gadget& a = w.make("Gun(Clone)").addComponent<Gadget>();
    Gadget& b = w.make("Gun(Clone)").addComponent<Gadget>();
    for (int i = 0; i < 3; ++i) {
        a.report("no spawn point");
        b.report("no spawn point");
    }
    a.report("no bullet");
    // Six equal reports leave two lines, one per clone, so the owner is told apart by instance and
    // not by name. A new text from the same clone is logged again.
    EXPECT_EQ(w.log().lines(), (std::vector<platform::LogLine>{{LogLevel::Warning, "no spawn point"},
                                                               {LogLevel::Warning, "no spawn point"},
                                                               {LogLevel::Warning, "no bullet"}}));

    w.log().clear();
    platform::resetProcess(true);
    Gadget& c = w.make("Gun(Clone)").addComponent<Gadget>();
    c.report("no spawn point");
    EXPECT_EQ(w.log().count(LogLevel::Warning), 1u) << "a new process logs again";
}

TEST(LogOnceTest, APlainClassLogsOncePerInstanceUntilTheProcessReset) {
    TestWorld w;
    Plain first;
    Plain second;
    first.onceLog.error("the hub has no player");
    first.onceLog.error("the hub has no player");
    // The same text from another instance counts as new, hence the two expected lines below.
    second.onceLog.error("the hub has no player");
    w.expectLog(LogLevel::Error, "the hub has no player");
    w.expectLog(LogLevel::Error, "the hub has no player");
    EXPECT_TRUE(w.log().lines().empty());

    platform::Ref<platform::GameObject> none;
    // live() returns the object, or null after logging the text once; the second call returns null
    // silently.
    EXPECT_EQ(first.onceLog.live(none, LogLevel::Warning, "no object, skipped"), nullptr);
    EXPECT_EQ(first.onceLog.live(none, LogLevel::Warning, "no object, skipped"), nullptr);
    platform::GameObject& o = w.make("o");
    // With a live object the text is not logged, whatever was reported before.
    EXPECT_EQ(first.onceLog.live(platform::Ref<platform::GameObject>(&o), LogLevel::Warning, "no object, skipped"), &o);
    w.expectLog(LogLevel::Warning, "no object, skipped");
    EXPECT_TRUE(w.log().lines().empty());

    // Static, so it outlives the test and depends on the reset rather than on destruction to log
    // again.
    static platform::OnceLog classWide;
    classWide.warning("class-wide");
    platform::resetProcess(true);
    classWide.warning("class-wide");
    // An instance that exists across the reset logs its old text again too.
    first.onceLog.error("the hub has no player");
    EXPECT_EQ(w.log().count(LogLevel::Warning), 2u) << "a static log forgets at the reset too";
    w.expectLog(LogLevel::Error, "the hub has no player");
}
