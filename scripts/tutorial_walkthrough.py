"""The store walkthrough of the main menu after the tutorial level, added to the scene that
scripts/make_menus.py writes for "MainMenu": its hints under UI/Walkthrough (an arrow bobbing over
the button to press and, for most steps, the sergeant's prompt), the labels of the guided mode,
its manager, and its button companions on the store's buttons. Not run on its own: make_menus.py
calls add_walkthrough(scene)."""
import sys

# The menus' helpers and layout; make_menus.py imports this module only once it is loaded.
_menus = sys.modules.get("make_menus") or sys.modules["__main__"]
comp, obj, ref, label = _menus.comp, _menus.obj, _menus.ref, _menus.label
UI, STORE, WEAPONS, TOOLKITS = _menus.UI, _menus.STORE, _menus.WEAPONS, _menus.TOOLKITS

WEAPON_AT = {k: (-270 + 180 * (k % 4), 20) for k in range(len(WEAPONS))}
TOOLKIT_AT = {k: (-180 + 180 * (k % 3), 20) for k in range(len(TOOLKITS))}
# step: display field, prompt field (or None), where the arrow points, what the prompt says
WALKTHROUGH = {
    17: ("seventeen_Step_Display", "seventeen_Step_DisplayPrompt", WEAPON_AT[0], "walkthrough.mp9"),
    18: ("eightteen_Step_Display", None, WEAPON_AT[1], None),
    # The hints of step 19 are the ones named for step twenty, and the other way round.
    20: ("twenty_Step_Display", "twenty_Step_DisplayPrompt", (-320, -170), "walkthrough.replace"),
    19: ("nineteen_Step_Display", "nineteen_Step_DisplayPrompt", WEAPON_AT[1], "walkthrough.m16_buy"),
    21: ("twentyOne_Step_Display", "twentyOne_Step_DisplayPrompt", (WEAPON_AT[1][0], WEAPON_AT[1][1] - 100),
         "walkthrough.m16_equip"),
    22: ("twentyTwo_Step_Display", "twentyTwo_Step_DisplayPrompt", (-170, 180), "walkthrough.toolkits"),
    23: ("twentyThree_Step_Display", "twentyThree_Step_DisplayPrompt", TOOLKIT_AT[2], "walkthrough.hp"),
    24: ("twentyFour_Step_Display", None, TOOLKIT_AT[1], None),
    25: ("twentyFive_Step_Display", None, TOOLKIT_AT[0], None),
    26: ("twentySix_Step_Display", "twentySix_Step_DisplayPrompt", (-560, -60), "walkthrough.missions"),
}
# The store button each companion sits on.
WALKTHROUGH_BUTTONS = {
    f"{STORE}/Weapons/weapon_0": "HowToPlay_M9_BuyScript",
    f"{STORE}/StoreTitle/Right/EquipReplace": "HowToPlay_ReplaceScript",
    f"{STORE}/Weapons/weapon_1": "HowToPlay_M16_BuyScript",
    f"{STORE}/Weapons/weapon_1/Preview": "HowToPlay_M16_EquipScript",
    f"{STORE}/StoreTitle/ToolkitTab": "HowToPlay_PowerScript",
    f"{STORE}/Toolkits/toolkit_2": "HowToPlay_Power_HpScript",
    f"{STORE}/Toolkits/toolkit_1": "HowToPlay_Power_AttackScript",
    f"{STORE}/Toolkits/toolkit_3": "HowToPlay_Power_SpeedScript",
    f"{UI}/Tabs/MissionTab": "HowToPlay_MissionScript",
}


def walkthrough_hint(step, at):
    """The arrow over the button, bobbing 5 units every quarter second."""
    arrow = label("Arrow", None, "\u25bc", (at[0], at[1] + 95), 36, 85,
                  extra=[comp("HowToPlay_Arrow_moveScript", dis=5, waitTime=0.25)])
    return obj(f"Step{step}", children=[arrow], active=False)


def walkthrough_prompt(step, key):
    return obj(f"Prompt{step}", children=[label("Speaker", "tutorial.sergeant", "", (-300, -250), 20, 85),
                                          label("Text", key, "", (0, -280), 22, 85)], active=False)


def walkthrough_manager():
    fields = {"shop": ref(STORE), "mainMenuUIManager": ref("MainMenuUIManagerScript"),
              "M16": ref(f"{STORE}/Weapons/weapon_1")}
    hints = []
    for step, (display, prompt, at, key) in sorted(WALKTHROUGH.items()):
        hints.append(walkthrough_hint(step, at))
        fields[display] = ref(f"{UI}/Walkthrough/Step{step}")
        if prompt:
            hints.append(walkthrough_prompt(step, key))
            fields[prompt] = ref(f"{UI}/Walkthrough/Prompt{step}")
    # The level-select screen's labels of the guided mode: the region on the map, then its first level.
    writing = obj("GuidedHints", [comp("NPCWritingDisplayScript", mainMenuUIManager=ref("MainMenuUIManagerScript"),
                                       indicateClickWaveButton=ref(f"{UI}/Walkthrough/GuidedHints/Region"),
                                       indicateClickWaveOneButton=ref(f"{UI}/Walkthrough/GuidedHints/Level"))],
                  [label("Region", "walkthrough.guided_region", "", (-60, 160), 22, 85, active=False),
                   label("Level", "walkthrough.guided_level", "", (250, 220), 22, 85, active=False)])
    return obj("HowToPlayManagerScript", [comp("HowToPlayManagerScript", **fields)]), obj("Walkthrough", children=hints + [writing])


def add_walkthrough(scene):
    """Adds the walkthrough to the main menu `scene` and answers it."""
    manager, hints = walkthrough_manager()
    ui = next(o for o in scene["objects"] if o["name"] == UI)
    ui["children"].append(hints)
    for path, kind in WALKTHROUGH_BUTTONS.items():
        node = {"children": scene["objects"]}
        for name in path.split("/"):
            node = next(c for c in node["children"] if c["name"] == name)
        node["components"].append(comp(kind))
    scene["objects"].append(manager)
    return scene
