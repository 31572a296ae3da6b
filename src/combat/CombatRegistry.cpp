// Registers this subsystem's component types with the scene-data loader.
#include "GameRegistry.h"
#include "combat/Armor.h"
#include "combat/Axeman.h"
#include "combat/BlewMan.h"
#include "combat/Buff.h"
#include "combat/BloodEffect.h"
#include "combat/Bullet.h"
#include "combat/BulletMarkManager.h"
#include "combat/BulletMarks.h"
#include "combat/BulletTimeManager.h"
#include "combat/ButtonType.h"
#include "combat/CameraShake.h"
#include "combat/Character.h"
#include "combat/CloseSoldier.h"
#include "combat/DropItem.h"
#include "combat/Enemy.h"
#include "combat/EffectFades.h"
#include "combat/EffectMotion.h"
#include "combat/ExplosionControl.h"
#include "combat/Explosive.h"
#include "combat/Grenade.h"
#include "combat/GrenadeParabola.h"
#include "combat/GrenadeParabolaEnemy.h"
#include "combat/GrenadeParabolaPlayer.h"
#include "combat/GrenadeSoldier.h"
#include "combat/Gun.h"
#include "combat/GunSoldier.h"
#include "combat/Item.h"
#include "combat/Joystick.h"
#include "combat/JoystickEvent.h"
#include "combat/MeleeWeapon.h"
#include "combat/MyFire.h"
#include "combat/Player.h"
#include "combat/Rocket.h"
#include "combat/RocketLauncher.h"
#include "combat/ShooterGameCamera.h"
#include "combat/Soldier.h"
#include "combat/SoundController.h"
#include "combat/SwitchCameras.h"
#include "combat/TestBullet.h"
#include "combat/TransparentObstacles.h"
#include "combat/Vision.h"
#include "combat/Weapon.h"
#include "combat/WeaponManager.h"
#include "platform/Content.h"

namespace game {

void registerCombatTypes() {
    using platform::ComponentRegistry;
    ComponentRegistry::add<Character>();
    ComponentRegistry::add<Player>();
    ComponentRegistry::add<Enemy>();
    ComponentRegistry::add<Soldier>();
    ComponentRegistry::add<CloseSoldier>();
    ComponentRegistry::add<GunSoldier>();
    ComponentRegistry::add<GrenadeSoldier>();
    ComponentRegistry::add<Axeman>();
    ComponentRegistry::add<BlewMan>();
    ComponentRegistry::add<Armor>();
    ComponentRegistry::add<Tank>();
    ComponentRegistry::add<Vision>();
    ComponentRegistry::add<DropItem>();
    ComponentRegistry::add<Item>();
    ComponentRegistry::add<HPBag>();
    ComponentRegistry::add<Money>();
    ComponentRegistry::add<Shield>();
    ComponentRegistry::add<BloodEffect>();
    ComponentRegistry::add<SoundController>();
    ComponentRegistry::add<GrenadeParabola>();
    ComponentRegistry::add<GrenadeParabolaEnemy>();
    ComponentRegistry::add<Grenade>();
    ComponentRegistry::add<Weapon>();
    ComponentRegistry::add<Gun>();
    ComponentRegistry::add<HeavyGun>();
    ComponentRegistry::add<RocketLauncher>();
    ComponentRegistry::add<MeleeWeapon>();
    ComponentRegistry::add<WeaponManager>();
    ComponentRegistry::add<Bullet>();
    ComponentRegistry::add<Rocket>();
    ComponentRegistry::add<BulletMarks>();
    ComponentRegistry::add<BulletMarkManager>();
    ComponentRegistry::add<ClearMark>();
    ComponentRegistry::add<Explosive>();
    ComponentRegistry::add<ExplosiveCar>();
    ComponentRegistry::add<Buff>();
    ComponentRegistry::add<GrenadeParabolaPlayer>();
    ComponentRegistry::add<BulletTimeManager>();
    ComponentRegistry::add<ButtonType>();
    ComponentRegistry::add<MyFire>();
    ComponentRegistry::add<JoystickEvent>();
    ComponentRegistry::add<Joystick>();
    ComponentRegistry::add<ShooterGameCamera>();
    ComponentRegistry::add<CameraShake>();
    ComponentRegistry::add<TransparentObstacles>();
    ComponentRegistry::add<SwitchCameras>();
    ComponentRegistry::add<ExplosionControl>();
    ComponentRegistry::add<ExplosionTrail>();
    ComponentRegistry::add<ExplosionLine>();
    ComponentRegistry::add<EffectSequencer>();
    ComponentRegistry::add<ElectricShockwave>();
    ComponentRegistry::add<ExplosionTestCage>();
    ComponentRegistry::add<FireFade>();
    ComponentRegistry::add<Move>();
    ComponentRegistry::add<ScaleAndDestroyRefractSphere>();
    ComponentRegistry::add<ParticleDestroyAfterSec>();
    ComponentRegistry::add<ParticleAutoDestroy>();
    ComponentRegistry::add<MuzzleFlashAnimate>();
    ComponentRegistry::add<AnimateLight>();
    ComponentRegistry::add<SimpleRotation>();
    ComponentRegistry::add<RotateSpeed>();
    ComponentRegistry::add<ScrollImage>();
    ComponentRegistry::add<Scale>();
    ComponentRegistry::add<TestBullet>();
    ComponentRegistry::add<Test>();
}

}  // namespace game
