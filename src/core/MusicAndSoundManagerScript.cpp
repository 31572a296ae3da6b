/*
 * Answers menu requests by starting sounds, but only while the stored sound switch is 1. Silencing
 * works in two ways: the switches are kept through UIDatabaseScript, where the sources read them
 * each frame to mute themselves, while the volume methods write to the sources registered by
 * addMusic and addSound. init fills those registers from the scene's fields; until something is
 * registered, the music and sound volume methods only log a warning. Button sounds are kept apart
 * and found through the listed objects.
 */
#include "core/MusicAndSoundManagerScript.h"

#include "core/ButtonSound.h"
#include "core/UIDatabaseScript.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"

namespace game {

using platform::Log;
using platform::method;

// The registers `music` and `sound` are not listed, as they are filled at run time by addMusic and
// addSound.
void MusicAndSoundManagerScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("button_Music", button_Music);
    f("background_Sound", background_Sound);
    f("Type_Sound", Type_Sound);
    f("AchievementButton_Sound", AchievementButton_Sound);
    f("Equip_Character", Equip_Character);
    f("Equip_Weapon", Equip_Weapon);
    f("Upgrade", Upgrade);
    f("enterPrompt", enterPrompt);
    f("cancelPrompt", cancelPrompt);
    f("copter_DownSound", copter_DownSound);
    f("getAchievement", getAchievement);
    f("buttonInvalid", buttonInvalid);
    f("menu_press", menu_press);
}

// The text name is separate from the method pointer, so renaming a method in code leaves the name
// it is looked up by unchanged.
std::vector<platform::Method> MusicAndSoundManagerScript::byName() {
    using M = MusicAndSoundManagerScript;
    return {
        method("turnOnTypeSound", &M::turnOnTypeSound),
        method("turnOnAchievementButton_Sound", &M::turnOnAchievementButton_Sound),
        method("turnOnEquipCharacter", &M::turnOnEquipCharacter),
        method("turnOnEquipWeapon", &M::turnOnEquipWeapon),
        method("turnOnUpgradeSound", &M::turnOnUpgradeSound),
        method("turnOnEnterPrompt", &M::turnOnEnterPrompt),
        method("turnOffCancelPrompt", &M::turnOffCancelPrompt),
        method("turnOnCopterDownSound", &M::turnOnCopterDownSound),
        method("turnOnGetAchievementSound", &M::turnOnGetAchievementSound),
        method("turnOnButtonInvalid_Sound", &M::turnOnButtonInvalid_Sound),
        method("turnOnMenu_Press_Sound", &M::turnOnMenu_Press_Sound),
        method("turnOffTypeSound", &M::turnOffTypeSound),
        method("turnOffOrTurnOnPerMusic", &M::turnOffOrTurnOnPerMusic),
        method("turnOffOrTurnOnPerSound", &M::turnOffOrTurnOnPerSound),
        method("UpdateMusic", &M::UpdateMusic),
        method("UpdateSound", &M::UpdateSound),
        method("turnOnBackGround", &M::turnOnBackGround),
        method("turnOffOrTurnOn_Music", &M::turnOffOrTurnOn_Music),
        method("turnOffOrTurnOn_Sound", &M::turnOffOrTurnOn_Sound),
        method("turnOffOrTurnOn_ButtonSound", &M::turnOffOrTurnOn_ButtonSound),
        method("init", &M::init),
    };
}

// The switch is read at each call, so a change counts from the next request. An unset source is
// passed over. The test is stricter than the mute in SoundSource: with a switch value of 2 nothing
// starts here, though a SoundSource mutes itself only at 0.
void MusicAndSoundManagerScript::playWhenSoundOn(const platform::Ref<SoundSource>& s) {
    if (s && UIDatabaseScript::getSoundStatus() == 1) s->Play();
}

void MusicAndSoundManagerScript::turnOnTypeSound() { playWhenSoundOn(Type_Sound); }
void MusicAndSoundManagerScript::turnOnAchievementButton_Sound() { playWhenSoundOn(AchievementButton_Sound); }
void MusicAndSoundManagerScript::turnOnEquipCharacter() { playWhenSoundOn(Equip_Character); }
void MusicAndSoundManagerScript::turnOnEquipWeapon() { playWhenSoundOn(Equip_Weapon); }
void MusicAndSoundManagerScript::turnOnUpgradeSound() { playWhenSoundOn(Upgrade); }
void MusicAndSoundManagerScript::turnOnEnterPrompt() { playWhenSoundOn(enterPrompt); }
void MusicAndSoundManagerScript::turnOffCancelPrompt() { playWhenSoundOn(cancelPrompt); }
void MusicAndSoundManagerScript::turnOnCopterDownSound() { playWhenSoundOn(copter_DownSound); }
void MusicAndSoundManagerScript::turnOnGetAchievementSound() { playWhenSoundOn(getAchievement); }
void MusicAndSoundManagerScript::turnOnButtonInvalid_Sound() { playWhenSoundOn(buttonInvalid); }

void MusicAndSoundManagerScript::turnOnMenu_Press_Sound() {
    Log::info("hahahhahahaha");
    playWhenSoundOn(menu_press);
}

// Goes to the player directly, because Source::Stop stops only a looping source and would let a
// one-shot typing sound run to its end.
void MusicAndSoundManagerScript::turnOffTypeSound() {
    if (!Type_Sound) return;
    // The type sound adds its player before its first frame; until then there is nothing to stop.
    platform::AudioSource* p = Type_Sound->player();
    if (!p) {
        platform::logOnce(*this, platform::LogLevel::Warning, "turnOffTypeSound: \"" + Type_Sound->gameObject().name() + "\" has no audio player yet");
        return;
    }
    p->Stop();
}

// Only the stored switch is written here; the sources pick it up as a mute in their own Update,
// and their volumes stay as they are.
void MusicAndSoundManagerScript::turnOffOrTurnOnPerMusic(int v) { UIDatabaseScript::setMusicStatus(v); }
void MusicAndSoundManagerScript::turnOffOrTurnOnPerSound(int v) { UIDatabaseScript::setSoundStatus(v); }
// Passes the value just read back through the setter, so the switch keeps its setting.
void MusicAndSoundManagerScript::UpdateMusic() { turnOffOrTurnOnPerMusic(UIDatabaseScript::getMusicStatus()); }
void MusicAndSoundManagerScript::UpdateSound() { turnOffOrTurnOnPerSound(UIDatabaseScript::getSoundStatus()); }

// Raises the volume field and starts nothing; Source::Start hands that field to the player. With
// any switch value other than 1 the authored volume stays.
void MusicAndSoundManagerScript::turnOnBackGround() {
    // The sound switch, not the music switch, as the menu has always done.
    if (background_Sound && UIDatabaseScript::getSoundStatus() == 1) background_Sound->volume = 1.0f;
}

// The integer becomes the volume itself: 0 gives 0.0 and 1 gives 1.0. Values are not clamped, and
// the stored music switch is not touched.
void MusicAndSoundManagerScript::turnOffOrTurnOn_Music(int v) {
    if (!music) {
        platform::logOnce(*this, platform::LogLevel::Warning, "turnOffOrTurnOn_Music: no music is registered");
        return;
    }
    for (const auto& m : *music) {
        if (!m) continue;
        Log::info("music = " + m->clipName + " value =  " + std::to_string(v));
        m->volume = static_cast<float>(v);
    }
}

void MusicAndSoundManagerScript::turnOffOrTurnOn_Sound(int v) {
    if (!sound) {
        platform::logOnce(*this, platform::LogLevel::Warning, "turnOffOrTurnOn_Sound: no sound is registered");
        return;
    }
    for (const auto& s : *sound) {
        if (!s) continue;
        Log::info("turnOffOrTurnOn_Sound = " + s->clipName);
        s->volume = static_cast<float>(v);
    }
}

// Needs no registration. The button sounds are searched for at each call, so one added later under
// a listed object is covered by the next call.
void MusicAndSoundManagerScript::turnOffOrTurnOn_ButtonSound(int v) {
    for (const auto& o : button_Music) {
        if (!o) continue;
        for (ButtonSound* b : o->getComponentsInChildren<ButtonSound>(true)) {
            b->hoverAudioVolume = static_cast<float>(v);
            b->clickAudioVolume = static_cast<float>(v);
        }
    }
}

// The first source creates the register, and the clip name is logged from the second one on.
// Duplicates are kept; a source added twice just gets the same volume written twice.
void MusicAndSoundManagerScript::addMusic(MusicSource* m) {
    if (!m) return;
    if (music)
        Log::info("audioClip = " + m->clipName);
    else
        music.emplace();
    music->push_back(platform::Ref<MusicSource>(m));
}

void MusicAndSoundManagerScript::addSound(SoundSource* s) {
    if (!s) return;
    if (!sound) sound.emplace();
    sound->push_back(platform::Ref<SoundSource>(s));
}

// `list` belongs to the caller. The new player does not enter `music` or `sound`, so the volume
// methods above do not reach it.
platform::Ref<platform::AudioSource> MusicAndSoundManagerScript::addSoundAndMusic(
    std::vector<platform::Ref<platform::AudioSource>>& list, const platform::Ref<platform::AudioClip>& clip, bool isLoop,
    bool playOnAwake) {
    if (!clip) return {};
    auto& player = gameObject().addComponent<platform::AudioSource>();
    player.loop = isLoop;
    player.clip = clip;
    player.playOnAwake = playOnAwake;
    list.push_back(platform::Ref<platform::AudioSource>(player));
    return list.back();
}

// Registers the background music and eight of the sounds. AchievementButton_Sound, buttonInvalid
// and menu_press are not among them, so turnOffOrTurnOn_Sound leaves their volume alone unless
// they are added through addSound. A second call would append everything again.
void MusicAndSoundManagerScript::init() {
    addMusic(background_Sound.get());
    // Walks pointers to the fields, so no reference is copied; a field left unset gives null,
    // which addSound drops.
    for (const auto* s : {&Type_Sound, &Equip_Character, &Equip_Weapon, &Upgrade, &enterPrompt, &cancelPrompt,
                          &copter_DownSound, &getAchievement})
        addSound(s->get());
    turnOnBackGround();
    UpdateMusic();
    UpdateSound();
}

}  // namespace game
