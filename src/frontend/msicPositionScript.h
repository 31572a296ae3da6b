#pragma once
// The main menu's layout, run once when it is created: the right icon column, the store's and the
// level list's arrows, and the grids of level and achievement buttons on every page, each spaced
// from an anchor widget. It also publishes the level-list page size.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace game {

class msicPositionScript : public platform::Behaviour {
    PLATFORM_COMPONENT(msicPositionScript, platform::Behaviour)
public:
    using Transforms = std::vector<platform::Ref<platform::Transform>>;

    Transforms topIcon, rightIcon, storeArrow, store_character, store_weapon, store_toolkit, waveArrow;
    int wave_perRowNum = 0;
    int wave_perPageDisplayNum = 6;
    int waves_betweenColumnDistane = 10;  // the vertical gap between rows
    int waves_betweenRowDistane = 10;     // the horizontal gap between neighbours in a row
    Transforms waveButton;                // level-list pages
    int achievement_perRowNum = 0;
    int achievement_perPageDisplayNum = 6;  // read by nothing
    int achievement_betweenColumnDistane = 10;
    int achievement_betweenRowDistane = 10;
    Transforms achievementButton;  // achievement pages
    int achievement_column = 10;
    int wave_column = 10;

    // The level-list page size, read by the level lists before their first frame.
    static int wave_perPageDisplayNums;
    static int achievement_perPageDisplayNums;  // neither written nor read

    void fields(platform::Fields& f) override;
    void Awake() override;

    void init();
    void initRightIcon();
    void initTopIcon();
    void initStoreContent();
    void initStoreArrow();
    void initWave();
    void initWavesButton();
    void initAchievementButton();
};

}  // namespace game
