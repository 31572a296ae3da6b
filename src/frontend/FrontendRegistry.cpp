// Registers this subsystem's component types with the scene-data loader.
#include "GameRegistry.h"
#include "frontend/AchievementScript.h"
#include "frontend/BuyObjectScript.h"
#include "frontend/ButtonScript.h"
#include "frontend/CountryScripts.h"
#include "frontend/EnterLevelScript.h"
#include "frontend/LevelListWidgets.h"
#include "frontend/LoadingMainScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/MenuPanels.h"
#include "frontend/MilitaryRankAndEquipScript.h"
#include "frontend/OptionScript.h"
#include "frontend/SelectWaveScript.h"
#include "frontend/StartMenu.h"
#include "frontend/StartMenu_LoadingScript.h"
#include "frontend/StoreItems.h"
#include "frontend/StoreScript.h"
#include "frontend/StoreTabs.h"
#include "frontend/msicPositionScript.h"
#include "platform/Content.h"

namespace game {

void registerFrontendTypes() {
    using platform::ComponentRegistry;
    // The main menu's state machine and relay.
    ComponentRegistry::add<MainMenuUIManagerScript>();
    ComponentRegistry::add<ButtonScript>();
    ComponentRegistry::add<MapScript>();
    ComponentRegistry::add<MissionScript>();
    ComponentRegistry::add<HomeScript>();
    ComponentRegistry::add<IsolationButtonScript>();
    ComponentRegistry::add<ExitMissionScript>();
    ComponentRegistry::add<OptionScript>();
    ComponentRegistry::add<AchievementScript>();
    ComponentRegistry::add<MilitaryRankAndEquipScript>();
    ComponentRegistry::add<RotateCharacterScript>();
    // Level lists.
    ComponentRegistry::add<SelectWaveScript>();
    ComponentRegistry::add<EnterLevelScript>();
    ComponentRegistry::add<SelectLevel_WaveScript>();
    ComponentRegistry::add<SelectWave_BackScript>();
    ComponentRegistry::add<SelectWave_LeftArrowScript>();
    ComponentRegistry::add<SelectWave_RightArrowScript>();
    ComponentRegistry::add<DisplayPerLevelScoreScript1>();
    ComponentRegistry::add<msicPositionScript>();
    // The store.
    ComponentRegistry::add<StoreScript>();
    ComponentRegistry::add<SelectLevel_StoreScript>();
    ComponentRegistry::add<SelectLevel_WeaponScript>();
    ComponentRegistry::add<SelectLevel_ToolkitScript>();
    ComponentRegistry::add<SelectLevel_CharacteScript>();
    ComponentRegistry::add<SelectLevel_CoinScript>();
    ComponentRegistry::add<SelectLevel_UpScript>();
    ComponentRegistry::add<SelectLevel_DownScript>();
    ComponentRegistry::add<SelectLevel_EquipReplacecript>();
    ComponentRegistry::add<SelectLevel_Store_Weapon_BuyScript>();
    ComponentRegistry::add<SelectLevel_Store_Character_BuyScript>();
    ComponentRegistry::add<SelectLevel_Store_Toolkit_BuyScript>();
    ComponentRegistry::add<SelectLevel_Store_Toolkit_NumScript>();
    ComponentRegistry::add<SelectLevel_Store_Weapon_PreviewScript>();
    ComponentRegistry::add<SelectLevel_Store_Character_PreviewScript>();
    ComponentRegistry::add<SelectLevel_Store_MainEquipBarSelectScript>();
    ComponentRegistry::add<SelectLevel_Store_ViceEquipBarSelectScript1>();
    ComponentRegistry::add<BuyObjectScript>();
    ComponentRegistry::add<SelectLevel_Store_BuyWindow_BuyScript>();
    ComponentRegistry::add<SelectLevel_Store_BuyWindow_DismissScript>();
    ComponentRegistry::add<CostCoins>();
    ComponentRegistry::add<FreeGold>();
    // The loading screen.
    ComponentRegistry::add<LoadingMainScript>();
    ComponentRegistry::add<levelProgressBarScript>();
    // The start menu.
    ComponentRegistry::add<Play_PlayButtonScript>();
    ComponentRegistry::add<Play_PlayButton_YesOrNoScript>();
    ComponentRegistry::add<Play_continueButtonScript>();
    ComponentRegistry::add<Play_MoreGameScript>();
    ComponentRegistry::add<StartMenu_Button_Text_NewGameScript>();
    ComponentRegistry::add<StartMenu_Button_Text_ContinueScript>();
    ComponentRegistry::add<StartMenu_Button_Text_MoreGameScript>();
    ComponentRegistry::add<StartMenu_Button_CountryScript>();
    ComponentRegistry::add<StartMenu_LoadingScript>();
    ComponentRegistry::add<StartMenu_SiteScript>();
    ComponentRegistry::add<StartScene_HowToPlayScript>();
    ComponentRegistry::add<StartScene_HowToPlay_OKScript>();
    ComponentRegistry::add<VersionScript>();
    // The language picker.
    ComponentRegistry::add<Country_LanguageScript>();
    ComponentRegistry::add<Country_BottomScript>();
    ComponentRegistry::add<CountryFontSizeScript>();
    ComponentRegistry::add<CountryTestScript>();
    ComponentRegistry::add<SpecialFontInPromptScript>();
}

}  // namespace game
