#pragma once
// A level button of a level list: lock, medal and best score by the list's cursor; a click on an
// open level saves the menu data, may ask for an interstitial and hands the level over to the
// loading screen.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform::ui {
class ImageButton;
class Localize;
class Sprite;
}  // namespace platform::ui

namespace game {

class MusicAndSoundManagerScript;
class SelectWaveScript;
class TypewriterEffectPro;
class howToPlayButtoncript;

class EnterLevelScript : public platform::Behaviour {
    PLATFORM_COMPONENT(EnterLevelScript, platform::Behaviour)
public:
    // --- editor data ---
    std::string levelName;
    platform::Ref<platform::GameObject> Lock;
    platform::Ref<platform::GameObject> introduce;
    platform::Ref<platform::ui::Sprite> levelImage;
    int waveNum = 0;
    platform::Ref<platform::ui::Localize> uiLocalize;
    platform::Ref<platform::GameObject> medal;
    platform::Ref<platform::GameObject> lockFont, lockFrame, HighScore, SpriteCup;

    static int enter_level_times;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnClick();
    static std::vector<platform::Method> byName();

    void setUnlock(bool judge) { unlock = judge; }
    bool getUnlock() const { return unlock; }
    void judgeUnlock();
    void LockTure();
    void LockFalse();
    void ScoreTrue();
    void ScoreFalse();
    void ShowLoag();
    // Ad pacing: counts the entry and asks for an interstitial from the third one on.
    static void MayShowAd();

private:
    // The list's level index (cursor - 1), or none at cursor 0.
    bool levelIndex(int& index);
    void lockedLook();
    void startTypeSound();

    platform::Ref<howToPlayButtoncript> howToPlayButton;
    bool unlock = true;
    platform::Ref<platform::ui::Sprite> uiSprite;
    platform::Ref<platform::ui::ImageButton> uiImageButton;
    platform::Ref<TypewriterEffectPro> typeWriter;
    std::string pressImageButton;
    platform::Ref<SelectWaveScript> selectWaveScript;
    platform::Ref<MusicAndSoundManagerScript> musicAndSoundManagerScript;
    platform::Ref<platform::Transform> locks, levelTab;
    int step = 2;
};

}  // namespace game
