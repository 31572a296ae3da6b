/*
 * Opens, pages and closes a level list. Start gathers the numbered buttons and runs the close rule
 * once, so the list begins hidden with its next page worked out. Update then calls wave() each
 * frame while activateSelectWave is set, and turnOffWave() once after it drops. Opening raises the
 * right arrow itself, so the first page takes the same path as a press. The page reached is copied
 * to a static, from which the close rule works out where to reopen.
 */
#include "frontend/SelectWaveScript.h"

#include <algorithm>

#include "core/UIDatabaseScript.h"
#include "frontend/EnterLevelScript.h"
#include "frontend/MenuSupport.h"
#include "frontend/StoreScript.h"
#include "frontend/msicPositionScript.h"
#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Process.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"

namespace game {

using DB = UIDatabaseScript;
using platform::Transform;

int SelectWaveScript::lastDisplayWaveButtonNum = -1;
bool SelectWaveScript::gameFailed = false;
bool SelectWaveScript::enterLevel = false;
bool SelectWaveScript::firstEnterGame = true;

namespace {
// Holds the same four starting values as the definitions above; the two places have to agree.
platform::ResetHook resetHook("SelectWaveScript", [] {
    SelectWaveScript::lastDisplayWaveButtonNum = -1;
    SelectWaveScript::gameFailed = false;
    SelectWaveScript::enterLevel = false;
    SelectWaveScript::firstEnterGame = true;
});
}  // namespace

SelectWaveScript* SelectWaveScript::shared() { return menu::findOn<SelectWaveScript>("SelectWave0Script"); }

void SelectWaveScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("waveTitle", waveTitle);
    f("waves", waves);
    f("storeScript", storeScript);
    f("bigWaveNum", bigWaveNum);
    f("gameComplete", gameComplete);
    f("HeadShotNumFont", HeadShotNumFont);
}

void SelectWaveScript::Start() {
    displayButtonNum = msicPositionScript::wave_perPageDisplayNums;
    // collectButtons() casts the size to std::size_t, where a negative number would become a huge
    // vector length, so it is raised to at least 1 first.
    if (displayButtonNum <= 0) {
        menu::warnOnce(*this, "SelectWaveScript: page size " + std::to_string(displayButtonNum) + " counts as 1");
        displayButtonNum = 1;
    } else if (displayButtonNum > 1) {
        menu::warnOnce(*this, "SelectWaveScript: page size " + std::to_string(displayButtonNum) +
                                  "; the level index follows the last entry of a page");
    }
    activateSelectWave = leftArrow = rightArrow = false;
    firstInitWave = true;
    buttonsLen = 0;
    currentDisplayWaveButtonNum = lastDisplayWaveButtonNum == -1 ? 0 : lastDisplayWaveButtonNum;
    lockNum = levelTabNum = 0;
    // collectButtons() goes first: the close rule clamps against buttonsLen and also hides the
    // parent that the gathering may have switched on.
    collectButtons();
    turnOffWave();
    // The text set in the editor becomes the title, taken once before showStatistics() overwrites
    // the label with title and value.
    for (auto* label : {&HeadShotNumFont, &gameComplete}) {
        platform::ui::Label* l = label->get();
        if (!l) continue;
        l->gameObject().setActive(true);
        (label == &HeadShotNumFont ? HeadShotNumFont_Title : gameComplete_Title) = l->text();
        l->gameObject().setActive(false);
    }
}

void SelectWaveScript::collectButtons() {
    buttonsStartPoint.assign(static_cast<std::size_t>(displayButtonNum), platform::Vector3(0.0f));
    Transform* parent = waves.get();
    if (!parent) {
        menu::warnOnce(*this, "SelectWaveScript: waves is not set; the list is empty");
        return;
    }
    if (!parent->gameObject().activeSelf()) parent->gameObject().setActiveRecursively(true);
    unlockStatus = bigWaveNum != -1 ? DB::getNewWaveUnlockStatus(bigWaveNum) : DB::getWaveUnlockStatus();
    std::vector<Transform*> all = parent->walk(false, false);
    buttons.assign(all.size(), nullptr);
    // The tree need not hold the buttons in number order. A pass takes whichever number is due
    // and, in the worst case of a reversed tree, adds one button, so all.size() passes are enough.
    // Numbering stops at a gap: with wavesButton_0, _1 and _3, buttonsLen ends at 2.
    for (std::size_t pass = 0; pass < all.size(); ++pass) {
        for (Transform* t : all) {
            if (t->gameObject().name() != "wavesButton_" + std::to_string(buttonsLen)) continue;
            buttons[static_cast<std::size_t>(buttonsLen)] = t;
            auto* entry = t->gameObject().getComponentInChildren<EnterLevelScript>();
            if (!entry)
                menu::warnOnce(*this, "SelectWaveScript: \"" + t->gameObject().name() + "\" holds no level button");
            else if (buttonsLen < static_cast<int>(unlockStatus.size()))
                entry->setUnlock(unlockStatus[static_cast<std::size_t>(buttonsLen)]);
            else
                menu::warnOnce(*this, "SelectWaveScript: no unlock flag for \"" + t->gameObject().name() + "\"");
            ++buttonsLen;
        }
    }
    buttons.resize(static_cast<std::size_t>(buttonsLen));
    const int slots = std::min(displayButtonNum, buttonsLen);
    for (int i = 0; i < slots; ++i)
        if (Transform* b = buttons[static_cast<std::size_t>(i)].get()) buttonsStartPoint[static_cast<std::size_t>(i)] = b->position();
}

void SelectWaveScript::Update() {
    if (activateSelectWave) {
        wave();
        firstInitWave = false;
    } else if (!firstInitWave) {
        turnOffWave();
        firstInitWave = true;
    }
}

void SelectWaveScript::wave() {
    if (initMenuJudge) {
        if (bigWaveNum != -1) DB::setBigWaveNum(bigWaveNum);
        if (Transform* w = waves.get()) w->gameObject().setActive(true);
        if (Transform* t = waveTitle.get()) t->gameObject().setActiveRecursively(true);
        initMenuJudge = false;
        // Lets this same call go on to the paging below, which shows the first page.
        rightArrow = true;
    }
    if (!leftArrow && !rightArrow) return;
    StoreScript* pager = storeScript.get();
    if (!pager) {
        menu::warnOnce(*this, "SelectWaveScript: storeScript is not set; the list is not paged");
        // Dropped, or the next frame would come back here with the same request.
        leftArrow = rightArrow = false;
        return;
    }
    StoreScript::displayButton(buttons, buttonsLen, buttonsStartPoint, currentDisplayWaveButtonNum, displayButtonNum,
                               leftArrow, rightArrow);
    for (const auto& b : buttons) {
        Transform* t = b.get();
        if (!t || !t->gameObject().activeInHierarchy()) continue;
        if (auto* entry = t->gameObject().getComponentInChildren<EnterLevelScript>()) entry->judgeUnlock();
    }
    lastDisplayWaveButtonNum = currentDisplayWaveButtonNum;
    // The count is one past the last visible entry, so 3 gives the zero-based level index 2.
    MessageCenter::Instance().CurLevel(currentDisplayWaveButtonNum - 1);
    showStatistics();
}

void SelectWaveScript::showStatistics() {
    if (platform::ui::Label* l = HeadShotNumFont.get()) {
        const int kills = DB::GetEnemyKilledNum();
        const int shots = kills > 0 ? menu::percent(DB::GetHeadShotNum(), kills) : 0;
        l->setText(menu::titled(HeadShotNumFont_Title, std::to_string(shots) + "%"));
    } else {
        menu::warnOnce(*this, "SelectWaveScript: HeadShotNumFont is not set");
    }
    if (platform::ui::Label* l = gameComplete.get()) {
        int complete = 0;
        for (int i = 0; i <= 9; ++i)
            if (DB::IsMissionComplete(i)) ++complete;
        l->setText(menu::titled(gameComplete_Title, std::to_string(menu::percent(complete, 10)) + "%"));
    } else {
        menu::warnOnce(*this, "SelectWaveScript: gameComplete is not set");
    }
}

void SelectWaveScript::turnOffWave() {
    if (Transform* w = waves.get()) w->gameObject().setActiveRecursively(false);
    if (Transform* t = waveTitle.get()) t->gameObject().setActiveRecursively(false);
    initMenuJudge = true;
    int last = lastDisplayWaveButtonNum;
    // Stepping back by one makes the right step of the next opening land on the same entry. With
    // pages of one, a count of 3 (index 2) is stored as 2, and the step brings it back to 3.
    if (!enterLevel || gameFailed) {
        last -= 1;
    } else {
        // The level last shown has index last - 1. If it is complete the count stays, so the step
        // moves on to the next entry. With last at 3 and five buttons it stays 3; with three
        // buttons it is cut to 2 and the list reopens on its final entry.
        if (DB::IsMissionComplete(std::max(last - 1, 0)))
            last = std::min(last, buttonsLen - 1);
        else
            last -= 1;
        enterLevel = false;
    }
    currentDisplayWaveButtonNum = std::max(last, 0);
    if (firstEnterGame) {
        // There is no break, so the highest unlocked, unfinished number wins. With 1 to 4 unlocked
        // and 1 to 3 complete the result is 4; with no match the value from above stands.
        for (int i = 1; i <= 10; ++i)
            if (!DB::IsMissionComplete(i) && DB::getLevelUnlockStatus(i)) currentDisplayWaveButtonNum = i;
        firstEnterGame = false;
    }
}

}  // namespace game
