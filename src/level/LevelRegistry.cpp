// Registers this subsystem's component types with the scene-data loader.
#include "GameRegistry.h"
#include "level/ComboManager.h"
#include "level/Direct.h"
#include "level/HowToPlayInSceneScript.h"
#include "level/HowToPlayManagerScript.h"
#include "level/InGameUI.h"
#include "level/InGameUIMain.h"
#include "level/InLevelScreens.h"
#include "level/Level.h"
#include "level/LossUI.h"
#include "level/Mission.h"
#include "level/TriggerAfterDead.h"
#include "level/LevelManager.h"
#include "level/Notice.h"
#include "level/NoticeManager.h"
#include "level/PlayerSpawnPoint.h"
#include "level/Radar.h"
#include "level/Sence.h"
#include "level/SpawnPoint.h"
#include "level/TimeBomb.h"
#include "level/WaveManager.h"
#include "level/WinUI.h"
#include "frontend/AchievementUI.h"
#include "services/AdmobScript.h"
#include "platform/Content.h"

namespace game {

void registerLevelTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::add<LevelManager>();
    ComponentRegistry::add<PlayerSpawnPoint>();
    ComponentRegistry::add<InGameUIMain>();
    ComponentRegistry::add<Radar>();
    ComponentRegistry::add<ComboManager>();
    ComponentRegistry::add<WaveManager>();
    ComponentRegistry::add<Wave>();
    ComponentRegistry::add<CompleteWave>();
    ComponentRegistry::add<CompleteWaveInfinite>();
    ComponentRegistry::add<SpawnPoint>();
    ComponentRegistry::add<SpawnPointFixed>();
    ComponentRegistry::add<SpawnPointPatrol>();
    ComponentRegistry::add<SpawnPointOrder>();
    ComponentRegistry::add<SpawnPointRandom>();
    ComponentRegistry::add<SpawnPointPartolSub>();
    ComponentRegistry::add<Direct>();
    ComponentRegistry::add<Sence>();
    ComponentRegistry::add<Level>();
    ComponentRegistry::add<Rules>();
    ComponentRegistry::add<KillAllEnemy>();
    ComponentRegistry::add<KillEnemyInTime>();
    ComponentRegistry::add<SurviveInTime>();
    ComponentRegistry::add<EnterDestination>();
    ComponentRegistry::add<Destination>();
    ComponentRegistry::add<TriggerAfterDead>();
    ComponentRegistry::add<TimeBomb>();
    ComponentRegistry::add<RemoveTimeBomb>();
    ComponentRegistry::add<WinUI>();
    ComponentRegistry::add<LossUI>();
    ComponentRegistry::add<MoveTo>();
    ComponentRegistry::add<InGameUI>();
    ComponentRegistry::add<FlashComponent>();
    ComponentRegistry::add<Timer>();
    ComponentRegistry::add<MissionState>();
    ComponentRegistry::add<SpriteAnimation>();
    ComponentRegistry::add<NoticeManager>();
    ComponentRegistry::add<HPGotNotice>();
    ComponentRegistry::add<ShieldGotNotice>();
    ComponentRegistry::add<MoneyEarnedNotice>();
    ComponentRegistry::add<AtUpNotice>();
    ComponentRegistry::add<CheckComboNumber>();
    ComponentRegistry::add<PauseUI>();
    ComponentRegistry::add<WaveUI>();
    ComponentRegistry::add<QuitWarningUI>();
    ComponentRegistry::add<Prompt>();
    ComponentRegistry::add<PromptClick>();
    ComponentRegistry::add<AchievementUI>();
    ComponentRegistry::add<AdmobScript>();
    ComponentRegistry::add<HowToPlayInSceneScript>();
    ComponentRegistry::add<howToPlayButtoncript>();
}

}  // namespace game
