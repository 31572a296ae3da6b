/*
 * Shows the results of a won attempt and leaves the level when the player continues. `Init` copies
 * the totals out of the statistics and starts `Show` by its text name; that raises `isWinUI`,
 * waits, and lets `ResultLabels::fill` read the statistics afresh for the labels. `Quit` makes the
 * ad calls, tells the message centre to continue and lowers the flag. `WaitAndPrint` counts up to
 * the copies `Init` took, so it needs `Init` first.
 */
#include "level/WinUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/UIDatabaseScript.h"
#include "level/DataCollector.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/ui/Label.h"
#include "services/AdmobScript.h"

namespace game {

bool WinUI::isWinUI = false;

namespace {

// The flag is static and outlives the screen that raised it, so the hook holds a way to put it
// back to false without a `Quit`.
platform::ResetHook resetHook("WinUI", [] { WinUI::isWinUI = false; });

void set(const platform::Ref<platform::ui::Label>& label, const std::string& text) {
    if (platform::ui::Label* l = label.get()) l->setText(text);
}

}  // namespace

std::string resultText(float value) {
    // Fractions, infinities and NaN go to the general float rule: 12.5 leaves here, 12 goes on.
    if (!std::isfinite(value) || value != std::trunc(value)) return platform::floatToText(value);
    // Whole values in full at every size; + 0.0f turns -0 into 0.
    char buf[64];
    // The largest float has 39 whole digits, so with a sign it needs 40 of the 64 chars.
    // `to_chars` writes no terminating zero; the text ends at `res.ptr`.
    const auto res = std::to_chars(buf, buf + sizeof buf, value + 0.0f, std::chars_format::fixed, 0);
    return std::string(buf, res.ptr);
}

void ResultLabels::fields(platform::Fields& f) {
    f("coinNum", coinNum);
    f("getCash", getCash);
    f("headShotNum", headShotNum);
    f("headshotBonus", headshotBonus);
    f("killEmyNum", killEmyNum);
    f("emyKilledScore", emyKilledScore);
    f("headshotNum2", headshotNum2);
    f("headshotScore", headshotScore);
    f("totalScore", totalScore);
    f("totalMoney", totalMoney);
}

void ResultLabels::clear() {
    for (auto* label : {&coinNum, &getCash, &headShotNum, &headshotBonus, &killEmyNum, &emyKilledScore,
                        &headshotNum2, &headshotScore, &totalScore, &totalMoney})
        set(*label, "");
}

void ResultLabels::fill() {
    // The statistics cache as they are read: the bonus before it is paid, the scores before the total.
    DataCollector& data = DataCollector::Instance();
    set(coinNum, platform::intToText(data.GetCoinNum()));
    set(getCash, resultText(data.GetCash()));
    set(headShotNum, platform::intToText(data.GetHeadShotNum()));
    set(headshotBonus, resultText(data.GetHeadShotBonus()));
    set(killEmyNum, platform::intToText(data.GetKillEmyNum()));
    set(emyKilledScore, platform::intToText(data.GetEnemyKilledScore()));
    set(headshotNum2, platform::intToText(data.GetHeadShotNum()));
    set(headshotScore, platform::intToText(data.GetHeadShotScore()));
    set(totalScore, platform::intToText(data.GetTotalScore()));
    set(totalMoney, resultText(data.GetTotalMoney()));
    UIDatabaseScript::UpdateHighScore(MessageCenter::Instance().CurLevel(), data.GetTotalScore());
}

void WinUI::fields(platform::Fields& f) {
    Behaviour::fields(f);
    labels.fields(f);
}

std::vector<platform::Method> WinUI::byName() {
    // `Init` starts `Show` by this text, so the two spellings must stay equal.
    return {platform::method("Show", &WinUI::Show), platform::method("Quit", &WinUI::Quit),
            platform::method("WaitAndPrint", &WinUI::WaitAndPrint)};
}

void WinUI::Start() {
    labels.clear();
    OneClick = false;
}

void WinUI::Init() {
    DataCollector& data = DataCollector::Instance();
    iEnemyKillScore = static_cast<float>(data.GetEnemyKilledScore());
    iHeadShotScore = static_cast<float>(data.GetHeadShotScore());
    iTotalScore = static_cast<float>(data.GetTotalScore());
    iTotalMoney = data.GetTotalMoney();
    OneClick = false;
    startSequence("Show");
}

platform::Sequence WinUI::Show() {
    // Raised before the wait, so the flag is already true during the tenth of a second in which
    // the labels are not yet filled.
    isWinUI = true;
    co_await platform::wait_seconds(0.1f);
    labels.fill();
}

platform::Sequence WinUI::WaitAndPrint() {
    struct Count {
        platform::Ref<platform::ui::Label>* label;
        float step;
        float target;
    };
    const Count counts[] = {{&labels.emyKilledScore, 100.0f, iEnemyKillScore},
                            {&labels.headshotScore, 100.0f, iHeadShotScore},
                            {&labels.totalScore, 200.0f, iTotalScore},
                            {&labels.totalMoney, 10.0f, iTotalMoney}};
    for (const Count& c : counts) {
        float running = 0.0f;
        while (true) {
            co_await platform::wait_seconds(0.02f);
            // The cap makes the last step land on the target: 250 by steps of 100 shows 100, 200,
            // 250 in three waits. A target of 0 shows 0 after one wait.
            running = std::min(running + c.step, c.target);
            set(*c.label, resultText(running));
            if (running >= c.target) break;
        }
    }
    // The totals count one after another, so this is reached once the last has its full value.
    OneClick = true;
}

void WinUI::Quit() {
    AdmobScript::AdsBannerShow(true);
    AdmobScript::s_ShowInterstitial(0.2f, nullptr, false);
    MessageCenter::Instance().Continue();
    // The scene change takes effect at the end of the frame, so the screen is still valid here.
    isWinUI = false;
}

}  // namespace game
