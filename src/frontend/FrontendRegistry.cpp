// The component classes of this folder, for the scene-data loader.
#include "GameRegistry.h"
#include "frontend/AchievementScript.h"
#include "frontend/AchievementUI.h"
#include "frontend/ButtonDecorations.h"
#include "frontend/ButtonScript.h"
#include "frontend/BuyObjectScript.h"
#include "frontend/CountryScripts.h"
#include "frontend/EnterLevelScript.h"
#include "frontend/LevelListWidgets.h"
#include "frontend/LevelSelectTabs.h"
#include "frontend/LoadingMainScript.h"
#include "frontend/MainMenuUIManagerScript.h"
#include "frontend/MenuPanels.h"
#include "frontend/MilitaryRankAndEquipScript.h"
#include "frontend/OptionScript.h"
#include "frontend/OptionSwitches.h"
#include "frontend/SelectWaveScript.h"
#include "frontend/SmallMenuWidgets.h"
#include "frontend/StartMenu.h"
#include "frontend/StartMenu_LoadingScript.h"
#include "frontend/StoreItems.h"
#include "frontend/StoreScript.h"
#include "frontend/StoreTabs.h"
#include "frontend/msicPositionScript.h"

namespace game {

// Builds a new list on every call and returns it by value. A class gets into this list through its
// own add line, and since add is a template over the class, the header with its full definition
// has to be included above. No name is passed along, so whatever the list keeps about a class has
// to come from the type itself.
ComponentTypes frontendTypes() {
    ComponentTypes types{"frontend", {}};
    types.add<SelectWaveScript>();
    types.add<LoadingMainScript>();
    types.add<AchievementUI>();
    types.add<MainMenuUIManagerScript>();
    types.add<ButtonScript>();
    types.add<MapScript>();
    types.add<MissionScript>();
    types.add<HomeScript>();
    types.add<IsolationButtonScript>();
    types.add<ExitMissionScript>();
    types.add<OptionScript>();
    types.add<AchievementScript>();
    types.add<MilitaryRankAndEquipScript>();
    types.add<RotateCharacterScript>();
    types.add<EnterLevelScript>();
    // With the default numbers this class and EnterLevelScript form a chain in the guided tour:
    // the region button finishes step 1 and sets 2, the level button finishes step 2 and sets 3.
    types.add<SelectLevel_WaveScript>();
    // Although it stands beside the arrows, the back button derives directly from Behaviour and
    // has none of their moving in and out of view.
    types.add<SelectWave_BackScript>();
    // A derived class may come before its base here: both arrows are added now, their base
    // SelectWaveArrow much further down.
    types.add<SelectWave_LeftArrowScript>();
    types.add<SelectWave_RightArrowScript>();
    // This class declares no fields() of its own; it finds its label and the list in Awake.
    types.add<DisplayPerLevelScoreScript1>();
    types.add<msicPositionScript>();
    types.add<StoreScript>();
    types.add<SelectLevel_StoreScript>();
    types.add<SelectLevel_WeaponScript>();
    types.add<SelectLevel_ToolkitScript>();
    types.add<SelectLevel_CharacteScript>();
    types.add<SelectLevel_CoinScript>();
    types.add<SelectLevel_UpScript>();
    types.add<SelectLevel_DownScript>();
    types.add<SelectLevel_EquipReplacecript>();
    types.add<SelectLevel_Store_Weapon_BuyScript>();
    types.add<SelectLevel_Store_Character_BuyScript>();
    types.add<SelectLevel_Store_Toolkit_BuyScript>();
    types.add<SelectLevel_Store_Toolkit_NumScript>();
    types.add<SelectLevel_Store_Weapon_PreviewScript>();
    types.add<SelectLevel_Store_Character_PreviewScript>();
    types.add<SelectLevel_Store_MainEquipBarSelectScript>();
    types.add<SelectLevel_Store_ViceEquipBarSelectScript1>();
    types.add<BuyObjectScript>();
    types.add<SelectLevel_Store_BuyWindow_BuyScript>();
    types.add<SelectLevel_Store_BuyWindow_DismissScript>();
    types.add<CostCoins>();
    types.add<FreeGold>();
    types.add<levelProgressBarScript>();
    types.add<Play_PlayButtonScript>();
    types.add<Play_PlayButton_YesOrNoScript>();
    types.add<Play_continueButtonScript>();
    types.add<Play_MoreGameScript>();
    types.add<StartMenu_Button_Text_NewGameScript>();
    types.add<StartMenu_Button_Text_ContinueScript>();
    types.add<StartMenu_Button_Text_MoreGameScript>();
    types.add<StartMenu_Button_CountryScript>();
    types.add<StartMenu_LoadingScript>();
    types.add<StartMenu_SiteScript>();
    types.add<StartScene_HowToPlayScript>();
    types.add<StartScene_HowToPlay_OKScript>();
    types.add<VersionScript>();
    types.add<Country_LanguageScript>();
    types.add<Country_BottomScript>();
    // The nested rw struct also has a fields() method, but it is plain data inside this component
    // and not a Behaviour, so it gets no line.
    types.add<CountryFontSizeScript>();
    // The testing aid is listed like the rest, so a scene that contains it gets the language keys.
    types.add<CountryTestScript>();
    types.add<SpecialFontInPromptScript>();
    // An abstract class: shown and click are pure virtual, so no object of exactly this type can
    // exist. add must therefore keep compiling for a type it cannot construct.
    types.add<SelectWaveArrow>();
    types.add<StartMenuImageButton>();
    types.add<StartMenuTextLabel>();
    types.add<StoreCategoryTab>();
    types.add<StoreEquipBarSelector>();
    types.add<StoreItemWidget>();
    types.add<StorePageArrow>();
    types.add<StorePreviewButton>();
    types.add<LeftAndRightRotationScript>();
    // Carries the look and click handling that SelectLevel_MapScript, added next, builds on; its
    // warnings print className(), which tells the tabs apart in the log.
    types.add<LevelSelectTab>();
    types.add<SelectLevel_MapScript>();
    types.add<SelectLevel_AchievementScript>();
    types.add<SelectLevel_MissionScript>();
    types.add<SelectLevel_Mission_missionIconScript>();
    types.add<SelectLevel_CameraAspectScript>();
    types.add<SelectAchievementScript>();
    types.add<AchievementIconMoveScript>();
    types.add<SelectLevel_OptionScript>();
    types.add<OptionPairButton>();
    types.add<SelectLevel_Option_MusicScript>();
    types.add<SelectLevel_Option_SoundScript>();
    types.add<SelectLevel_Option_AutoAimScript>();
    types.add<OptionHelper>();
    types.add<OptionSwitch>();
    types.add<OnOffSwitch>();
    types.add<SelectMusicScript>();
    types.add<SelectSoundScript>();
    types.add<SelectQualityScript>();
    types.add<SelectFullScreenScript>();
    types.add<ButtonStateScript>();
    types.add<ButtonFontColorScript>();
    types.add<ButtonFontAndIconMoveScript>();
    types.add<AttributeTitleScript>();
    types.add<EnterAndCancelPromptScript>();
    types.add<copter_DownScript>();
    types.add<ConnectLogoInGameScript>();
    types.add<Credits>();
    types.add<iPhoneTune>();
    // Has no data to load; what a scene needs from it are the handler names in its byName().
    types.add<CutScreenControl>();
    return types;
}

}  // namespace game
