#pragma once
// A region's level list: level buttons shown a page at a time with two arrows and two statistics
// lines. Its statics remember the page across scene loads, so after a level the list reopens on
// the same entry or, after a win, on the next one.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace platform::ui {
class Label;
}

namespace game {

class StoreScript;

class SelectWaveScript : public platform::Behaviour {
    PLATFORM_COMPONENT(SelectWaveScript, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::Transform> waveTitle;
    platform::Ref<platform::Transform> waves;  // parent of the level buttons
    platform::Ref<StoreScript> storeScript;     // its pager pages this list
    int bigWaveNum = 0;                         // region number; -1 for the list without one
    platform::Ref<platform::ui::Label> gameComplete;
    platform::Ref<platform::ui::Label> HeadShotNumFont;

    // --- state ---
    std::vector<bool> unlockStatus;
    bool rightArrow = false, leftArrow = false;
    int locks = 0, lockNum = 0, levelTab = 0, levelTabNum = 0;
    bool initMenuJudge = false;
    bool activateSelectWave = false;
    std::string gameComplete_Title;
    bool firstInitWave = false;
    int displayButtonNum = 3;
    int currentDisplayWaveButtonNum = 0;  // one past the last visible entry
    std::vector<platform::Vector3> buttonsStartPoint;
    int buttonsLen = 0;
    std::vector<platform::Ref<platform::Transform>> buttons;
    std::string HeadShotNumFont_Title;

    static int lastDisplayWaveButtonNum;
    static bool gameFailed;
    static bool firstEnterGame;
    static bool enterLevel;

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;

    int getCurrentDisplayWaveButtonNum() const { return currentDisplayWaveButtonNum; }
    int getDisplayButtonNum() const { return displayButtonNum; }
    int getButtonsLen() const { return buttonsLen; }
    virtual void setActivateSelectWave(bool judge) { activateSelectWave = judge; }
    virtual void setLeftArrow(bool judge) { leftArrow = judge; }
    virtual void setRightArrow(bool judge) { rightArrow = judge; }
    void setCurrentDisplayWaveButtonNum(int n) { currentDisplayWaveButtonNum = n; }
    void setEnterLevel(bool judge) { enterLevel = judge; }
    void setLastDisplayWaveButtonNum(int n) { lastDisplayWaveButtonNum = n; }

    // The open step and the close rule.
    void wave();
    void turnOffWave();

    // The list every level button, arrow and score label reads: the one on "SelectWave0Script".
    static SelectWaveScript* shared();

private:
    void collectButtons();
    void showStatistics();
};

}  // namespace game
