/*
 * Splits the screen between one large component, which holds the widget references and the state
 * behind them, and two small components that animate in their own Update. The state fields are
 * separate from the widgets, so switching a widget off does not lose what it should show. Timed
 * effects share one pattern: a call sets a factor and Update moves it to its end, so these effects
 * stand still while Update does not run.
 */
#pragma once
// The in-game screen's widgets: bars, counters, weapon icons, blood overlays, the bullet-time heat
// wave and notices, the badges, and the hand-offs to the mission list and the notice managers.
#include <string>
#include <vector>

#include "level/MissionState.h"
#include "level/NoticeManager.h"
#include "level/Timer.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform {
class Material;
}
namespace platform::ui {
class Label;
class Slider;
class Widget;
}  // namespace platform::ui

namespace game {

class SoundSource;

// The badge flash of the head-shot and time-bomb badges: grow to 150 %, shrink to 120 %, fade out.
class FlashComponent : public platform::Behaviour {
    PLATFORM_COMPONENT(FlashComponent, platform::Behaviour)
public:
    // The phases run in this order, each with its own factor and speed.
    enum FlashState : int { Expand = 0, Unexpand = 1, Trans = 2 };

    // The peak size, set in Awake to 1.5 times the scene scale.
    float flashDestScale = 0.0f;
    platform::Color flashDestTrans{1.0f, 1.0f, 1.0f, 0.0f};
    float flashExpandFactor = 0.0f;
    // Speeds are factor units per second: 7 ends a phase in about 0.14 seconds, 1 in a full
    // second.
    float flashExpandSpeed = 7.0f;
    platform::Color flashOrginTrans{1.0f, 1.0f, 1.0f, 1.0f};
    float flashOrignScale = 0.0f;
    FlashState flashState = Expand;
    float flashTransFactor = 0.0f;
    float flashTransSpeed = 1.0f;
    float flashUnexpandFactor = 0.0f;
    // The size the badge settles at, 0.8 of the peak and so 1.2 times the scene scale.
    float flashUnexpandScale = 0.0f;
    float flashUnexpandSpeed = 7.0f;
    // False before the first flash and again once the fade has ended; Update does nothing then.
    bool isFlash = false;

    void Awake() override;
    void Update() override;
    virtual void Flash();
    // Empty here, since Flash resets every factor itself.
    virtual void Init() {}

private:
    platform::Ref<platform::ui::Widget> widget;  // on the badge's own object
    // Sets x and y alike and z to 1.
    void setScale(float s);
};

// A row of sprites in which one at a time is dark, walking along at `frameRate` steps a second.
class SpriteAnimation : public platform::Behaviour {
    PLATFORM_COMPONENT(SpriteAnimation, platform::Behaviour)
public:
    // Steps per second: 5 moves the dark sprite about every 0.2 seconds, while the default 0 never
    // moves it.
    float frameRate = 0.0f;
    std::vector<platform::Ref<platform::GameObject>> sprites;

    // While set, Update leaves the sprites as they are.
    bool hide = false;
    // Place of the dark sprite in the list; goes back to 0 after the last one.
    int index = 0;
    // Seconds gathered since the last step.
    float timer = 0.0f;

    void fields(platform::Fields& f) override;
    void Update() override;
    void Init();
    void Hide();

    static std::vector<platform::Method> byName();
};

class InGameUI : public platform::Behaviour {
    PLATFORM_COMPONENT(InGameUI, platform::Behaviour)
public:
    enum class HeadShootState : int { Expand = 0, Unexpand = 1, Trans = 2 };  // declared, not used

    // --- editor data ---
    platform::Ref<platform::ui::Slider> HPBar;
    platform::Ref<platform::ui::Slider> APBar;
    platform::Ref<platform::ui::Slider> RBBar;
    platform::Ref<platform::ui::Slider> enemyHPBar;  // shown and hidden through its parent
    // Needs a Renderer on the same object, which is hidden at time scale 0 and given the wave's
    // material.
    platform::Ref<platform::GameObject> heatwave;
    platform::Ref<platform::GameObject> APBarNotice;
    platform::Ref<platform::GameObject> pressENotice;
    platform::Ref<platform::GameObject> bulletSprite;
    platform::Ref<platform::GameObject> weaponNonequiped;
    platform::Ref<platform::ui::Widget> screenBloodBack;
    std::vector<platform::Ref<platform::ui::Widget>> screenBloodRight;
    std::vector<platform::Ref<platform::ui::Widget>> screenBloodLeft;
    std::vector<platform::Ref<platform::GameObject>> weaponsBig;    // by weapon number; may hold empty entries
    std::vector<platform::Ref<platform::GameObject>> weaponsSmall;  // by weapon number; may hold empty entries
    platform::Ref<platform::GameObject> weaponEquiped;
    platform::Ref<platform::GameObject> infiniteLabel;
    platform::Ref<platform::GameObject> infiniteLabel2;
    // Indexed by posIndex, so entries 0 and 1 are the ones used in turn.
    std::vector<platform::Vector3> weaponEquipedPos;
    std::vector<platform::Vector3> weaponNonequipedPos;
    // The two materials tell the opening wave from the closing one on the shared object.
    platform::Ref<platform::Material> startMat;
    platform::Ref<platform::Material> endMat;
    platform::Ref<platform::ui::Label> grenadeNum;
    platform::Ref<platform::ui::Label> bulletNum;
    platform::Ref<FlashComponent> headShoot;
    platform::Ref<FlashComponent> timeBomb;
    platform::Ref<MissionState> missionState;
    platform::Ref<NoticeManager> moneyEarned;
    platform::Ref<NoticeManager> hpBagGot;
    platform::Ref<NoticeManager> atkUp;
    platform::Ref<NoticeManager> shieldGot;
    platform::Ref<SoundSource> startBulletTimeSource;
    platform::Ref<SoundSource> endBulletTimeSource;

    // --- state ---
    bool showBulletTimeNotice = false;
    // While set, UpdateEnemyHPProgress hides the bar whatever ratio it is given.
    bool HideEnemyHPProgressFlag = false;
    float heatWaveSpeed = 0.5f;
    float heatWaveFactor = 0.0f;
    // -1 matches no icon, so both weapon rows stay dark until an index is passed in.
    int curUnEquipIndex = -1;
    int curEquipIndex = -1;
    // Alpha lost per second, shared by all three overlays.
    float bloodSpeed = 1.0f;
    // The three factors are 1 right after a hit and 0 once faded. They are the source of the
    // alphas below, which Update writes anew each frame.
    float bloodRightFactor = 0.0f;
    float bloodLeftFactor = 0.0f;
    float bloodBackFactor = 0.0f;
    platform::Color bloodRightColor{1.0f, 1.0f, 1.0f, 0.0f};
    platform::Color bloodLeftColor{1.0f, 1.0f, 1.0f, 0.0f};
    platform::Color bloodBackColor{1.0f, 1.0f, 1.0f, 0.0f};
    // The slot for the next weapon switch, not the one on screen, because UpdateEquipWeaponUI
    // flips it after placing the icons.
    int posIndex = 0;

    // Scales on x and z at the start and the end of a sweep; y stays at 1.
    static constexpr float heatWaveOrginScale = 8.0f;
    static constexpr float heatWaveDestScale = 180.0f;
    static constexpr float lastTime = 5.0f;  // declared, not used

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Reached by the message "Init" when the in-game screen is switched on.
    virtual void Init();
    virtual void SetHPBar(float value);
    virtual void SetAPBar(float value);
    virtual void UpdateBulletNum(int num);
    virtual void UpdateGrenade(int num);
    virtual void UpdateEquipWeaponUI(int index);
    virtual void UpdateUnequipWeaponUI(int index);
    virtual void UpdateWeaponUI();
    virtual void UpdateWeaponUIPos();
    virtual void UpdateEnemyHPProgress(float ratio, float x, float y, float z);
    virtual void HideEnemyHPProgress(bool hideFlag);
    virtual void UpdateRemoveBombProgress(float ratio);
    // The hit calls only set a factor, so the overlay changes at the next Update. A second hit
    // during the fade starts it again from full.
    virtual void ScreenBloodBG() { bloodBackFactor = 1.0f; }
    virtual void ScreenBloodLeft() { bloodLeftFactor = 1.0f; }
    virtual void ScreenBloodRight() { bloodRightFactor = 1.0f; }
    virtual void StartHeatWave();
    virtual void EndHeatWave();
    virtual void ShowBulletTimeNotice(bool b);
    virtual void UpdateBulletTimeNotice();
    virtual void HeadShoot();
    virtual void RemoveTimeBomb();
    virtual void UpdateMissionState(const std::string& name, int complete, int total);
    virtual void ResetMissionState();
    virtual void EarnMoney(float num);
    virtual void GetHPBag();
    virtual void GetShield();
    virtual void AtkUp();

    static std::vector<platform::Method> byName() {
        // Init is virtual, so a call through this pointer reaches a subclass's override.
        return {platform::method("Init", static_cast<void (InGameUI::*)()>(&InGameUI::Init))};
    }

private:
    void beginHeatWave(platform::Material* material, SoundSource* sound);
    void applyBlood();
};

}  // namespace game
