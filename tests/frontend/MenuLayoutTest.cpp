// The menu layout: button grids, edge arrows, icon chains and the published page size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRegistry.h"
#include "frontend/msicPositionScript.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "support/TestWorld.h"

namespace {

using game::msicPositionScript;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using testing_support::TestWorld;

// A page with buttons named `prefix` + each number, scaled (100, 50), in the given hierarchy order.
Transform& page(TestWorld& w, const std::string& name, const std::string& prefix, const std::vector<int>& numbers,
                GameObject* parent = nullptr) {
    GameObject& p = w.make(name, parent);
    for (int n : numbers) {
        GameObject& b = w.make(prefix + std::to_string(n), &p);
        // The scale serves as the button's size in the layout: the grid tests expect steps of 110
        // and 60, which are 100 and 50 plus a gap of 10.
        b.transform().setLocalScale({100, 50, 1});
    }
    return p.transform();
}

Vector3 pos(Transform& page, int n, const std::string& prefix = "wavesButton_") {
    // The result of find is used unchecked, so the button has to exist on the page.
    return page.find(prefix + std::to_string(n))->localPosition();
}

// The layout component with its fields set before it wakes.
msicPositionScript& layout(TestWorld& w, const std::function<void(msicPositionScript&)>& set) {
    game::registerGameTypes();
    // Created inactive so that the fields can be filled first. Activating it does the whole layout
    // at once, which is why the tests read positions without stepping the world.
    GameObject& o = w.make("Layout", nullptr, false);
    auto& l = o.addComponent<msicPositionScript>();
    set(l);
    o.setActive(true);
    return l;
}

TEST(MenuLayout, TheGridPlacesRowsOfButtonsFromTheFirst) {
    TestWorld w;
    Transform& p0 = page(w, "page0", "wavesButton_", {0, 1, 2, 3, 4, 5});
    layout(w, [&](msicPositionScript& l) {
        l.waveButton = {&p0};
        l.wave_perRowNum = 3;
    });
    // With three buttons to a row, button 4 stands in column 4 % 3 = 1 and row 4 / 3 = 1, which
    // gives x = 1 * 110 and y = -1 * 60.
    const std::vector<Vector3> expected{{0, 0, 0}, {110, 0, 0}, {220, 0, 0}, {0, -60, 0}, {110, -60, 0}, {220, -60, 0}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pos(p0, i), expected[static_cast<std::size_t>(i)]) << i;
}

TEST(MenuLayout, ButtonsAreTakenInNumberOrderUpToAGapAndCopiedToFurtherPages) {
    TestWorld w;
    // Number 2 is missing, so counting stops after buttons 0 and 1. Button 3 is neither placed nor
    // copied, which the different positions given to it on the two pages make visible.
    Transform& p0 = page(w, "page0", "wavesButton_", {3, 1, 0});
    Transform& p1 = page(w, "page1", "wavesButton_", {0, 1, 3});
    // Hidden beforehand to show that copying the positions to a further page also activates it.
    p1.gameObject().setActive(false);
    p0.find("wavesButton_3")->setLocalPosition({7, 7, 0});
    p1.find("wavesButton_3")->setLocalPosition({9, 9, 0});
    layout(w, [&](msicPositionScript& l) {
        l.waveButton = {&p0, &p1};
        l.wave_perRowNum = 3;
    });
    EXPECT_EQ(pos(p0, 1), Vector3(110, 0, 0));
    EXPECT_EQ(pos(p0, 3), Vector3(7, 7, 0)) << "above the gap";
    EXPECT_TRUE(p1.gameObject().activeSelf());
    EXPECT_EQ(pos(p1, 1), Vector3(110, 0, 0));
    EXPECT_EQ(pos(p1, 3), Vector3(9, 9, 0));
}

TEST(MenuLayout, HierarchyOrderDoesNotMatter) {
    TestWorld w;
    Transform& p0 = page(w, "page0", "wavesButton_", {2, 1, 0});
    layout(w, [&](msicPositionScript& l) {
        l.waveButton = {&p0};
        l.wave_perRowNum = 3;
    });
    EXPECT_EQ(pos(p0, 1), Vector3(110, 0, 0));
    EXPECT_EQ(pos(p0, 2), Vector3(220, 0, 0));
}

TEST(MenuLayout, WithoutARowCountEachButtonDropsByItsHeightUntilTheRowLimit) {
    TestWorld w;
    std::vector<int> numbers;
    for (int i = 0; i < 15; ++i) numbers.push_back(i);
    Transform& p0 = page(w, "page0", "achievement_", numbers);
    layout(w, [&](msicPositionScript& l) { l.achievementButton = {&p0}; });
    // Buttons 1 to 11 share one place, a single step of 50 + 10 below the origin, and do not form
    // a running column. From number 12 on they keep the position they were created with.
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(pos(p0, i, "achievement_"), Vector3(0, -60, 0)) << i;
    for (int i = 12; i < 15; ++i) EXPECT_EQ(pos(p0, i, "achievement_"), Vector3(0, 0, 0)) << i;
}

TEST(MenuLayout, OneButtonIsNotPlacedButCopied) {
    TestWorld w;
    Transform& p0 = page(w, "page0", "wavesButton_", {0});
    Transform& p1 = page(w, "page1", "wavesButton_", {0});
    // A position the grid would not give, so finding it on both pages shows that the button stayed
    // where it was and was then copied.
    p0.find("wavesButton_0")->setLocalPosition({5, 6, 0});
    layout(w, [&](msicPositionScript& l) { l.waveButton = {&p0, &p1}; });
    EXPECT_EQ(pos(p0, 0), Vector3(5, 6, 0));
    EXPECT_EQ(pos(p1, 0), Vector3(5, 6, 0));
}

TEST(MenuLayout, AnEmptyFirstPageLeavesTheOthersAlone) {
    TestWorld w;
    Transform& p0 = page(w, "page0", "wavesButton_", {});
    Transform& p1 = page(w, "page1", "wavesButton_", {0, 1});
    // Stays hidden in the end: with no button on the first page there is nothing to copy, and the
    // further page is not activated.
    p1.gameObject().setActive(false);
    layout(w, [&](msicPositionScript& l) { l.waveButton = {&p0, &p1}; });
    EXPECT_FALSE(p1.gameObject().activeSelf());
}

struct ArrowCase {
    const char* name;
    bool store;  // store arrows, else level-list arrows
    float z0;
    Vector3 expected;  // where the arrow ends; (1, 1, 1) means not moved
};

class MenuLayoutArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(MenuLayoutArrows, StandOutsideOrInsideTheFrame) {
    const ArrowCase& c = GetParam();
    TestWorld w;
    GameObject& frame = w.make("frame");
    frame.transform().setLocalPosition({0, 0, c.z0});
    frame.transform().setLocalScale({200, 40, 1});
    GameObject& arrow = w.make(c.name);
    // A marker position that none of the expected placements uses, so an arrow still found here
    // was not moved.
    arrow.transform().setLocalPosition({1, 1, 1});
    layout(w, [&](msicPositionScript& l) {
        (c.store ? l.storeArrow : l.waveArrow) = {&frame.transform(), &arrow.transform()};
    });
    EXPECT_EQ(arrow.transform().localPosition(), c.expected);
}

// Half the frame's width is 100. Store arrows stand 15 outside it, at 115, and keep the frame's
// depth; list arrows stand 23 inside it, at 77, with depth -10 for a frame at 0 and -4 for one at
// 3. The name decides the side: "LeftArrow" is not matched because case counts, and "left_right"
// goes to the left.
INSTANTIATE_TEST_SUITE_P(Names, MenuLayoutArrows,
                         ::testing::Values(ArrowCase{"leftArrow", true, 5, {-115, 0, 5}},
                                           ArrowCase{"rightArrow", true, 5, {115, 0, 5}},
                                           ArrowCase{"LeftArrow", true, 5, {1, 1, 1}},
                                           ArrowCase{"left_right", true, 5, {-115, 0, 5}},
                                           ArrowCase{"leftWave", false, 0, {-77, 0, -10}},
                                           ArrowCase{"rightWave", false, 0, {77, 0, -10}},
                                           ArrowCase{"rightDeep", false, 3, {77, 0, -4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuLayout, TheIconColumnRunsDownAndASingleIconStays) {
    TestWorld w;
    std::vector<platform::Ref<Transform>> icons;
    for (int i = 0; i < 3; ++i) {
        GameObject& o = w.make("icon" + std::to_string(i));
        o.transform().setLocalScale({20, 20, 1});
        icons.emplace_back(&o.transform());
    }
    GameObject& alone = w.make("alone");
    alone.transform().setLocalPosition({4, 4, 0});
    layout(w, [&](msicPositionScript& l) {
        l.rightIcon = icons;
        l.topIcon = {&alone.transform()};
    });
    // The icons are 20 high with a gap of 10, so this chain does run on: one step of 30 for the
    // second icon and two for the third.
    EXPECT_EQ(icons[1]->localPosition(), Vector3(0, -30, 0));
    EXPECT_EQ(icons[2]->localPosition(), Vector3(0, -60, 0));
    EXPECT_EQ(alone.transform().localPosition(), Vector3(4, 4, 0));
}

TEST(MenuLayout, ThePageSizeIsPublishedWhenTheLayoutWakes) {
    TestWorld w;
    EXPECT_EQ(msicPositionScript::wave_perPageDisplayNums, 0) << "no layout yet in this process";
    layout(w, [](msicPositionScript& l) { l.wave_perPageDisplayNum = 1; });
    // The value is a static member, readable without the component. It is set while the layout
    // wakes, before any frame has run.
    EXPECT_EQ(msicPositionScript::wave_perPageDisplayNums, 1);
}

}  // namespace
