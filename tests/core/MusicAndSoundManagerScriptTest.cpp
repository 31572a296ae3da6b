/*
 * Checks the menu's sound manager against a scene built from JSON: its play calls, its registers
 * of music and sounds, the stored switches and the button volumes. loadMenu stores both settings,
 * adds the clips, loads the scene and steps one frame, in which the sources get their players and
 * clips. Tests then call the manager and look at the sources, players, preferences or log. The
 * manager plays a sound at a setting of exactly 1, while the sources mute themselves at 0. The
 * registers do not exist until something is added to them.
 */
#include <gtest/gtest.h>

#include "core/ButtonSound.h"
#include "core/MusicAndSoundManagerScript.h"
#include "core/UIDatabaseScript.h"
#include "platform/Prefs.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/Resources.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using game::ButtonSound;
using game::MusicAndSoundManagerScript;
using game::MusicSource;
using game::SoundSource;
using game::UIDatabaseScript;
using nlohmann::json;

namespace {

// Each name serves as the manager's field, the child object, the clip and the resource name under
// audio/, so all four have to stay the same.
const std::vector<std::string> kSoundFields{"Type_Sound",   "AchievementButton_Sound", "Equip_Character", "Equip_Weapon",
                                            "Upgrade",      "enterPrompt",             "cancelPrompt",    "copter_DownSound",
                                            "getAchievement", "buttonInvalid",         "menu_press"};

// The menu scene: the manager with one child per sound (clip named after its field), a music
// child "bg", and a button group whose buttons carry button sounds (one of them inactive).
json menuScene() {
    json children = json::array();
    json manager{{"type", "MusicAndSoundManagerScript"}};
    for (const auto& f : kSoundFields) {
        children.push_back(json{{"name", f},
                                {"components", {{{"type", "SoundSource"}, {"name", f}, {"playOnAwake", false}}}}});
        manager[f] = {{"ref", "MusicAndSoundManagerScript/" + f}};
    }
    // The volume starts at 0.3 so that a change to 1 by turnOnBackGround can be seen.
    children.push_back(json{{"name", "bg"}, {"components", {{{"type", "MusicSource"}, {"name", "bg"}, {"volume", 0.3}}}}});
    manager["background_Sound"] = {{"ref", "MusicAndSoundManagerScript/bg"}};
    // The manager is handed the Buttons group alone; Other carries the same button sound but lies
    // outside it, to show where the volume change stops.
    manager["button_Music"] = {{{"ref", "Buttons"}}};
    json buttonSound{{"type", "ButtonSound"}, {"hoverAudioName", "hover"}, {"clickAudioName", "click"}};
    json buttons{{"name", "Buttons"},
                 {"components", {buttonSound}},
                 {"children",
                  {{{"name", "Play"}, {"components", {buttonSound}}},
                   {{"name", "Hidden"},
                    {"active", false},
                    {"children", {{{"name", "Deep"}, {"components", {buttonSound, buttonSound}}}}}}}}};
    json other{{"name", "Other"}, {"components", {buttonSound}}};
    return json{{"objects",
                 {{{"name", "MusicAndSoundManagerScript"}, {"components", {manager}}, {"children", children}},
                  buttons,
                  other}}};
}

struct Menu {
    MusicAndSoundManagerScript* manager;
    // The field must be one of kSoundFields, for the child is looked up by that name under the
    // manager.
    SoundSource* sound(const std::string& field) {
        return GameObject::find("MusicAndSoundManagerScript/" + field)->getComponent<SoundSource>();
    }
};

Menu loadMenu(TestWorld& w, int soundStatus) {
    // Settings and clips go in before the scene is loaded, so that the first frame already finds
    // them.
    UIDatabaseScript::setSoundStatus(soundStatus);
    UIDatabaseScript::setMusicStatus(1);
    for (const auto& f : kSoundFields) Resources::addAudioClip("audio/" + f, 1.0f);
    Resources::addAudioClip("audio/bg", 10.0f);
    for (const char* clip : {"hover", "click"}) Resources::addAudioClip(std::string("audio/") + clip, 0.2f);
    w.addScene("Menu", menuScene());
    EXPECT_TRUE(w.loadScene("Menu"));
    w.step();  // players added, clips loaded
    return {GameObject::find("MusicAndSoundManagerScript")->getComponent<MusicAndSoundManagerScript>()};
}

using Call = void (MusicAndSoundManagerScript::*)();

}  // namespace

TEST(MusicAndSoundManagerScriptTest, EachPlayOperationPlaysItsSoundOnlyWhenSoundIsExactlyOne) {
    // Pairs each call with the sound it must start. turnOffCancelPrompt belongs here despite its
    // name: it starts the cancelPrompt sound.
    const std::vector<std::pair<Call, std::string>> calls{
        {&MusicAndSoundManagerScript::turnOnTypeSound, "Type_Sound"},
        {&MusicAndSoundManagerScript::turnOnAchievementButton_Sound, "AchievementButton_Sound"},
        {&MusicAndSoundManagerScript::turnOnEquipCharacter, "Equip_Character"},
        {&MusicAndSoundManagerScript::turnOnEquipWeapon, "Equip_Weapon"},
        {&MusicAndSoundManagerScript::turnOnUpgradeSound, "Upgrade"},
        {&MusicAndSoundManagerScript::turnOnEnterPrompt, "enterPrompt"},
        {&MusicAndSoundManagerScript::turnOffCancelPrompt, "cancelPrompt"},
        {&MusicAndSoundManagerScript::turnOnCopterDownSound, "copter_DownSound"},
        {&MusicAndSoundManagerScript::turnOnGetAchievementSound, "getAchievement"},
        {&MusicAndSoundManagerScript::turnOnButtonInvalid_Sound, "buttonInvalid"},
        {&MusicAndSoundManagerScript::turnOnMenu_Press_Sound, "menu_press"},
    };
    // Status 2 separates the two rules: the manager plays only at exactly 1, while the sources
    // mute only at 0, so at 2 a sound is neither muted nor played.
    for (int status : {0, 1, 2}) {
        SCOPED_TRACE(status);
        TestWorld w;
        Menu menu = loadMenu(w, status);
        for (const auto& [call, field] : calls) {
            SCOPED_TRACE(field);
            (menu.manager->*call)();
            EXPECT_EQ(menu.sound(field)->player()->isPlaying(), status == 1);
            // The components themselves mute only at 0.
            EXPECT_EQ(menu.sound(field)->player()->mute, status == 0);
        }
        w.expectLog(LogLevel::Info, "hahahhahahaha");
    }
}

TEST(MusicAndSoundManagerScriptTest, InitRegistersTheMusicAndEightSoundsInOrder) {
    TestWorld w;
    Menu menu = loadMenu(w, 1);
    EXPECT_FALSE(menu.manager->music.has_value()) << "no register before the first add";
    menu.manager->turnOffOrTurnOn_Sound(0);  // nothing registered: nothing happens
    menu.manager->turnOffOrTurnOn_Music(0);
    // Repeated on purpose: the single warning taken below has to cover both calls.
    menu.manager->turnOffOrTurnOn_Music(0);
    EXPECT_TRUE(w.log().take(LogLevel::Warning, "turnOffOrTurnOn_Sound: no sound is registered"));
    EXPECT_TRUE(w.log().take(LogLevel::Warning, "turnOffOrTurnOn_Music: no music is registered"));
    EXPECT_EQ(w.log().count(LogLevel::Warning), 0u) << "logged once";

    menu.manager->init();
    ASSERT_TRUE(menu.manager->music && menu.manager->sound);
    ASSERT_EQ(menu.manager->music->size(), 1u);
    std::vector<std::string> names;
    for (const auto& s : *menu.manager->sound) names.push_back(s->clipName);
    // Three of the eleven sounds are left out of the register: AchievementButton_Sound,
    // buttonInvalid and menu_press. turnOffOrTurnOn_Sound works through the register, so it does
    // not reach them.
    EXPECT_EQ(names, (std::vector<std::string>{"Type_Sound", "Equip_Character", "Equip_Weapon", "Upgrade", "enterPrompt",
                                               "cancelPrompt", "copter_DownSound", "getAchievement"}));
    EXPECT_FLOAT_EQ((*menu.manager->music)[0]->volume, 1.0f) << "turnOnBackGround at sound 1";
    EXPECT_FALSE(w.log().containsText("audioClip = ")) << "the first add creates the register silently";

    menu.manager->turnOffOrTurnOn_Music(0);
    w.expectLog(LogLevel::Info, "music = bg value =  0");
    EXPECT_EQ((*menu.manager->music)[0]->volume, 0.0f);
    menu.manager->turnOffOrTurnOn_Sound(0);
    w.expectLog(LogLevel::Info, "turnOffOrTurnOn_Sound = Upgrade");
    for (const auto& s : *menu.manager->sound) EXPECT_EQ(s->volume, 0.0f);

    // The same source is added a second time: duplicates are kept, so the size goes from 1 to 2,
    // and the add now logs the clip, unlike the first.
    menu.manager->addMusic(menu.manager->background_Sound.get());
    w.expectLog(LogLevel::Info, "audioClip = bg");
    EXPECT_EQ(menu.manager->music->size(), 2u);
    // A null source is skipped and the register keeps its eight entries.
    menu.manager->addSound(nullptr);
    EXPECT_EQ(menu.manager->sound->size(), 8u);
}

TEST(MusicAndSoundManagerScriptTest, BackgroundVolumeFollowsTheSoundSwitch) {
    TestWorld w;
    Menu menu = loadMenu(w, 0);
    menu.manager->turnOnBackGround();
    EXPECT_FLOAT_EQ(menu.manager->background_Sound->volume, 0.3f) << "music on, sound off: untouched";
    // The switches are now reversed. The volume goes to 1 with the music off, so the sound switch
    // decides and the music switch does not.
    UIDatabaseScript::setSoundStatus(1);
    UIDatabaseScript::setMusicStatus(0);
    menu.manager->turnOnBackGround();
    EXPECT_FLOAT_EQ(menu.manager->background_Sound->volume, 1.0f);
}

TEST(MusicAndSoundManagerScriptTest, SwitchesAreStoredAndSaved) {
    TestWorld w;
    Menu menu = loadMenu(w, 1);
    menu.manager->turnOffOrTurnOnPerMusic(0);
    menu.manager->turnOffOrTurnOnPerSound(0);
    EXPECT_EQ(UIDatabaseScript::getMusicStatus(), 0);
    // The fallback -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::getInt("SoundLevel", -1), 0);
    UIDatabaseScript::setSoundStatus(1);
    // Written after the setter, so that the 1 read below can only have come from UpdateSound.
    Prefs::setInt("SoundLevel", 5);
    menu.manager->UpdateSound();
    EXPECT_EQ(Prefs::getInt("SoundLevel", -1), 1) << "stored again from the current setting";
}

TEST(MusicAndSoundManagerScriptTest, ButtonSoundVolumesReachEveryDescendant) {
    TestWorld w;
    Menu menu = loadMenu(w, 1);
    menu.manager->turnOffOrTurnOn_ButtonSound(0);
    auto* buttons = GameObject::find("Buttons");
    const auto all = buttons->getComponentsInChildren<ButtonSound>(true);
    // One on Buttons, one on Play and two on Deep. Deep sits under an inactive object, hence the
    // true above, which includes inactive children.
    ASSERT_EQ(all.size(), 4u);
    for (const auto* b : all) {
        EXPECT_EQ(b->hoverAudioVolume, 0.0f);
        EXPECT_EQ(b->clickAudioVolume, 0.0f);
    }
    EXPECT_EQ(GameObject::find("Other")->getComponent<ButtonSound>()->hoverAudioVolume, 1.0f);
}

TEST(MusicAndSoundManagerScriptTest, TurnOffTypeSoundStopsOneShotsAndWaitsForThePlayer) {
    TestWorld w;
    UIDatabaseScript::setSoundStatus(1);
    Resources::addAudioClip("audio/type", 1.0f);
    w.addScene("Menu", json{{"objects",
                             {{{"name", "MusicAndSoundManagerScript"},
                               {"components", {{{"type", "MusicAndSoundManagerScript"}, {"Type_Sound", {{"ref", "Typing"}}}}}}},
                              {{"name", "Typing"},
                               {"components", {{{"type", "SoundSource"}, {"name", "type"}, {"playOnAwake", false}}}}}}}});
    ASSERT_TRUE(w.loadScene("Menu"));
    auto* manager = GameObject::find("MusicAndSoundManagerScript")->getComponent<MusicAndSoundManagerScript>();
    // Neither call may fail without a player, and the play is skipped, not kept for later: after
    // the step two more plays give two voices, not three.
    manager->turnOffTypeSound();  // the type sound has no player before its first frame
    manager->turnOnTypeSound();
    w.step();
    manager->turnOnTypeSound();
    manager->turnOnTypeSound();
    auto* player = manager->Type_Sound->player();
    EXPECT_EQ(player->voices().size(), 2u);
    // With sound off turnOnTypeSound would do nothing, but stopping must still work.
    // SoundSource::Stop leaves one-shots playing, so the player itself has to be stopped.
    UIDatabaseScript::setSoundStatus(0);
    manager->turnOffTypeSound();
    EXPECT_FALSE(player->isPlaying()) << "whatever the settings";
}

TEST(MusicAndSoundManagerScriptTest, AddSoundAndMusicAddsAPlayer) {
    TestWorld w;
    Menu menu = loadMenu(w, 1);
    std::vector<Ref<AudioSource>> list;
    auto clip = Resources::loadAudioClip("audio/bg");
    // The new player sits on the manager's own object and is also appended to the caller's list;
    // the two flags are loop and playOnAwake, in that order.
    auto player = menu.manager->addSoundAndMusic(list, clip, true, false);
    ASSERT_TRUE(player);
    EXPECT_EQ(&player->gameObject(), &menu.manager->gameObject());
    EXPECT_TRUE(player->loop);
    EXPECT_FALSE(player->playOnAwake);
    EXPECT_EQ(player->clip, clip);
    EXPECT_EQ(list, std::vector<Ref<AudioSource>>{player});
    // An empty clip gives an empty reference and leaves the list alone.
    EXPECT_FALSE(menu.manager->addSoundAndMusic(list, {}, true, true));
    EXPECT_EQ(list.size(), 1u);
}
