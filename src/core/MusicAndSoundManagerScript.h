#pragma once
// The menu's sound manager, on the scene object "MusicAndSoundManagerScript" (the menu scripts find
// it by that name). It plays the menu's sounds on request, stores the sound and music switches,
// and sets the volumes of registered sources and of the button sounds.
#include <optional>
#include <string>
#include <vector>

#include "core/Source.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace game {

class MusicAndSoundManagerScript : public platform::Behaviour {
    PLATFORM_COMPONENT(MusicAndSoundManagerScript, platform::Behaviour)
public:
    // --- editor data ---
    std::vector<platform::Ref<platform::GameObject>> button_Music;  // objects whose children carry button sounds
    platform::Ref<MusicSource> background_Sound;
    platform::Ref<SoundSource> Type_Sound, AchievementButton_Sound, Equip_Character, Equip_Weapon, Upgrade,
        enterPrompt, cancelPrompt, copter_DownSound, getAchievement, buttonInvalid, menu_press;

    // Registers; they exist only once something is added.
    std::optional<std::vector<platform::Ref<MusicSource>>> music;
    std::optional<std::vector<platform::Ref<SoundSource>>> sound;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    // Each plays its sound when set and the sound switch is exactly 1.
    void turnOnTypeSound();
    void turnOnAchievementButton_Sound();
    void turnOnEquipCharacter();
    void turnOnEquipWeapon();
    void turnOnUpgradeSound();
    void turnOnEnterPrompt();
    void turnOffCancelPrompt();  // plays the cancel sound
    void turnOnCopterDownSound();
    void turnOnGetAchievementSound();
    void turnOnButtonInvalid_Sound();
    void turnOnMenu_Press_Sound();

    // Stops the typing sound's player, one-shots included, whatever the settings.
    void turnOffTypeSound();

    // Store and save the switches.
    void turnOffOrTurnOnPerMusic(int v);
    void turnOffOrTurnOnPerSound(int v);
    void UpdateMusic();
    void UpdateSound();

    void turnOnBackGround();
    // Set the `volume` of every registered source.
    void turnOffOrTurnOn_Music(int v);
    void turnOffOrTurnOn_Sound(int v);
    // Hover and click volume of every button sound on the listed objects and their descendants.
    void turnOffOrTurnOn_ButtonSound(int v);

    void addMusic(MusicSource* m);
    void addSound(SoundSource* s);
    // Adds a player to this object with that clip, loop and play-on-awake, appends it to `list`
    // and answers it; none without a clip.
    platform::Ref<platform::AudioSource> addSoundAndMusic(std::vector<platform::Ref<platform::AudioSource>>& list,
                                                          const platform::Ref<platform::AudioClip>& clip, bool isLoop,
                                                          bool playOnAwake);
    void init();

private:
    static void playWhenSoundOn(const platform::Ref<SoundSource>& s);
};

}  // namespace game
