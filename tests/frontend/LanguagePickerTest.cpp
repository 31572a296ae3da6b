// The language switch, the language buttons, the flag popup, its layout and re-skin, and the
// per-language label scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRegistry.h"
#include "core/UIDatabaseScript.h"
#include "frontend/CountryScripts.h"
#include "frontend/SelectLanguageScript.h"
#include "frontend/StartMenu.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetCollider.h"
#include "support/TestWorld.h"

namespace {

using game::SelectLanguageScript;
using platform::GameObject;
using platform::Vector3;
using platform::ui::Localization;
using testing_support::TestWorld;
using DB = game::UIDatabaseScript;

// Gives four languages one key each, so the text shows which table is in use: "hello" reads "hello
// de" under de. The code "xx" is left out on purpose, as the tests use it for a refused choice.
void tables() {
    for (const char* code : {"us", "cn", "gb", "de"}) Localization::setTable(code, {{"hello", std::string("hello ") + code}});
}

TEST(LanguageSwitch, ChoosesATableTheLocalisationHasAndRefusesOthers) {
    TestWorld w;
    tables();
    // The switch needs a Localization component in the world; the next test shows that nothing
    // changes without one.
    w.make("Localization").addComponent<Localization>();
    auto& label = w.make("Label").addComponent<platform::ui::Label>();
    label.gameObject().addComponent<platform::ui::Localize>().setKey("hello");
    SelectLanguageScript::Instance().OnLanguageSelection("de");
    EXPECT_EQ(DB::getCurrentSelectLanguage(), "de");
    EXPECT_EQ(Localization::language(), "de");
    EXPECT_EQ(label.text(), "hello de");
    EXPECT_TRUE(w.log().contains(platform::LogLevel::Info, "language = de"));
    // A code without a table is refused with an info line, and both the saved choice and the
    // active language stay at de.
    SelectLanguageScript::Instance().OnLanguageSelection("xx");
    EXPECT_TRUE(w.log().contains(platform::LogLevel::Info, "xx  is null "));
    EXPECT_EQ(DB::getCurrentSelectLanguage(), "de");
    EXPECT_EQ(Localization::language(), "de");
}

TEST(LanguageSwitch, WithoutALocalisationNothingHappensAndNothingIsLogged) {
    TestWorld w;
    tables();
    SelectLanguageScript::Instance().OnLanguageSelection("de");
    // "us" is the choice a fresh world starts with, so reading it back shows that the call changed
    // nothing.
    EXPECT_EQ(DB::getCurrentSelectLanguage(), "us");
    EXPECT_TRUE(w.log().lines().empty());
    SelectLanguageScript::Instance().updateKey(nullptr, "88");  // no component: no change
}

TEST(LanguageButton, RaisesEveryReskinFlagWhateverTheOutcome) {
    TestWorld w;
    game::registerGameTypes();
    auto& button = w.make("Flag").addComponent<game::Country_LanguageScript>();
    // No table exists for this code, so the language choice itself cannot succeed. The flags must
    // rise all the same, because each widget redraws on its own flag.
    button.country = "xx";
    button.OnClick();
    EXPECT_TRUE(game::Country_BottomScript::updateCountry);
    EXPECT_TRUE(game::StartMenu_Button_CountryScript::updateCountry);
    EXPECT_TRUE(game::Play_continueButtonScript::updateCountry);
    EXPECT_TRUE(game::Play_PlayButtonScript::updateCountry);
    EXPECT_TRUE(game::Play_MoreGameScript::updateCountry);
}

// The picker group with its bottom button and `n` flag icons under one root, each icon the parent
// of a physics box the UI camera's ray can hit.
struct Popup {
    // The object that opening and closing switches on and off. It is a child of the picker group,
    // so it can be active itself while the hidden group keeps it out of sight.
    GameObject* root = nullptr;
    std::vector<GameObject*> icons;
    game::Country_BottomScript* bottom = nullptr;
    platform::ui::Sprite* flag = nullptr;
    platform::ui::Label* name = nullptr;

    // Builds the whole popup in code. The bottom button is created inactive, gets its icons,
    // labels and camera, and is switched on last, so its script wakes with every reference in
    // place. The world must outlive this object, which holds plain pointers into it.
    Popup(TestWorld& w, int n) {
        game::registerGameTypes();
        GameObject& cam = w.make("UICamera");
        auto& camera = cam.addComponent<platform::Camera>();
        GameObject& group = w.make("Picker");
        root = &w.make("Icons", &group);
        for (int i = 0; i < n; ++i) {
            GameObject& icon = w.make("flag" + std::to_string(i), root);
            icon.transform().setLocalPosition({static_cast<float>(i), 0, 0});
            GameObject& box = w.make("box", &icon);
            // Placed in world space after the icon has moved, so each box starts at (0, 0, 10)
            // whatever its icon's offset. The layout later moves the boxes with their icons: with
            // two flags the first stays on the camera's axis and the second goes far to the side.
            box.transform().setPosition({0, 0, 10});
            box.addComponent<platform::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
            icons.push_back(&icon);
        }
        flag = &w.make("Current", &group).addComponent<platform::ui::Sprite>();
        name = &w.make("Name", &group).addComponent<platform::ui::Label>();
        GameObject& b = w.make("Bottom", &group, false);
        b.addComponent<platform::ui::WidgetCollider>();
        bottom = &b.addComponent<game::Country_BottomScript>();
        for (auto* i : icons) bottom->country_Icon.emplace_back(i);
        bottom->curCountry = flag;
        bottom->curCountry_Name = name;
        bottom->UICamera = &camera;
        b.setActive(true);  // hides the group, as it does in a scene
    }
    // Reads the object's own flag, not its visibility, so a hidden group does not make an open
    // popup look closed.
    bool open() const { return root->activeSelf(); }
};

TEST(FlagPopup, ClicksOpenAndCloseInTurnAcrossTheCountersWrap) {
    TestWorld w;
    Popup p(w, 4);
    EXPECT_FALSE(GameObject::find("Picker")) << "the group hides itself";
    // Waking the bottom button hid the group, so each popup test switches it on again before it
    // runs a frame.
    p.root->parent()->setActive(true);
    w.step();
    EXPECT_FALSE(p.open());
    // With the pointer off the flags, the check made by each second click misses and closes the
    // popup. Odd clicks open, even clicks close; over a flag it would stay open, as the next test
    // shows.
    platform::InputFeed::mouseMove(5, 5);  // a corner: no flag
    w.step();
    for (int click = 1; click <= 23; ++click) {
        p.bottom->OnClick();
        EXPECT_EQ(p.open(), click % 2 == 1) << click;
        w.step();
    }
}

TEST(FlagPopup, AHitKeepsItOpenAndRepeatsUntilAMiss) {
    TestWorld w;
    Popup p(w, 2);
    p.root->parent()->setActive(true);
    w.step();
    // The centre of the screen: straight down the camera's view onto the first flag's box.
    auto* camera = p.bottom->UICamera.get();
    const Vector3 centre(camera->pixelWidth() / 2, camera->pixelHeight() / 2, 0);
    platform::InputFeed::touchDown(0, centre.x, centre.y);
    w.step();
    // Press and release leave the last pointer position on the first flag. The clicks below are
    // direct calls and do not move it, so the check uses this position.
    platform::InputFeed::touchUp(0, centre.x, centre.y);
    w.step();
    p.bottom->OnClick();  // opens
    p.bottom->OnClick();  // checks: on a flag
    EXPECT_TRUE(p.open());
    // The flag stays set while the popup goes on checking the pointer each frame, and falls once a
    // check misses.
    EXPECT_TRUE(p.bottom->selectLanguageState_judge);
    w.step(4);  // no touch: the last position still hits, so it stays open
    EXPECT_TRUE(p.open());
    // Moves the last position to an empty corner. The repeated check then closes the popup by
    // itself, without a third click.
    platform::InputFeed::touchDown(0, 5, 5);
    w.step();
    platform::InputFeed::touchUp(0, 5, 5);
    w.step(2);
    EXPECT_FALSE(p.open());
    EXPECT_FALSE(p.bottom->selectLanguageState_judge);
}

// One icon count with the place expected for each icon; the list must hold n entries, as the loop
// indexes it by icon.
struct LayoutCase {
    int n;
    std::vector<Vector3> expected;  // offsets from icon 0's scene position
};

TEST(FlagPopup, LaysTheIconsOutInTwoColumns) {
    std::vector<LayoutCase> cases;
    {
        LayoutCase c{14, {}};
        // Seven rows 26 apart in columns 75 apart. Icon 8 is in the second column, second row: 8 %
        // 7 = 1, so its offset is (75, 26).
        for (int k = 0; k < 14; ++k) c.expected.push_back({k < 7 ? 0.0f : 75.0f, 26.0f * static_cast<float>(k % 7), 0});
        cases.push_back(c);
    }
    // The expected column height is half the icon count, rounded down. Two or three icons give a
    // height of 1, so each icon starts a new column: 0, 75 and 150. A single icon would give a
    // height of 0, and its expected place is the second column.
    cases.push_back({1, {{75, 0, 0}}});
    cases.push_back({2, {{0, 0, 0}, {75, 0, 0}}});
    cases.push_back({3, {{0, 0, 0}, {75, 0, 0}, {150, 0, 0}}});
    for (const LayoutCase& c : cases) {
        TestWorld w;
        Popup p(w, c.n);
        // Read before the group is shown, because the layout overwrites the positions in the frame
        // that follows.
        const Vector3 origin = p.icons[0]->transform().localPosition();
        p.root->parent()->setActive(true);
        w.step();
        for (int k = 0; k < c.n; ++k)
            EXPECT_EQ(p.icons[static_cast<std::size_t>(k)]->transform().localPosition(),
                      origin + c.expected[static_cast<std::size_t>(k)])
                << c.n << " icons, icon " << k;
    }
    // With 15 icons the height is still 7, so the last one, index 14, falls at the top of a third
    // column: 14 / 7 = 2 and 14 % 7 = 0, giving the offset (150, 0).
    TestWorld w;
    Popup p(w, 15);
    p.root->parent()->setActive(true);
    w.step();
    EXPECT_EQ(p.icons[14]->transform().localPosition(), p.icons[0]->transform().localPosition() + Vector3(150, 0, 0));
}

TEST(FlagPopup, ShowsTheCurrentFlagAndItsShortName) {
    // The sprite takes the code unchanged, while the label shows it in capitals, except that gb
    // reads UK. An empty code must give an empty sprite name and an empty text.
    for (const auto& [code, shown] : std::vector<std::pair<std::string, std::string>>{{"gb", "UK"}, {"de", "DE"}, {"", ""}}) {
        TestWorld w;
        DB::setCurrentSelectLanguage(code);
        Popup p(w, 2);
        p.root->parent()->setActive(true);
        w.step();
        EXPECT_EQ(p.flag->spriteName(), code);
        EXPECT_EQ(p.name->text(), shown);
        // Showing the flag also clears the request, so the redraw is not repeated each frame.
        EXPECT_FALSE(game::Country_BottomScript::updateCountry);
    }
}

// One label's key and the current language, with the sizes given to the entry and the scale the
// label must end with.
struct ScaleCase {
    const char* name;
    std::string key;  // the label's key
    std::string code;
    std::vector<float> sizes;
    Vector3 scale;
};

class LabelScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(LabelScale, FollowsTheEntryOfTheKeyAndLanguage) {
    const ScaleCase& c = GetParam();
    TestWorld w;
    game::registerGameTypes();
    DB::setCurrentSelectLanguage(c.code);
    // Made inactive so that the key, the start scale and the entry are all set before the script
    // wakes and reads them.
    GameObject& o = w.make("Label", nullptr, false);
    o.transform().setLocalScale({2, 3, 1});
    o.addComponent<platform::ui::Localize>().setKey(c.key);
    auto& s = o.addComponent<game::CountryFontSizeScript>();
    game::CountryFontSizeScript::rw entry;
    entry.key = "title";
    // Sizes pair with codes by position: cn is at index 1, so sizes {0.8, 1.5} give it 1.5.
    entry.country = {"de", "cn"};
    entry.size = c.sizes;
    s.resourceSet = {entry};
    o.setActive(true);
    w.step();
    EXPECT_EQ(o.transform().localScale(), c.scale);
}

// A match sets x and y to the size found. Without one, y takes the value of x, so the start scale
// (2, 3, 1) becomes (2, 2, 1). In the last row cn is at index 1 but there is only one size, which
// counts as no match.
INSTANTIATE_TEST_SUITE_P(Table, LabelScale,
                         ::testing::Values(ScaleCase{"Match", "title", "cn", {0.8f, 1.5f}, {1.5f, 1.5f, 1}},
                                           ScaleCase{"OtherKey", "body", "cn", {0.8f, 1.5f}, {2, 2, 1}},
                                           ScaleCase{"OtherLanguage", "title", "us", {0.8f, 1.5f}, {2, 2, 1}},
                                           ScaleCase{"FewerSizesThanCodes", "title", "cn", {0.8f}, {2, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
