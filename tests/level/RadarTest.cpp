// The radar: enemy dots inside the range and rim arrows beyond it in wave levels, objective
// markers pinned to the rim, the view cone's heading, removal, and objects destroyed on the radar.
#include <gtest/gtest.h>

#include <string>

#include "RadarFixture.h"
#include "VectorExpect.h"
#include "platform/World.h"

using namespace radar_testing;
using level_expect::expectVec;
using platform::Vector3;

namespace {

class RadarTest : public ::testing::Test {
protected:
    testing_support::TestWorld w;
};

TEST_F(RadarTest, EnemiesInRangeAreDotsAndBeyondItRimArrowsInWaveLevelsOnly) {
    struct Row {
        Vector3 at;
        bool wave;
        bool dot;
        Vector3 dotAt;
        bool arrow;
        Vector3 arrowAt;
    };
    const Row rows[] = {
        {{50, 99, 0}, false, true, {32.77187f, 0, 0}, false, {}},
        {{30, 0, 40}, false, true, {19.663122f, 26.217496f, 0}, false, {}},
        {{0, 0, 51}, false, false, {}, false, {}},
        {{0, 0, 51}, true, false, {}, true, {0, 39.97139f, 0}},
        {{0, 0, 0}, true, true, {0, 0, 0}, false, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.at.x << "," << r.at.z << (r.wave ? " waves" : ""));
        testing_support::TestWorld tw;
        RadarRig rig(tw);
        // Must follow the rig, whose constructor turns wave mode off.
        game::MessageCenter::Instance().WaveMode(r.wave);
        game::Enemy& e = rig.enemy("Soldier", r.at);
        rig.radar->AddEnemyPoint(&e);
        tw.step();
        platform::GameObject* dot = rig.radar->Dot(&e);
        platform::GameObject* arrow = rig.radar->Arrow(&e);
        ASSERT_TRUE(dot && arrow);
        EXPECT_EQ(dot->activeSelf(), r.dot);
        EXPECT_EQ(arrow->activeSelf(), r.arrow);
        if (r.dot) expectVec(dot->transform().localPosition(), r.dotAt);
        if (r.arrow) {
            expectVec(arrow->transform().localPosition(), r.arrowAt);
            // The arrow sits at the top of the rim and its up axis points down, back towards the
            // centre.
            expectVec(arrow->transform().up(), {0, -1, 0});
        }
        EXPECT_EQ(dot->transform().parent(), &rig.radar->transform());
        // The template's scale has to survive being parented under the radar.
        expectVec(dot->transform().localScale(), {4, 4, 1});
        tw.log().clear();
    }
}

// Markers show with wave mode off, unlike the arrows. Adding the same transform twice keeps one
// entry and one child. At 1000 units the marker is held on the rim at 39.97139; at 25 it moves
// inside, to 25 * 0.65544 = 16.386.
TEST_F(RadarTest, ObjectiveMarkersStayOnTheRimWhenFarAndComeInWhenNear) {
    RadarRig rig(w);
    platform::Transform& far = rig.target("Bomb", {0, 0, 1000});
    rig.radar->AddNoticePoint(&far);
    rig.radar->AddNoticePoint(&far);
    EXPECT_EQ(rig.radar->NoticePointCount(), 1u);
    EXPECT_EQ(rig.points(), 1);
    w.step();
    platform::GameObject* marker = rig.radar->Marker(&far);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeSelf());
    expectVec(marker->transform().localPosition(), {0, 39.97139f, 0});
    far.setPosition({0, 0, 25});
    w.step();
    expectVec(marker->transform().localPosition(), {0, 16.385935f, 0});
}

// The cone turns opposite to the heading: looking along +x is a heading of 90 degrees and gives a
// z angle of -90.
TEST_F(RadarTest, TheViewConeTurnsWithThePlayersHeading) {
    RadarRig rig(w);
    const std::pair<Vector3, float> rows[] = {{{0, 0, 1}, 0.0f}, {{1, 0, 0}, -90.0f}, {{-1, 0, 0}, 90.0f}, {{0, 0, -1}, -180.0f}};
    for (const auto& [forward, z] : rows) {
        rig.player->setForward(forward);
        w.step();
        // The angle may come back in another turn, such as 270 for -90. The remainder folds the
        // difference into -180 to 180, so that pair compares as 0.
        const float got = rig.cone->localEulerAngles().z;
        // -180 and 180 are the same turn.
        EXPECT_NEAR(std::remainder(got - z, 360.0f), 0.0f, 1e-3f) << forward.x << "," << forward.z;
    }
}

// One enemy is registered both ways, which makes three children. RemoveEnemyPoint takes one
// registration per call: the first call drops the objective marker and leaves the enemy listed,
// and the second drops the dot and arrow.
TEST_F(RadarTest, RemovalTakesTheMarkerFirstThenTheDotAndArrow) {
    RadarRig rig(w);
    game::Enemy& e = rig.enemy("Marked", {10, 0, 10});
    rig.radar->AddEnemyPoint(&e);
    rig.radar->AddNoticePoint(&e.transform());
    EXPECT_EQ(rig.points(), 3);
    rig.radar->RemoveEnemyPoint(&e.transform());
    EXPECT_EQ(rig.radar->NoticePointCount(), 0u);
    EXPECT_EQ(rig.radar->EnemyPointCount(), 1u);
    rig.radar->RemoveEnemyPoint(&e.transform());
    EXPECT_EQ(rig.radar->EnemyPointCount(), 0u);
    // Removing a transform the radar does not hold must change nothing.
    rig.radar->RemoveEnemyPoint(&rig.target("Unknown", {0, 0, 0}));
    w.step();
    EXPECT_EQ(rig.points(), 0);

    game::Enemy& a = rig.enemy("A", {1, 0, 1});
    rig.radar->AddEnemyPoint(&a);
    rig.radar->AddNoticePoint(&rig.target("Gate", {5, 0, 5}));
    rig.radar->Clear();
    EXPECT_EQ(rig.radar->EnemyPointCount(), 0u);
    EXPECT_EQ(rig.radar->NoticePointCount(), 0u);
    // The lists are empty straight after Clear, but the child objects are counted only after a
    // step.
    w.step();
    EXPECT_EQ(rig.points(), 0);
}

// Here nobody calls RemoveEnemyPoint: the radar has to notice by itself that its targets are gone.
// The checks come two frames after the destruction, so nothing is promised about the frame in
// between.
TEST_F(RadarTest, DestroyedObjectsLeaveTheRadarAndDuplicatesAddNothing) {
    RadarRig rig(w);
    game::Enemy& e = rig.enemy("Doomed", {3, 0, 3});
    platform::Transform& block = rig.target("HealthBlock", {0, 0, 8});
    rig.radar->AddEnemyPoint(&e);
    rig.radar->AddEnemyPoint(&e);
    rig.radar->AddNoticePoint(&block);
    EXPECT_EQ(rig.points(), 3) << "a second add of the same enemy makes nothing";
    w.step();
    platform::World::get().destroy(&e.gameObject());
    platform::World::get().destroy(&block.gameObject());
    w.step();
    w.step();
    EXPECT_EQ(rig.radar->EnemyPointCount(), 0u);
    EXPECT_EQ(rig.radar->NoticePointCount(), 0u);
    EXPECT_EQ(rig.points(), 0);
}

// With no range to divide by, only the direction counts. The enemy 2 units ahead gets an arrow at
// the top of the rim instead of a dot, and the gate at x = 3 gets its marker at the right edge.
TEST_F(RadarTest, AViewRangeOfZeroPutsEverythingOnTheRim) {
    RadarRig rig(w, 0.0f);
    w.expectLog(platform::LogLevel::Warning, "Radar on \"Radar\": a view range of 0 or less puts every point on the rim");
    game::MessageCenter::Instance().WaveMode(true);
    game::Enemy& e = rig.enemy("Near", {0, 0, 2});
    platform::Transform& gate = rig.target("Gate", {3, 0, 0});
    rig.radar->AddEnemyPoint(&e);
    rig.radar->AddNoticePoint(&gate);
    w.step();
    EXPECT_FALSE(rig.radar->Dot(&e)->activeSelf());
    expectVec(rig.radar->Arrow(&e)->transform().localPosition(), {0, 39.97139f, 0});
    expectVec(rig.radar->Marker(&gate)->transform().localPosition(), {39.97139f, 0, 0});
}

}  // namespace
