// The component classes of this folder, for the scene-data loader.
#include "GameRegistry.h"
#include "level/ComboManager.h"
#include "level/Direct.h"
#include "level/HowToPlayInSceneScript.h"
#include "level/HowToPlayManagerScript.h"
#include "level/HowToPlaySteps.h"
#include "level/HowToPlayWalkthrough.h"
#include "level/InGameUI.h"
#include "level/InGameUIMain.h"
#include "level/InLevelScreens.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/LossUI.h"
#include "level/Mission.h"
#include "level/Notice.h"
#include "level/NoticeManager.h"
#include "level/PlayerSpawnPoint.h"
#include "level/Radar.h"
#include "level/Sence.h"
#include "level/SpawnPoint.h"
#include "level/TimeBomb.h"
#include "level/TriggerAfterDead.h"
#include "level/WaveManager.h"
#include "level/WinUI.h"

namespace game {

// Collects the component classes under the name "level" and returns them by value, so a caller
// gets a list of its own. Classes are given as template arguments, which means a renamed or
// removed class stops the build here, while a newly written one has to be added by hand together
// with its header.
ComponentTypes levelTypes() {
    ComponentTypes types{"level", {}};
    // Its early start is asked for by loadPriority in its header, which returns -100.
    types.add<LevelManager>();
    types.add<PlayerSpawnPoint>();
    types.add<InGameUIMain>();
    types.add<Radar>();
    // MessageCenter::Init looks for this component on the object named LevelManager, beside
    // LevelManager itself.
    types.add<ComboManager>();
    // Looked up on an object named WaveManager, which a scene may lack.
    types.add<WaveManager>();
    types.add<SpawnPoint>();
    types.add<SpawnPointFixed>();
    types.add<SpawnPointPatrol>();
    types.add<SpawnPointOrder>();
    types.add<SpawnPointRandom>();
    types.add<SpawnPointPartolSub>();
    types.add<Direct>();
    types.add<Sence>();
    types.add<Level>();
    // Listed although it has no behaviour, because a marker is a component type like the rest.
    types.add<Rules>();
    types.add<KillAllEnemy>();
    // Level::EnemyKilled searches the level's own object, so this goal has to sit there to be told
    // of kills.
    types.add<KillEnemyInTime>();
    types.add<SurviveInTime>();
    types.add<EnterDestination>();
    types.add<Destination>();
    types.add<TriggerAfterDead>();
    types.add<TimeBomb>();
    types.add<WinUI>();
    types.add<LossUI>();
    types.add<MoveTo>();
    types.add<InGameUI>();
    types.add<FlashComponent>();
    types.add<Timer>();
    types.add<MissionState>();
    types.add<NoticeManager>();
    types.add<PauseUI>();
    types.add<WaveUI>();
    types.add<QuitWarningUI>();
    types.add<Prompt>();
    types.add<PromptClick>();
    types.add<HowToPlayInSceneScript>();
    types.add<Mission>();
    types.add<Wave>();
    // Level reaches this goal through a single getComponent call, so NextWave and WaveEnd go to
    // one such goal on the level object.
    types.add<CompleteWave>();
    types.add<CompleteWaveInfinite>();
    // No game:: qualifier is needed here, since no method hides the class as one does inside
    // Level.
    types.add<RemoveTimeBomb>();
    types.add<SpriteAnimation>();
    types.add<Notice>();
    types.add<HPGotNotice>();
    types.add<ShieldGotNotice>();
    types.add<MoneyEarnedNotice>();
    types.add<AtUpNotice>();
    types.add<CheckComboNumber>();
    types.add<HowToPlayStepScript>();
    types.add<HowToPlay_AllSteps_OkScript>();
    types.add<HowToPlay_One_OKScript>();
    types.add<HowToPlay_Four_EnterBlockScript>();
    types.add<HowToPlay_Seven_EnterBloodBlockScript>();
    types.add<HowToPlay_CoinScript>();
    types.add<HowToPlay_Thirteen_Step_oilBarrelScript>();
    types.add<HowToPlay_ResumeScript>();
    types.add<HowToPlayManagerScript>();
    types.add<howToPlayButtoncript>();
    types.add<HowToPlay_Arrow_moveScript>();
    types.add<NPCWritingDisplayScript>();
    types.add<HowToPlayWalkthroughButton>();
    types.add<HowToPlay_M9_BuyScript>();
    types.add<HowToPlay_ReplaceScript>();
    types.add<HowToPlay_M16_BuyScript>();
    types.add<HowToPlay_M16_EquipScript>();
    types.add<HowToPlay_PowerScript>();
    types.add<HowToPlay_Power_HpScript>();
    types.add<HowToPlay_Power_AttackScript>();
    types.add<HowToPlay_Power_SpeedScript>();
    types.add<HowToPlay_MissionScript>();
    return types;
}

}  // namespace game
