#pragma once
// The main menu's achievements tab: one entry per achievement (its reward registered, its
// unlocked look, its texts and progress bar), the panel that pays the three awards the menu
// itself gives (all weapons, all characters, 10000 earned in total) and queues their popups, and
// the hover motion of the icons.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform::ui {
class ImageButton;
class Label;
class Slider;
class Sprite;
}  // namespace platform::ui

namespace game {

class AchievementUI;
class BuyObjectScript;
class MusicAndSoundManagerScript;
class TypewriterEffectPro_Corvel;

class SelectAchievementScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectAchievementScript, platform::Behaviour)
public:
    // --- editor data ---
    std::string id;  // "1" to "21"
    std::string name_string, introduce_string;
    int money = 500;
    platform::Ref<platform::ui::Label> _name, _introduce, _money;
    platform::Ref<platform::GameObject> progress;  // holds a slider and a label
    platform::Ref<TypewriterEffectPro_Corvel> typewriterEffectPro_intrduce, typewriterEffectPro_name;

    // --- state ---
    bool unlockStatus = false;
    int progressBar_x = 0, progressBar_y = 0;
    bool displayProgressBarValue = false;
    bool firstEnter = true, click = true;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnClick();
    static std::vector<platform::Method> byName();

    void initAchievementPrice();
    void setAchievementPrice(int index);
    void updateAchievement();
    bool getNoticeAppear(int index) const;
    // The one character after the first "_" becomes "2"; a name without one (or ending in it) stays.
    static std::string replaceName(const std::string& text);
    void displayAchievementProgress();
    // n (capped at m) over m on the bar; the slider follows in the next late update.
    void calculateAchievementProgress(int n, int m);
    void init();

private:
    void hideBar();
    void clearLabels();

    platform::Ref<platform::ui::Slider> slider_;
    platform::Ref<platform::ui::Label> progressLabel_;
    platform::Ref<platform::ui::ImageButton> imageButton_;
    platform::Ref<platform::ui::Sprite> sprite_;
};

class AchievementScript : public platform::Behaviour {
    PLATFORM_COMPONENT(AchievementScript, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::Transform> achievement;  // the panel; its entries "achievement_0", "achievement_1" ...
    platform::Ref<platform::ui::Label> getCoinNum;
    platform::Ref<AchievementUI> achievementUI;
    platform::Ref<platform::GameObject> ani_Board;  // while active, the next popup waits

    // --- state ---
    platform::Ref<BuyObjectScript> buyObjectScript;
    platform::Ref<MusicAndSoundManagerScript> musicAndSoundManagerScript;
    std::deque<std::pair<int, int>> aniQueue;  // (popup index 0 to 2, amount paid)
    std::vector<platform::Ref<platform::Transform>> buttons;
    int buttonsLen = 0;
    std::vector<platform::Vector3> buttonsStartPoint;
    int displayButtonNum = 0;
    bool turnOffOrTurnOnAchievement = false;
    bool firstInitAchievement = false;
    int currentDisplayWaveButtonNum = 0;
    bool initMenuJudge = false;
    bool leftArrow = false, rightArrow = false;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    virtual void setTurnOffTurnOnAchievement(bool judge) { turnOffOrTurnOnAchievement = judge; }
    void setLeftArrow(bool judge) { leftArrow = judge; }
    void setRightArrow(bool judge) { rightArrow = judge; }
    int getCurrentDisplayWaveButtonNum() const { return currentDisplayWaveButtonNum; }
    int getDisplayButtonNum() const { return displayButtonNum; }

    // Popup 0, 1 and 2 stand for notices 12, 13 and 3: marked shown and queued with the amount
    // paid, unless already shown.
    void NoticeAppear(int index, int amount);
    void playAni();
    // Pays each menu award once, saving its shown flag right after the money.
    void getAchievementJudge();
    void init();
    void initArray();
    void turnOnAchievement();
    void turnOffAchievement();

private:
    void award(int popup, int amount);
};

// The hover motion of an achievement icon: its first child sprite rises by 3 while hovered.
class AchievementIconMoveScript : public platform::Behaviour {
    PLATFORM_COMPONENT(AchievementIconMoveScript, platform::Behaviour)
public:
    platform::Vector3 startPoint{0.0f}, endPoint{0.0f};
    float move_y = 3.0f;
    platform::Ref<platform::ui::Sprite> target;
    std::string pressSprite;  // remembered, not used
    platform::Ref<MusicAndSoundManagerScript> musicAndSoundManagerScript;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnHover(bool over);
    void OnClick();
    static std::vector<platform::Method> byName();

private:
    platform::Ref<platform::ui::Sprite> sprite_;
};

}  // namespace game
