/*
 * Runs the achievement screen: its entries, the panel that holds them with its reward popups, and
 * the hover icon. Entries look up their rule by id, read counters and flags from the data store,
 * switch their sprites once unlocked and show text and progress when clicked. On each LateUpdate
 * the panel pays rewards that are due, queues a popup for each and plays the queue when the popup
 * board is free. Waking entries register their reward amounts in the store, which the panel reads
 * for the money reward.
 */
#include "frontend/AchievementScript.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/MusicAndSoundManagerScript.h"
#include "core/TypewriterEffect.h"
#include "core/UIDatabaseScript.h"
#include "frontend/AchievementUI.h"
#include "frontend/BuyObjectScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/SelectLanguageScript.h"
#include "frontend/StoreScript.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"

namespace game {

using DB = UIDatabaseScript;
using platform::method;

namespace {

// Notice entries unlock when their shown flag is set; the other two follow the saved flags for a
// complete weapon or character collection.
enum class Unlock { Notice, AllWeapons, AllCharacters };

// One achievement entry: how it unlocks (its notice index) and what its bar measures.
struct EntryRule {
    // Matched against the id field of the scene entry, which is text and not the same number as
    // the notice index.
    std::string_view id;
    Unlock unlock;
    int notice;               // -1: none
    int (*count)();           // null: no bar
    int (*target)();
};

// Lets the saved earned total, a float, serve as an int counter in the table, with 0 when the
// conversion yields no value.
int earnedMoney() { return menu::truncated(DB::getIncrementalMoney()).value_or(0); }

// Wraps a constant in a function, so the target column can hold fixed goals next to getWeaponNum,
// which depends on the weapon table.
template <int N>
int fixed() {
    return N;
}

// Several entries can share one counter with different goals: kills serve "9" at 50, "1" at 100
// and "6" at 1000. Notices 12 and 13 are absent because entries "2" and "14" unlock by collection
// flag; the panel uses those two notices to pay their rewards once.
constexpr std::array<EntryRule, 21> kEntries{{
    {"1", Unlock::Notice, 0, DB::GetEnemyKilledNum, fixed<100>},
    {"2", Unlock::AllWeapons, -1, DB::getCurrentUnlcokWeaponNum, DB::getWeaponNum},
    {"3", Unlock::Notice, 1, DB::GetGrenadeUsedNum, fixed<50>},
    {"4", Unlock::Notice, 2, DB::GetBombRemovedNum, fixed<10>},
    {"5", Unlock::Notice, 3, earnedMoney, fixed<10000>},
    {"6", Unlock::Notice, 4, DB::GetEnemyKilledNum, fixed<1000>},
    {"7", Unlock::Notice, 5, DB::GetMarkVIIKillEnemyNum, fixed<50>},
    {"8", Unlock::Notice, 6, DB::GetTotalScore, fixed<300000>},
    {"9", Unlock::Notice, 7, DB::GetEnemyKilledNum, fixed<50>},
    {"10", Unlock::Notice, 8, nullptr, nullptr},
    {"11", Unlock::Notice, 9, DB::GetM134KillEnemyNum, fixed<200>},
    {"12", Unlock::Notice, 10, DB::GetCarDestroyedNum, fixed<10>},
    {"13", Unlock::Notice, 11, DB::GetBarrelExploedNum, fixed<10>},
    {"14", Unlock::AllCharacters, -1, nullptr, nullptr},
    {"15", Unlock::Notice, 14, DB::GetGrenadeUsedNum, fixed<10>},
    {"16", Unlock::Notice, 15, DB::GetRPGKillEnemyNum, fixed<80>},
    {"17", Unlock::Notice, 16, DB::GetKillBlewManNum, fixed<25>},
    {"18", Unlock::Notice, 17, DB::GetKillGrenadeSoldierNum, fixed<25>},
    {"19", Unlock::Notice, 18, DB::GetBarrelExploedNum, fixed<30>},
    {"20", Unlock::Notice, 19, DB::GetCarDestroyedNum, fixed<30>},
    {"21", Unlock::Notice, 20, nullptr, nullptr},
}};

// Returns null for an id without a row; callers then leave the unlock status alone or hide the
// bar.
const EntryRule* ruleOf(const std::string& id) {
    for (const EntryRule& r : kEntries)
        if (r.id == id) return &r;
    return nullptr;
}

// The notices the menu awards for its popups 0, 1 and 2.
constexpr std::array<int, 3> kPopupNotices{12, 13, 3};

void unlockName(std::string& name) { name = SelectAchievementScript::replaceName(name); }

}  // namespace

// --- the entries ---------------------------------------------------------------------------------

void SelectAchievementScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("id", id);
    f("name_string", name_string);
    f("introduce_string", introduce_string);
    f("money", money);
    f("_name", _name);
    f("_introduce", _introduce);
    f("_money", _money);
    f("progress", progress);
    f("typewriterEffectPro_intrduce", typewriterEffectPro_intrduce);
    f("typewriterEffectPro_name", typewriterEffectPro_name);
}

std::vector<platform::Method> SelectAchievementScript::byName() {
    return {method("OnClick", &SelectAchievementScript::OnClick)};
}

// Registers the reward first, then finds the bar's slider and label and leaves the bar inactive
// until a click shows it.
void SelectAchievementScript::Awake() {
    initAchievementPrice();
    if (platform::GameObject* p = progress.get()) {
        p->setActive(true);
        slider_ = p->getComponentInChildren<platform::ui::Slider>(true);
        progressLabel_ = p->getComponentInChildren<platform::ui::Label>(true);
        p->setActive(false);
    }
}

void SelectAchievementScript::initAchievementPrice() {
    // Entries with notice -1 register nothing; the panel pays those two collection rewards with
    // fixed amounts.
    if (const EntryRule* r = ruleOf(id); r && r->notice >= 0) setAchievementPrice(r->notice);
}

// The key is the notice index, not the entry id: entry "5" has notice 3, so its reward is stored
// under "3", the key getAchievementJudge asks for.
void SelectAchievementScript::setAchievementPrice(int index) { DB::setAchievementPrice(std::to_string(index), money); }

void SelectAchievementScript::Start() { init(); }

// Resets the entry's look. The button and sprite must be found before updateAchievement, which
// renames their images if the entry is already unlocked.
void SelectAchievementScript::init() {
    clearLabels();
    hideBar();
    imageButton_ = getComponent<platform::ui::ImageButton>();
    sprite_ = gameObject().getComponentInChildren<platform::ui::Sprite>(true);
    if (!imageButton_ || !sprite_)
        menu::warnOnce(*this, "SelectAchievementScript \"" + id + "\": no image button or sprite; its look stays");
    updateAchievement();
}

void SelectAchievementScript::clearLabels() {
    for (auto* l : {&_name, &_introduce, &_money})
        if (platform::ui::Label* label = l->get()) label->setText("");
}

void SelectAchievementScript::hideBar() {
    if (platform::GameObject* p = progress.get()) p->setActive(false);
}

bool SelectAchievementScript::getNoticeAppear(int index) const { return DB::IsNoticeAppeared(index) != 0; }

// Replaces the character after the first underscore with "2", turning "icon_1" into "icon_2" and
// "icon_1b" into "icon_2b". A name without an underscore, or ending in its first one, comes back
// unchanged. Applying it again changes nothing, which lets updateAchievement run every frame.
std::string SelectAchievementScript::replaceName(const std::string& text) {
    const std::size_t at = text.find('_');
    if (at == std::string::npos || at + 1 >= text.size()) return text;
    // One character: a whole UTF-8 sequence.
    std::size_t end = at + 2;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return text.substr(0, at + 1) + "2" + text.substr(end);
}

// Refreshes the unlock status from the store and, once unlocked, switches to the unlocked images.
// A locked entry keeps its current look, and there is no path back from unlocked images to locked
// ones.
void SelectAchievementScript::updateAchievement() {
    if (const EntryRule* r = ruleOf(id)) {
        switch (r->unlock) {
            case Unlock::Notice: unlockStatus = getNoticeAppear(r->notice); break;
            case Unlock::AllWeapons: unlockStatus = DB::Achievement_GetAllWeapon(); break;
            case Unlock::AllCharacters: unlockStatus = DB::Achievement_GetAllCharacter(); break;
        }
    }
    if (!unlockStatus) return;
    if (platform::ui::ImageButton* b = imageButton_.get()) {
        unlockName(b->normalSprite);
        unlockName(b->hoverSprite);
        unlockName(b->pressedSprite);
    }
    if (platform::ui::Sprite* s = sprite_.get()) {
        const std::string next = replaceName(s->spriteName());
        // Without this comparison the sprite would be set and resized on each LateUpdate after the
        // unlock.
        if (next != s->spriteName()) {
            s->setSpriteName(next);
            s->MakePixelPerfect();
        }
    }
}

// Picks up unlocks that happen while the entry is visible, then applies a pending bar value once.
// The value was left by calculateAchievementProgress, which runs on a click.
void SelectAchievementScript::LateUpdate() {
    updateAchievement();
    if (!displayProgressBarValue) return;
    displayProgressBarValue = false;
    // The casts keep the fraction, so 25 of 50 gives 0.5 instead of 0. A goal of 0, possible when
    // the weapon table is empty, shows an empty bar and avoids a division by zero.
    if (platform::ui::Slider* s = slider_.get())
        s->setValue(progressBar_y > 0 ? static_cast<float>(progressBar_x) / static_cast<float>(progressBar_y) : 0.0f);
}

// Clears the old texts and bar first, so nothing stale remains if a label or rule is missing. Name
// and description go through the language script as keys, while the reward is plain digits.
void SelectAchievementScript::OnClick() {
    clearLabels();
    hideBar();
    SelectLanguageScript& language = SelectLanguageScript::Instance();
    if (platform::ui::Label* l = _name.get()) language.updateKey(l->getComponent<platform::ui::Localize>(), name_string);
    if (platform::ui::Label* l = _introduce.get())
        language.updateKey(l->getComponent<platform::ui::Localize>(), introduce_string);
    if (platform::ui::Label* l = _money.get()) l->setText(std::to_string(money));
    displayAchievementProgress();
    click = false;
}

void SelectAchievementScript::displayAchievementProgress() {
    const EntryRule* r = ruleOf(id);
    // Entries "10", "14" and "21" have no counter and therefore no bar. Testing count alone is
    // enough, because those rows leave both functions null.
    if (!r || !r->count) {
        hideBar();
        return;
    }
    calculateAchievementProgress(r->count(), r->target());
}

void SelectAchievementScript::calculateAchievementProgress(int n, int m) {
    // Counters keep rising past the goal, so 130 kills for a goal of 100 are shown as "100/100"
    // and the bar stops at full.
    n = std::min(n, m);
    if (platform::GameObject* p = progress.get()) p->setActive(true);
    if (platform::ui::Label* l = progressLabel_.get()) l->setText(std::to_string(n) + "/" + std::to_string(m));
    progressBar_x = n;
    progressBar_y = m;
    displayProgressBarValue = true;
}

// Hides the bar with the entry, so reopening the panel does not show the progress of an earlier
// click.
void SelectAchievementScript::OnDisable() {
    if (platform::GameObject* p = progress.get(); p && p->activeSelf()) p->setActive(false);
}

// --- the panel -----------------------------------------------------------------------------------

void AchievementScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("achievement", achievement);
    f("getCoinNum", getCoinNum);
    f("achievementUI", achievementUI);
    f("ani_Board", ani_Board);
}

void AchievementScript::Awake() {
    aniQueue.clear();
    if (platform::GameObject* b = ani_Board.get()) b->setActive(false);
    buyObjectScript = menu::findOn<BuyObjectScript>("BuyObjectScript");
    musicAndSoundManagerScript = menu::findSoundManager();
}

void AchievementScript::Start() { init(); }

// initArray has to come first: it may activate the panel to wake the entries and record the button
// positions, and turnOffAchievement then hides the panel again.
void AchievementScript::init() {
    turnOffOrTurnOnAchievement = false;
    if (!ani_Board) menu::warnOnce(*this, "AchievementScript: ani_Board is not set; queued popups do not wait");
    initArray();
    turnOffAchievement();
}

void AchievementScript::initArray() {
    platform::Transform* panel = achievement.get();
    if (!panel) {
        menu::warnOnce(*this, "AchievementScript: achievement is not set; the panel is not shown");
        return;
    }
    // Activating wakes the entries, which register their rewards.
    if (!panel->gameObject().activeSelf()) panel->gameObject().setActiveRecursively(true);
    buttons = StoreScript::collectNumbered(*panel, "achievement_");
    buttonsLen = static_cast<int>(buttons.size());
    // A negative displayButtonNum is raised to 0 before the cast, which would otherwise ask for an
    // enormous list. Points beyond the buttons found stay at zero.
    buttonsStartPoint.assign(static_cast<std::size_t>(std::max(displayButtonNum, 0)), platform::Vector3(0.0f));
    for (std::size_t i = 0; i < buttonsStartPoint.size() && i < buttons.size(); ++i)
        if (platform::Transform* b = buttons[i].get()) buttonsStartPoint[i] = b->position();
}

void AchievementScript::turnOnAchievement() {
    if (platform::Transform* panel = achievement.get()) panel->gameObject().setActiveRecursively(true);
    firstInitAchievement = false;
}

// Setting firstInitAchievement makes LateUpdate skip further calls until the panel has been turned
// on again.
void AchievementScript::turnOffAchievement() {
    if (platform::Transform* panel = achievement.get()) panel->gameObject().setActiveRecursively(false);
    currentDisplayWaveButtonNum = 0;
    initMenuJudge = true;
    firstInitAchievement = true;
}

void AchievementScript::LateUpdate() {
    // Comes before the panel check, so rewards are paid and popups played even while the panel is
    // closed or not set.
    getAchievementJudge();
    if (!achievement) return;
    if (turnOffOrTurnOnAchievement)
        turnOnAchievement();
    else if (!firstInitAchievement)
        turnOffAchievement();
}

// Pays one reward. The notice is marked and the popup queued first, then the money is added, and a
// single save covers both. Callers must check the notice beforehand, because the money is added
// here without a further test.
void AchievementScript::award(int popup, int amount) {
    NoticeAppear(popup, amount);
    DB::setCurrentMoney(DB::GetCurrentMoney() + static_cast<float>(amount));
    // The shown flag goes to the saved preferences with the money: a kill between them must not pay twice.
    DB::SaveMainMenuData();
    if (platform::ui::Label* l = getCoinNum.get()) l->setText("+" + std::to_string(amount));
}

// Checks the three rewards the panel pays itself; each notice flag stops a second payment on later
// frames. The order can matter: with a balance of 200 already counted and 500 earned so far, the
// weapon reward of 10000 lifts the earned total to 10500, so the money reward falls due in the
// same pass.
void AchievementScript::getAchievementJudge() {
    if (DB::Achievement_GetAllWeapon() && DB::IsNoticeAppeared(kPopupNotices[0]) == 0) award(0, 10000);
    if (DB::Achievement_GetAllCharacter() && DB::IsNoticeAppeared(kPopupNotices[1]) == 0) award(1, 1000);
    if (DB::IsNoticeAppeared(kPopupNotices[2]) == 0 && DB::getIncrementalMoney() >= 10000.0f)
        award(2, DB::getAchievementPrice("3"));
    playAni();
    if (BuyObjectScript* buy = buyObjectScript.get())
        buy->showMoney(DB::GetCurrentMoney());
    else
        menu::warnOnce(*this, "AchievementScript: no \"BuyObjectScript\"; the money label is not refreshed");
}

// Takes a popup index from 0 to 2 and maps it to its notice, so popup 2 marks notice 3. The queue
// keeps the popup index, which is what the popup display receives.
void AchievementScript::NoticeAppear(int index, int amount) {
    if (index < 0 || index >= static_cast<int>(kPopupNotices.size())) return;
    const int notice = kPopupNotices[static_cast<std::size_t>(index)];
    if (DB::IsNoticeAppeared(notice) != 0) return;
    DB::NoticeAppear(notice);
    aniQueue.emplace_back(index, amount);
}

void AchievementScript::playAni() {
    for (std::size_t i = 0; i < aniQueue.size(); ++i) {
        // While the board is showing a popup the queued ones stay where they are and are tried
        // again on the next LateUpdate.
        if (platform::GameObject* b = ani_Board.get(); b && b->activeSelf()) continue;
        if (MusicAndSoundManagerScript* s = musicAndSoundManagerScript.get()) s->turnOnGetAchievementSound();
        // Copies the pair, since pop_front destroys the element it came from.
        const auto [popup, amount] = aniQueue.front();
        aniQueue.pop_front();
        if (AchievementUI* ui = achievementUI.get())
            ui->NoticeAppear(popup, amount);
        else
            menu::warnOnce(*this, "AchievementScript: achievementUI is not set; the popup is not shown");
    }
}

// --- the icons -----------------------------------------------------------------------------------

void AchievementIconMoveScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("target", target);
}

std::vector<platform::Method> AchievementIconMoveScript::byName() {
    return {method("OnHover", &AchievementIconMoveScript::OnHover), method("OnClick", &AchievementIconMoveScript::OnClick)};
}

void AchievementIconMoveScript::Awake() { musicAndSoundManagerScript = menu::findSoundManager(); }

// Records the resting position once and derives the hover position from it, move_y above. An unset
// target falls back to the icon's own sprite.
void AchievementIconMoveScript::Start() {
    sprite_ = gameObject().getComponentInChildren<platform::ui::Sprite>(true);
    if (!target) target = sprite_;
    if (platform::ui::Sprite* s = sprite_.get()) {
        startPoint = s->transform().localPosition();
        endPoint = startPoint + platform::Vec3::up * move_y;
        pressSprite = s->spriteName();
    } else {
        menu::warnOnce(*this, "AchievementIconMoveScript: no sprite under the icon; it does not move");
    }
}

// Moves the sprite to one of two stored positions instead of shifting it, so repeated hover events
// cannot make it drift. The sound plays when the pointer enters, not when it leaves.
void AchievementIconMoveScript::OnHover(bool over) {
    platform::ui::Sprite* s = sprite_.get();
    if (!s) return;
    s->transform().setLocalPosition(over ? endPoint : startPoint);
    if (!over) return;
    if (MusicAndSoundManagerScript* m = musicAndSoundManagerScript.get()) m->turnOnAchievementButton_Sound();
}

void AchievementIconMoveScript::OnClick() {
    if (platform::ui::Sprite* t = target.get()) t->MakePixelPerfect();
}

}  // namespace game
