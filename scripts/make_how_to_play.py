#!/usr/bin/env python3
"""Writes the tutorial level, content/scenes/HowToPlay.json.

The scene starts with the objects every level shares (the data store, the level manager, the
player's spawn point, the weapons, the camera, the HUD, the localisation and the HUD materials),
taken from the shipped level scene "Map(3)"; then come the tutorial's own parts: its prompts, OK
panel, controls picture and key hints on the HUD, a walled yard running north from the player,
the place to walk to, the marker arrow, the health block, the coin, the oil barrel, the enemy
places, the menu sounds of its prompts, and the object "HowToPlay" with the tutorial.

    scripts/make_how_to_play.py          write the scene
    scripts/make_how_to_play.py --check  compare instead; exit 1 when it differs

Re-run it when the shared level objects change, then re-bake: scripts/bake_navmesh.sh.
The output is the same on every run.
"""
import copy
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_menus import obj as menu_obj, ref  # noqa: E402  the scene helpers the menus use

ROOT = Path(__file__).resolve().parent.parent
SCENES = ROOT / "content" / "scenes"
SHARED_FROM = SCENES / "Map(3).json"
SHARED = ["Database", "LevelManager", "PlayerSpawnPoint", "WeaponManager", "Main Camera", "AimTarget",
          "HudTextures", "InGameUI", "Localization", "HudMaterials"]

HUD = "InGameUI/Camera/Anchor"
TUTORIAL_UI = f"{HUD}/HowToPlayUI"
TRIGGER_LAYER = "Ignore Raycast"

# The player starts at the origin looking up +z; his shots follow the camera, 1.3 to his right,
# so whatever stands on x = 1.3 ahead of him is on the firing line.
LINE = 1.3
DESTINATION = (0, 0, 10)
SIX_ENEMY = (LINE, 0, 22)
NINE_ENEMIES = [(LINE, 0, 34), (LINE, 0, 37), (LINE, 0, 40)]
ELEVEN_ENEMIES = [(LINE, 0, 56), (LINE, 0, 59)]
BARREL = (LINE, 0, 72)
TWELVE_ENEMIES = [(LINE - 1.2, 0, 73.5), (LINE + 1.2, 0, 73.5)]


# --- objects ---------------------------------------------------------------------------------


def obj(name, pos=None, scale=None, comps=(), children=(), layer=None, tag=None, active=True):
    o = menu_obj(name, comps, children, pos, scale, active, tag)
    if layer:
        o["layer"] = layer
    return o


def tpl(name):
    return {"template": name}


def child(tree, path):
    for name in path.split("/"):
        tree = next(c for c in tree["children"] if c["name"] == name)
    return tree


# --- the HUD's tutorial parts ------------------------------------------------------------------


def label(name, key, pos=(0, 0), font=24, depth=40, extra=(), box=None, active=True):
    """A label (its scale is its font size) with a localisation key; `box` adds a hit box in font units."""
    comps = [{"type": "Label", "text": "", "depth": depth}, {"type": "Localize", "key": key}]
    if box:
        comps.append({"type": "WidgetCollider", "size": [box[0], box[1], 0]})
    return obj(name, pos=pos, scale=(font, font), comps=comps + list(extra), active=active)


def prompt(name, key):
    """A sergeant's prompt: who speaks and what he says, at the top of the screen."""
    return obj(name, pos=(0, 250), active=False, children=[
        label("Speaker", "tutorial.sergeant", (0, 36), 22),
        label("Text", key, (0, 0), 24)])


PROMPTS = [
    ("four_step_npcPromptWriting", "Prompt4", "tutorial.step4"),
    ("five_step_ChangeWeapon", "Prompt5", "tutorial.step5"),
    ("six_step_npcPromptWriting", "Prompt6", "tutorial.step6"),
    ("seven_step_npcPrompt", "Prompt7", "tutorial.step7"),
    ("eight_step_npcPrompt", "Prompt8", "tutorial.step8"),
    ("ten_step_npcPrompt", "Prompt10", "tutorial.step10"),
    ("R_Event_NpcPrompt", "Prompt11", "tutorial.step11"),
    ("eleven_step_npcPrompt", "Prompt12", "tutorial.step12"),
    ("twelve_step_npcPrompt", "Prompt13", "tutorial.step13"),
    ("thirteen_step_npcPrompt", "Prompt14", "tutorial.step14"),
    ("fourteen_step_npcPrompt", "Prompt15", "tutorial.step15"),
]

# The key hints stand beside the HUD buttons they name. They stay off the HUD's screens, whose
# switching shows every child: the tutorial alone shows and hides them.
KEY_HINTS = [
    ("QIcon", "QHint", "tutorial.key_q", (560, 200)),
    ("QIcon_2", "QHintArrow", "tutorial.key_arrow", (560, 170)),
    ("space", "SpaceHint", "tutorial.key_space", (560, 10)),
    ("R", "RHint", "tutorial.key_r", (480, 200)),
    ("E", "EHint", "tutorial.key_e", (400, 200)),
]


def tutorial_ui():
    tutorial = ref("HowToPlay")
    controls = obj("ControlsPicture", pos=(0, 0), active=False, comps=[
        {"type": "Widget", "depth": 45}, {"type": "WidgetCollider", "size": [900, 420, 0]},
        {"type": "HowToPlay_One_OKScript", "howToPlayInSceneScript": tutorial}], children=[
        label("Title", "tutorial.controls_title", (0, 150), 30),
        label("Move", "tutorial.controls_move", (0, 80), 22),
        label("Aim", "tutorial.controls_aim", (0, 40), 22),
        label("Fire", "tutorial.controls_fire", (0, 0), 22),
        label("Keys", "tutorial.controls_keys", (0, -40), 22),
        label("Start", "tutorial.controls_start", (0, -120), 26)])
    ok = obj("OK", pos=(0, -150), active=False, comps=[
        {"type": "Widget", "depth": 46}, {"type": "WidgetCollider", "size": [160, 60, 0]},
        {"type": "HowToPlay_AllSteps_OkScript", "howToPlayInSceneScript": tutorial}],
        children=[label("Caption", "tutorial.ok", (0, 0), 28, 47)])
    return obj("HowToPlayUI", children=[controls, ok] + [prompt(name, key) for _, name, key in PROMPTS])


def dress_hud(hud):
    """The tutorial's parts on the shared HUD: its panels, the key hints, its own grenade count
    and the pause screen's resume reporting to it."""
    anchor = child(hud, "Camera/Anchor")
    ui = tutorial_ui()
    for _, name, key, pos in KEY_HINTS:
        ui["children"].append(label(name, key, pos, 20, 30))
    ui["children"].append(label("NewGrenadeNumIcon", "tutorial.grenades", (470, 60), 24, 30))
    anchor["children"].append(ui)
    resume = child(anchor, "Pause/Resume")
    resume["components"].append({"type": "HowToPlay_ResumeScript"})


# --- the yard ----------------------------------------------------------------------------------

COLOURS = {
    "Ground": [0.36, 0.40, 0.33, 1.0],
    "Wall": [0.55, 0.55, 0.52, 1.0],
    "Pad": [0.20, 0.55, 0.85, 1.0],
    "Arrow": [0.95, 0.80, 0.15, 1.0],
    "Health": [0.85, 0.20, 0.20, 1.0],
    "Coin": [0.95, 0.75, 0.10, 1.0],
    "Drum": [0.70, 0.25, 0.10, 1.0],
}


def materials():
    return obj("TutorialMaterials", children=[
        obj(kind, comps=[{"type": "Material", "shader": "Diffuse", "colors": [{"name": "_Color", "value": rgba}]}])
        for kind, rgba in COLOURS.items()])


def paint(kind, mesh=None, size=None):
    r = {"type": "MeshRenderer", "materials": [ref("TutorialMaterials/" + kind)]}
    if mesh:
        r["mesh"] = mesh
        r["size"] = list(size)
    return r


def box(name, kind, pos, size, nav=True):
    collider = {"type": "BoxCollider", "size": list(size)}
    if nav:
        collider["navigation"] = True
    return obj(name, pos=pos, comps=[collider, paint(kind)])


def yard():
    width, z0, z1, height = 30, -6, 82, 4
    mid, length = (z0 + z1) / 2, z1 - z0
    return obj("Scene", tag="Scene", children=[
        box("Floor", "Ground", (0, -0.5, mid), (width, 1, length)),
        box("WallNorth", "Wall", (0, height / 2, z1), (width, height, 1)),
        box("WallSouth", "Wall", (0, height / 2, z0), (width, height, 1)),
        box("WallEast", "Wall", (width / 2, height / 2, mid), (1, height, length)),
        box("WallWest", "Wall", (-width / 2, height / 2, mid), (1, height, length))])


def drum_mesh(w, h):
    """A box from the ground up as a triangle mesh: 8 corners, 12 triangles facing out."""
    x = w / 2
    v = [[-x, 0, -x], [x, 0, -x], [x, 0, x], [-x, 0, x], [-x, h, -x], [x, h, -x], [x, h, x], [-x, h, x]]
    t = [0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7]
    return v, t


def targets():
    tutorial = ref("HowToPlay")
    verts, tris = drum_mesh(1.2, 2.0)
    return obj("Tutorial", children=[
        obj("Destination", pos=DESTINATION, layer=TRIGGER_LAYER, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [4, 2, 4]},
            {"type": "HowToPlay_Four_EnterBlockScript", "howToPlayInSceneScript": tutorial}],
            children=[obj("Pad", pos=(0, 0.05, 0), comps=[paint("Pad", "box", (4, 0.1, 4))])]),
        # On the radar it marks where it stands: first the destination, later the block and the barrel.
        obj("Arrow", pos=DESTINATION, comps=[paint("Arrow", "box", (0.6, 1.2, 0.6))]),
        obj("BloodBlock", layer=TRIGGER_LAYER, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [2, 2, 2]},
            {"type": "HowToPlay_Four_EnterBlockScript", "howToPlayInSceneScript": tutorial}],
            children=[obj("Cross", pos=(0, 0.6, 0), comps=[paint("Health", "box", (1, 1.2, 1))]),
                      # A larger reach than the block's, so the player is healed before it hides.
                      obj("HPBag", layer=TRIGGER_LAYER, comps=[
                          {"type": "SphereCollider", "isTrigger": True, "center": [0, 1, 0], "radius": 2},
                          {"type": "HPBag", "height": 1, "destroyTime": 0, "speed": 50}])]),
        obj("Coin", layer=TRIGGER_LAYER, comps=[
            {"type": "SphereCollider", "isTrigger": True, "center": [0, 1, 0], "radius": 1.5},
            {"type": "HowToPlay_CoinScript", "howToPlayInSceneScript": tutorial}],
            children=[obj("Face", pos=(0, 1, 0), comps=[paint("Coin", "cylinder", (0.8, 0.1, 0.8)),
                                                        {"type": "RotateSpeed", "speed": 90}])]),
        obj("OilBarrel", pos=BARREL, comps=[
            {"type": "MeshCollider", "vertices": verts, "triangles": tris},
            paint("Drum", "box", (1.2, 2.0, 1.2)),
            {"type": "Explosive", "HP": 10, "exploRange": 4, "exploDamage": 150, "lastTime": 1,
             "explosionPrefab": tpl("BarrelExplosion"), "attackedColor": [1.0, 1.0, 1.0]},
            {"type": "HowToPlay_Thirteen_Step_oilBarrelScript", "howToPlayInSceneScript": tutorial}]),
        obj("EnemyPlaces", children=[
            obj("Six", pos=SIX_ENEMY),
            *[obj(f"Nine{i}", pos=p) for i, p in enumerate(NINE_ENEMIES)],
            *[obj(f"Eleven{i}", pos=p) for i, p in enumerate(ELEVEN_ENEMIES)],
            *[obj(f"Twelve{i}", pos=p) for i, p in enumerate(TWELVE_ENEMIES)]]),
    ])


def sound(name, clip):
    return obj(name, comps=[{"type": "AudioSource"}, {"type": "SoundSource", "name": clip, "playOnAwake": False}])


def prompt_sounds():
    path = "MusicAndSoundManagerScript"
    return obj(path, comps=[{"type": "MusicAndSoundManagerScript", "enterPrompt": ref(f"{path}/EnterPrompt"),
                             "cancelPrompt": ref(f"{path}/CancelPrompt"), "Type_Sound": ref(f"{path}/Type")}],
               children=[sound("EnterPrompt", "hover"), sound("CancelPrompt", "click"), sound("Type", "type")])


def tutorial():
    places = "Tutorial/EnemyPlaces"
    fields = {
        "type": "HowToPlayInSceneScript",
        "startMission": ref(f"{HUD}/InGame/Start"),
        "inGameUIMain": ref("InGameUI"),
        "three_step_controlPrompt": ref(f"{TUTORIAL_UI}/ControlsPicture"),
        "four_step_Destination": ref("Tutorial/Destination"),
        "four_step_DestinationArrow": ref("Tutorial/Arrow"),
        "QIcon": ref(f"{TUTORIAL_UI}/QHint"),
        "QIcon_2": ref(f"{TUTORIAL_UI}/QHintArrow"),
        "six_step_enemy": tpl("CloseSoldier"),
        "six_step_enemyPostion": ref(f"{places}/Six"),
        "seven_step_bloodBlock": ref("Tutorial/BloodBlock"),
        "space": ref(f"{TUTORIAL_UI}/SpaceHint"),
        "nine_step_enemy": [tpl("GunSoldier")] * len(NINE_ENEMIES),
        "nine_step_enemyPosition": [ref(f"{places}/Nine{i}") for i in range(len(NINE_ENEMIES))],
        "eleven_step_enemy": [tpl("GunSoldier")] * len(ELEVEN_ENEMIES),
        "eleven_step_enemyPosition": [ref(f"{places}/Eleven{i}") for i in range(len(ELEVEN_ENEMIES))],
        "twelve_step_enemy": [tpl("GunSoldier")] * len(TWELVE_ENEMIES),
        "twelve_step_enemyPosition": [ref(f"{places}/Twelve{i}") for i in range(len(TWELVE_ENEMIES))],
        "oilBarrel_GameObject": ref("Tutorial/OilBarrel"),
        "allStep_Ok": ref(f"{TUTORIAL_UI}/OK"),
        "coinGameObject": ref("Tutorial/Coin"),
        "E": ref(f"{TUTORIAL_UI}/EHint"),
        "GrenadeNum": ref(f"{HUD}/InGame/GrenadeNum"),
        "NewGrenadeNumIcon": ref(f"{TUTORIAL_UI}/NewGrenadeNumIcon"),
        "R": ref(f"{TUTORIAL_UI}/RHint"),
        "winSource": ref("HowToPlay/WinSound"),
    }
    for field, name, _ in PROMPTS:
        fields[field] = ref(f"{TUTORIAL_UI}/{name}")
    return obj("HowToPlay", comps=[fields], children=[sound("WinSound", "hover")])


def scene():
    shared = {o["name"]: o for o in json.loads(SHARED_FROM.read_text(encoding="utf-8"))["objects"]}
    common = [copy.deepcopy(shared[name]) for name in SHARED]
    by_name = {o["name"]: o for o in common}
    manager = by_name["LevelManager"]["components"]
    manager[0]["enemyMaxNumInScene"] = 8
    # The HUD is hidden before the combo counter looks its kill word up by name.
    next(c for c in manager if c["type"] == "ComboManager")["killed"] = ref(f"{HUD}/InGame/Kill")
    by_name["PlayerSpawnPoint"]["transform"] = {"position": [0, 1, 0]}
    by_name["AimTarget"]["transform"] = {"position": [LINE, 1.4, 20]}
    dress_hud(by_name["InGameUI"])
    # The tutorial comes first: its key checks see the HUD's state before the key pump changes it.
    # The level manager still wakes first (its load priority).
    return {"objects": [tutorial()] + common + [materials(), yard(), targets(), prompt_sounds()]}


def outputs():
    return {SCENES / "HowToPlay.json": scene()}


def main(argv):
    check = "--check" in argv[1:]
    stale = []
    for path, data in outputs().items():
        out = json.dumps(data, indent=2, ensure_ascii=False) + "\n"
        if not check:
            path.write_text(out, encoding="utf-8")
        elif not path.exists() or path.read_text(encoding="utf-8") != out:
            stale.append(str(path.relative_to(ROOT)))
    if stale:
        print("not what scripts/make_how_to_play.py writes: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
