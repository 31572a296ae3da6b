#pragma once
// The tutorial of the level scene "HowToPlay": steps 3 to 15 of the shared step counter, each a
// prompt with its OK panel, the step's hints and targets, and a goal that moves the counter on.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform {
enum class KeyCode;
}

namespace game {

class InGameUIMain;
class ShooterGameCamera;
class SoundSource;
class HowToPlay_Thirteen_Step_oilBarrelScript;

class HowToPlayInSceneScript : public platform::Behaviour {
    PLATFORM_COMPONENT(HowToPlayInSceneScript, platform::Behaviour)
public:
    using Object = platform::Ref<platform::GameObject>;
    using Place = platform::Ref<platform::Transform>;

    // --- editor data ---
    Object startMission;
    platform::Ref<InGameUIMain> inGameUIMain;  // not used by the steps
    Object three_step_controlPrompt;
    Object four_step_Destination, four_step_DestinationArrow, four_step_npcPromptWriting;
    Object five_step_ChangeWeapon, QIcon, QIcon_2;
    Object six_step_enemy;
    Place six_step_enemyPostion;
    Object six_step_npcPromptWriting;
    Object seven_step_bloodBlock, seven_step_npcPrompt, eight_step_npcPrompt;
    Object space;
    std::vector<Object> nine_step_enemy;
    std::vector<Place> nine_step_enemyPosition;
    Object ten_step_npcPrompt;
    std::vector<Object> eleven_step_enemy;
    std::vector<Place> eleven_step_enemyPosition;
    Object eleven_step_npcPrompt, eleven_step_SP;
    std::vector<Object> twelve_step_enemy;
    std::vector<Place> twelve_step_enemyPosition;
    Object twelve_step_npcPrompt;
    Object thirteen_step_npcPrompt, oilBarrel_GameObject;
    Object fourteen_step_npcPrompt;
    Object allStep_Ok, coinGameObject, E, GrenadeNum, NewGrenadeNumIcon, _ESC, R, R_Event_NpcPrompt;
    platform::Ref<SoundSource> winSource;

    // --- class-wide state, for the whole process ---
    static int enemyNum;      // enemies of the current step still alive
    static int coin;          // coins not yet picked up
    static int oilBarrel;     // 1 while the barrel stands
    static int ten_step_coin;  // set at creation, not used

    // --- state ---
    bool three_step_Init = true, four_step_Init = true, five_step_Init = true, six_step_Init = true,
         seven_step_Init = true, eight_step_Init = true, nine_step_Init = true, eleven_step_Init = true,
         twelve_step_Init = true, thirteen_step_Init = true, fourteen_step_Init = true, add_R_Event_Init = true;
    bool wantNpcPrompt = true;  // the current step's prompt is wanted
    bool runStep = false;       // the step's own logic runs
    int escNum = 1;             // 2 while the key hints are hidden for the pause
    bool E_Judge = true;
    bool completeFiveStep = false, completeREvent = false;
    platform::Vector3 seven_step_bloodPosition{0.0f, 0.0f, 0.0f};
    platform::Vector3 coinPostion{0.0f, 0.0f, 0.0f};
    std::vector<bool> nine_Step_EnemyDeadJudge;
    int currentStep = 3;  // not used
    platform::Ref<HowToPlay_Thirteen_Step_oilBarrelScript> thirteenStepScript;
    platform::Ref<ShooterGameCamera> camera;
    // The copies made for the steps that follow their enemies.
    Object six_step_enemyCopy;
    std::vector<Object> nine_step_enemyCopy;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Offered to the scene.
    void setDisplayNpcPrompt(bool judge) { wantNpcPrompt = judge; }
    void setRunStep(bool judge) { runStep = judge; }
    void setESCNum(int n) { escNum = n; }
    void displayObject(platform::Transform* t, float x, float y, float z);

    // Shows or hides `prompt` (when given) with the OK panel when it is not as `show` wants.
    void displayNpcPromptJudge(bool show, platform::GameObject* prompt);
    void displayNpcPrompt(platform::GameObject* prompt, bool judge);

    // The end of each step: keyboard off, the next prompt wanted, the step's objects hidden.
    void end_Three_Step();
    void end_Four_Step();
    void end_Five_Step();
    void end_Six_Step();
    void end_Seven_Step();
    void end_Eight_Step();
    void end_Nine_Step();
    void end_Ten_Step();
    void end_Add_R_Event();
    void end_Eleven_Step();
    void end_Thirteen_Step();

    // The closing sequence: the win orbit after 0.5 s, the win screen 3 s later (scaled time).
    platform::Sequence GameComplete();

private:
    void stepThree();
    void stepFour();
    // Steps 5 and 11: the key's hint, done when the key is released or its on-screen button's mark
    // is saved.
    void keyStep(const Object& prompt, bool& init, const Object& hint, const char* what, platform::KeyCode key,
                 const char* mark, bool& complete);
    void stepFive();
    void stepSix();
    void stepSeven();
    void stepEight();
    void stepNine();
    void stepTen();
    void stepEleven();
    void stepTwelve();
    void stepThirteen();
    void stepFourteen();
    void stepFifteen();
    void oilBarrelSetUp();
    void keyHints();
    // The copies of `templates` at `places`; none when the lists differ in length (enemyNum kept).
    std::vector<Object> displayEnemy(const std::vector<Object>& templates, const std::vector<Place>& places,
                                     bool longRange, const char* what);
    // The end routines' common part.
    void endStep();
    void toCamera(const char* message);
    // The object of `ref`, or none after a one-time warning naming `what`.
    platform::GameObject* need(const Object& ref, const char* what);
    void show(const Object& ref, const char* what);
    void hide(const Object& ref, const char* what);

    bool creating_ = false;  // the end routines' radar removals wait until the level is set up
};

}  // namespace game
