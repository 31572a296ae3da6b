/*
 * Takes the place of the message centre in tests and sorts each command by name into one of three
 * treatments: stubbed (logged, not passed on), watched (logged and passed on) or plain (passed on
 * without a log entry). Each command override wraps its arguments with value(), hands them to
 * record(), and calls the MessageCenter version when record() answers true. Logged calls gather in
 * `log_`, which the query methods read, and may be copied to a trace list shared with other
 * recorders. The getters work differently: they answer from a field the test has set, or else ask
 * MessageCenter, and are not logged.
 */
#include "support/RecordingHub.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "combat/Bullet.h"
#include "combat/Enemy.h"
#include "combat/Explosive.h"
#include "combat/Player.h"
#include "level/TimeBomb.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace testing_support {

namespace {

// The names a role or trace list may use. Each must match the literal its override passes to
// record(), so a new command needs its name here too, or tests that list it fail. Getters are
// absent because they are replaced through fields, not roles.
const std::set<std::string> kCommands = {"Init", "EnemyBirth", "ClearBody", "CreateBullet", "DestroyBullet", "AddExplo", "RemoveExplo", "PlayerMeleeAttack", "PlayerGrenadeAttack", "EnemyGrenadeAttack", "EnemyMeleeAttack", "EnemyBlew", "EnemyDeath", "HeadShoot", "EarnMoney", "ChangeBullet", "SwitchWeapon", "ThrowGrenade", "UpdateGrenade", "GetHPBag", "GetShield", "SetPlayerHPRatio", "UpdateRemoveBombProgress", "InterruptRemoveTimeBomb", "StopRemoveTimeBomb", "RemoveTimeBomb", "MissionStart", "NextWave", "WaveEnd", "MissionComplete", "MissionFailed", "GameComplete", "GameFailed", "GameShowTime", "Pause", "Resume", "QuitWarning", "PlayerDeath", "Retry", "Quit", "Continue", "ClearBattle", "TriggerBulletTime", "StartBulletTime", "EndBulletTime", "ShowBulletTimeNotice", "UpdateAP", "SetPlayerAPRatio", "UpdateHP", "UpdateBulletNum", "InitGrenade", "UpdateEquipWeaponUI", "UpdateUnequipWeaponUI", "UpdateEnemyHPProgress", "ScreenBloodBG", "ScreenBloodLeft", "ScreenBloodRight", "AtkUp", "ShowHint", "HideHint", "UpdateMissionState", "ResetMissionState", "InitTimer", "StopTimer", "NoticeAppear", "AddNoticePoint", "RemoveNoticePoint", "ResetCombo"};

// Turns one logged argument into text. std::visit hands over the exact alternative held, so a bool
// picks its own overload and prints as true or false, not as 1 or 0.
struct TextOf {
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return platform::floatToText(f); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    // Written without spaces, like the argument list around it, so expected texts must leave them
    // out too.
    std::string operator()(const platform::Vector3& p) const {
        return "(" + platform::floatToText(p.x) + "," + platform::floatToText(p.y) + "," + platform::floatToText(p.z) + ")";
    }
    // Covers the pointer alternatives: the text is the name of the component's object, or null for
    // a null pointer. Two objects with the same name therefore look alike in the log.
    template <typename T>
    std::string operator()(T* c) const {
        return c ? c->gameObject().name() : "null";
    }
};

std::string textOf(const RecordingHub::Value& v) { return std::visit(TextOf{}, v); }

// A call without arguments is the bare name, with no parentheses: "Pause", but
// "UpdateBulletNum(30)" and "UpdateMissionState("Kill",2,5)".
std::string textOf(const std::string& name, const std::vector<RecordingHub::Value>& args) {
    if (args.empty()) return name;
    std::string out = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + textOf(args[i]);
    return out + ")";
}

}  // namespace

// An unknown name marks the test as failed but does not stop it. The name is still inserted, where
// it matches nothing, because record() is only given names from the list.
void RecordingHub::name(std::set<std::string>& into, const std::vector<std::string>& names) {
    for (const auto& n : names) {
        if (!kCommands.count(n)) ADD_FAILURE() << "the hub has no command \"" << n << "\"";
        into.insert(n);
    }
}

// Listing a name in both roles acts as a stub: record() logs it once and holds it back.
RecordingHub::RecordingHub(const Roles& roles) {
    name(stubbed_, roles.stub);
    name(watched_, roles.watch);
}

// Keeps a pointer to the caller's list, so `log` must outlive the calls made on this hub. An empty
// `only` traces whatever is logged; otherwise it narrows that further, and a name that is neither
// stubbed nor watched still adds nothing. A second call replaces the list, the prefix and the
// filter.
RecordingHub& RecordingHub::traceInto(std::vector<std::string>& log, std::string prefix, std::vector<std::string> only) {
    trace_ = &log;
    prefix_ = std::move(prefix);
    // name() only inserts, so the filter of an earlier call has to be emptied first.
    traced_.clear();
    name(traced_, only);
    return *this;
}

// Decides the fate of one command and returns true when the caller should go on to MessageCenter.
// The entry is written before that happens, so commands the real handler issues through this hub
// in turn come after it in the log.
bool RecordingHub::record(const char* name, std::vector<Value> args) {
    const bool stubbed = stubbed_.count(name) > 0;
    if (stubbed || watched_.count(name)) {
        // Has to come before the push below, which moves `args` away. It also fixes object names
        // at the time of the call, so the text stays readable even if the object is destroyed
        // later.
        std::string text = textOf(name, args);
        log_.push_back({name, std::move(args), std::move(text)});
        // `text` has been moved into the entry by now, so the trace copies it from there.
        if (trace_ && (traced_.empty() || traced_.count(name))) trace_->push_back(prefix_ + log_.back().text);
    }
    return !stubbed;
}

// Gives copies in call order, so the result does not change when more commands arrive.
std::vector<std::string> RecordingHub::calls() const {
    std::vector<std::string> out;
    for (const Call& c : log_) out.push_back(c.text);
    return out;
}

std::vector<std::string> RecordingHub::names() const {
    std::vector<std::string> out;
    for (const Call& c : log_) out.push_back(c.name);
    return out;
}

// A "(" in the argument selects the comparison: "UpdateBulletNum" counts each such call,
// "UpdateBulletNum(30)" only those with 30. Commands without arguments are logged without
// parentheses, so "Pause" finds them and "Pause()" finds none.
int RecordingHub::count(const std::string& textOrName) const {
    const bool byName = textOrName.find('(') == std::string::npos;
    return static_cast<int>(std::ranges::count_if(
        log_, [&](const Call& c) { return byName ? c.name == textOrName : c.text == textOrName; }));
}

std::vector<std::string> RecordingHub::callsTo(const std::string& name) const {
    std::vector<std::string> out;
    for (const Call& c : log_)
        if (c.name == name) out.push_back(c.text);
    return out;
}

// Searches from the newest entry back and returns null when the command was not logged, which
// includes one that ran but was neither stubbed nor watched. The pointer leads into `log_`, so use
// it before further commands are logged.
const RecordingHub::Call* RecordingHub::last(const std::string& name) const {
    for (auto it = log_.rbegin(); it != log_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// The check is whether the field is set, not what it holds, so a test can force a count of 0.
int RecordingHub::GetCurEnemyNum() { return curEnemies ? *curEnemies : MessageCenter::GetCurEnemyNum(); }
int RecordingHub::GetMaxEnemyNum() { return maxEnemies ? *maxEnemies : MessageCenter::GetMaxEnemyNum(); }
platform::Vector3 RecordingHub::GetPlayerPos() { return playerPos ? *playerPos : MessageCenter::GetPlayerPos(); }
// Independent of `playerPos`: a test that sets only one of the two positions still gets the other
// from MessageCenter.
platform::Vector3 RecordingHub::GetPlayerSpinePos() {
    return spinePos ? *spinePos : MessageCenter::GetPlayerSpinePos();
}
game::InGameUIMain::UI_STATUS RecordingHub::GetUIStatus() { return uiStatus ? *uiStatus : MessageCenter::GetUIStatus(); }
std::string RecordingHub::GetMissionHint() { return missionHint ? *missionHint : MessageCenter::GetMissionHint(); }

// --- commands ---------------------------------------------------------------------------------

void RecordingHub::Init(game::Player* obj, int maxNum) {
    // With Init stubbed, MessageCenter receives neither the player nor the maximum, so getters
    // without a field set answer from whatever state it already had.
    if (record("Init", {value(obj), value(maxNum)})) MessageCenter::Init(obj, maxNum);
}

void RecordingHub::EnemyBirth(game::Enemy* emy, bool notice) {
    if (record("EnemyBirth", {value(emy), value(notice)})) MessageCenter::EnemyBirth(emy, notice);
}

void RecordingHub::ClearBody(game::Enemy* emy) {
    // The logged `args` keep the bare pointer, while the text keeps the name. Check the text if
    // the enemy may be gone by the time the test looks.
    if (record("ClearBody", {value(emy)})) MessageCenter::ClearBody(emy);
}

void RecordingHub::CreateBullet(game::Bullet* bullet) {
    if (record("CreateBullet", {value(bullet)})) MessageCenter::CreateBullet(bullet);
}

void RecordingHub::DestroyBullet(game::Bullet* bullet) {
    if (record("DestroyBullet", {value(bullet)})) MessageCenter::DestroyBullet(bullet);
}

void RecordingHub::AddExplo(game::Explosive* explo) {
    if (record("AddExplo", {value(explo)})) MessageCenter::AddExplo(explo);
}

void RecordingHub::RemoveExplo(game::Explosive* explo) {
    if (record("RemoveExplo", {value(explo)})) MessageCenter::RemoveExplo(explo);
}

void RecordingHub::PlayerMeleeAttack(float range, float angle, float damage) {
    if (record("PlayerMeleeAttack", {value(range), value(angle), value(damage)})) MessageCenter::PlayerMeleeAttack(range, angle, damage);
}

void RecordingHub::PlayerGrenadeAttack(const platform::Vector3& pos, float range, float damage, const std::string& name) {
    // The position nests its own parentheses, giving the form
    // PlayerGrenadeAttack((x,y,z),range,damage,"name"). An empty name still shows as a pair of
    // quotes.
    if (record("PlayerGrenadeAttack", {value(pos), value(range), value(damage), value(name)})) MessageCenter::PlayerGrenadeAttack(pos, range, damage, name);
}

void RecordingHub::EnemyGrenadeAttack(const platform::Vector3& pos, float range, float damage) {
    if (record("EnemyGrenadeAttack", {value(pos), value(range), value(damage)})) MessageCenter::EnemyGrenadeAttack(pos, range, damage);
}

void RecordingHub::EnemyMeleeAttack(game::Enemy* emy) {
    if (record("EnemyMeleeAttack", {value(emy)})) MessageCenter::EnemyMeleeAttack(emy);
}

void RecordingHub::EnemyBlew(game::Enemy* emy) {
    if (record("EnemyBlew", {value(emy)})) MessageCenter::EnemyBlew(emy);
}

void RecordingHub::EnemyDeath(game::Enemy* emy) {
    if (record("EnemyDeath", {value(emy)})) MessageCenter::EnemyDeath(emy);
}

void RecordingHub::HeadShoot() {
    if (record("HeadShoot", {})) MessageCenter::HeadShoot();
}

void RecordingHub::EarnMoney(float num, bool showInUI, bool dataCollect) {
    // When stubbed, the amount is logged but MessageCenter does not see it; watch the command
    // instead if the test also checks what earning leads to.
    if (record("EarnMoney", {value(num), value(showInUI), value(dataCollect)})) MessageCenter::EarnMoney(num, showInUI, dataCollect);
}

void RecordingHub::ChangeBullet() {
    if (record("ChangeBullet", {})) MessageCenter::ChangeBullet();
}

void RecordingHub::SwitchWeapon() {
    if (record("SwitchWeapon", {})) MessageCenter::SwitchWeapon();
}

void RecordingHub::ThrowGrenade() {
    if (record("ThrowGrenade", {})) MessageCenter::ThrowGrenade();
}

void RecordingHub::UpdateGrenade() {
    if (record("UpdateGrenade", {})) MessageCenter::UpdateGrenade();
}

void RecordingHub::GetHPBag() {
    if (record("GetHPBag", {})) MessageCenter::GetHPBag();
}

void RecordingHub::GetShield() {
    if (record("GetShield", {})) MessageCenter::GetShield();
}

void RecordingHub::SetPlayerHPRatio(float ratio) {
    if (record("SetPlayerHPRatio", {value(ratio)})) MessageCenter::SetPlayerHPRatio(ratio);
}

void RecordingHub::UpdateRemoveBombProgress(float ratio, game::TimeBomb* timeBomb) {
    // The bomb is logged by its object's name after the ratio, so progress on two differently
    // named bombs can be told apart.
    if (record("UpdateRemoveBombProgress", {value(ratio), value(timeBomb)})) MessageCenter::UpdateRemoveBombProgress(ratio, timeBomb);
}

void RecordingHub::InterruptRemoveTimeBomb() {
    if (record("InterruptRemoveTimeBomb", {})) MessageCenter::InterruptRemoveTimeBomb();
}

void RecordingHub::StopRemoveTimeBomb() {
    if (record("StopRemoveTimeBomb", {})) MessageCenter::StopRemoveTimeBomb();
}

void RecordingHub::RemoveTimeBomb() {
    if (record("RemoveTimeBomb", {})) MessageCenter::RemoveTimeBomb();
}

void RecordingHub::MissionStart() {
    if (record("MissionStart", {})) MessageCenter::MissionStart();
}

void RecordingHub::NextWave() {
    if (record("NextWave", {})) MessageCenter::NextWave();
}

void RecordingHub::WaveEnd() {
    if (record("WaveEnd", {})) MessageCenter::WaveEnd();
}

void RecordingHub::MissionComplete() {
    if (record("MissionComplete", {})) MessageCenter::MissionComplete();
}

void RecordingHub::MissionFailed() {
    if (record("MissionFailed", {})) MessageCenter::MissionFailed();
}

void RecordingHub::GameComplete() {
    if (record("GameComplete", {})) MessageCenter::GameComplete();
}

void RecordingHub::GameFailed() {
    if (record("GameFailed", {})) MessageCenter::GameFailed();
}

void RecordingHub::GameShowTime() {
    if (record("GameShowTime", {})) MessageCenter::GameShowTime();
}

void RecordingHub::Pause() {
    // Pause and Resume have separate roles. Stubbing just one lets the other still reach
    // MessageCenter, so a test that wants neither effect lists both.
    if (record("Pause", {})) MessageCenter::Pause();
}

void RecordingHub::Resume() {
    if (record("Resume", {})) MessageCenter::Resume();
}

void RecordingHub::QuitWarning() {
    if (record("QuitWarning", {})) MessageCenter::QuitWarning();
}

void RecordingHub::PlayerDeath() {
    if (record("PlayerDeath", {})) MessageCenter::PlayerDeath();
}

void RecordingHub::Retry() {
    if (record("Retry", {})) MessageCenter::Retry();
}

void RecordingHub::Quit() {
    if (record("Quit", {})) MessageCenter::Quit();
}

void RecordingHub::Continue() {
    if (record("Continue", {})) MessageCenter::Continue();
}

void RecordingHub::ClearBattle() {
    if (record("ClearBattle", {})) MessageCenter::ClearBattle();
}

void RecordingHub::TriggerBulletTime() {
    if (record("TriggerBulletTime", {})) MessageCenter::TriggerBulletTime();
}

void RecordingHub::StartBulletTime() {
    // Logged apart from TriggerBulletTime, so a test can stub or count the request and the start
    // independently.
    if (record("StartBulletTime", {})) MessageCenter::StartBulletTime();
}

void RecordingHub::EndBulletTime(bool ingoreUI) {
    if (record("EndBulletTime", {value(ingoreUI)})) MessageCenter::EndBulletTime(ingoreUI);
}

void RecordingHub::ShowBulletTimeNotice(bool b) {
    if (record("ShowBulletTimeNotice", {value(b)})) MessageCenter::ShowBulletTimeNotice(b);
}

void RecordingHub::UpdateAP(float ratio) {
    if (record("UpdateAP", {value(ratio)})) MessageCenter::UpdateAP(ratio);
}

void RecordingHub::SetPlayerAPRatio(float ratio) {
    if (record("SetPlayerAPRatio", {value(ratio)})) MessageCenter::SetPlayerAPRatio(ratio);
}

void RecordingHub::UpdateHP(float ratio) {
    if (record("UpdateHP", {value(ratio)})) MessageCenter::UpdateHP(ratio);
}

void RecordingHub::UpdateBulletNum(int num) {
    if (record("UpdateBulletNum", {value(num)})) MessageCenter::UpdateBulletNum(num);
}

void RecordingHub::InitGrenade(int num) {
    if (record("InitGrenade", {value(num)})) MessageCenter::InitGrenade(num);
}

void RecordingHub::UpdateEquipWeaponUI(int index) {
    if (record("UpdateEquipWeaponUI", {value(index)})) MessageCenter::UpdateEquipWeaponUI(index);
}

void RecordingHub::UpdateUnequipWeaponUI(int index) {
    if (record("UpdateUnequipWeaponUI", {value(index)})) MessageCenter::UpdateUnequipWeaponUI(index);
}

void RecordingHub::UpdateEnemyHPProgress(float ratio, const platform::Vector3& pos) {
    // Two arguments of different kinds: the ratio comes first, then the position as one
    // parenthesised group.
    if (record("UpdateEnemyHPProgress", {value(ratio), value(pos)})) MessageCenter::UpdateEnemyHPProgress(ratio, pos);
}

void RecordingHub::ScreenBloodBG() {
    if (record("ScreenBloodBG", {})) MessageCenter::ScreenBloodBG();
}

void RecordingHub::ScreenBloodLeft() {
    if (record("ScreenBloodLeft", {})) MessageCenter::ScreenBloodLeft();
}

void RecordingHub::ScreenBloodRight() {
    if (record("ScreenBloodRight", {})) MessageCenter::ScreenBloodRight();
}

void RecordingHub::AtkUp() {
    if (record("AtkUp", {})) MessageCenter::AtkUp();
}

void RecordingHub::ShowHint(const std::string& content) {
    // An empty hint is logged as ShowHint(""), which keeps it distinct from a HideHint call.
    if (record("ShowHint", {value(content)})) MessageCenter::ShowHint(content);
}

void RecordingHub::HideHint() {
    if (record("HideHint", {})) MessageCenter::HideHint();
}

void RecordingHub::UpdateMissionState(const std::string& name, int complete, int total) {
    // The name is quoted and the counts are not: a state "Kill" at 2 of 5 reads
    // UpdateMissionState("Kill",2,5).
    if (record("UpdateMissionState", {value(name), value(complete), value(total)})) MessageCenter::UpdateMissionState(name, complete, total);
}

void RecordingHub::ResetMissionState() {
    if (record("ResetMissionState", {})) MessageCenter::ResetMissionState();
}

void RecordingHub::InitTimer(int sec) {
    if (record("InitTimer", {value(sec)})) MessageCenter::InitTimer(sec);
}

void RecordingHub::StopTimer() {
    if (record("StopTimer", {})) MessageCenter::StopTimer();
}

void RecordingHub::NoticeAppear(int index) {
    if (record("NoticeAppear", {value(index)})) MessageCenter::NoticeAppear(index);
}

void RecordingHub::AddNoticePoint(platform::Transform* transform) {
    // A transform is logged by the name of its object, not by its position, so the entry does not
    // show where the point was.
    if (record("AddNoticePoint", {value(transform)})) MessageCenter::AddNoticePoint(transform);
}

void RecordingHub::RemoveNoticePoint(platform::Transform* transform) {
    if (record("RemoveNoticePoint", {value(transform)})) MessageCenter::RemoveNoticePoint(transform);
}

void RecordingHub::ResetCombo() {
    // The name alone is the whole entry here, so calls(), names() and callsTo() show the same
    // string for it.
    if (record("ResetCombo", {})) MessageCenter::ResetCombo();
}

}  // namespace testing_support
