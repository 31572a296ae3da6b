// The component classes of this folder, for the scene-data loader.
#include "GameRegistry.h"
#include "combat/Armor.h"
#include "combat/Axeman.h"
#include "combat/BlewMan.h"
#include "combat/BloodEffect.h"
#include "combat/Buff.h"
#include "combat/Bullet.h"
#include "combat/BulletMarkManager.h"
#include "combat/BulletMarks.h"
#include "combat/BulletTimeManager.h"
#include "combat/ButtonType.h"
#include "combat/CameraShake.h"
#include "combat/Character.h"
#include "combat/CloseSoldier.h"
#include "combat/DropItem.h"
#include "combat/EffectFades.h"
#include "combat/EffectMotion.h"
#include "combat/Enemy.h"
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

namespace game {

// Builds the list anew at each call and returns it by value. A component class added to this
// folder needs both its header among the includes and an add line here; the compiler does not
// report a forgotten add line.
ComponentTypes combatTypes() {
    // The group starts with its name and an empty list, which the add calls below fill.
    ComponentTypes types{"combat", {}};
    // Character and Soldier are listed as well as the classes derived from them, so an object that
    // carries the plain base class has an entry too.
    types.add<Character>();
    types.add<Player>();
    types.add<Enemy>();
    types.add<Soldier>();
    types.add<CloseSoldier>();
    types.add<GunSoldier>();
    types.add<GrenadeSoldier>();
    types.add<Axeman>();
    types.add<Vision>();
    types.add<DropItem>();
    types.add<BloodEffect>();
    types.add<SoundController>();
    types.add<GrenadeParabolaEnemy>();
    types.add<Weapon>();
    types.add<Gun>();
    // HeavyGun has no include under its own name; its declaration arrives through another header
    // above. Check for such classes before removing an include that seems to serve a single type.
    types.add<HeavyGun>();
    types.add<RocketLauncher>();
    types.add<MeleeWeapon>();
    types.add<WeaponManager>();
    types.add<Bullet>();
    types.add<Rocket>();
    types.add<BulletMarks>();
    types.add<Explosive>();
    types.add<Buff>();
    types.add<GrenadeParabolaPlayer>();
    types.add<BulletTimeManager>();
    types.add<ButtonType>();
    types.add<MyFire>();
    types.add<JoystickEvent>();
    types.add<Joystick>();
    types.add<ShooterGameCamera>();
    types.add<CameraShake>();
    types.add<TransparentObstacles>();
    types.add<SwitchCameras>();
    types.add<Item>();
    types.add<BlewMan>();
    types.add<Armor>();
    // Tank, HPBag, Money and Shield also come in through headers with other names.
    types.add<Tank>();
    types.add<HPBag>();
    types.add<Money>();
    types.add<Shield>();
    types.add<GrenadeParabola>();
    types.add<Grenade>();
    types.add<ExplosiveCar>();
    types.add<BulletMarkManager>();
    types.add<ClearMark>();
    types.add<ExplosionControl>();
    // From here to ExplosionTestCage the classes have no header of their own name, unlike
    // ExplosionControl before them.
    types.add<ExplosionTrail>();
    types.add<ExplosionLine>();
    types.add<EffectSequencer>();
    types.add<ElectricShockwave>();
    types.add<ExplosionTestCage>();
    // The five classes from here to ParticleAutoDestroy share EffectFades.h.
    types.add<FireFade>();
    types.add<Move>();
    types.add<ScaleAndDestroyRefractSphere>();
    types.add<ParticleDestroyAfterSec>();
    types.add<ParticleAutoDestroy>();
    // The six classes from here to Scale share EffectMotion.h, so that one include serves them
    // all.
    types.add<MuzzleFlashAnimate>();
    types.add<AnimateLight>();
    types.add<SimpleRotation>();
    types.add<RotateSpeed>();
    types.add<ScrollImage>();
    types.add<Scale>();
    types.add<TestBullet>();
    // Test is another class without an include of its own name, although TestBullet has one.
    types.add<Test>();
    return types;
}

}  // namespace game
