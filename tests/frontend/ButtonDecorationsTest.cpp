// The map tab's blink, the white label and the prepared icon and label points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixtures.h"
#include "frontend/ButtonDecorations.h"
#include "frontend/LevelSelectTabs.h"
#include "level/HowToPlayManagerScript.h"
#include "platform/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

using menu_test::Menu;
using platform::GameObject;
using platform::Prefs;
using platform::ui::ImageButton;
using platform::ui::Sprite;
using testing_support::TestWorld;
using M = game::MainMenuUIManagerScript;

// The map tab carrying its tab component and the blink, the store tab current.
struct MapTab {
    // Members are built in the order written and destroyed in reverse. The world must stay above
    // the menu, which is constructed from it.
    TestWorld w;
    Menu menu{w};
    ImageButton* button = nullptr;
    Sprite* picture = nullptr;
    game::ButtonStateScript* blink = nullptr;

    MapTab() {
        // Inactive while the button, its picture and both scripts are put together, so that the
        // scripts start on a complete tab with known sprite names.
        GameObject& o = w.make("MapTab", nullptr, false);
        button = &o.addComponent<ImageButton>();
        button->normalSprite = "tab";
        button->hoverSprite = "tab_light";
        button->pressedSprite = "tab_press";
        picture = &w.make("bg", &o).addComponent<Sprite>();
        picture->setSpriteName("tab");
        o.addComponent<game::SelectLevel_MapScript>();
        blink = &o.addComponent<game::ButtonStateScript>();
        o.setActive(true);
        // Another tab has to be current: as soon as the map tab is current, the blink ends for
        // good.
        menu.manager->setCurrentSelectLevelStates(M::selectLevelStates::store);
        w.step();  // the first frame moves no time
    }
    // The sprite and the button's normal name, when they agree.
    std::string shown() const { return picture->spriteName() == button->normalSprite ? picture->spriteName() : "?"; }
};

TEST(MapTabBlink, AlternatesEveryHalfSecondUntilTheMapTabIsCurrent) {
    MapTab t;
    EXPECT_EQ(t.shown(), "tab") << "no blink before the tutorial is complete";
    Prefs::setInt("completeHowToPlay", 1);
    std::vector<std::string> frames;
    // With steps of 0.25 s the look changes at every third step. The first step already shows the
    // light sprite, steps 4 to 6 the normal one, and step 7 the light one again.
    for (int i = 0; i < 7; ++i) {
        t.w.step();
        frames.push_back(t.shown());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"Mission_Light", "Mission_Light", "Mission_Light", "tab", "tab", "tab",
                                                "Mission_Light"}));

    // Begins while the light sprite is showing. For three steps, as long as one phase, the hover
    // must hold it there.
    t.blink->OnHover(true);
    t.w.step(3);
    EXPECT_EQ(t.shown(), "Mission_Light") << "hovering writes nothing";
    // The timer stands at 1.0 after the hover, and the first step after leaving brings the normal
    // sprite rather than a new light phase.
    EXPECT_FLOAT_EQ(t.blink->storeButtonBlinkTime, 1.0f);
    t.blink->OnHover(false);
    t.w.step();
    EXPECT_EQ(t.shown(), "tab") << "the normal sprite comes back first";

    // One step with the map tab current is enough. EnterMission_Judge then stays true although the
    // store tab becomes current again.
    t.menu.manager->setCurrentSelectLevelStates(M::selectLevelStates::map);
    t.w.step();
    t.menu.manager->setCurrentSelectLevelStates(M::selectLevelStates::store);
    t.w.step(4);
    EXPECT_EQ(t.shown(), "tab") << "once the map tab was current, never again in this scene";
    EXPECT_TRUE(t.blink->EnterMission_Judge);
}

TEST(MapTabBlink, TheLastMenuTutorialStepAlsoBlinks) {
    for (int step : {25, 26}) {
        // A fresh tab for each value, so the blink state of one cannot reach the other. Step 25 is
        // the neighbour that must not blink; completeHowToPlay is not set here, so step 26 alone
        // starts it.
        MapTab t;
        game::HowToPlayManagerScript::setCurrentSteps(step);
        t.w.step();
        EXPECT_EQ(t.shown(), step == 26 ? "Mission_Light" : "tab") << step;
    }
}

TEST(ButtonFontColor, KeepsTheLabelOpaqueWhite) {
    TestWorld w;
    game::registerGameTypes();
    GameObject& o = w.make("Button", nullptr, false);
    auto& label = w.make("Caption", &o).addComponent<platform::ui::Label>();
    // Red and half transparent, so activation has to correct both the colour and the alpha.
    label.setColor({1, 0, 0, 0.5f});
    auto& c = o.addComponent<game::ButtonFontColorScript>();
    c.font = &label;
    o.setActive(true);
    EXPECT_EQ(label.color(), platform::Color::white());
    for (auto event : std::vector<std::function<void()>>{[&] { c.OnHover(true); }, [&] { c.OnPress(true); },
                                                         [&] { c.OnClick(); }, [&] { c.OnHover(false); }}) {
        // Blue again before each event, so every handler has to write white itself and cannot pass
        // on the work of the one before.
        label.setColor({0, 0, 1, 1});
        event();
        EXPECT_EQ(label.color(), platform::Color::white());
    }
}

TEST(ButtonFontAndIconMove, PreparesRestAndRaisedPointsAndFollowsTheClicks) {
    TestWorld w;
    game::registerGameTypes();
    GameObject& o = w.make("Button", nullptr, false);
    GameObject& icon = w.make("Icon", &o);
    // The positions are set before activation because the raised points are worked out from them
    // at that moment.
    icon.transform().setLocalPosition({-40, 0, 0});
    icon.addComponent<Sprite>().setSpriteName("shop");
    GameObject& font = w.make("Caption", &o);
    font.transform().setLocalPosition({15, 2, 0});
    auto& m = o.addComponent<game::ButtonFontAndIconMoveScript>();
    m.icon = &icon.transform();
    m.font = &font.transform();
    o.setActive(true);
    // The end point is the rest position raised by 0.5: y goes from 0 to 0.5 for the icon and from
    // 2 to 2.5 for the caption, while x and z stay.
    EXPECT_EQ(m.iconEndPoint, platform::Vector3(-40, 0.5f, 0));
    EXPECT_EQ(m.fontEndPoint, platform::Vector3(15, 2.5f, 0));
    EXPECT_EQ(icon.transform().localPosition(), platform::Vector3(-40, 0, 0)) << "nothing moves";
    // True from activation on; the end of a hover clears it and a press sets it again.
    EXPECT_TRUE(m.clickJudge);
    m.OnHover(false);
    EXPECT_FALSE(m.clickJudge);
    m.OnPress(true);
    EXPECT_TRUE(m.clickJudge);
    // The highlighted look is found by name: "HighLight" is appended to the current sprite name,
    // so "shop" becomes "shopHighLight".
    m.setIconHighLight(true);
    EXPECT_EQ(icon.getComponent<Sprite>()->spriteName(), "shopHighLight");
}

}  // namespace
