/*
 * Runs the tutorial as a state machine over the step number kept by HowToPlayManagerScript. Update
 * calls the handler of the current step, which first shows a prompt while wantNpcPrompt is set,
 * then does its one-time setup once runStep is true. The end routines hide a step's objects and,
 * with a few exceptions, put the two flags back for the next prompt. Steps with enemies, the coin
 * or the barrel wait for the static counters to reach zero. LateUpdate closes the two key-press
 * steps and restores the key hints that keyHints hides.
 */
#include "level/HowToPlayInSceneScript.h"

#include <string>

#include "combat/DropItem.h"
#include "combat/Enemy.h"
#include "combat/GameInput.h"
#include "combat/GunSoldier.h"
#include "combat/ShooterGameCamera.h"
#include "core/Source.h"
#include "core/UIDatabaseScript.h"
#include "level/HowToPlayManagerScript.h"
#include "level/HowToPlaySteps.h"
#include "level/InGameUIMain.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/LogOnce.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace game {

using platform::GameObject;
using platform::Input;
using platform::KeyCode;
using Steps = HowToPlayManagerScript;

int HowToPlayInSceneScript::enemyNum = 0;
int HowToPlayInSceneScript::coin = 1;
int HowToPlayInSceneScript::oilBarrel = 1;
int HowToPlayInSceneScript::ten_step_coin = 0;

namespace {

// The counters are static and outlive the scene object, so the hook puts back the same start
// values as the definitions above. A new static counter needs a line here as well.
platform::ResetHook resetHook("HowToPlayInSceneScript", [] {
    HowToPlayInSceneScript::enemyNum = 0;
    HowToPlayInSceneScript::coin = 1;
    HowToPlayInSceneScript::oilBarrel = 1;
    HowToPlayInSceneScript::ten_step_coin = 0;
});

// Added to the y of a target to place the arrow above it: a barrel at (4, 0, 9) gets its arrow at
// (4, 13, 9).
constexpr float kArrowHeight = 13.0f;
constexpr float kLongRange = 10000.0f;

GameInput& input() { return GameInput::Instance(); }
MessageCenter& hub() { return MessageCenter::Instance(); }
int step() { return Steps::getCurrentSteps(); }

}  // namespace

void HowToPlayInSceneScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("startMission", startMission);
    f("inGameUIMain", inGameUIMain);
    f("three_step_controlPrompt", three_step_controlPrompt);
    f("four_step_Destination", four_step_Destination);
    f("four_step_DestinationArrow", four_step_DestinationArrow);
    f("four_step_npcPromptWriting", four_step_npcPromptWriting);
    f("five_step_ChangeWeapon", five_step_ChangeWeapon);
    f("QIcon", QIcon);
    f("QIcon_2", QIcon_2);
    f("six_step_enemy", six_step_enemy);
    f("six_step_enemyPostion", six_step_enemyPostion);
    f("six_step_npcPromptWriting", six_step_npcPromptWriting);
    f("seven_step_bloodBlock", seven_step_bloodBlock);
    f("seven_step_npcPrompt", seven_step_npcPrompt);
    f("eight_step_npcPrompt", eight_step_npcPrompt);
    f("space", space);
    f("nine_step_enemy", nine_step_enemy);
    f("nine_step_enemyPosition", nine_step_enemyPosition);
    f("ten_step_npcPrompt", ten_step_npcPrompt);
    f("eleven_step_enemy", eleven_step_enemy);
    f("eleven_step_enemyPosition", eleven_step_enemyPosition);
    f("eleven_step_npcPrompt", eleven_step_npcPrompt);
    f("eleven_step_SP", eleven_step_SP);
    f("twelve_step_enemy", twelve_step_enemy);
    f("twelve_step_enemyPosition", twelve_step_enemyPosition);
    f("twelve_step_npcPrompt", twelve_step_npcPrompt);
    f("thirteen_step_npcPrompt", thirteen_step_npcPrompt);
    f("oilBarrel_GameObject", oilBarrel_GameObject);
    f("fourteen_step_npcPrompt", fourteen_step_npcPrompt);
    f("allStep_Ok", allStep_Ok);
    f("coinGameObject", coinGameObject);
    f("E", E);
    f("GrenadeNum", GrenadeNum);
    f("NewGrenadeNumIcon", NewGrenadeNumIcon);
    f("_ESC", _ESC);
    f("R", R);
    f("R_Event_NpcPrompt", R_Event_NpcPrompt);
    f("winSource", winSource);
}

std::vector<platform::Method> HowToPlayInSceneScript::byName() {
    using S = HowToPlayInSceneScript;
    // These strings are the names the methods are reached by. "GameComplete" must stay equal to
    // the name stepFifteen passes to startSequence.
    return {platform::method("GameComplete", &S::GameComplete),
            platform::method("setDisplayNpcPrompt", &S::setDisplayNpcPrompt),
            platform::method("setRunStep", &S::setRunStep), platform::method("setESCNum", &S::setESCNum)};
}

// --- references -----------------------------------------------------------------------------------

GameObject* HowToPlayInSceneScript::need(const Object& ref, const char* what) {
    // A null result means the caller skips just this one object, so a scene with a missing
    // reference still plays on. Several callers run every frame, hence the log-once call.
    GameObject* o = ref.get();
    if (!o) platform::logOnce(*this, platform::LogLevel::Warning,
            std::string("HowToPlayInSceneScript: ") + what + " is not set; skipped");
    return o;
}

void HowToPlayInSceneScript::show(const Object& ref, const char* what) {
    if (GameObject* o = need(ref, what)) o->setActiveRecursively(true);
}

void HowToPlayInSceneScript::hide(const Object& ref, const char* what) {
    if (GameObject* o = need(ref, what)) o->setActiveRecursively(false);
}

void HowToPlayInSceneScript::toCamera(const char* message) {
    if (platform::Camera* cam = platform::Camera::main())
        cam->gameObject().sendMessage(message);
    else
        platform::logOnce(*this, platform::LogLevel::Warning,
                "HowToPlayInSceneScript: no main camera; the aim circle is not switched");
}

void HowToPlayInSceneScript::displayObject(platform::Transform* t, float x, float y, float z) {
    if (t) t->setPosition({x, y, z});
}

// --- creation and start ---------------------------------------------------------------------------

void HowToPlayInSceneScript::Awake() {
    hide(startMission, "startMission");
    currentStep = 3;
    ten_step_coin = 0;
    // Each flag stays true until the one-time setup of its step has run. The names drift from the
    // step numbers after ten: add_R_Event_Init belongs to step 11, eleven_step_Init to step 12,
    // and so on up to fourteen_step_Init for step 15.
    three_step_Init = four_step_Init = five_step_Init = six_step_Init = seven_step_Init = eight_step_Init = true;
    nine_step_Init = eleven_step_Init = twelve_step_Init = thirteen_step_Init = fourteen_step_Init = true;
    add_R_Event_Init = true;
    // Nothing is on the radar yet, and the hub may still hold the last level's destroyed radar.
    creating_ = true;
    // The end routines double as the initial clean-up that hides the scene objects of the steps.
    // They also change the flags and the input state, so the lines that set wantNpcPrompt and
    // runStep have to come after them.
    end_Four_Step();
    end_Five_Step();
    end_Six_Step();
    end_Seven_Step();
    end_Eight_Step();
    end_Nine_Step();
    // Has to follow end_Nine_Step. The step number is set to 3 further down, so it may still be 10
    // from an earlier run; end_Nine_Step then shows the coin and enables input, and this call
    // undoes both.
    end_Ten_Step();
    end_Add_R_Event();
    end_Eleven_Step();
    end_Thirteen_Step();
    creating_ = false;
    wantNpcPrompt = true;
    runStep = false;
    enemyNum = 0;
    coin = 1;
    oilBarrel = 1;
    if (GameObject* barrel = need(oilBarrel_GameObject, "oilBarrel_GameObject")) {
        thirteenStepScript = barrel->getComponent<HowToPlay_Thirteen_Step_oilBarrelScript>();
        if (!thirteenStepScript)
            platform::logOnce(*this, platform::LogLevel::Warning,
                    "HowToPlayInSceneScript: the oil barrel has no HowToPlay_Thirteen_Step_oilBarrelScript");
    }
    MessageCenter::enterHowToPlay = true;
    Steps::setCurrentSteps(3);
    // Step 3 has no prompt to wait for, so it starts in its running phase at once.
    if (step() == 3) runStep = true;
    wantNpcPrompt = true;
    hide(NewGrenadeNumIcon, "NewGrenadeNumIcon");
    E_Judge = true;
}

void HowToPlayInSceneScript::Start() {
    // The gauge starts empty; stepTwelve fills it when bullet time is taught.
    hub().SetPlayerAPRatio(0.0f);
    camera.reset();
    if (platform::Camera* cam = platform::Camera::main()) camera = cam->getComponent<ShooterGameCamera>();
    hub().GameShowTime();
    hub().OrginStart(false);
    input().EnableMouse(false);
}

// The hub's flag outlives the scene; the levels after the tutorial must not count as it.
void HowToPlayInSceneScript::OnDestroy() { MessageCenter::enterHowToPlay = false; }

// --- prompts --------------------------------------------------------------------------------------

void HowToPlayInSceneScript::displayNpcPromptJudge(bool show, GameObject* prompt) {
    // Without its prompt a step goes by its OK panel.
    GameObject* shown = prompt ? prompt : allStep_Ok.get();
    if (!shown) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                "HowToPlayInSceneScript: step " + std::to_string(step()) +
                         " has neither its prompt nor the OK panel; skipped");
        return;
    }
    // A wanted but hidden prompt is opened. An open one is passed on again with the current wish:
    // still wanted, it is applied anew each frame, which keeps input off; no longer wanted, it is
    // closed. Hidden and unwanted does nothing.
    if (show && !shown->activeSelf())
        displayNpcPrompt(prompt, true);
    else if (shown->activeSelf())
        displayNpcPrompt(prompt, show);
}

void HowToPlayInSceneScript::displayNpcPrompt(GameObject* prompt, bool judge) {
    // In step 10 the prompt waits for the coin to be collected. coin starts at 1, so until it
    // drops to 0 this returns early, the prompt stays closed and input stays on.
    if (step() == 10) {
        if (coin > 0) return;
        hide(four_step_DestinationArrow, "four_step_DestinationArrow");
    }
    if (judge) {
        toCamera("HideAimCircle");
        if (wantNpcPrompt) input().Enable(false);
    } else {
        toCamera("ShowAimCircle");
    }
    // The OK panel follows the prompt, and is switched just when its state differs, since this
    // code can run every frame.
    if (GameObject* ok = need(allStep_Ok, "allStep_Ok"); ok && ok->activeSelf() != judge) ok->setActiveRecursively(judge);
    if (prompt) prompt->setActiveRecursively(judge);
    // Closing the prompt is all step 8 asks for, so the step ends here. end_Eight_Step leaves
    // runStep true, and stepNine starts on the next frame.
    if (!judge && step() == 8) {
        end_Eight_Step();
        Steps::setCurrentSteps(9);
    }
}

// --- the end routines -----------------------------------------------------------------------------

void HowToPlayInSceneScript::endStep() {
    // The common reset between steps: with runStep false the next step's setup cannot run, and
    // with wantNpcPrompt true its prompt opens first. Input stays off until a handler or end
    // routine enables it.
    input().Enable(false);
    wantNpcPrompt = true;
    runStep = false;
}

// The step number is not changed here, and stepThree does not change it either; the caller has to
// move it on for stepFour to take over. The same holds for end_Four_Step and end_Seven_Step.
void HowToPlayInSceneScript::end_Three_Step() {
    endStep();
    hide(three_step_controlPrompt, "three_step_controlPrompt");
    hub().Resume();
}

void HowToPlayInSceneScript::end_Four_Step() {
    endStep();
    if (!creating_)
        if (GameObject* arrow = need(four_step_DestinationArrow, "four_step_DestinationArrow"))
            hub().RemoveNoticePoint(&arrow->transform());
    hide(four_step_Destination, "four_step_Destination");
    hide(four_step_npcPromptWriting, "four_step_npcPromptWriting");
}

void HowToPlayInSceneScript::end_Five_Step() {
    endStep();
    hide(QIcon, "QIcon");
    hide(QIcon_2, "QIcon_2");
    hide(five_step_ChangeWeapon, "five_step_ChangeWeapon");
}

void HowToPlayInSceneScript::end_Six_Step() {
    endStep();
    hide(six_step_npcPromptWriting, "six_step_npcPromptWriting");
}

void HowToPlayInSceneScript::end_Seven_Step() {
    endStep();
    // After its step the block may have removed itself on entry.
    GameObject* block = creating_ ? need(seven_step_bloodBlock, "seven_step_bloodBlock") : seven_step_bloodBlock.get();
    if (block) {
        if (!creating_) hub().RemoveNoticePoint(&block->transform());
        block->setActiveRecursively(false);
    }
    hide(four_step_DestinationArrow, "four_step_DestinationArrow");
    hide(seven_step_npcPrompt, "seven_step_npcPrompt");
}

// Does not use endStep, because step 9 has no prompt: with runStep false, stepNine would return at
// its first line and its enemies would not appear.
void HowToPlayInSceneScript::end_Eight_Step() {
    wantNpcPrompt = false;
    runStep = true;
    hide(eight_step_npcPrompt, "eight_step_npcPrompt");
    input().Enable(false);
}

void HowToPlayInSceneScript::end_Nine_Step() {
    endStep();
    hide(space, "space");
    // The caller must have set the step to 10 already, otherwise the coin is not placed. Input is
    // turned back on after endStep because the player has to walk to the coin before the step 10
    // prompt opens.
    if (step() == 10) {
        if (GameObject* c = need(coinGameObject, "coinGameObject")) {
            c->transform().setPosition(coinPostion);
            c->setActiveRecursively(true);
        }
        input().Enable(true);
    }
}

void HowToPlayInSceneScript::end_Ten_Step() {
    endStep();
    hide(ten_step_npcPrompt, "ten_step_npcPrompt");
    hide(coinGameObject, "coinGameObject");
}

void HowToPlayInSceneScript::end_Add_R_Event() {
    endStep();
    hide(R_Event_NpcPrompt, "R_Event_NpcPrompt");
    hide(R, "R");
}

void HowToPlayInSceneScript::end_Eleven_Step() {
    endStep();
    hide(E, "E");
    hide(eleven_step_npcPrompt, "eleven_step_npcPrompt");
    // Read without need, so an unset eleven_step_SP is accepted silently.
    if (GameObject* sp = eleven_step_SP.get()) sp->setActiveRecursively(false);
}

// Shared by steps 13, 14 and 15, which is why it hides the prompts of all three.
void HowToPlayInSceneScript::end_Thirteen_Step() {
    endStep();
    hide(twelve_step_npcPrompt, "twelve_step_npcPrompt");
    hide(thirteen_step_npcPrompt, "thirteen_step_npcPrompt");
    hide(fourteen_step_npcPrompt, "fourteen_step_npcPrompt");
}

// --- enemies --------------------------------------------------------------------------------------

std::vector<HowToPlayInSceneScript::Object> HowToPlayInSceneScript::displayEnemy(const std::vector<Object>& templates,
                                                                                 const std::vector<Place>& places,
                                                                                 bool longRange, const char* what) {
    std::vector<Object> copies;
    // Templates and places are paired by index, so lists of unequal length make nothing. enemyNum
    // then keeps its old value, since it is cleared after this check.
    if (templates.size() != places.size()) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                std::string("HowToPlayInSceneScript: ") + what + " lists " + std::to_string(templates.size()) +
                         " enemies for " + std::to_string(places.size()) + " places; none is made");
        return copies;
    }
    enemyNum = 0;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const std::string item = std::string(what) + " " + std::to_string(i);
        GameObject* prefab = templates[i].get();
        platform::Transform* place = places[i].get();
        if (!prefab || !place) {
            platform::logOnce(*this, platform::LogLevel::Warning,
                    "HowToPlayInSceneScript: " + item + (prefab ? " has no place" : " is not set") + "; skipped");
            continue;
        }
        // The place gives the position alone; the rotation is the template's own.
        GameObject* copy = platform::instantiate(prefab, place->position(), prefab->transform().rotation());
        Enemy* enemy = copy ? copy->getComponent<Enemy>() : nullptr;
        if (!enemy) {
            platform::logOnce(*this, platform::LogLevel::Warning,
                    "HowToPlayInSceneScript: " + item + " \"" + prefab->name() + "\" has no Enemy; skipped");
            // A copy without Enemy is not counted in enemyNum, so it is removed instead of being
            // left standing in the scene.
            if (copy) platform::destroy(copy);
            continue;
        }
        // Counts the copies really made, not the list entries: three templates with one unset give
        // enemyNum 2 and two copies, so the step can still be finished. If none is made the count
        // is 0 and the enemy condition is met at once.
        ++enemyNum;
        enemy->attackForce = 0.0f;
        // The copies carry no drop of their own; stepSeven and end_Nine_Step place the block and
        // the coin where enemies stood.
        if (DropItem* drop = copy->getComponent<DropItem>()) platform::destroy(drop);
        enemy->EnterVision();
        if (longRange) {
            if (GunSoldier* gun = copy->getComponent<GunSoldier>())
                gun->attackDistance = kLongRange;
            else
                platform::logOnce(*this, platform::LogLevel::Warning,
                        "HowToPlayInSceneScript: " + item + " \"" + prefab->name() + "\" has no GunSoldier");
        }
        hub().EnemyBirth(enemy, false);
        copies.emplace_back(copy);
    }
    return copies;
}

// --- the steps ------------------------------------------------------------------------------------

void HowToPlayInSceneScript::Update() {
    // The step is read once for the dispatch, so a handler that changes the number hands over on
    // the next frame. keyHints reads it anew and already sees the new number. Step 16 has no
    // handler, which ends the tutorial logic.
    switch (step()) {
        case 3: stepThree(); break;
        case 4: stepFour(); break;
        case 5: stepFive(); break;
        case 6: stepSix(); break;
        case 7: stepSeven(); break;
        case 8: stepEight(); break;
        case 9: stepNine(); break;
        case 10: stepTen(); break;
        case 11: stepEleven(); break;
        case 12: stepTwelve(); break;
        case 13: stepThirteen(); break;
        case 14: stepFourteen(); break;
        case 15: stepFifteen(); break;
        default: break;
    }
    keyHints();
}

void HowToPlayInSceneScript::stepThree() {
    // No prompt: the OK panel stays hidden.
    displayNpcPrompt(nullptr, false);
    if (!runStep) return;
    // displayNpcPrompt has just sent ShowAimCircle, as it does on every frame of this step, so the
    // hide message must follow it every frame and cannot move into the setup block.
    toCamera("HideAimCircle");
    if (three_step_Init) {
        three_step_Init = false;
        platform::Time::setTimeScale(1.0f);
        input().Enable(false);
        show(three_step_controlPrompt, "three_step_controlPrompt");
    }
}

void HowToPlayInSceneScript::stepFour() {
    displayNpcPromptJudge(wantNpcPrompt, four_step_npcPromptWriting.get());
    // The setup marks the destination and gives control to the player. Reaching it is not tested
    // here; end_Four_Step is the matching clean-up.
    if (!runStep || !four_step_Init) return;
    four_step_Init = false;
    platform::Time::setTimeScale(1.0f);
    show(four_step_Destination, "four_step_Destination");
    if (GameObject* arrow = need(four_step_DestinationArrow, "four_step_DestinationArrow"))
        hub().AddNoticePoint(&arrow->transform());
    input().Enable(true);
}

void HowToPlayInSceneScript::keyStep(const Object& prompt, bool& init, const Object& hint, const char* what, KeyCode key,
                                     const char* mark, bool& complete) {
    // Shared by steps 5 and 11, which differ in key, prompt, hint and stored mark. It just raises
    // the completion flag; LateUpdate ends the step. A stored mark of 1 completes the step on its
    // first running frame without a key press.
    displayNpcPromptJudge(wantNpcPrompt, prompt.get());
    if (!runStep) return;
    if (init) {
        init = false;
        input().Enable(true);
        show(hint, what);
    }
    if (Input::GetKeyUp(key) || platform::Prefs::getInt(mark, 0) == 1) complete = true;
}

void HowToPlayInSceneScript::stepFive() {
    // The setup shows QIcon alone; QIcon_2 is brought up by LateUpdate while escNum is 1.
    keyStep(five_step_ChangeWeapon, five_step_Init, QIcon, "QIcon", KeyCode::Q, "Five_Step", completeFiveStep);
}

void HowToPlayInSceneScript::stepSix() {
    displayNpcPromptJudge(wantNpcPrompt, six_step_npcPromptWriting.get());
    if (!runStep) return;
    if (six_step_Init) {
        six_step_Init = false;
        enemyNum = 1;
        input().Enable(true);
        const auto copies = displayEnemy({six_step_enemy}, {six_step_enemyPostion}, false, "six_step_enemy");
        // displayEnemy may return an empty list, so front is guarded and the reference is cleared
        // instead.
        six_step_enemyCopy = copies.empty() ? Object() : copies.front();
    }
    // A retry may have cleared the copy away.
    if (GameObject* copy = six_step_enemyCopy.get()) seven_step_bloodPosition = copy->transform().position();
    // seven_step_bloodPosition now holds the last place the enemy was seen, because it was copied
    // on each frame the enemy existed; stepSeven puts the block there. If no enemy could be made,
    // enemyNum is 0 and the step ends on its first running frame.
    if (enemyNum <= 0) {
        end_Six_Step();
        Steps::setCurrentSteps(7);
    }
}

void HowToPlayInSceneScript::stepSeven() {
    displayNpcPromptJudge(wantNpcPrompt, seven_step_npcPrompt.get());
    // The block and the arrow above it are set up once, at the spot recorded in stepSix. The
    // transform given to AddNoticePoint is the one end_Seven_Step removes, so the two must stay in
    // step.
    if (!runStep || !seven_step_Init) return;
    seven_step_Init = false;
    input().Enable(true);
    if (GameObject* block = need(seven_step_bloodBlock, "seven_step_bloodBlock")) {
        block->transform().setPosition(seven_step_bloodPosition);
        block->setActiveRecursively(true);
        hub().AddNoticePoint(&block->transform());
    }
    if (GameObject* arrow = need(four_step_DestinationArrow, "four_step_DestinationArrow")) {
        arrow->transform().setPosition(seven_step_bloodPosition + platform::Vector3(0.0f, kArrowHeight, 0.0f));
        arrow->setActiveRecursively(true);
    }
}

void HowToPlayInSceneScript::stepEight() {
    displayNpcPromptJudge(wantNpcPrompt, eight_step_npcPrompt.get());
    // When the prompt closes, the call above has already run end_Eight_Step and moved the number
    // to 9, with input off and runStep true. The rest of this same call then turns input on again.
    if (!runStep || !eight_step_Init) return;
    eight_step_Init = false;
    input().Enable(true);
}

void HowToPlayInSceneScript::stepNine() {
    if (!runStep) return;
    if (nine_step_Init) {
        nine_step_Init = false;
        input().Enable(true);
        nine_step_enemyCopy = displayEnemy(nine_step_enemy, nine_step_enemyPosition, false, "nine_step_enemy");
        // Sized by the copies made, not by the template list, because the loop below indexes both
        // vectors together.
        nine_Step_EnemyDeadJudge.assign(nine_step_enemyCopy.size(), false);
        show(space, "space");
    }
    // The last living copy in the list wins. With copies 0 and 2 alive coinPostion follows 2, and
    // after 2 is gone it follows 0. Once all are gone it keeps the last position seen, where the
    // coin will appear.
    for (std::size_t i = 0; i < nine_step_enemyCopy.size(); ++i) {
        if (GameObject* copy = nine_step_enemyCopy[i].get())
            coinPostion = copy->transform().position();
        else
            nine_Step_EnemyDeadJudge[i] = true;
    }
    if (enemyNum <= 0) {
        // The number must change before the end routine, which shows the coin only when it reads
        // step 10.
        Steps::setCurrentSteps(10);
        end_Nine_Step();
    }
}

void HowToPlayInSceneScript::stepTen() {
    displayNpcPromptJudge(wantNpcPrompt, ten_step_npcPrompt.get());
    // Two conditions in turn: the coin has to be collected, which lets the prompt open, and then
    // runStep has to become true before step 11 begins.
    if (coin <= 0 && runStep) {
        Steps::setCurrentSteps(11);
        end_Ten_Step();
    }
}

void HowToPlayInSceneScript::stepEleven() {
    keyStep(R_Event_NpcPrompt, add_R_Event_Init, R, "R", KeyCode::R, "R_Event", completeREvent);
}

void HowToPlayInSceneScript::stepTwelve() {
    // Step 12 works with the members named eleven_step, as step 11 is the R key lesson. The same
    // shift by one holds for steps 13 to 15.
    displayNpcPromptJudge(wantNpcPrompt, eleven_step_npcPrompt.get());
    if (!runStep) return;
    if (eleven_step_Init) {
        eleven_step_Init = false;
        input().Enable(true);
        displayEnemy(eleven_step_enemy, eleven_step_enemyPosition, false, "eleven_step_enemy");
        if (GameObject* sp = eleven_step_SP.get()) sp->setActiveRecursively(true);
        // A full gauge: bullet time can be started at once.
        hub().SetPlayerAPRatio(1.0f);
        show(E, "E");
    }
    if (enemyNum <= 0) {
        Steps::setCurrentSteps(13);
        end_Eleven_Step();
    }
}

void HowToPlayInSceneScript::oilBarrelSetUp() {
    // Steps 13 and 14 both call this, and step 14 does so every frame; the flag lets the barrel be
    // prepared once, by whichever step runs first.
    if (!thirteen_step_Init) return;
    thirteen_step_Init = false;
    input().Enable(true);
    GameObject* barrel = need(oilBarrel_GameObject, "oilBarrel_GameObject");
    if (!barrel) return;
    if (GameObject* arrow = need(four_step_DestinationArrow, "four_step_DestinationArrow")) {
        arrow->transform().setPosition(barrel->transform().position() + platform::Vector3(0.0f, kArrowHeight, 0.0f));
        arrow->setActiveRecursively(true);
    }
    hub().AddNoticePoint(&barrel->transform());
    if (HowToPlay_Thirteen_Step_oilBarrelScript* s = thirteenStepScript.get())
        s->startThirteenStep();
    else
        platform::logOnce(*this, platform::LogLevel::Warning,
                "HowToPlayInSceneScript: no oil barrel script; the barrel cannot be shot");
}

void HowToPlayInSceneScript::stepThirteen() {
    displayNpcPromptJudge(wantNpcPrompt, twelve_step_npcPrompt.get());
    if (!runStep) return;
    if (twelve_step_Init) {
        twelve_step_Init = false;
        input().Enable(true);
        // These enemies get an attack distance of 10000, unlike those of the earlier steps.
        displayEnemy(twelve_step_enemy, twelve_step_enemyPosition, true, "twelve_step_enemy");
        oilBarrelSetUp();
    }
    // The barrel can go before the last enemy does, so its arrow and notice point are taken down
    // apart from the end of the step. The barrel is read without need because it may no longer
    // exist by then.
    if (oilBarrel <= 0) {
        hide(four_step_DestinationArrow, "four_step_DestinationArrow");
        if (GameObject* barrel = oilBarrel_GameObject.get()) hub().RemoveNoticePoint(&barrel->transform());
    }
    if (enemyNum <= 0 && oilBarrel <= 0) {
        // Goes from 13 straight to 15: step 14 asks for the barrel alone, and that is already done
        // here.
        Steps::setCurrentSteps(step() + 2);
        end_Thirteen_Step();
    }
}

void HowToPlayInSceneScript::stepFourteen() {
    displayNpcPromptJudge(wantNpcPrompt, thirteen_step_npcPrompt.get());
    if (!runStep) return;
    oilBarrelSetUp();
    if (oilBarrel <= 0) {
        Steps::setCurrentSteps(15);
        end_Thirteen_Step();
    }
}

void HowToPlayInSceneScript::stepFifteen() {
    displayNpcPromptJudge(wantNpcPrompt, fourteen_step_npcPrompt.get());
    if (!runStep || !fourteen_step_Init) return;
    // Clearing the flag and leaving step 15 make sure the reward calls and the closing sequence
    // below are started once. end_Thirteen_Step also turns input off, which keeps LateUpdate from
    // showing the grenade icon again during the sequence.
    fourteen_step_Init = false;
    end_Thirteen_Step();
    Steps::setCurrentSteps(16);
    Steps::howToPlay_End();
    if (SoundSource* s = winSource.get()) s->Play();
    hub().MissionComplete();
    UIDatabaseScript::MissionComplete(0);
    startSequence("GameComplete");
}

platform::Sequence HowToPlayInSceneScript::GameComplete() {
    hide(NewGrenadeNumIcon, "NewGrenadeNumIcon");
    co_await platform::wait_seconds(0.5f);
    // Looked up after the wait, since the camera may have gone in the meantime. The hub is told of
    // the end 3.5 seconds after the sequence starts, with or without the camera move.
    if (ShooterGameCamera* cam = camera.get())
        cam->StartWinModeCamera();
    else
        platform::logOnce(*this, platform::LogLevel::Warning,
                "HowToPlayInSceneScript: no ShooterGameCamera on the main camera; the win orbit is skipped");
    co_await platform::wait_seconds(3.0f);
    hub().GameComplete();
}

// --- key hints and the pause ----------------------------------------------------------------------

void HowToPlayInSceneScript::keyHints() {
    // escNum 1 allows the key hints and 2 keeps them hidden. Pressing Tab with input enabled hides
    // them; releasing Tab while the hub reports the pause screen sets 1 again, and LateUpdate then
    // brings them back.
    if (hub().GetUIStatus() == InGameUIMain::UI_PAUSE && Input::GetKeyUp(KeyCode::Tab)) escNum = 1;
    if (!Input::GetKeyDown(KeyCode::Tab) || escNum != 1 || !input().Enable()) return;
    hide(NewGrenadeNumIcon, "NewGrenadeNumIcon");
    // The cases mirror the switch in LateUpdate. A hint added to one needs its case in the other,
    // or it would stay visible or not return.
    switch (step()) {
        case 5:
            hide(QIcon, "QIcon");
            hide(QIcon_2, "QIcon_2");
            break;
        case 12: hide(E, "E"); break;
        case 9: hide(space, "space"); break;
        case 11: hide(R, "R"); break;
        default: break;
    }
    escNum = 2;
}

void HowToPlayInSceneScript::LateUpdate() {
    hide(GrenadeNum, "GrenadeNum");
    // Runs before the hint code below: end_Five_Step clears runStep, so the icons it has just
    // hidden are not shown again in this frame. The step test is needed because completeFiveStep
    // stays true afterwards.
    if (step() == 5 && completeFiveStep) {
        end_Five_Step();
        Steps::setCurrentSteps(6);
    }
    if (step() == 11 && completeREvent) {
        end_Add_R_Event();
        Steps::setCurrentSteps(12);
    }
    GameObject* icon = NewGrenadeNumIcon.get();
    if (input().Enable() && escNum == 1 && icon && !icon->activeSelf()) {
        hide(GrenadeNum, "GrenadeNum");
        icon->setActiveRecursively(true);
    }
    if (escNum == 1) {
        // Activates a hint only if it is inactive, as this runs every frame while escNum is 1.
        const auto back = [this](const Object& hint, const char* what) {
            if (GameObject* o = need(hint, what); o && !o->activeSelf()) o->setActiveRecursively(true);
        };
        if (step() == 4) {
            hide(GrenadeNum, "GrenadeNum");
            show(NewGrenadeNumIcon, "NewGrenadeNumIcon");
            // Repeated every frame of step 4 while escNum is 1, so the player is held at half
            // health.
            hub().SetPlayerHPRatio(0.5f);
        } else if (runStep) {
            switch (step()) {
                case 12:
                    if (E_Judge) back(E, "E");
                    break;
                case 5:
                    back(QIcon, "QIcon");
                    back(QIcon_2, "QIcon_2");
                    break;
                case 9: back(space, "space"); break;
                case 11: back(R, "R"); break;
                default: break;
            }
        }
    }
    // The first press of E retires the hint for good. Without clearing E_Judge, the switch above
    // would show it again on the next frame.
    if (step() == 12 && Input::GetKeyDown(KeyCode::E)) {
        hide(E, "E");
        E_Judge = false;
    }
}

}  // namespace game
