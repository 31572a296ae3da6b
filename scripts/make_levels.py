#!/usr/bin/env python3
"""Writes the twelve level scenes, content/scenes/Map(1).json to Map(12).json.

Every level starts with the objects of scripts/level_common.json (the data store, the level
manager, the player's spawn point, the weapons, the camera, the HUD, the localisation and the HUD
materials); the level's enemy cap and spawn point are set here. Then come the level's own parts:
its ground, walls, cover and ramps (coloured by kind), spawn points, waves, bombs, props, pickups,
destinations, and last the level object with its steps and goals. docs/levels.md is the table the
levels follow.

    scripts/make_levels.py          write the scenes
    scripts/make_levels.py --check  compare instead; list the scenes that differ and exit 1

The output is the same on every run.
"""
import copy
import json
import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENES = ROOT / "content" / "scenes"
COMMON = Path(__file__).resolve().parent / "level_common.json"

# The player stands at the origin looking up +z; his shots follow the camera, which sits 1.3 to
# his right, so an enemy straight ahead of the camera is on the firing line x = 1.3.
LINE = 1.3
SOUTH = 180  # a spawn point's yaw facing the player's start

# --- objects ---------------------------------------------------------------------------------


def obj(name, pos=None, euler=None, scale=None, comps=(), children=(), layer=None, tag=None, active=True):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if not active:
        o["active"] = False
    t = {}
    if pos is not None:
        t["position"] = list(pos)
    if euler is not None:
        t["euler"] = list(euler)
    if scale is not None:
        t["scale"] = list(scale)
    if t:
        o["transform"] = t
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def tpl(name):
    return {"template": name}


def yaw(degrees):
    return [0, degrees, 0]


# Solid geometry: a box collider the navigation mesh is built from and a renderer in the colour of
# its kind (the materials are the level's own, under "LevelMaterials").
COLOURS = {
    "Ground": [0.36, 0.38, 0.33, 1.0],
    "Wall": [0.55, 0.55, 0.52, 1.0],
    "Cover": [0.52, 0.47, 0.33, 1.0],
    "Crate": [0.50, 0.36, 0.20, 1.0],
    "Metal": [0.32, 0.36, 0.42, 1.0],
    "Ramp": [0.60, 0.52, 0.38, 1.0],
    "Water": [0.18, 0.32, 0.48, 1.0],
}


def materials():
    return obj("LevelMaterials", children=[
        obj(kind, comps=[{"type": "Material", "shader": "Diffuse", "colors": [{"name": "_Color", "value": rgba}]}])
        for kind, rgba in COLOURS.items()])


def paint(kind):
    return {"type": "MeshRenderer", "materials": [ref("LevelMaterials/" + kind)]}


def box(name, kind, pos, size, euler=None, nav=True):
    collider = {"type": "BoxCollider", "size": list(size)}
    if nav:
        collider["navigation"] = True
    return obj(name, pos=pos, euler=euler, comps=[collider, paint(kind)])


def arena(width, z0, z1, extra=(), height=4, wall_nav=True):
    """A walled rectangle x in [-width/2, width/2], z in [z0, z1], and the level's own geometry."""
    half = _num(width / 2)
    length = z1 - z0
    mid = _num((z0 + z1) / 2)
    h = _num(height / 2)
    return obj("Scene", tag="Scene", children=[
        box("Floor", "Ground", (0, -0.5, mid), (width, 1, length)),
        box("WallNorth", "Wall", (0, h, z1), (width, height, 1), nav=wall_nav),
        box("WallSouth", "Wall", (0, h, z0), (width, height, 1), nav=wall_nav),
        box("WallEast", "Wall", (half, h, mid), (1, height, length), nav=wall_nav),
        box("WallWest", "Wall", (-half, h, mid), (1, height, length), nav=wall_nav),
        *extra])


def lane(name, x, z0, z1, kind="Metal", inner=1.6, height=3.0):
    """Two walls along z with `inner` between them, centred on x: whoever comes down it keeps to
    its middle."""
    mid, length, off = (z0 + z1) / 2, z1 - z0, inner / 2 + 0.5
    return [box(f"{name}West", kind, (_num(x - off), height / 2, mid), (1, height, length)),
            box(f"{name}East", kind, (_num(x + off), height / 2, mid), (1, height, length))]


# --- spawn points ----------------------------------------------------------------------------

TRIGGER_LAYER = "Ignore Raycast"


def local_box(pos, heading, centre, size):
    """A box given in world axes as the centre and size of a collider on an object at `pos` turned
    by `heading` degrees about y (a quarter turn swaps the box's x and z)."""
    a = math.radians(heading)
    dx, dy, dz = (centre[i] - pos[i] for i in range(3))
    c, s = round(math.cos(a), 6), round(math.sin(a), 6)
    local = [_num(dx * c - dz * s), _num(dy), _num(dx * s + dz * c)]
    sx, sy, sz = size
    return local, ([sz, sy, sx] if abs(s) == 1 else [sx, sy, sz])


def _num(v):
    v = round(v, 4)
    return int(v) if v == int(v) else v


def sence_box(pos, heading, centre, size):
    """The trigger volume (world centre and size) that releases a point when the player enters it."""
    local, sz = local_box(pos, heading, centre, size)
    return [{"type": "BoxCollider", "isTrigger": True, "center": local, "size": sz}, {"type": "Sence"}]


def fixed(name, pos, enemy, heading=SOUTH, notice=False, start=None):
    """One enemy, waiting where it stands until it sees the player. `start`: None for the goals'
    start, else (centre, size) in world axes of the trigger volume that releases it."""
    sp = {"type": "SpawnPointFixed", "enemyPrefab": tpl(enemy)}
    if notice:
        sp["noticeInRadar"] = True
    return _started(name, pos, heading, [sp], start)


def patrol(name, pos, enemy, route, wait=1.0, circle=False, heading=SOUTH, start=None, route_heading=None):
    """One enemy walking `route` (offsets from the point) until it sees the player."""
    sp = {"type": "SpawnPointPatrol", "enemyPrefab": tpl(enemy)}
    if len(route) != 1:
        sp["num"] = len(route)
    sp["waitTime"] = wait
    if circle:
        sp["circle"] = True
    kids = [obj(f"Route{i}", pos=p, euler=None if route_heading is None else yaw(route_heading),
                layer=TRIGGER_LAYER, comps=[{"type": "SpawnPointPartolSub"}])
            for i, p in enumerate(route)]
    o = _started(name, pos, heading, [sp], start)
    o["children"] = kids
    return o


def order(name, pos, enemies, interval, controlled=True, heading=SOUTH, start=None):
    """`enemies` one after the other, hunting the player at once."""
    sp = {"type": "SpawnPointOrder", "controlled": controlled, "spawnInterval": interval,
          "enemies": [tpl(e) for e in enemies]}
    return _started(name, pos, heading, [sp], start)


def random_point(name, pos, table, interval, controlled=True, heading=SOUTH, start=None):
    """The kinds of `table` ((template, count), ...) in a random order, hunting the player at once."""
    sp = {"type": "SpawnPointRandom", "controlled": controlled, "spawnInterval": interval,
          "waveEnemy": [{"enermyPrefab": tpl(e), "number": n} for e, n in table]}
    return _started(name, pos, heading, [sp], start)


def _started(name, pos, heading, comps, start):
    turn = None if heading is None else yaw(heading)
    if start is None:
        return obj(name, pos=pos, euler=turn, comps=[*comps, {"type": "Direct"}])
    return obj(name, pos=pos, euler=turn, layer=TRIGGER_LAYER, comps=[*comps, *sence_box(pos, heading or 0, *start)])


def points(group, positions, heading=SOUTH):
    return obj(group, children=[obj(f"{group[:-1]}{i}", pos=p, euler=yaw(heading), comps=[{"type": "SpawnPoint"}])
                                for i, p in enumerate(positions)])


def waves(group, table, interval=1, per_release=1):
    """The wave manager: `table` is one (kinds, options) per wave, kinds ((template, count), ...)."""
    count = len(group["children"])
    kids = []
    for i, (kinds, opts) in enumerate(table, start=1):
        w = {"type": "Wave", "number": i}
        w.update(opts)
        w["waveEnemy"] = [{"enermyPrefab": tpl(e), "number": n} for e, n in kinds]
        w["points"] = [ref(f"{group['name']}/{group['name'][:-1]}{k}") for k in range(count)]
        kids.append(obj(f"Wave{i}", comps=[w]))
    mgr = {"type": "WaveManager", "defaultSpawnInterval": interval, "defaultMaxSpawnNum": per_release,
           "waves": [ref(f"WaveManager/Wave{i}") for i in range(1, len(table) + 1)]}
    return obj("WaveManager", comps=[mgr], children=kids)


# --- goals' objects --------------------------------------------------------------------------


def destination(name, pos, size):
    return obj(name, pos=pos, layer=TRIGGER_LAYER, active=False,
               comps=[{"type": "BoxCollider", "isTrigger": True, "size": list(size)}, {"type": "Destination"}])


def bombs(positions, seconds=3):
    kids = []
    for i, p in enumerate(positions, start=1):
        path = f"Bombs/TimeBomb{i}"
        kids.append(obj(f"TimeBomb{i}", pos=p, layer=TRIGGER_LAYER, active=False, comps=[
            {"type": "BoxCollider", "isTrigger": True, "size": [3, 2, 3]},
            {"type": "TimeBomb", "removeTime": seconds, "didaSource": ref(path + "/Dida"),
             "startRemoveSource": ref(path + "/StartRemove"), "removedSource": ref(path + "/Removed")}],
            children=[
                obj("Casing", pos=(0, -0.7, 0), scale=(0.6, 0.4, 0.6), comps=[paint("Metal")]),
                obj("Light", pos=(0, -0.4, 0), scale=(0.1, 0.1, 0.1), comps=[{"type": "MeshRenderer"}]),
                _sound("Dida", "type", True), _sound("StartRemove", "click", False), _sound("Removed", "hover", False)]))
    return obj("Bombs", children=kids)


def _sound(name, clip, loop):
    return obj(name, comps=[{"type": "AudioSource"},
                            {"type": "SoundSource", "name": clip, "playOnAwake": False, "loop": loop}])


# --- props and pickups -----------------------------------------------------------------------


def barrel(name, pos):
    paint_ = [tpl("BarrelPaint")]
    return obj(name, pos=pos, comps=[
        {"type": "BoxCollider", "center": [0, 0.6, 0], "size": [0.8, 1.2, 0.8]},
        {"type": "MeshRenderer", "materials": paint_},
        {"type": "Explosive", "HP": 10, "exploRange": 3, "exploDamage": 120, "lastTime": 1,
         "explosionPrefab": tpl("BarrelExplosion"), "attackedColor": [1.0, 1.0, 1.0]}],
        children=[obj("Lid", pos=(0, 1.22, 0), scale=(0.8, 0.04, 0.8),
                      comps=[{"type": "MeshRenderer", "materials": paint_}])])


def car(name, pos, heading=90):
    paint_ = [tpl("CarPaint")]
    return obj(name, pos=pos, euler=yaw(heading), comps=[
        {"type": "BoxCollider", "center": [0, 0.75, 0], "size": [2.0, 1.5, 4.2]},
        {"type": "MeshRenderer", "materials": paint_},
        {"type": "ExplosiveCar", "HP": 60, "exploRange": 4.5, "exploDamage": 150, "lastTime": 1,
         "explosionPrefab": tpl("CarFire"), "attackedColor": [1.0, 0.9, 0.8], "explosived": tpl("CarBurnt")}],
        children=[obj("Cabin", pos=(0, 1.8, -0.3), scale=(1.8, 0.7, 2.0),
                      comps=[{"type": "MeshRenderer", "materials": paint_}])])


PICKUPS = {"health": ("HPBag", 0.8, None), "shield": ("Shield", 0.8, None), "coin": ("Money", 1.5, "Money")}


def pickup(name, kind, pos):
    component, radius, tag = PICKUPS[kind]
    return obj(name, pos=pos, layer=TRIGGER_LAYER, tag=tag, comps=[
        {"type": "SphereCollider", "isTrigger": True, "radius": radius},
        {"type": component, "height": 1, "destroyTime": 0, "speed": 50}],
        children=[obj("Mesh", scale=(0.5, 0.5, 0.5), comps=[{"type": "MeshRenderer"}, {"type": "RotateSpeed", "speed": 90}])])


# --- the level object ------------------------------------------------------------------------


def level(steps, goals, lag=1.0):
    """`steps`: (hint key, [goal component names]); `goals`: the goal components, in order."""
    runner = {"type": "Level", "lag": lag, "localization": ref("Localization"),
              "steps": [{"hint": hint, "missions": [ref("Level", g) for g in names]} for hint, names in steps]}
    return obj("Level", comps=[runner, *goals])


def kill_all():
    return {"type": "KillAllEnemy"}


def kill_in_time(num, seconds, target=None):
    g = {"type": "KillEnemyInTime"}
    if target:
        g["target"] = tpl(target)
    g["num"] = num
    g["seconds"] = seconds
    return g


def survive(seconds):
    return {"type": "SurviveInTime", "seconds": seconds}


def reach(dest):
    return {"type": "EnterDestination", "ptrDest": ref(dest, "Destination")}


def clear_waves():
    return {"type": "CompleteWave"}


def defuse(count):
    return {"type": "RemoveTimeBomb", "timeBombs": [ref(f"Bombs/TimeBomb{i}") for i in range(1, count + 1)]}


# --- the levels ------------------------------------------------------------------------------


def map1():
    """The outpost: a short walled lane; sentries on the lane and a patrol wake as he comes."""
    scene = arena(20, -6, 56, [
        box("SandbagsWest", "Cover", (-5, 0.5, 12), (4, 1, 1.2)),
        box("SandbagsEast", "Cover", (6, 0.5, 16), (4, 1, 1.2)),
        box("CratesWest", "Crate", (-7, 1, 30), (2, 2, 2)),
        box("Tower", "Metal", (7, 2, 36), (3, 4, 3)),
        box("Hut", "Wall", (-6, 1.5, 46), (5, 3, 5)),
    ])
    sentries = obj("Sentries", children=[
        fixed("Sentry1", (LINE, 1, 22), "GunSoldier"),
        fixed("Sentry2", (LINE, 1, 40), "GunSoldier"),
        patrol("Patrol", (LINE, 1, 48), "GunSoldier", [(0, 0, 4)], wait=2),
        order("Barracks", (LINE, 1, 52), ["CloseSoldier", "GunSoldier"], 2, start=((0, 1, 22), (18, 2, 1))),
    ])
    return 4, [scene, sentries, level([("hint_map1", ["KillAllEnemy"])], [kill_all()])]


def map2():
    """The village road: guards at the gate, an ambush from the far end, supplies on the road, then
    the way out to the truck."""
    scene = arena(22, -6, 72, [
        box("HouseWest1", "Wall", (-8, 2, 14), (5, 4, 8)),
        box("HouseEast1", "Wall", (8.5, 2, 20), (4, 4, 8)),
        box("WellWest", "Cover", (-4, 0.5, 28), (2, 1, 2)),
        box("CartEast", "Crate", (5, 0.75, 34), (2, 1.5, 3)),
        box("HouseWest2", "Wall", (-8, 2, 44), (5, 4, 10)),
        box("HouseEast2", "Wall", (8.5, 2, 50), (4, 4, 8)),
        box("Church", "Wall", (-6, 3, 62), (7, 6, 6)),
        box("Steps", "Ramp", (6, 0.4, 60), (4, 0.4, 4), euler=(-8, 0, 0)),
    ])
    guards = obj("Guards", children=[
        fixed("GateGuard1", (LINE, 1, 20), "GunSoldier"),
        fixed("GateGuard2", (LINE, 1, 30), "GunSoldier"),
        random_point("Ambush", (LINE, 1, 62), [("GunSoldier", 1), ("CloseSoldier", 2)], 2,
                     start=((0, 1, 26), (20, 2, 1))),
    ])
    supplies = obj("Supplies", children=[
        pickup("HealthPack", "health", (0, 0, 12)),
        pickup("Coin1", "coin", (0, 0, 17)),
        pickup("Coin2", "coin", (0, 0, 23)),
    ])
    truck = destination("Truck", (0, 1, 66), (8, 2, 2))
    goals = level([("hint_map2_1", ["KillAllEnemy"]), ("hint_map2_2", ["EnterDestination"])],
                  [kill_all(), reach("Truck")])
    return 5, [scene, guards, supplies, truck, goals]


def map3():
    """The yard: three waves come down the lane; then the gate opens at the end of the yard, and
    crossing its line releases a patrolling guard."""
    scene = arena(30, -6, 64, [
        box("CoverWest", "Cover", (-8, 0.75, 14), (4, 1.5, 1), nav=False),
        box("CoverEast", "Cover", (8, 0.75, 16), (4, 1.5, 1), nav=False),
        box("SandbagsWest", "Cover", (-11, 0.5, 30), (5, 1, 1.5), nav=False),
        box("SandbagsEast", "Cover", (11, 0.5, 32), (5, 1, 1.5), nav=False),
        box("Bunker", "Wall", (-10, 1.5, 52), (6, 3, 6), nav=False),
        box("Tower", "Metal", (10, 3, 52), (3, 6, 3), nav=False),
        box("RampEast", "Ramp", (10, 0.6, 44), (3, 0.4, 5), euler=(-15, 0, 0)),
    ], wall_nav=False)
    lane_points = points("WavePoints", [(LINE, 1, 36), (LINE, 1, 40), (LINE, 1, 44), (LINE, 1, 48)])
    paced = {"maxEnemyNumInScene": 2, "maxSpawnNum": 1, "spawnInterval": 1.5}
    manager = waves(lane_points, [
        ([("GunSoldier", 2)], paced),
        ([("CloseSoldier", 2), ("GunSoldier", 1)], paced),
        ([("Axeman", 1), ("GrenadeSoldier", 1), ("GunSoldier", 1)], paced),
    ])
    exit_ = destination("Exit", (0, 1, 20), (6, 2, 2))
    guard = patrol("Guard", (0, 1, 28), "GunSoldier", [(-6, 0, 0), (6, 0, 0)], wait=1, route_heading=SOUTH,
                   start=((0, 1, 8), (28, 2, 1)))
    goals = level([("hint_map3_1", ["CompleteWave"]), ("hint_map3_2", ["EnterDestination"])],
                  [clear_waves(), reach("Exit")])
    return 6, [scene, lane_points, manager, exit_, guard, goals]


def map4():
    """The depot: grenade soldiers guard a row of fuel barrels with a car at its end; then the road
    through the supplies to the gate."""
    scene = arena(36, -6, 56, [
        box("CoverWest", "Cover", (-9, 1, 14), (3, 2, 1.5)),
        box("CoverEast", "Cover", (10, 1, 20), (3, 2, 1.5)),
        box("ContainerWest", "Metal", (-12, 1.5, 36), (3, 3, 8)),
        box("ContainerEast", "Metal", (13, 1.5, 40), (3, 3, 8)),
        box("GateWest", "Wall", (-5, 2, 48), (6, 4, 1), nav=False),
        box("GateEast", "Wall", (5, 2, 48), (6, 4, 1), nav=False),
    ], wall_nav=False)
    props = obj("Props", children=[*[barrel(f"Barrel{i + 1}", (_num(-2.4 + 1.8 * i), 0, 31)) for i in range(4)],
                                   car("Car", (5.8, 0, 31.5))])
    guards = obj("Guards", children=[
        patrol("PatrolWest", (-2.0, 1, 32.6), "GrenadeSoldier", [(4.5, 0, 0)], wait=1.5, circle=True, heading=None),
        patrol("PatrolEast", (3.6, 1, 33.2), "GrenadeSoldier", [(-3.4, 0, 0)], wait=1.5, circle=True, heading=None),
        fixed("CarGuard", (6.2, 1, 34.2), "GrenadeSoldier"),
    ])
    supplies = obj("Supplies", children=[
        pickup("HealthPack", "health", (0, 0, 10)), pickup("ShieldPack", "shield", (0, 0, 15)),
        *[pickup(f"Coin{i + 1}", "coin", (0, 0, 20 + 3 * i)) for i in range(3)]])
    gate = destination("Gate", (0, 1, 46), (6, 3, 2))
    goals = level([("hint_depot_barrels", ["KillAllEnemy"]), ("hint_depot_gate", ["EnterDestination"])],
                  [kill_all(), reach("Gate")])
    return 6, [scene, props, guards, supplies, gate, goals]


def map5():
    """The corridor: three bombs under a two-minute countdown; a squad comes in order and an ambush
    is sprung on the way."""
    scene = arena(16, -6, 64, [
        box("PillarWest1", "Wall", (-5, 2, 18), (1.5, 4, 1.5), nav=False),
        box("PillarEast1", "Wall", (5, 2, 18), (1.5, 4, 1.5), nav=False),
        box("PillarWest2", "Wall", (-5, 2, 33), (1.5, 4, 1.5), nav=False),
        box("PillarEast2", "Wall", (5, 2, 33), (1.5, 4, 1.5), nav=False),
        box("CratesWest", "Crate", (-6, 0.75, 47), (2, 1.5, 4), nav=False),
        box("CratesEast", "Crate", (6, 0.75, 50), (2, 1.5, 3), nav=False),
        box("Stairs", "Ramp", (0, 0.5, 60), (6, 0.4, 4), euler=(-10, 0, 0)),
    ], wall_nav=False)
    squad = order("Squad", (LINE, 1, 56), ["GunSoldier", "CloseSoldier", "GunSoldier"], 4)
    ambush = random_point("Ambush", (LINE, 1, 56), [("GunSoldier", 1), ("GrenadeSoldier", 1)], 3, controlled=False,
                          start=((2.6, 1, 20), (14, 2, 1)))
    goals = level([("hint_map5_1", ["RemoveTimeBomb", "KillEnemyInTime"])], [defuse(3), kill_in_time(5, 120)])
    return 6, [scene, bombs([(0, 1, 12), (0, 1, 26), (0, 1, 40)]), squad, ambush, goals]


def map6():
    """The checkpoint: hold out for 40 s while riflemen come down the road, armour rolls in from the
    yard and a bomber breaks from behind the booth."""
    scene = arena(36, -6, 56, [
        box("BarrierWest", "Cover", (-6, 0.6, 12), (4, 1.2, 1)),
        box("BarrierEast", "Cover", (8, 0.6, 12), (4, 1.2, 1)),
        box("Booth", "Wall", (13, 1.5, 26), (4, 3, 4)),
        box("Yard", "Ground", (-13, 0.1, 34), (8, 0.2, 12)),
    ], wall_nav=False)
    road = order("Road", (LINE, 1, 24), ["Rifleman"] * 12, 1.2)
    yard = random_point("YardGate", (-13, 1, 36), [("Armor", 1), ("Tank", 1)], 4, controlled=False, heading=120)
    ambush = fixed("Ambush", (12, 1, 18), "BlewMan", heading=None, start=((0, 1, 6), (12, 3, 1)))
    goals = level([("hint_checkpoint", ["SurviveInTime"])], [survive(40)])
    return 8, [scene, road, yard, ambush, goals]


def map7():
    """The harbour: four waves come down the gangway between the container stacks; the first
    gunners stop by the fuel barrels, bombers run at the player, the last wave meets bullet time."""
    scene = arena(30, -6, 60, [
        box("Quay", "Water", (12, -0.6, 27), (6, 0.2, 66), nav=False),
        *lane("Gangway", LINE, 10, 58),
        box("ContainerWest1", "Metal", (-8, 1.5, 14), (3, 3, 7)),
        box("ContainerWest2", "Metal", (-9, 1.5, 36), (3, 3, 7)),
        box("ContainerEast", "Metal", (7, 1.5, 24), (3, 3, 6)),
        box("Bollards", "Cover", (-3, 0.5, 6), (2, 1, 1)),
        box("Crane", "Metal", (-8, 4, 52), (4, 8, 4)),
        box("CratesEast", "Crate", (7, 1, 46), (3, 2, 3)),
    ])
    quay = points("WavePoints", [(LINE, 1, 42), (LINE, 1, 46), (LINE, 1, 50), (LINE, 1, 54)])
    manager = waves(quay, [
        ([("GunSoldier", 3)], {"maxEnemyNumInScene": 3, "spawnInterval": 1.2}),
        ([("BlewMan", 2), ("GunSoldier", 1)], {"maxEnemyNumInScene": 2, "spawnInterval": 2}),
        ([("GrenadeSoldier", 2), ("Axeman", 1)], {"maxEnemyNumInScene": 2, "spawnInterval": 1.5}),
        ([("GunSoldier", 2), ("BlewMan", 2), ("GrenadeSoldier", 1)], {"maxEnemyNumInScene": 3}),
    ])
    fuel = obj("Fuel", children=[barrel(f"Barrel{i + 1}", (LINE, 0, 29 + 1.8 * i)) for i in range(3)])
    goals = level([("hint_map7", ["CompleteWave"])], [clear_waves()])
    return 6, [scene, quay, manager, fuel, goals]


def map8():
    """The refinery: three bombs along the tank farm while the crew and an armoured car come down
    the pipe rack; passing the middle bomb springs a bomber from the far end."""
    scene = arena(28, -6, 72, [
        *lane("PipeRack", LINE, 36, 70),
        box("TankWest1", "Metal", (-9, 2.5, 12), (5, 5, 5)),
        box("TankWest2", "Metal", (-10, 2.5, 28), (5, 5, 5)),
        box("PumpEast", "Metal", (7, 1, 8), (3, 2, 3)),
        box("ValveWest", "Cover", (-3, 0.5, 20), (2, 1, 1)),
        box("Stack", "Metal", (-10, 4, 58), (3, 8, 3)),
        box("Catwalk", "Metal", (8, 1, 40), (4, 2, 14)),
        box("CatwalkRamp", "Ramp", (8, 1, 30.6), (4, 0.4, 5), euler=(-22, 0, 0)),
    ])
    crew = obj("Crew", children=[
        order("Shift", (LINE, 1, 66), ["GunSoldier", "GrenadeSoldier", "Armor", "GunSoldier", "Axeman",
                                        "HeavyGunSoldier"], 3.5),
        random_point("Ambush", (LINE, 1, 68), [("BlewMan", 2), ("CloseSoldier", 1)], 2, controlled=False,
                     start=((0, 1, 22), (26, 2, 1))),
    ])
    supplies = obj("Supplies", children=[pickup("ShieldPack", "shield", (0, 0, 20)),
                                         pickup("HealthPack", "health", (-6, 0, 33))])
    goals = level([("hint_map8", ["RemoveTimeBomb", "KillAllEnemy"])], [defuse(3), kill_all()])
    return 4, [scene, bombs([(0, 1, 12), (0, 1, 26), (-6, 1, 40)], seconds=4), crew, supplies, goals]


def map9():
    """The convoy: two tanks and their escort come down the mountain road against the clock; a car
    left by the road's mouth goes up under the first riflemen; then across the valley to the
    bridge."""
    scene = arena(30, -6, 74, [
        *lane("Road", LINE, 34, 72, kind="Wall", height=4),
        box("RockWest", "Wall", (-12.5, 2, 8), (5, 4, 8)),
        box("RockEast", "Wall", (10, 2.5, 14), (8, 5, 10)),
        box("Ruin", "Cover", (4, 0.75, 22), (2, 1.5, 1)),
        box("BridgeDeck", "Ramp", (-8, 0.1, 50), (5, 0.2, 12)),
        box("Pylon", "Metal", (9, 3, 60), (3, 6, 3)),
    ])
    convoy = order("Convoy", (LINE, 1, 66), ["Rifleman", "Rifleman", "Tank", "Rifleman", "HeavyGunSoldier", "Armor",
                                                    "Rifleman", "Rifleman", "Rifleman", "Rifleman", "Tank",
                                                    "Rifleman"], 3)
    wreck = obj("Wreck", children=[car("Car", (-1.8, 0, 31), heading=0), barrel("Barrel1", (0.3, 0, 33)),
                                 barrel("Barrel2", (2.5, 0, 33))])
    supplies = obj("Supplies", children=[
        pickup("HealthPack", "health", (-8, 0, 10)),
        *[pickup(f"Coin{i + 1}", "coin", (-8, 0, 18 + 6 * i)) for i in range(3)]])
    bridge = destination("Bridge", (-8, 1, 52), (5, 2, 4))
    goals = level([("hint_map9_1", ["KillEnemyInTime"]), ("hint_map9_2", ["EnterDestination"])],
                  [kill_in_time(2, 100, target="Tank"), reach("Bridge")])
    return 5, [scene, convoy, wreck, supplies, bridge, goals]


def map10():
    """The fortress: the assault on the gate against the clock, two bombs in the inner yard while
    bombers and axemen pour out of the keep, then the helipad once the fortress is clear."""
    yard = -6.4  # where the player stands at the bombs
    keep = LINE + yard
    scene = arena(32, -6, 84, [
        *lane("Gate", LINE, 34, 82, kind="Wall", height=5),
        *lane("Keep", keep, 40, 82, kind="Wall", height=5),
        box("BastionWest", "Wall", (-12, 3, 60), (6, 6, 14)),
        box("BastionEast", "Wall", (11, 3, 60), (8, 6, 14)),
        box("SandbagsEast", "Cover", (6, 0.5, 12), (3, 1, 1)),
        box("Ammo", "Crate", (-11, 0.75, 8), (2, 1.5, 2)),
        box("Helipad", "Ramp", (8, 0.05, 30), (6, 0.1, 6)),
    ])
    gate = order("GateDefence", (LINE, 1, 78), ["GunSoldier", "GunSoldier", "HeavyGunSoldier", "Tank", "GrenadeSoldier",
                                                 "Armor", "HeavyGunSoldier", "GunSoldier"], 3)
    sally = random_point("Sally", (keep, 1, 78), [("BlewMan", 2), ("Axeman", 2), ("GrenadeSoldier", 1)], 2.5,
                         controlled=False, start=((-8, 1, 14), (14, 2, 1)))
    supplies = obj("Supplies", children=[pickup("HealthPack", "health", (yard, 0, 10)),
                                         pickup("ShieldPack", "shield", (yard, 0, 25))])
    helipad = destination("HelipadMark", (8, 1, 30), (5, 2, 5))
    goals = level([("hint_map10_1", ["KillEnemyInTime"]), ("hint_map10_2", ["RemoveTimeBomb"]),
                   ("hint_map10_3", ["KillAllEnemy", "EnterDestination"])],
                  [kill_in_time(8, 80), defuse(2), kill_all(), reach("HelipadMark")])
    return 6, [scene, gate, sally, bombs([(yard, 1, 20), (yard, 1, 30)], seconds=4), supplies, helipad, goals]


def map11():
    """The endless yard: 24 waves a cycle of one or two soldiers down the lane, each cycle one level
    higher than the last."""
    scene = arena(36, -6, 54, [
        box("CoverWest1", "Cover", (-10, 0.75, 10), (3, 1.5, 1), nav=False),
        box("CoverEast1", "Cover", (10, 0.75, 12), (3, 1.5, 1), nav=False),
        box("CoverWest2", "Cover", (-12, 0.75, 26), (3, 1.5, 1), nav=False),
        box("CoverEast2", "Cover", (12, 0.75, 28), (3, 1.5, 1), nav=False),
        box("Platform", "Metal", (14, 1, 42), (6, 2, 10)),
        box("Ramp", "Ramp", (14, 1, 34.5), (4, 0.4, 6), euler=(-20, 0, 0)),
        box("Crates", "Crate", (-13, 1, 44), (4, 2, 4), nav=False),
    ], wall_nav=False)
    lane_points = points("WavePoints", [(LINE, 1, 38), (LINE, 1, 42), (LINE, 1, 46), (LINE, 1, 50)])
    cycle = [[("GunSoldier", 1)], [("CloseSoldier", 1)], [("Axeman", 1)], [("GrenadeSoldier", 1)]] * 6
    for k in (5, 17):
        cycle[k] = [("CloseSoldier", 1), ("GunSoldier", 1)]
    for k in (11, 23):
        cycle[k] = [("GrenadeSoldier", 1), ("GunSoldier", 1)]
    manager = waves(lane_points, [(kinds, {"maxEnemyNumInScene": 1} if k == 0 else {}) for k, kinds in enumerate(cycle)],
                    per_release=2)
    goals = level([("hint_endless", ["CompleteWaveInfinite"])], [{"type": "CompleteWaveInfinite", "startLevel": 0}])
    return 20, [scene, lane_points, manager, goals]


def map12():
    """The secret base: hold the blast doors for 75 s while every kind of enemy comes down the
    tunnel, six at a time; a heavy gunner in the guard post beside the doors opens fire at once,
    and the bunker holds a shield and a health pack."""
    scene = arena(26, -8, 84, [
        *lane("Tunnel", LINE, 10, 79, kind="Metal", height=4),
        box("BunkerWest", "Wall", (-8, 1.5, -3), (6, 3, 4)),
        box("BunkerEast", "Wall", (9, 1.5, -3), (6, 3, 4)),
        box("Console", "Metal", (-4, 0.6, 5), (2, 1.2, 1)),
        box("DoorWest", "Metal", (-6, 3, 10), (10, 6, 1)),
        box("DoorEast", "Metal", (9.5, 3, 10), (5, 6, 1)),
        box("GuardPost", "Cover", (8, 0.6, 8.5), (3, 1.2, 1)),
        box("Silo", "Metal", (-9, 5, 50), (6, 10, 6)),
        box("Hangar", "Wall", (9, 3, 50), (6, 6, 20)),
    ])
    post = fixed("GuardPost", (8, 1, 7), "HeavyGunSoldier")
    tunnel = random_point("TunnelMouth", (LINE, 1, 77), [
        ("GunSoldier", 4), ("HeavyGunSoldier", 3), ("GrenadeSoldier", 3), ("CloseSoldier", 2), ("Axeman", 3),
        ("BlewMan", 4), ("Armor", 2)], 1.5)
    supplies = obj("Supplies", children=[pickup("ShieldPack", "shield", (3.5, 0, 0)),
                                         pickup("HealthPack", "health", (0, 0, -5))])
    goals = level([("hint_map12", ["SurviveInTime"])], [survive(75)])
    return 6, [scene, post, tunnel, supplies, goals]


LEVELS = {1: map1, 2: map2, 3: map3, 4: map4, 5: map5, 6: map6, 7: map7, 8: map8, 9: map9, 10: map10, 11: map11,
          12: map12}


# --- writing ---------------------------------------------------------------------------------


def common(enemy_cap, spawn=(0, 1, 0), heading=0):
    objects = copy.deepcopy(json.loads(COMMON.read_text())["objects"])
    for o in objects:
        if o["name"] == "LevelManager":
            o["components"][0]["enemyMaxNumInScene"] = enemy_cap
        if o["name"] == "PlayerSpawnPoint":
            o["transform"] = {"position": list(spawn)}
            if heading:
                o["transform"]["euler"] = yaw(heading)
    return objects


def scene(number):
    cap, parts = LEVELS[number]()
    return {"objects": [*common(cap), materials(), *parts]}


def text(data):
    return json.dumps(data, indent=2, ensure_ascii=False) + "\n"


def main(argv):
    check = "--check" in argv
    differ = []
    for number in sorted(LEVELS):
        path = SCENES / f"Map({number}).json"
        out = text(scene(number))
        if check:
            if not path.exists() or path.read_text() != out:
                differ.append(str(path.relative_to(ROOT)))
        else:
            path.write_text(out)
    if differ:
        print("not what scripts/make_levels.py writes (run it): " + ", ".join(differ))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
