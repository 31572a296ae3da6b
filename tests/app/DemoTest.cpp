// The engine demo (a test fixture beside the shipped content), run in the test world (frames of 0.25 s).
#include <gtest/gtest.h>

#include "../../app/Demo.h"
#include "../../app/Game.h"
#include "platform/Prefs.h"
#include "support/FixtureContent.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

int liveClones() {
    int n = 0;
    World::get().forEachObject([&](GameObject& o) { n += o.name() == "DemoClone(Clone)"; });
    return n;
}

std::vector<std::string> infoLines(const LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level == LogLevel::Info) out.push_back(l.text);
    return out;
}

}  // namespace

TEST(Demo, SpawnsClonesThatLeaveAndCountsRunsInPrefs) {
    testing_support::TestWorld w;
    app::registerAllTypes();
    auto content = Content::loadFolder(testing_support::fixtureContentDir());
    ASSERT_NO_THROW(content->validateScenes());
    ASSERT_TRUE(content->hasScene("Demo"));
    w.world().setContent(content);
    Prefs::setInt("demo.runs", 4);
    ASSERT_TRUE(w.loadScene("Demo"));

    w.step();  // t = 0: the first copy, named after its template, woken at once
    EXPECT_EQ(liveClones(), 1);
    EXPECT_EQ(GameObject::find("DemoClone(Clone)")->layer(), content->layerIndex("Enemy"));
    EXPECT_NE(GameObject::find("DemoClone(Clone)")->transform().find("Body"), nullptr);
    EXPECT_EQ(Prefs::getInt("demo.runs"), 5);

    w.step(12);  // t = 3: copies at 0, 1, 2 and 3 s; the first left at 2.5 s
    EXPECT_EQ(liveClones(), 3);
    EXPECT_EQ(infoLines(w.log()),
              (std::vector<std::string>{"Demo run 5 (saved as \"demo.runs\")", "Spawned DemoClone(Clone) #1 at 0 s",
                                        "DemoClone(Clone) #1 woke at 0.25 s; it leaves in 2.5 s",
                                        "Mobile ads: initialised",  // the start scene's tracking request answered
                                        "Spawned DemoClone(Clone) #2 at 1 s",
                                        "DemoClone(Clone) #2 woke at 1.25 s; it leaves in 2.5 s",
                                        "Spawned DemoClone(Clone) #3 at 2 s",
                                        "DemoClone(Clone) #3 woke at 2.25 s; it leaves in 2.5 s",
                                        "DemoClone(Clone) #1 left at 2.75 s", "Spawned DemoClone(Clone) #4 at 3 s"}));

    w.log().clear();
    w.world().quitNow();
    EXPECT_EQ(Prefs::getInt("demo.runs.frames"), 13);
    EXPECT_EQ(infoLines(w.log()).front(), "Demo quits after 13 frames");
    EXPECT_EQ(liveClones(), 0);
}
