// The equipment preview: the equip rules and what they store, the idle clips, the set-up at each
// opening of the store, the markers, taking a weapon off, and the model's turn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MilitaryRankAndEquipScriptFixture.h"
#include "frontend/StoreItems.h"
#include "platform/Log.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace {

using namespace equip_preview;
using game::RotateCharacterScript;
using platform::Prefs;
using testing_support::TestWorld;

// One row of the equip table. The first four texts are the edited bar, the two ids stored before
// and the id being equipped; the rest is what must follow. `swap` is true in the rows where the
// weapon already sits on one of the bars, including the bar being edited, and stands for the
// "equipId = " line in the log.
struct EquipCase {
    std::string bar, main, vice, equip;
    std::string mainAfter, viceAfter;
    bool storesMain, storesVice;
    std::string hand, clip;
    bool swap;
};

class EquipRule : public ::testing::TestWithParam<EquipCase> {};

TEST_P(EquipRule, MovesTheWeaponBetweenTheBarsAndStoresWhatChanged) {
    const EquipCase& c = GetParam();
    TestWorld w;
    Preview p(w);
    // No hand weapon is passed, so every row starts with the main weapon in the hand, even when
    // the second bar is the one edited.
    p.start(c.main, c.vice, c.bar);
    // Both keys are removed after the start so that their presence later shows what setEquip
    // itself stored. The ids must still read correctly in rows that store nothing, so they cannot
    // come from these two keys alone.
    Prefs::deleteKey("currentEquip");
    Prefs::deleteKey("currentViceEquipId");
    w.log().clear();

    p.equip->setEquip(true, c.equip);

    EXPECT_EQ(DB::getCurrectEquipId(), c.mainAfter);
    EXPECT_EQ(DB::getCurrentViceEquipId(), c.viceAfter);
    EXPECT_EQ(Prefs::hasKey("currentEquip"), c.storesMain);
    EXPECT_EQ(Prefs::hasKey("currentViceEquipId"), c.storesVice);
    EXPECT_EQ(DB::getHandEquip(), c.hand);
    // The helper lists every visible weapon, separated by commas, so equality also proves that the
    // previous weapon has left the hand. No frame runs after setEquip: the change must be
    // immediate.
    EXPECT_EQ(p.shownWeapons(), c.hand);
    EXPECT_EQ(p.clip(), c.clip);
    // The fixture's clips have the default wrap mode, so looping and the 0.4 speed must have been
    // set by the preview.
    auto* state = p.anim().GetState(c.clip);
    EXPECT_EQ(state->wrapMode, platform::WrapMode::Loop);
    EXPECT_FLOAT_EQ(state->speed, 0.4f);
    EXPECT_EQ(w.log().containsText("equipId = "), c.swap);
    EXPECT_EQ(w.log().containsText("setEquip"), c.storesMain || c.storesVice) << "the equip road";
    // Markers are compared only in rows that store something. The fixture has no marker named
    // "RGP", so with that weapon on the main bar the container shows nothing.
    if (c.storesMain || c.storesVice) {
        EXPECT_EQ(Preview::shownMarkers(p.equipFence), c.mainAfter == "RGP" ? "" : c.mainAfter) << "main marker";
        EXPECT_EQ(Preview::shownMarkers(p.viceEquipFence), c.viceAfter) << "second marker";
    }
}

// Row one edits the main bar and picks the second weapon, so the two change places and both keys
// are written. Row two picks what the main bar already holds and stores nothing. In row four the
// second bar is empty and takes MP9 from the main bar, which is left empty. Row five brings in a
// weapon from neither bar, so only the main key is written; its clip is "RPG" although its id is
// "RGP".
INSTANTIATE_TEST_SUITE_P(
    Table, EquipRule,
    ::testing::Values(
        EquipCase{"main", "MP9", "HandGun", "HandGun", "HandGun", "MP9", true, true, "HandGun", "handgun", true},
        EquipCase{"main", "MP9", "HandGun", "MP9", "MP9", "HandGun", false, false, "MP9", "MP9", true},
        EquipCase{"vice", "MP9", "", "AWP", "MP9", "AWP", false, true, "AWP", "AWP", false},
        EquipCase{"vice", "MP9", "", "MP9", "", "MP9", true, true, "MP9", "MP9", true},
        EquipCase{"main", "MP9", "HandGun", "RGP", "RGP", "HandGun", true, false, "RGP", "RPG", false},
        EquipCase{"vice", "MP9", "HandGun", "MP9", "HandGun", "MP9", true, true, "MP9", "MP9", true}));

TEST(EquipPreview, ASwapLogsBothBarsAndShowsBothMarkers) {
    TestWorld w;
    Preview p(w);
    p.start("MP9", "HandGun", "main");
    EXPECT_EQ(Preview::shownMarkers(p.equipFence), "MP9");
    EXPECT_EQ(Preview::shownMarkers(p.viceEquipFence), "HandGun");
    w.log().clear();
    // HandGun is on the second bar while the main bar is edited, so the ids trade places and each
    // container has to change its marker.
    p.equip->setEquip(true, "HandGun");
    EXPECT_TRUE(w.log().take(platform::LogLevel::Info, "equipId = HandGun"));
    EXPECT_TRUE(w.log().take(platform::LogLevel::Info, "viceEquipId = MP9"));
    EXPECT_TRUE(w.log().take(platform::LogLevel::Info, "setEquip"));
    EXPECT_EQ(Preview::shownMarkers(p.equipFence), "HandGun");
    EXPECT_EQ(Preview::shownMarkers(p.viceEquipFence), "MP9") << "the weapon that moved away shows on its new bar";
    // Only the markers inside are switched. A hidden container would hide all its markers,
    // whatever their own state.
    EXPECT_TRUE(p.equipFence->activeSelf() && p.viceEquipFence->activeSelf()) << "the containers stay active";
}

TEST(EquipPreview, NothingStoredKeepsTheNextOpeningsMarkers) {
    TestWorld w;
    Preview p(w);
    p.start("MP9", "HandGun", "main");
    // MP9 is already on the edited bar, so this call stores nothing, yet both id fields must still
    // be filled in.
    p.equip->setEquip(true, "MP9");
    EXPECT_EQ(p.equip->equipId, "MP9");
    EXPECT_EQ(p.equip->viceEquipId, "HandGun");
    // Closing gets a frame of its own, so the preview notices it before the store opens again and
    // sets itself up afresh.
    p.equip->setTurnOffOrTurnOnStore(false);
    w.step();
    p.equip->setTurnOffOrTurnOnStore(true);
    w.step();
    EXPECT_EQ(Preview::shownMarkers(p.viceEquipFence), "HandGun");
}

// The mapping is checked first without a preview, since idleClip needs no object. That also covers
// LaserGun, whose clip the fixture lacks.
TEST(EquipPreview, IdleClipsFollowTheWeapon) {
    for (const auto& [id, clip] : std::vector<std::pair<std::string, std::string>>{
             {"HandGun", "handgun"}, {"LaserGun", "lasergun"}, {"RGP", "RPG"}, {"Gatling", "Gatling"}, {"MP9", "MP9"}})
        EXPECT_EQ(MilitaryRankAndEquipScript::idleClip(id), clip) << id;

    TestWorld w;
    Preview p(w);
    p.start("MP9", "HandGun", "main");
    EXPECT_EQ(p.clip(), "MP9");
    p.equip->replaceEquip("");
    EXPECT_EQ(p.shownWeapons(), "");
    EXPECT_EQ(p.clip(), "MP9") << "no id leaves the clip";
    // The fixture has a Gatling clip but no Gatling model, so the hand goes empty while the clip
    // still changes: the two do not depend on each other.
    p.equip->replaceEquip("Gatling");
    EXPECT_EQ(p.shownWeapons(), "") << "a weapon without a model shows none";
    EXPECT_EQ(p.clip(), "Gatling");
}

// The inner block ends the first world before the second one is made. The second half relies on
// the new world starting without a stored character; otherwise FutureSoldier would be shown again.
TEST(EquipPreview, TheSavedCharacterIsShownElseTheFirstModelIsStored) {
    {
        TestWorld w;
        Prefs::setString("currentCharacter", "FutureSoldier");
        Preview p(w, {"SpecialForces", "FutureSoldier"});
        p.start("MP9", "HandGun");
        EXPECT_FALSE(p.models[0]->activeInHierarchy());
        EXPECT_TRUE(p.models[1]->activeInHierarchy());
        EXPECT_EQ(p.equip->currentCharacterTransfrom.get(), &p.models[1]->transform());
        // The weapon has to appear in the hand of the model that is shown, here the second one.
        EXPECT_EQ(p.shownWeapons(1), "MP9");
    }
    TestWorld w;
    Preview p(w, {"SpecialForces", "FutureSoldier"});
    p.start("MP9", "HandGun");
    EXPECT_EQ(Prefs::getString("currentCharacter"), "SpecialForces");
    EXPECT_TRUE(p.models[0]->activeInHierarchy());
    EXPECT_FALSE(p.models[1]->activeInHierarchy());
}

TEST(EquipPreview, EachOpeningOfTheStoreSetsThePreviewUpAgain) {
    TestWorld w;
    Preview p(w);
    p.start("MP9", "HandGun");
    // False means that the set-up for this opening is done; the frame after closing turns it true
    // again, which arms the next opening.
    EXPECT_FALSE(p.equip->initEquipjudge);
    // These two calls change only what is shown. The stored main id stays MP9, which is why
    // reopening brings MP9 back to the hand and to the marker.
    p.equip->replaceEquip("AWP");
    p.equip->setEquipFence("AWP");
    EXPECT_EQ(Preview::shownMarkers(p.equipFence), "AWP");
    w.step();
    EXPECT_EQ(p.shownWeapons(), "AWP") << "once per opening";

    p.equip->setTurnOffOrTurnOnStore(false);
    w.step();
    EXPECT_TRUE(p.equip->initEquipjudge);
    p.equip->setTurnOffOrTurnOnStore(true);
    w.step();
    EXPECT_EQ(p.shownWeapons(), "MP9");
    EXPECT_EQ(Preview::shownMarkers(p.equipFence), "MP9") << "a marker hidden before shows again";
    EXPECT_TRUE(p.equipFence->activeSelf());
}

TEST(EquipPreview, TakingTheSecondWeaponOffStoresTheEmptyText) {
    TestWorld w;
    Preview p(w);
    // The second bar is edited and its HandGun is in the hand, so taking it off must empty the
    // hand as well as the bar.
    p.start("MP9", "HandGun", "vice", "HandGun");
    p.equip->setUnEquip(false, "HandGun");
    // The default "unset" tells a stored empty text from a missing key: the key has to exist and
    // be empty.
    EXPECT_EQ(Prefs::getString("currentViceEquipId", "unset"), "");
    EXPECT_TRUE(w.log().take(platform::LogLevel::Info, "name = HandGun"));
    EXPECT_EQ(Preview::shownMarkers(p.viceEquipFence), "");
    EXPECT_EQ(p.shownWeapons(), "") << "the edited bar's weapon leaves the hand";
    EXPECT_FALSE(p.equip->viceEquipFence_judge);
}

TEST(EquipPreview, APreviewButtonOfTheWrongKindLeavesEverythingAlone) {
    TestWorld w;
    Preview p(w);
    p.start("MP9", "HandGun");
    GameObject& b = w.make("CharacterPreview");
    auto& character = b.addComponent<game::SelectLevel_Store_Character_PreviewScript>();
    character.objectName = "FutureSoldier";
    GameObject& b2 = w.make("WeaponPreview");
    auto& weapon = b2.addComponent<game::SelectLevel_Store_Weapon_PreviewScript>();
    weapon.objectName = "AWP";
    // The right kind goes first, so that weapon_buy holds something the wrong kinds must then
    // clear. With the main bar edited, the main id goes from MP9 to AWP.
    p.equip->setAnalysisObject(&weapon, 0);
    EXPECT_EQ(p.equip->weapon_buy.get(), &weapon);
    EXPECT_EQ(DB::getCurrectEquipId(), "AWP") << "the right kind equips";

    // Two inputs are refused alike, a character button and null. Both must clear the remembered
    // buttons and leave the ids where the weapon button put them, at AWP and HandGun.
    for (platform::Component* o : {static_cast<platform::Component*>(&character), static_cast<platform::Component*>(nullptr)}) {
        p.equip->setAnalysisObject(o, 0);
        EXPECT_FALSE(p.equip->weapon_buy);
        EXPECT_FALSE(p.equip->character_buy);
    }
    EXPECT_EQ(DB::getCurrectEquipId(), "AWP");
    EXPECT_EQ(DB::getCurrentViceEquipId(), "HandGun");
    EXPECT_GE(w.log().count(platform::LogLevel::Warning), 1u);
}

TEST(EquipPreview, MissingPartsShowNothingWithoutACrash) {
    TestWorld w;
    Preview p(w, {"SpecialForces"}, false);
    p.start("MP9", "HandGun");
    EXPECT_TRUE(p.equip->equips.empty()) << "no hand bone, no weapon";
    // An unknown id hides the current model and leaves no current character, so the replaceAni
    // call that follows runs without a model.
    p.equip->replaceCharacter("Nobody");
    EXPECT_FALSE(p.models[0]->activeInHierarchy());
    EXPECT_FALSE(p.equip->currentCharacterTransfrom);
    p.equip->replaceAni("MP9");
    p.equip->replaceCharacter("SpecialForces");
    // With the model back but the clip absent, the clip from before goes on playing.
    p.equip->replaceAni("LaserGun");  // no clip "lasergun"
    EXPECT_EQ(p.clip(), "MP9");
}

// --- the turn --------------------------------------------------------------------------------------

struct Turn {
    TestWorld& w;
    RotateCharacterScript* rotate = nullptr;
    GameObject* target = nullptr;
    GameObject* judge = nullptr;

    explicit Turn(TestWorld& world, bool withCamera = true) : w(world) {
        game::registerGameTypes();
        if (withCamera) {
            GameObject& cam = w.make("Main Camera");
            cam.setTag("MainCamera");
            cam.addComponent<platform::Camera>();
        }
        // The object stays inactive until target and judge are assigned, so the script first wakes
        // with its fields in place.
        GameObject& o = w.make("Rotate", nullptr, false);
        rotate = &o.addComponent<RotateCharacterScript>();
        auto& anim = o.addComponent<platform::Animation>();
        // The script sets this clip to loop when it is enabled, which a later test checks.
        anim.clips.push_back({"DJ", 1.0f, platform::WrapMode::Default, {}});
        target = &w.make("Model");
        judge = &w.make("Judge");
        // A box 4 by 4 wide and 10 units along z: a press at the middle of the screen hits it, one
        // near the corner does not.
        judge->transform().setPosition({0, 0, 10});
        judge->addComponent<platform::BoxCollider>().size = {4, 4, 1};
        rotate->target = &target->transform();
        rotate->JudgeRotateCharacter = judge;
        o.setActive(true);
        w.step();
    }
    float yaw() const { return platform::eulerAngles(target->transform().rotation()).y; }
};

// The signed turn between -180 and 180 degrees, so that crossing zero does no harm: from 350 to 2
// gives 12, not -348.
float turned(float from, float to) { return std::remainder(to - from, 360.0f); }

TEST(RotateCharacter, TheHoldButtonsTurnFourDegreesAFrame) {
    TestWorld w;
    Turn t(w);
    GameObject& leftButton = w.make("Left");
    auto& left = leftButton.addComponent<game::LeftAndRightRotationScript>();
    GameObject& rightButton = w.make("Right");
    auto& right = rightButton.addComponent<game::LeftAndRightRotationScript>();
    // The name picks the direction. The other button keeps its default name and turns left.
    right.name = "right";

    const float start = t.yaw();
    left.OnPress(true);
    // Three frames of 4 degrees give 12; one frame to the right later brings it back to 8.
    w.step(3);
    EXPECT_NEAR(turned(start, t.yaw()), 12.0f, 1e-3);
    left.OnPress(false);
    w.step();
    EXPECT_NEAR(turned(start, t.yaw()), 12.0f, 1e-3) << "released: no turn";
    right.OnPress(true);
    w.step();
    EXPECT_NEAR(turned(start, t.yaw()), 8.0f, 1e-3);
    // The flags are static, which is how the buttons steer the model without a reference to it.
    // Pressing right must leave the left flag down.
    EXPECT_FALSE(RotateCharacterScript::left);
    EXPECT_TRUE(RotateCharacterScript::right && RotateCharacterScript::startRoatation);
}

TEST(RotateCharacter, TheDragTurnsOnlyOnceTheTutorialIsComplete) {
    TestWorld w;
    Turn t(w);
    const float start = t.yaw();
    const float cx = static_cast<float>(platform::Screen::width()) / 2, cy = static_cast<float>(platform::Screen::height()) / 2;
    // Each stage gets its own frame: the pointer is placed, the button goes down, then the pointer
    // moves. The move back to the middle happens with the button up, so it adds no turn.
    auto drag = [&] {
        platform::InputFeed::mouseMove(cx, cy);
        w.step();
        platform::InputFeed::mouseButton(0, true);
        w.step();
        // Dividing by the axis scale gives a "Mouse X" of exactly 0.5 whatever the scale is. The
        // expected -10 degrees then means 20 degrees per unit, against the pointer's direction.
        platform::InputFeed::mouseMove(cx + 0.5f / platform::Input::mouseAxisScale(), cy);
        w.step();
    };
    drag();
    EXPECT_FALSE(t.rotate->dragging());
    EXPECT_NEAR(turned(start, t.yaw()), 0.0f, 1e-3) << "before the tutorial is complete";
    // The button is released first, so that the next drag begins with a new press.
    platform::InputFeed::mouseButton(0, false);
    w.step();

    Prefs::setInt("completeHowToPlay", 1);
    drag();
    EXPECT_TRUE(t.rotate->dragging());
    EXPECT_NEAR(turned(start, t.yaw()), -10.0f, 1e-3) << "\"Mouse X\" 0.5 for one frame";
    platform::InputFeed::mouseButton(0, false);
    w.step();
    EXPECT_FALSE(t.rotate->dragging());

    // A press beside the judge object starts nothing.
    platform::InputFeed::mouseMove(5, 5);
    platform::InputFeed::mouseButton(0, true);
    w.step();
    EXPECT_FALSE(t.rotate->dragging());
}

TEST(RotateCharacter, AnEnableSetsTheNormalisedStoredRotation) {
    TestWorld w;
    Turn t(w);
    const platform::Quaternion q = t.rotate->transform().localRotation();
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-6);
    // The angle is recovered from w alone as twice its arc cosine. With x and z at zero it is a
    // turn about the y axis, and the length of 1 shows that the stored values were normalised.
    EXPECT_NEAR(2.0f * std::acos(q.w) * platform::kRad2Deg, 179.46f, 0.01f);
    EXPECT_NEAR(q.x, 0.0f, 1e-7);
    EXPECT_NEAR(q.z, 0.0f, 1e-7);
    EXPECT_EQ(t.rotate->getComponent<platform::Animation>()->GetState("DJ")->wrapMode, platform::WrapMode::Loop);
}

TEST(RotateCharacter, MissingTargetOrCameraTurnsNothingWithoutACrash) {
    TestWorld w;
    Turn t(w, false);
    // The tutorial counts as complete, so that it cannot be the reason the press starts no drag;
    // here it is the absent main camera.
    Prefs::setInt("completeHowToPlay", 1);
    platform::InputFeed::mouseButton(0, true);
    w.step();
    EXPECT_FALSE(t.rotate->dragging());
    t.rotate->target.reset();
    // Raises the flags as a held left button would, so the next frame tries to turn a model that
    // is no longer there.
    RotateCharacterScript::left = RotateCharacterScript::startRoatation = true;
    t.rotate->setMouseEventJudge(true);
    w.step();
    t.rotate->setTarget(nullptr);
    EXPECT_TRUE(w.log().contains(platform::LogLevel::Warning, "target = null"));
    EXPECT_TRUE(w.log().contains(platform::LogLevel::Warning, " target = null "));
}

}  // namespace
