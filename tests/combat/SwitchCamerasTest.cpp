// The camera switch.
#include <gtest/gtest.h>

#include "combat/SwitchCameras.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "support/TestWorld.h"

using namespace game;
using testing_support::TestWorld;

TEST(SwitchCamerasTest, OnlyTheChosenCameraStaysActive) {
    TestWorld w;
    auto& switcher = w.make("Cameras").addComponent<SwitchCameras>();
    for (const char* name : {"A", "B", "C"}) switcher.cameras.emplace_back(&w.make(name));
    switcher.SwitchToCamera(5);
    switcher.SwitchToCamera(-1);
    for (const auto& c : switcher.cameras) EXPECT_TRUE(c->activeSelf()) << "an index outside the list changes nothing";
    switcher.SwitchToCamera(1);
    EXPECT_FALSE(switcher.cameras[0]->activeSelf());
    EXPECT_TRUE(switcher.cameras[1]->activeSelf());
    EXPECT_FALSE(switcher.cameras[2]->activeSelf());
    // The third camera is destroyed while its entry stays in the list, and the step gives the
    // destruction a frame to take effect. The last switch therefore walks over a reference whose
    // object is gone and must still turn A on and B off instead of failing at that entry.
    w.world().destroy(switcher.cameras[2].get());
    w.step();
    switcher.SwitchToCamera(0);
    EXPECT_TRUE(switcher.cameras[0]->activeSelf());
    EXPECT_FALSE(switcher.cameras[1]->activeSelf());
}
