/*
 * Takes the player from the start menu into another scene in two phases. StartSceneLoading latches
 * the request and sets judge, which lets Update slide the menu parts apart. Update then reveals
 * the figure and starts run, which draws the figure and calls progress after each picture. Once
 * the load is complete, progress unloads the asset bundles, saves the menu data and switches
 * scene. The asked_ and loaded_ flags are not reset here, so one component serves one load.
 */
#include "frontend/StartMenu_LoadingScript.h"

#include "core/AssetBundleManager.h"
#include "core/Source.h"
#include "core/UIDatabaseScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/SelectLanguageScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace game {

using platform::SceneManager;

void StartMenu_LoadingScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("runIcon", runIcon);
    f("title", title);
    f("icon", icon);
    f("button", button);
    f("wantToRestart", wantToRestart);
    f("text_Continue", text_Continue);
    f("text_New", text_New);
    f("text_More", text_More);
    f("icon_Continue", icon_Continue);
    f("icon_New", icon_New);
    f("icon_More", icon_More);
    f("loadingNum", loadingNum);
    f("musicSource", musicSource);
    f("waitTime", waitTime);
}

std::vector<platform::Method> StartMenu_LoadingScript::byName() {
    return {platform::method("run", &StartMenu_LoadingScript::run),
            platform::method("StartSceneLoading", &StartMenu_LoadingScript::StartSceneLoading)};
}

void StartMenu_LoadingScript::Awake() {
    if (platform::ui::Sprite* s = runIcon.get()) s->gameObject().setActive(false);
    if (platform::ui::Label* l = loadingNum.get()) {
        l->gameObject().setActive(false);
        SelectLanguageScript::Instance().updateKey(l->gameObject().getComponent<platform::ui::Localize>(), "176");
    }
    judge = false;
}

void StartMenu_LoadingScript::StartSceneLoading(const std::string& name) {
    // A double tap, or one tap seen as a release and as a click, must not start a second run.
    if (asked_) return;
    asked_ = true;
    if (platform::GameObject* o = musicSource.get()) {
        // The music changes by swapping the whole component; an object that has no MusicSource
        // just gains one.
        if (MusicSource* old = o->getComponent<MusicSource>()) platform::destroy(old);
        MusicSource& music = o->addComponent<MusicSource>();
        music.clipName = "Tolvane story";
    } else {
        menu::warnOnce(*this, "StartMenu_LoadingScript: musicSource is not set; the music stays");
    }
    sceneName = name;
    judge = true;
}

void StartMenu_LoadingScript::Update() {
    if (!judge) return;
    move_Time += platform::Time::deltaTime();
    if (move_Time <= 1.0f) {
        if (platform::Transform* panel = wantToRestart.get()) panel->gameObject().setActiveRecursively(false);
        // The step is applied per frame, so about 60 frames within the second move the parts some
        // 3000 units, the title to the left and the rest to the right.
        const platform::Vector3 step(50.0f, 0.0f, 0.0f);
        if (platform::Transform* t = title.get()) t->setLocalPosition(t->localPosition() - step);
        for (auto* r : {&icon, &button, &text_New, &text_Continue, &text_More, &icon_New, &icon_Continue, &icon_More})
            if (platform::Transform* t = r->get()) t->setLocalPosition(t->localPosition() + step);
        return;
    }
    if (platform::ui::Sprite* s = runIcon.get()) s->gameObject().setActive(true);
    if (platform::ui::Label* l = loadingNum.get()) l->gameObject().setActive(true);
    startSequence("run");
    judge = false;
}

// Runs once per picture of the figure. A progress of 0.5 shows as "50 %", and a value that
// truncated cannot convert shows as 0.
void StartMenu_LoadingScript::progress() {
    const float p = SceneManager::loadProgress(sceneName);
    loading_font = platform::ui::Localization::Get("176");
    if (platform::ui::Label* l = loadingNum.get())
        l->setText(loading_font + "   " + std::to_string(menu::truncated(p * 100.0f).value_or(0)) + " %");
    // run keeps calling this after the load is complete, so loaded_ limits the unloading, saving
    // and scene switch to one pass.
    if (p < 1.0f || loaded_) return;
    loaded_ = true;
    platform::Log::info("~~~~~~~~~~~~~~~~~~~~~~~~~~~lai");
    AssetBundleManager::Instance().UnLoadAll();
    UIDatabaseScript::SaveMainMenuData();
    SceneManager::loadScene(sceneName);
}

// One lap draws run_1 to run_9, which at the default waitTime of 0.05 takes about 0.45 seconds.
platform::Sequence StartMenu_LoadingScript::run() {
    while (runIcon_num <= runIcon_MaxNum) {
        if (platform::ui::Sprite* s = runIcon.get()) {
            s->setSpriteName("run_" + std::to_string(runIcon_num));
            s->MakePixelPerfect();
        }
        ++runIcon_num;
        progress();
        co_await platform::wait_seconds(waitTime);
    }
    // The counter is a member that the next lap also reads; left at 10, it would make that lap
    // skip the loop and draw nothing.
    runIcon_num = 1;
    progress();
    startSequence("run");
    co_await platform::next_frame();
}

}  // namespace game
