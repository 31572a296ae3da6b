/*
 * Paints a level button for the level at the list's cursor and enters that level on a click.
 * judgeUnlock and OnClick both take their index from levelIndex and test the same unlock
 * conditions, so look and behaviour agree. The look is not refreshed per frame; it stands until
 * judgeUnlock is called again. LateUpdate does a separate job: it keeps the looping type sound in
 * step with the typewriter found in Awake.
 */
#include "frontend/EnterLevelScript.h"

#include "core/ButtonSound.h"
#include "core/MusicAndSoundManagerScript.h"
#include "core/TypewriterEffect.h"
#include "core/UIDatabaseScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/SelectLanguageScript.h"
#include "frontend/SelectWaveScript.h"
#include "level/HowToPlayManagerScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "services/AdmobScript.h"

namespace game {

using DB = UIDatabaseScript;
using platform::method;

// Counts entries in memory; MayShowAd keeps a second count in the preferences.
int EnterLevelScript::enter_level_times = 0;

namespace {
platform::ResetHook resetHook("EnterLevelScript", [] { EnterLevelScript::enter_level_times = 0; });

constexpr const char* kSecretLevel = "Map(12)";
constexpr const char* kGrayFrame = "grayFrame";
}  // namespace

void EnterLevelScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("levelName", levelName);
    f.mustName("levelName", levelName, platform::Fields::Named::Scene);
    f("Lock", Lock);
    f("introduce", introduce);
    f("levelImage", levelImage);
    f("waveNum", waveNum);
    f("uiLocalize", uiLocalize);
    f("medal", medal);
    f("lockFont", lockFont);
    f("lockFrame", lockFrame);
    f("HighScore", HighScore);
    f("SpriteCup", SpriteCup);
}

std::vector<platform::Method> EnterLevelScript::byName() {
    // ShowLoag is listed because OnEnable schedules it by name; the two strings must stay the
    // same.
    return {method("OnClick", &EnterLevelScript::OnClick), method("ShowLoag", &EnterLevelScript::ShowLoag)};
}

void EnterLevelScript::Awake() {
    unlock = true;
    // The last match in the walk wins, and "lock" is tested first: a child named "lockLabel" would
    // become locks, not levelTab.
    for (platform::Transform* t : transform().walk(true, true)) {
        const std::string& n = t->gameObject().name();
        if (platform::contains(n, "lock"))
            locks = t;
        else if (platform::contains(n, "Label"))
            levelTab = t;
    }
    howToPlayButton = getComponent<howToPlayButtoncript>();
    uiImageButton = getComponent<platform::ui::ImageButton>();
    if (platform::ui::ImageButton* b = uiImageButton.get()) pressImageButton = b->hoverSprite;
    uiSprite = gameObject().getComponentInChildren<platform::ui::Sprite>(true);
    selectWaveScript = SelectWaveScript::shared();
    musicAndSoundManagerScript = menu::findSoundManager();
    // The search starts at the parent, so the typewriter may sit on a sibling of this button.
    // Without a parent the reference stays empty, and LateUpdate warns and leaves the sound alone.
    if (platform::Transform* parent = transform().parent())
        typeWriter = parent->gameObject().getComponentInChildren<TypewriterEffectPro>(true);
}

void EnterLevelScript::Start() {
    if (!HowToPlayManagerScript::getEnterHowToPlay()) return;
    // The guided step belongs to waveNum 0 alone and is skipped once finished. step is not read in
    // fields(), so it keeps its 2.
    if (waveNum != 0 || HowToPlayManagerScript::getFinishStepJudge(step)) return;
    platform::Log::info("HowToPlayManagerScript.getEnterHowToPlay( ) = " +
                        platform::boolToText(HowToPlayManagerScript::getEnterHowToPlay()));
    if (howToPlayButtoncript* h = howToPlayButton.get()) {
        h->setStep(step);
        h->initHowToplay();
    } else {
        menu::warnOnce(*this, "EnterLevelScript: no howToPlayButtoncript on its button");
    }
}

void EnterLevelScript::startTypeSound() {
    MusicAndSoundManagerScript* sounds = musicAndSoundManagerScript.get();
    if (!sounds || !sounds->Type_Sound) return;
    // A looping player: a one-shot would stack a new copy on every restart.
    sounds->Type_Sound->loop = true;
    sounds->turnOnTypeSound();
}

void EnterLevelScript::OnEnable() {
    startTypeSound();
    if (MusicAndSoundManagerScript* sounds = musicAndSoundManagerScript.get()) sounds->UpdateSound();
    // The introduction text is refreshed one second after the button is enabled.
    invoke("ShowLoag", 1.0f);
}

void EnterLevelScript::LateUpdate() {
    MusicAndSoundManagerScript* sounds = musicAndSoundManagerScript.get();
    TypewriterEffectPro* writer = typeWriter.get();
    if (!sounds || !writer) {
        menu::warnOnce(*this, sounds ? "EnterLevelScript: no typewriter under its parent"
                                     : "EnterLevelScript: no \"MusicAndSoundManagerScript\"");
        return;
    }
    SoundSource* type = sounds->Type_Sound.get();
    if (!type) return;
    platform::AudioSource* player = type->player();
    // The typewriter has the last word: while it reports its sound as off, the player is stopped.
    // Otherwise the loop is restarted if the sound setting is 1 and nothing plays; a source
    // without a player counts as not playing.
    if (writer->getTurnOffSound()) {
        if (player) player->Stop();
    } else if (DB::getSoundStatus() == 1 && (!player || !player->isPlaying())) {
        startTypeSound();
    }
}

// Turns the list's cursor, which counts from 1, into a level index from 0: cursor 1 gives 0,
// cursor 11 gives 10. On false, index is left untouched, so the caller's initial 0 must not be
// taken for the first level.
bool EnterLevelScript::levelIndex(int& index) {
    SelectWaveScript* list = selectWaveScript.get();
    if (!list) {
        menu::warnOnce(*this, "EnterLevelScript: no list \"SelectWave0Script\"");
        return false;
    }
    const int cursor = list->getCurrentDisplayWaveButtonNum();
    if (cursor <= 0) return false;
    index = cursor - 1;
    return true;
}

void EnterLevelScript::lockedLook() {
    if (Lock) Lock->setActive(true);
    LockTure();
    platform::ui::ImageButton* b = uiImageButton.get();
    if (!b) {
        menu::warnOnce(*this, "EnterLevelScript: no image button on its object");
        return;
    }
    // The gray normal sprite doubles as the mark that this was done, so repeated calls stop here
    // and do not clear the sounds again.
    if (b->normalSprite == kGrayFrame) return;
    b->normalSprite = b->pressedSprite = b->hoverSprite = kGrayFrame;
    if (platform::ui::Sprite* s = uiSprite.get()) {
        s->setSpriteName(kGrayFrame);
        s->MakePixelPerfect();
    }
    // No clip names: a locked button stays silent.
    for (ButtonSound* sound : gameObject().getComponents<ButtonSound>()) {
        sound->hoverAudioName.clear();
        sound->clickAudioName.clear();
    }
}

void EnterLevelScript::judgeUnlock() {
    int index = 0;
    if (!levelIndex(index)) return;
    if (DB::IsMissionComplete(index)) {
        if (platform::GameObject* m = medal.get()) m->setActiveRecursively(true);
        ScoreTrue();
        // From index 10 on, a finished level shows its score without the cup and without the
        // medal's first sprite; index 9 still has both. This must follow ScoreTrue, which switches
        // the cup on.
        if (index > 9) {
            if (medal)
                if (auto* first = medal->getComponentInChildren<platform::ui::Sprite>()) first->gameObject().setActive(false);
            if (SpriteCup) SpriteCup->setActive(false);
        }
    } else {
        if (medal) medal->setActive(false);
        ScoreFalse();
    }
    // The unlock status suffices for ordinary levels; Map(12) also needs notice 20, and its text
    // key changes to "88" once both hold.
    bool open = DB::getLevelUnlockStatus(index);
    if (levelName == kSecretLevel) {
        // Looks open only when it also answers clicks.
        open = open && DB::IsNoticeAppeared(20);
        if (open) SelectLanguageScript::Instance().updateKey(uiLocalize.get(), "88");
    }
    if (open) {
        if (Lock) Lock->setActive(false);
        LockFalse();
    } else {
        lockedLook();
    }
}

void EnterLevelScript::LockTure() {
    if (lockFont) lockFont->setActive(true);
    if (lockFrame) lockFrame->setActive(true);
}
void EnterLevelScript::LockFalse() {
    if (lockFont) lockFont->setActive(false);
    if (lockFrame) lockFrame->setActive(false);
}
void EnterLevelScript::ScoreTrue() {
    if (HighScore) HighScore->setActive(true);
    if (SpriteCup) SpriteCup->setActive(true);
}
void EnterLevelScript::ScoreFalse() {
    if (HighScore) HighScore->setActive(false);
    if (SpriteCup) SpriteCup->setActive(false);
}

// Switches the Localize off and on again to restart it; an object without one is left as it is.
void EnterLevelScript::ShowLoag() {
    platform::GameObject* o = introduce.get();
    if (!o) return;
    if (auto* l = o->getComponent<platform::ui::Localize>()) {
        l->setEnabled(false);
        l->setEnabled(true);
    }
}

void EnterLevelScript::OnClick() {
    int index = 0;
    if (!levelIndex(index)) return;
    // These two tests mirror judgeUnlock; change them together, or a button could look open and
    // ignore clicks.
    if (!DB::getLevelUnlockStatus(index)) return;
    if (levelName == kSecretLevel && !DB::IsNoticeAppeared(20)) return;
    // unlock is not the level's lock state: it is the flag from setUnlock and here gates nothing
    // but the guided step. Finishing step 2 makes 3 the current step.
    if (unlock && waveNum == 0 && HowToPlayManagerScript::getEnterHowToPlay() &&
        !HowToPlayManagerScript::getFinishStepJudge(step)) {
        if (howToPlayButtoncript* h = howToPlayButton.get()) h->finish_HowToPlay();
        HowToPlayManagerScript::setFinishStepJudge(step);
        HowToPlayManagerScript::setCurrentSteps(step + 1);
    }
    // Without a scene the entry would be counted and saved while nothing changes.
    if (levelName.empty()) {
        menu::warnOnce(*this, "EnterLevelScript: \"" + gameObject().name() + "\" names no level; the click is skipped");
        return;
    }
    // The mark comes before the save, which also writes the marks.
    if (index >= 10) DB::MissionComplete(index);
    if (SelectWaveScript* list = selectWaveScript.get()) list->setEnterLevel(true);
    DB::SaveMainMenuData();
    HowToPlayManagerScript::firstEnterGame = false;
    MayShowAd();
    // Comes last, so that the marks, the save and the request for an ad are done before the scene
    // change is asked for.
    DB::setEnterSceneName(levelName);
}

// On a fresh install the first two entries give counts 1 and 2 and no ad; the third gives 3 and
// asks for one. The count is saved, so after a restart with 3 stored the next entry gives 4 and
// asks at once. Saving stops at 9: later entries compute 10, which passes the test without being
// written. The in-memory counter reaches the same threshold by itself if the stored count is lost
// during a run.
void EnterLevelScript::MayShowAd() {
    ++enter_level_times;
    const int count = platform::Prefs::getInt("data_level_times", 0) + 1;
    if (count <= 9) platform::Prefs::setInt("data_level_times", count);
    if (count > 2 || enter_level_times >= 3) AdmobScript::s_ShowInterstitial(0.2f, nullptr, false);
}

}  // namespace game
