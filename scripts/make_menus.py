#!/usr/bin/env python3
"""Writes the menu scenes and the sprite atlases they draw from.

Scenes: content/scenes/StartMenu.json, MainMenu.json, Loading.json, Loading_2.json,
CutSceneStart.json and CutSceneEnd.json (the tutorial level is scripts/make_how_to_play.py's). Atlases: content/atlases/<name>.json, one table
of sprite names and pixel sizes per atlas, holding every sprite a scene names and every sprite the
menu code sets by name.

    scripts/make_menus.py          write the files
    scripts/make_menus.py --check  compare instead; list the files that differ and exit 1

The output is the same on every run.
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"

# --- the store's and the campaign's data -------------------------------------------------------

# id, purchase price, upgrade prices, attack, fire rate, attack per level, fire rate per level
WEAPONS = [
    ("MP9", 300, [300, 600, 900], 20, 10, [24, 28, 32], [11, 12, 13]),
    ("M-16", 1500, [500, 1000, 1500], 30, 8, [35, 40, 45], [9, 10, 11]),
    ("Gatling", 3000, [800, 1600, 2400], 25, 20, [30, 35, 40], [22, 24, 26]),
    ("DJ", 2500, [700, 1400, 2100], 45, 4, [50, 55, 60], [4.5, 5, 5.5]),
    ("RGP", 4000, [1000, 2000, 3000], 120, 1, [135, 150, 165], [1.2, 1.4, 1.6]),
    ("AWP", 3500, [900, 1800, 2700], 150, 1, [165, 180, 195], [1.1, 1.2, 1.3]),
    ("Gatlingmk2", 6000, [1500, 3000, 4500], 35, 24, [40, 45, 50], [26, 28, 30]),
    ("HandGun", 200, [200, 400, 600], 15, 6, [18, 21, 24], [6.5, 7, 7.5]),
    ("LaserGun", 8000, [2000, 4000, 6000], 60, 12, [70, 80, 90], [13, 14, 15]),
    ("RPG2", 7000, [1800, 3600, 5400], 140, 1.5, [155, 170, 185], [1.7, 1.9, 2.1]),
]
# id, needs money per item (grenades), price per item, upgrade prices, bonus, bonus per level
TOOLKITS = [
    ("grenades", True, 100, [], 0, []),
    ("Atk", False, 100, [400, 800, 1200], 10, [20, 30, 40]),
    # The player's health and run speed are these values themselves, on the scale of his own
    # (1000 health, 30 units a second).
    ("Hp", False, 100, [300, 600, 900], 1000, [1100, 1200, 1300]),
    ("moveSpeed", False, 100, [500, 1000, 1500], 30, [32, 34, 36]),
]
# id, purchase price, upgrade prices, defence, defence per level
CHARACTERS = [
    ("SpecialForces", 0, [500, 1000, 1500], 100, [110, 120, 130]),
    ("FutureSoldier", 3000, [800, 1600, 2400], 120, [135, 150, 165]),
]
# One region list of twelve levels, one entry per page: entry k enters level index k, the scene
# "Map(k + 1)" (docs/levels.md).
LEVELS = [f"Map({i})" for i in range(1, 13)]
CAROUSEL = ["MP9", "M-16", "AWP", "RGP"]
LANGUAGES = ["cn", "us", "gb"]

# --- atlases ----------------------------------------------------------------------------------

ATLASES = {}


def sprite_size(atlas, name, w, h):
    table = ATLASES.setdefault(atlas, {})
    if name in table and table[name] != [w, h]:
        raise SystemExit(f"sprite {atlas}/{name} given two sizes")
    table[name] = [w, h]
    return name


def define_atlases():
    for n in ["startBackground"]:
        sprite_size("StartMenu", n, 1280, 720)
    sprite_size("StartMenu", "title", 520, 120)
    sprite_size("StartMenu", "logo", 180, 180)
    sprite_size("StartMenu", "buttonPanel", 360, 300)
    sprite_size("StartMenu", "playbg", 400, 320)
    sprite_size("StartMenu", "textLight", 260, 44)
    for n in ["new game1", "new game_light", "newGame_cn1", "newGame_cn2", "continue game1", "continue game_light",
              "continueGame_cn1", "continueGame_cn2", "continueGame_cn3", "more game1", "more game_light",
              "moreGame_cn1", "moreGame_cn2", "vostra"]:
        sprite_size("StartMenu", n, 96, 64)
    for n in ["yes", "yes_light", "no", "no_light", "site", "site_light", "help", "help_light", "ok", "ok_light"]:
        sprite_size("StartMenu", n, 80, 48)
    sprite_size("StartMenu", "dialog", 480, 240)
    for i in range(1, 10):
        sprite_size("StartMenu", f"run_{i}", 64, 64)
        sprite_size("Loading", f"run_{i}", 64, 64)
    for code in ["br", "cn", "de", "es", "fr", "gb", "id", "it", "nl", "pl", "pt", "ru", "se", "tr", "us"]:
        sprite_size("Flags", code, 48, 32)

    sprite_size("Loading", "loadingBackground", 1280, 720)
    for w in CAROUSEL:
        sprite_size("Loading", w, 160, 80)

    sprite_size("MainMenu", "menuBackground", 1280, 720)
    for n in ["home", "home_light", "tab", "tab_light", "tab_press"]:
        sprite_size("MainMenu", n, 120, 56)
    for n in ["map", "mapHighLight", "shop", "shopHighLight", "achievement", "achievementHighLight", "option",
              "mission"]:
        sprite_size("MainMenu", n, 40, 40)
    sprite_size("MainMenu", "rankBar", 200, 20)
    sprite_size("MainMenu", "mapImage", 520, 440)
    for n in ["region", "region_light", "region_press"]:
        sprite_size("MainMenu", n, 120, 80)
    sprite_size("MainMenu", "listFrame", 560, 400)
    for n in ["levelFrame", "levelFrame_light", "levelFrame_press", "grayFrame"]:
        sprite_size("MainMenu", n, 300, 200)
    for i in range(len(LEVELS)):
        sprite_size("MainMenu", f"level_{i}", 260, 140)
    for n in ["lock", "lockFrame", "medalGold", "medalRibbon", "cup"]:
        sprite_size("MainMenu", n, 48, 48)
    for n in ["arrowLeft", "arrowLeft_light", "arrowRight", "arrowRight_light", "back", "back_light", "up",
              "up_light", "down", "down_light"]:
        sprite_size("MainMenu", n, 56, 56)
    sprite_size("MainMenu", "storeFrame", 820, 420)
    for n in ["itemFrame", "itemFrame_light", "itemFrame_press", "preview", "preview_light"]:
        sprite_size("MainMenu", n, 180, 150 if n.startswith("item") else 40)
    for n in ["darkStar", "lightStar"]:
        sprite_size("MainMenu", n, 16, 16)
    for w in WEAPONS:
        sprite_size("MainMenu", w[0], 120, 60)
        sprite_size("MainMenu", w[0] + "_light", 120, 60)
    for t in TOOLKITS:
        sprite_size("MainMenu", "toolkit_" + t[0], 80, 80)
    for c in CHARACTERS:
        sprite_size("MainMenu", "character_" + c[0], 100, 140)
    for n in ["weaponTab", "weaponTab_light", "weaponTab_press", "toolkitTab", "toolkitTab_light", "toolkitTab_press",
              "characterTab", "characterTab_light", "characterTab_press", "coinTab", "coinTab_light",
              "coinTab_press"]:
        sprite_size("MainMenu", n, 110, 44)
    for n in ["Equip_1", "Equip_2", "coinPack", "coinPack_light", "buyWindow", "button", "button_light"]:
        sprite_size("MainMenu", n, {"buyWindow": 420, "Equip_1": 90, "Equip_2": 90}.get(n, 100),
                    {"buyWindow": 240, "Equip_1": 40, "Equip_2": 40}.get(n, 48))


# --- scene data helpers -----------------------------------------------------------------------


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def comp(kind, **fields):
    c = {"type": kind}
    c.update(fields)
    return c


def obj(name, components=(), children=(), pos=None, scale=None, active=True, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    t = {}
    if pos is not None:
        t["position"] = list(pos) + [0] * (3 - len(pos))
    if scale is not None:
        t["scale"] = list(scale) + [1] * (3 - len(scale))
    if t:
        o["transform"] = t
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def size(atlas, name):
    w, h = ATLASES[atlas][name]
    return [w, h, 1]


def picture(name, atlas, sprite, pos=(0, 0), depth=0, children=(), extra=(), active=True):
    """A sprite without a hit box, sized to its atlas entry."""
    return obj(name, [comp("Sprite", atlas=atlas, spriteName=sprite, depth=depth)] + list(extra), children, pos,
               size(atlas, sprite)[:2], active)


def button(name, atlas, normal, hover=None, pressed=None, pos=(0, 0), depth=10, extra=(), children=(), active=True,
           on_click=()):
    """An image button: an unscaled object with the hit box, its picture a child "bg" sized to its
    atlas entry (a child of a scaled object would be scaled with it)."""
    hover = hover or normal
    pressed = pressed or hover
    w, h = ATLASES[atlas][normal]
    image = comp("ImageButton", normalSprite=normal, hoverSprite=hover, pressedSprite=pressed)
    if on_click:
        image["onClick"] = [{"target": ref("ButtonScript"), "component": "ButtonScript", "method": m}
                            for m in on_click]
    return obj(name, [comp("Widget", depth=depth), comp("WidgetCollider", size=[w, h, 0]), image] + list(extra),
               [picture("bg", atlas, normal, depth=depth)] + list(children), pos, None, active)


def label(name, key=None, text="", pos=(0, 0), font=24, depth=20, extra=(), children=(), active=True, box=None):
    """A label (its scale is its font size) with a localisation key; `box` adds a hit box in font units."""
    comps = [comp("Label", text=text, depth=depth)]
    if key is not None:
        comps.append(comp("Localize", key=key))
    if box:
        comps.append(comp("WidgetCollider", size=[box[0], box[1], 0]))
    return obj(name, comps + list(extra), children, pos, [font, font], active)


def camera():
    return obj("Main Camera", [comp("Camera")], tag="MainCamera")


def localization():
    return obj("Localization", [comp("Localization")])


def database(name="Database"):
    """The data store with its editor lists: one child per weapon, toolkit and character."""
    groups = [("Weapons", "weapons", [w[0] for w in WEAPONS]),
              ("Toolkits", "toolkits", [t[0] for t in TOOLKITS if t[0] != "grenades"]),
              ("Characters", "characters", [c[0] for c in CHARACTERS])]
    store = comp("UIDatabaseScript")
    children = []
    for group, field, ids in groups:
        children.append(obj(group, children=[obj(i) for i in ids]))
        store[field] = [ref(f"{name}/{group}/{i}") for i in ids]
    store["smallWaveLen"] = [len(LEVELS)]
    return obj(name, [store], children)


# --- the loading scenes -----------------------------------------------------------------------


def loading_scene():
    icons = []
    for i, weapon in enumerate(CAROUSEL):
        clips = [{"name": f"weaponIcon_{c}", "length": 1.0 if c == 3 else 0.5} for c in range(1, 5)]
        icons.append(picture(f"weaponIcon{i}", "Loading", weapon, (-300 + 200 * i, 60), 5,
                             extra=[comp("Animation", clips=clips, playAutomatically=False)]))
    ui = obj("UI", [comp("UiRoot")], [
        picture("Background", "Loading", "loadingBackground", depth=-10),
        obj("Icons", children=icons),
        label("Progress", "176", "", (0, -160), 28),
        label("Tip", "", "", (0, -220), 22, extra=[]),
        picture("Runner", "Loading", "run_1", (0, -90), 6),
    ])
    loader = comp("LoadingMainScript", loadingNum=ref("UI/Progress"), runIcon=ref("UI/Runner"),
                  introduce=[f"loading.tip_{i + 1}" for i in range(len(CAROUSEL))],
                  introduce_text=ref("UI/Tip"),
                  weaponIcon=[ref(f"UI/Icons/weaponIcon{i}") for i in range(len(CAROUSEL))])
    return {"objects": [camera(), localization(), ui, obj("LoadingMainScript", [loader])]}


# --- the start menu ---------------------------------------------------------------------------

S = "StartMenu"


def start_menu_scene():
    texts = [("Text_New", "start.new_game", "StartMenu_Button_Text_NewGameScript", "play_PlayButtonScript",
              "UI/Newgame", 60),
             ("Text_Continue", "start.continue", "StartMenu_Button_Text_ContinueScript", "play_continueButtonScript",
              "UI/Continue", -30),
             ("Text_More", "start.more_games", "StartMenu_Button_Text_MoreGameScript", "play_moreButtonScript",
              "UI/MoreGame", -120)]
    text_objects = []
    for name, key, kind, field, target, y in texts:
        fields = {"light": ref(f"UI/Light_{name[5:]}"), field: ref(target)}
        if name == "Text_Continue":
            fields["playbg"] = ref("UI/PlayBg")
        text_objects.append(label(name, key, "", (340, y), 28, extra=[comp(kind, **fields)], box=(8, 1.4)))
        text_objects.append(picture(f"Light_{name[5:]}", S, "textLight", (340, y), 15))
    flags = [button(f"Flag_{c}", "Flags", c, pos=(-560 + 60 * i, -300), depth=30,
                    extra=[comp("Country_LanguageScript", country=c)]) for i, c in enumerate(LANGUAGES)]
    names = {"cn": "中文", "us": "English", "gb": "English (UK)"}
    text_buttons = [label(f"Language_{c}", None, names[c], (-400 + 180 * i, -300), 22, 30,
                          extra=[comp("Country_LanguageScript", country=c)], box=(6, 1.4))
                    for i, c in enumerate(LANGUAGES)]
    restart = obj("WantToRestart", children=[
        picture("Dialog", S, "dialog", (0, 0), 60),
        label("Question", "start.restart_question", "", (0, 50), 24, 61),
        button("Yes", S, "yes", "yes_light", pos=(-90, -60), depth=62,
               extra=[comp("Play_PlayButton_YesOrNoScript", yesOrNo="yes")],
               children=[label("Caption", "start.yes", "", font=22, depth=63)]),
        button("No", S, "no", "no_light", pos=(90, -60), depth=62,
               extra=[comp("Play_PlayButton_YesOrNoScript", yesOrNo="no")],
               children=[label("Caption", "start.no", "", font=22, depth=63)]),
    ], active=False)
    how = obj("HowToPlayPanel", children=[
        picture("Dialog", S, "dialog", depth=70),
        label("Text", "start.how_to_play_text", "", (0, 40), 20, 71),
        button("OK", S, "ok", "ok_light", pos=(0, -70), depth=72,
               extra=[comp("StartScene_HowToPlay_OKScript", howToPlay=ref("UI/HowToPlayPanel"))]),
    ])
    ui = obj("UI", [comp("UiRoot")], [
        picture("Background", S, "startBackground", depth=-10),
        picture("Title", S, "title", (-300, 220), 1),
        picture("Icon", S, "logo", (420, 240), 1),
        picture("Button", S, "buttonPanel", (300, -30), 0),
        picture("PlayBg", S, "playbg", (300, -30), 1),
        button("Newgame", S, "new game1", "new game_light", pos=(160, 60),
               extra=[comp("Play_PlayButtonScript", wantTORestart=ref("UI/WantToRestart"))]),
        button("Continue", S, "continue game1", "continue game_light", pos=(160, -30),
               extra=[comp("ButtonSound", hoverAudioName="hover", clickAudioName="click"),
                      comp("Play_continueButtonScript", playbg=ref("UI/PlayBg"))]),
        button("MoreGame", S, "more game1", "more game_light", pos=(160, -120), extra=[comp("Play_MoreGameScript")]),
        button("Vostra", S, "vostra", pos=(560, -300), extra=[comp("Play_MoreGameScript")]),
    ] + text_objects + [
        obj("CountryButtons", [comp("StartMenu_Button_CountryScript",
                                    Country_Icon_button=[ref(f"UI/CountryButtons/Flag_{c}") for c in LANGUAGES],
                                    Country_Text_button=[ref(f"UI/CountryButtons/Language_{c}")
                                                         for c in LANGUAGES])],
            flags + text_buttons),
        button("Site", S, "site", "site_light", pos=(560, 300), extra=[comp("StartMenu_SiteScript")]),
        button("HowToPlayButton", S, "help", "help_light", pos=(460, 300),
               extra=[comp("StartScene_HowToPlayScript", howToPlay=ref("UI/HowToPlayPanel"))]),
        how,
        restart,
        label("Version", None, "", (560, -340), 16, extra=[comp("VersionScript", version="1.0")]),
        picture("Runner", S, "run_1", (0, -40), 40),
        label("Progress", "176", "", (0, -120), 28, 40),
    ])
    loader = comp("StartMenu_LoadingScript", runIcon=ref("UI/Runner"), title=ref("UI/Title"),
                  icon=ref("UI/Icon"), button=ref("UI/Button"), wantToRestart=ref("UI/WantToRestart"),
                  text_Continue=ref("UI/Text_Continue"), text_New=ref("UI/Text_New"),
                  text_More=ref("UI/Text_More"), icon_Continue=ref("UI/Continue"),
                  icon_New=ref("UI/Newgame"), icon_More=ref("UI/MoreGame"),
                  loadingNum=ref("UI/Progress"), musicSource=ref("Music"))
    return {"objects": [
        # The launch scene asks for the tracking permission, whose answer starts the ad manager.
        obj("iOSTracking", [comp("iOSTracking")]),
        camera(), localization(), database(),
        obj("ButtonScript", [comp("ButtonScript")]),
        obj("Music", [comp("MusicSource", name="Tolvane story")]),
        ui,
        obj("StartMenu_LoadingScript", [loader]),
    ]}


# --- the main menu ------------------------------------------------------------------------------

M = "MainMenu"
UI = "UI"
LIST = f"{UI}/SelectWave0Script"
STORE = f"{UI}/StorePanel"


def stars(count):
    return [picture(f"star{i}", M, "darkStar", (-40 + 40 * i, -55), 14) for i in range(count)]


def level_button(k):
    """A list entry: the pager shows it as a whole; the entry's button and its typing introduction
    (the typewriter the button finds under its parent) below it."""
    path = f"{LIST}/waves/wavesButton_{k}/Entry"
    entry = button("Entry", M, "levelFrame", "levelFrame_light", "levelFrame_press", (0, 0), 10, extra=[
        comp("ButtonSound", hoverAudioName="hover", clickAudioName="click"),
        comp("howToPlayButtoncript"),
        comp("EnterLevelScript", levelName=LEVELS[k], Lock=ref(f"{path}/Lock"),
             introduce=ref(f"{LIST}/waves/wavesButton_{k}/Intro"), levelImage=ref(f"{path}/LevelImage"), waveNum=k,
             uiLocalize=ref(f"{path}/Name"), medal=ref(f"{path}/medal"), lockFont=ref(f"{path}/lockFont"),
             lockFrame=ref(f"{path}/lockFrame"), HighScore=ref(f"{path}/HighScore"),
             SpriteCup=ref(f"{path}/SpriteCup")),
    ], children=[
        picture("LevelImage", M, f"level_{k}", (0, 10), 11),
        label("Name", f"menu.level_{k}", "", (0, 75), 24, 12),
        picture("Lock", M, "lock", (0, 10), 13),
        label("lockFont", "menu.locked", "", (0, -40), 20, 13),
        picture("lockFrame", M, "lockFrame", (100, 60), 13),
        obj("medal", children=[picture("medalGold", M, "medalGold", (-110, 60), 13),
                               picture("medalRibbon", M, "medalRibbon", (-110, 20), 13)]),
        label("HighScore", "menu.best", "", (60, -75), 18, 13, extra=[comp("DisplayPerLevelScoreScript1")]),
        picture("SpriteCup", M, "cup", (110, -75), 13),
    ])
    intro = label("Intro", f"menu.level_{k}_intro", "", (0, -120), 18, 12,
                  extra=[comp("TypewriterEffectPro", charsPerSecond=30)])
    return obj(f"wavesButton_{k}", children=[entry, intro], pos=(0, -10))


def level_list():
    buttons = [level_button(k) for k in range(len(LEVELS))]
    title = obj("waveTitle", children=[
        picture("ListFrame", M, "listFrame", (0, -20), 1),
        label("Intro", "menu.list_intro", "", (0, 200), 22, 5),
        label("HeadShot", "menu.headshot", "Headshot", (-150, 150), 20, 5),
        label("Complete", "menu.complete", "Complete", (150, 150), 20, 5),
        button("leftArrow", M, "arrowLeft", "arrowLeft_light", pos=(0, -20), depth=15,
               extra=[comp("SelectWave_LeftArrowScript")]),
        button("rightArrow", M, "arrowRight", "arrowRight_light", pos=(0, -20), depth=15,
               extra=[comp("SelectWave_RightArrowScript")]),
        button("Back", M, "back", "back_light", pos=(240, 150), depth=15, extra=[comp("SelectWave_BackScript")]),
    ])
    waves = obj("waves", children=buttons)
    return obj("SelectWave0Script", [comp("SelectWaveScript", waves=ref(f"{LIST}/waves"), waveTitle=ref(f"{LIST}/waveTitle"),
                                          storeScript=ref("StoreScript"), bigWaveNum=0,
                                          HeadShotNumFont=ref(f"{LIST}/waveTitle/HeadShot"),
                                          gameComplete=ref(f"{LIST}/waveTitle/Complete"))],
               [title, waves], (250, 0))


def item_parts(kind, item_id, labels):
    """The children an item button shares: caption first (its localisation), picture, labels, stars."""
    parts = [label("Caption", "store.buy", "", (0, 58), 20, 14),
             picture("Picture", M, item_id if kind == "weapon" else f"{kind}_{item_id}", (0, 15), 12)]
    for i, (n, y) in enumerate(labels):
        parts.append(label(n, None, "", (50, y), 16, 14))
    return parts


def marker_and_preview(preview_kind, item_id):
    """The equipped marker (its text under its own parent, not the button) and the preview button."""
    return [obj("Marker", children=[label("lockFont", "100", "", (0, -75), 16, 15),
                                    picture("lockFrame", M, "lockFrame", (70, 50), 15)]),
            button("Preview", M, "preview", "preview_light", pos=(0, -100), depth=16,
                   extra=[comp(preview_kind, objectName=item_id)],
                   children=[label("Caption", "store.preview", "", font=16, depth=17)])]


def weapon_button(k, w):
    wid, price, prices, atk, rate, atks, rates = w
    path = f"{STORE}/Weapons/weapon_{k}"
    parts = item_parts("weapon", wid, [("Price", -20), ("Attack", -35)]) + [label("FireRate", None, "", (50, -50), 16, 14)]
    parts += stars(3) + marker_and_preview("SelectLevel_Store_Weapon_PreviewScript", wid)
    x = -270 + 180 * (k % 4)
    return button(f"weapon_{k}", M, "itemFrame", "itemFrame_light", "itemFrame_press", (x, 20), 10, extra=[
        comp("ButtonSound", hoverAudioName="hover", clickAudioName="click"),
        comp("SelectLevel_Store_Weapon_BuyScript", objectName=wid, initObjectPrice=price, initObjectAttack=atk,
             initObjectFireRate=rate, objectPrice=prices, objectAttack=atks, objectFireRate=rates,
             displayPrice=ref(f"{path}/Price"), displayAttack=ref(f"{path}/Attack"),
             displayFireRate=ref(f"{path}/FireRate"), star=[ref(f"{path}/star{i}") for i in range(3)],
             lockFont=ref(f"{path}/Marker/lockFont"), lockFrame=ref(f"{path}/Marker/lockFrame"),
             selectLevel_Store_Weapon_PreviewScript=ref(f"{path}/Preview")),
    ], children=parts)


def toolkit_button(k, t):
    tid, per_item, money, prices, bonus, bonuses = t
    path = f"{STORE}/Toolkits/toolkit_{k}"
    parts = item_parts("toolkit", tid, [("Price", -20), ("Bonus", -35)]) + [label("Count", None, "", (-50, -35), 16, 14)]
    if not per_item:
        parts += stars(3)
    fields = dict(objectName=tid, needToSpendMoney=per_item, objectMoney=money, displayPrice=ref(f"{path}/Price"))
    if per_item:
        fields["displayObjectNum"] = ref(f"{path}/Count")
    else:
        fields.update(objectPrice=prices, objectAttribute=bonuses, initAttribute=bonus,
                      displayAttribute=ref(f"{path}/Bonus"), star=[ref(f"{path}/star{i}") for i in range(3)])
    x = -180 + 180 * (k % 3)
    return button(f"toolkit_{k}", M, "itemFrame", "itemFrame_light", "itemFrame_press", (x, 20), 10, extra=[
        comp("ButtonSound", hoverAudioName="hover", clickAudioName="click"),
        comp("SelectLevel_Store_Toolkit_BuyScript", **fields)], children=parts)


def character_button(k, c):
    cid, price, prices, defence, defences = c
    path = f"{STORE}/Characters/character_{k}"
    parts = (item_parts("character", cid, [("Price", -20), ("Defence", -35)]) + stars(3)
             + marker_and_preview("SelectLevel_Store_Character_PreviewScript", cid))
    x = -90 + 180 * (k % 2)
    return button(f"character_{k}", M, "itemFrame", "itemFrame_light", "itemFrame_press", (x, 20), 10, extra=[
        comp("ButtonSound", hoverAudioName="hover", clickAudioName="click"),
        comp("SelectLevel_Store_Character_BuyScript", objectName=cid, objectMoney=price, initObjectDefence=defence,
             objectPrice=prices, objectDefence=defences, displayPrice=ref(f"{path}/Price"),
             displayDefence=ref(f"{path}/Defence"), star=[ref(f"{path}/star{i}") for i in range(3)],
             lockFont=ref(f"{path}/Marker/lockFont"), lockFrame=ref(f"{path}/Marker/lockFrame"),
             selectLevel_Store_Character_PreviewScript=ref(f"{path}/Preview")),
    ], children=parts)


def store_panel():
    tabs = []
    for i, (name, kind, key) in enumerate([("WeaponTab", "SelectLevel_WeaponScript", "store.weapons"),
                                           ("ToolkitTab", "SelectLevel_ToolkitScript", "store.toolkits"),
                                           ("CharacterTab", "SelectLevel_CharacteScript", "store.characters"),
                                           ("CoinTab", "SelectLevel_CoinScript", "store.coins")]):
        base = name[0].lower() + name[1:]
        fields = {}
        if kind == "SelectLevel_CoinScript":
            fields = dict(attributeNums=[ref(f"{STORE}/CoinPanel/Pack{p}/Amount") for p in range(4)],
                          coinPanel=ref(f"{STORE}/CoinPanel"), right=ref(f"{STORE}/StoreTitle/Right"))
        tabs.append(button(name, M, base, base + "_light", base + "_press", (-300 + 130 * i, 180), 20,
                           extra=[comp(kind, **fields)],
                           children=[label("Caption", key, "", font=18, depth=21)]))
    packs = [button(f"Pack{p}", M, "coinPack", "coinPack_light", pos=(-240 + 160 * p, 20), depth=20,
                    extra=[comp("CostCoins", clickId=p)],
                    children=[label("Amount", None, "", (0, -40), 18, 21)]) for p in range(4)]
    packs.append(button("FreeGold", M, "coinPack", "coinPack_light", pos=(0, -100), depth=20,
                        extra=[comp("FreeGold", free=60)],
                        children=[label("Caption", "store.free_gold", "", (0, -40), 18, 21)]))
    # The title holds what only the open store shows: the store hides it on closing, the
    # equipment preview shows it (with its children) on opening.
    title = obj("StoreTitle", children=[
        picture("StoreFrame", M, "storeFrame", (0, 0), 2),
        label("Title", "store.title", "", (0, 220), 26, 5),
        *tabs,
        button("UpArrow", M, "up", "up_light", pos=(380, 120), depth=20,
               extra=[comp("SelectLevel_UpScript", pageNum=ref(f"{STORE}/StoreTitle/PageNum"))]),
        label("PageNum", None, "1/1", (380, 20), 20, 20),
        button("DownArrow", M, "down", "down_light", pos=(380, -80), depth=20, extra=[comp("SelectLevel_DownScript")]),
        obj("Right", children=[
            # Its picture is the weapon of the edited bar.
            button("EquipReplace", M, "MP9", "MP9_light", pos=(-320, -170), depth=20,
                   extra=[comp("SelectLevel_EquipReplacecript",
                               uiLabel=ref(f"{STORE}/StoreTitle/Right/EquipReplace/Bar"))],
                   children=[label("Bar", None, "1", (50, -30), 18, 22)]),
            button("MainBar", M, "Equip_1", pos=(-160, -170), depth=20,
                   extra=[comp("SelectLevel_Store_MainEquipBarSelectScript")],
                   children=[label("Caption", "store.main_bar", "", font=16, depth=22)]),
            button("ViceBar", M, "Equip_1", pos=(-40, -170), depth=20,
                   extra=[comp("SelectLevel_Store_ViceEquipBarSelectScript1")],
                   children=[label("Caption", "store.vice_bar", "", font=16, depth=22)]),
        ]),
    ])
    return obj("StorePanel", children=[
        title,
        obj("Weapons", children=[weapon_button(k, w) for k, w in enumerate(WEAPONS)]),
        obj("Toolkits", children=[toolkit_button(k, t) for k, t in enumerate(TOOLKITS)]),
        obj("Characters", children=[character_button(k, c) for k, c in enumerate(CHARACTERS)]),
        obj("CoinPanel", children=packs, active=False),
    ])


def buy_window():
    return obj("BuyWindow", children=[
        picture("Frame", M, "buyWindow", depth=100),
        label("Text", "store.not_enough", "", (0, 50), 22, 101),
        button("Buy", M, "button", "button_light", pos=(-90, -60), depth=102,
               extra=[comp("SelectLevel_Store_BuyWindow_BuyScript")],
               children=[label("Caption", "store.buy", "", font=20, depth=103)]),
        button("Dismiss", M, "button", "button_light", pos=(90, -60), depth=102,
               extra=[comp("SelectLevel_Store_BuyWindow_DismissScript")],
               children=[label("Caption", "store.close", "", font=20, depth=103)]),
    ])


def tab(name, icon, key, y, on_click=(), extra=(), children=()):
    return button(name, M, "tab", "tab_light", "tab_press", pos=(-560, y), depth=20, extra=extra, on_click=on_click,
                  children=[picture("Icon", M, icon, (-40, 0), 21), label("Caption", key, "", (15, 0), 18, 21)]
                  + list(children))


def main_menu_scene():
    sounds = obj("MusicAndSoundManagerScript", [comp(
        "MusicAndSoundManagerScript", Type_Sound=ref("MusicAndSoundManagerScript/Type"),
        buttonInvalid=ref("MusicAndSoundManagerScript/Invalid"),
        Equip_Weapon=ref("MusicAndSoundManagerScript/EquipWeapon"),
        Equip_Character=ref("MusicAndSoundManagerScript/EquipCharacter"),
        Upgrade=ref("MusicAndSoundManagerScript/Upgrade"), background_Sound=ref("MusicAndSoundManagerScript/Music"))],
        [obj("Type", [comp("SoundSource", name="type", playOnAwake=False, loop=True)]),
         obj("Invalid", [comp("SoundSource", name="invalid", playOnAwake=False)]),
         obj("EquipWeapon", [comp("SoundSource", name="click", playOnAwake=False)]),
         obj("EquipCharacter", [comp("SoundSource", name="click", playOnAwake=False)]),
         obj("Upgrade", [comp("SoundSource", name="click", playOnAwake=False)]),
         obj("Music", [comp("MusicSource", name="Tolvane story")])])
    manager = comp("MainMenuUIManagerScript", selectWave=[ref(LIST)], selectLevelStore=ref("StoreScript"),
                   selectLevelOption=ref(f"{UI}/OptionPanel"), selectLevelAchievement=ref(f"{UI}/AchievementPanel"),
                   selectLevelMap=ref(f"{UI}/Map"), buyObject=ref("BuyObjectScript"),
                   selectLevelMission=ref(f"{UI}/MissionPanel"), militaryRankAndEquip=ref("Preview"),
                   rotateChange=ref("Preview"), CameraNoise=ref("CameraNoise"), CameraSecurity=ref("CameraSecurity"),
                   totalScore=ref(f"{UI}/TopBar/TotalScore"), NewStoreTitle=ref(f"{STORE}/StoreTitle/Title"))
    store = comp("StoreScript", store=ref(STORE), storeTitle=ref(f"{STORE}/StoreTitle"), weapon=ref(f"{STORE}/Weapons"),
                 toolkit=ref(f"{STORE}/Toolkits"), character=ref(f"{STORE}/Characters"))
    region = button("Region0", M, "region", "region_light", "region_press", pos=(-60, 60), depth=12, extra=[
        comp("howToPlayButtoncript"),
        comp("SelectLevel_WaveScript", levelInTroduce=ref(f"{UI}/MapPanel/Region0/Intro"), selectWaveNum=0, step=1)],
        children=[label("Name", "menu.region_0", "", (0, 50), 20, 13),
                  label("Intro", "menu.region_0_intro", "", (0, -60), 16, 13)])
    ui = obj(UI, [comp("UiRoot")], [
        picture("Background", M, "menuBackground", depth=-10),
        obj("TopBar", children=[
            button("Home", M, "home", "home_light", pos=(-560, 320), depth=20, extra=[comp("HomeScript")]),
            label("TotalScore", None, "0", (-200, 320), 24, 20),
            label("Money", None, "0", (400, 320), 24, 20),
            obj("Rank", [comp("Slider"), comp("levelProgressBarScript", needToEmpiricalValue=100, progressBarSpeed=5)],
                [picture("Bar", M, "rankBar", depth=19), label("Level", None, "1", (0, 0), 18, 20)], (100, 320)),
        ]),
        obj("Tabs", children=[
            tab("MapTab", "map", "menu.map", 180, on_click=("selectWave_Back", "selectLevel_Map")),
            tab("StoreTab", "shop", "menu.store", 100,
                extra=[comp("SelectLevel_StoreScript", icon=ref(f"{UI}/Tabs/StoreTab/Icon"),
                            font=ref(f"{UI}/Tabs/StoreTab/Caption"))]),
            tab("OptionTab", "option", "menu.options", 20, on_click=("selectWave_Back", "selectLevel_Option")),
            tab("MissionTab", "mission", "menu.missions", -60, on_click=("selectWave_Back", "selectLevel_Mission")),
            tab("AchievementTab", "achievement", "menu.achievements", -140,
                on_click=("selectWave_Back", "selectLevel_Achievement")),
        ]),
        obj("Map", [comp("MapScript", map=ref(f"{UI}/MapPanel"))]),
        obj("MapPanel", children=[picture("MapImage", M, "mapImage", (-200, 0), 1), region]),
        level_list(),
        store_panel(),
        obj("OptionPanel", [comp("OptionScript")]),
        obj("AchievementPanel", [comp("AchievementScript")]),
        obj("MissionPanel", [comp("MissionScript", missionWindow=ref(f"{UI}/MissionPanel/MissionWindow"))],
            [obj("MissionWindow", [comp("ExitMissionScript")],
                 [label("Text", "menu.missions", "", (0, 0), 24, 30)], active=False)]),
        obj("Isolation", [comp("Widget", depth=90), comp("WidgetCollider", enabled=False, size=[1280, 720, 0]),
                          comp("IsolationButtonScript")]),
        buy_window(),
    ])
    from tutorial_walkthrough import add_walkthrough  # the store walkthrough's hints and companions
    return add_walkthrough({"objects": [
        camera(), localization(), database(), sounds,
        obj("Layout", [comp("msicPositionScript", wave_perPageDisplayNum=1,
                            waveArrow=[ref(f"{LIST}/waveTitle/ListFrame"), ref(f"{LIST}/waveTitle/leftArrow"),
                                       ref(f"{LIST}/waveTitle/rightArrow")])]),
        obj("MainMenuUIManagerScript", [manager]),
        obj("ButtonScript", [comp("ButtonScript", changeState=ref("MainMenuUIManagerScript"))]),
        obj("StoreScript", [store]),
        obj("BuyObjectScript", [comp("BuyObjectScript", buyWindow=ref(f"{UI}/BuyWindow"),
                                     label_money=ref(f"{UI}/TopBar/Money"))]),
        obj("Preview", [comp("MilitaryRankAndEquipScript", character=[ref(f"Preview/{c[0]}") for c in CHARACTERS]),
                        comp("RotateCharacterScript")], [obj(c[0]) for c in CHARACTERS]),
        obj("CameraNoise"), obj("CameraSecurity"),
        ui,
    ]})


# --- front end II: tabs, button dressings, equipment preview, achievements, options, small ----
# --- widgets, the cutscene scenes and the ads' objects in the menus ------------------------------
# These functions only add to or adjust what the functions above build; they find the objects they
# dress by name, so the scenes above stay as they are written.

OPT = "Options"
ACH = "Achievement"
CUT = "Cutscene"
WEAPON_IDS = [w[0] for w in WEAPONS]
IDLE_CLIPS = ["MP9", "M-16", "Gatling", "DJ", "RPG", "AWP", "Gatlingmk2", "handgun", "lasergun", "RPG2"]
# The 21 achievements: id, reward registered by its entry (ids "2" and "14" register none; their
# entries show what the menu pays for them).
ACHIEVEMENT_MONEY = [500, 10000, 300, 800, 1000, 2000, 600, 3000, 200, 1500, 1200, 800, 800, 1000, 300, 1000,
                     700, 700, 1500, 1500, 5000]
# The menu popup's pictures and texts: all weapons, all characters, 10000 earned in total.
MENU_POPUPS = ["2", "14", "5"]


def define_front_end_two_atlases():
    sprite_size("MainMenu", "Mission_Light", 120, 56)
    for n in ["Music_on", "Music_off", "sound_on", "sound_off", "quality_0", "quality_1", "quality_2", "FullScreen",
              "normalScreen"]:
        sprite_size(OPT, n, 56, 56)
    for n in ["on", "on_touch", "off", "off_touch"]:
        sprite_size(OPT, n, 80, 40)
    sprite_size(OPT, "optionFrame", 520, 380)
    sprite_size(OPT, "switchLight", 64, 64)
    sprite_size(OPT, "help", 40, 40)
    sprite_size(OPT, "promptFrame", 220, 60)
    for n in ["turnLeft", "turnLeft_light", "turnRight", "turnRight_light"]:
        sprite_size(OPT, n, 56, 56)
    sprite_size(ACH, "achievementFrame", 620, 420)
    for i in range(1, 22):
        sprite_size(ACH, f"icon{i}_1", 64, 64)
        sprite_size(ACH, f"icon{i}_2", 64, 64)
    sprite_size(ACH, "progressBar", 240, 16)
    sprite_size(ACH, "board", 420, 90)
    for i, entry in enumerate(MENU_POPUPS):
        sprite_size(ACH, f"popup_{i}", 64, 64)
    sprite_size(CUT, "cutsceneBackground", 1280, 720)
    for n in ["skip", "skip_light", "logo", "logo_light", "creditsFrame"]:
        sprite_size(CUT, n, {"creditsFrame": 480}.get(n, 120), {"creditsFrame": 320}.get(n, 56))


def find_object(scene, path):
    """The object at "A/B/C" among the scene's roots."""
    names = path.split("/")
    level = scene["objects"]
    for i, name in enumerate(names):
        found = next((o for o in level if o["name"] == name), None)
        if found is None:
            raise SystemExit(f"no object {path}")
        if i == len(names) - 1:
            return found
        level = found.setdefault("children", [])


def component_of(o, kind):
    return next(c for c in o["components"] if c["type"] == kind)


def replace_object(scene, path, new):
    parent_path, _, name = path.rpartition("/")
    level = find_object(scene, parent_path)["children"] if parent_path else scene["objects"]
    level[next(i for i, o in enumerate(level) if o["name"] == name)] = new


def prompt(name, key, pos):
    """A tooltip: a frame with a label, hidden until the pointer rests over its widget."""
    return obj(name, children=[picture("Frame", OPT, "promptFrame", depth=85),
                               label("Text", key, "", font=16, depth=86)], pos=pos, active=False)


def sound_sources(names):
    return [obj(n, [comp("SoundSource", name=clip, playOnAwake=False)]) for n, clip in names]


def toast():
    """The ads' "not ready" toast."""
    return obj("BubbleInfo", [comp("BubbleInfoUGUI", m_Text=ref("BubbleInfo/Text"))],
               [obj("Text", [comp("UiText")], active=False)])


def tab_dressing(scene):
    tabs = f"{UI}/Tabs"
    for name in ["MapTab", "OptionTab", "MissionTab", "AchievementTab"]:
        component_of(find_object(scene, f"{tabs}/{name}"), "ImageButton").pop("onClick", None)
    parts = lambda name: dict(icon=ref(f"{tabs}/{name}/Icon"), font=ref(f"{tabs}/{name}/Caption"))
    find_object(scene, f"{tabs}/MapTab")["components"] += [
        comp("SelectLevel_MapScript", **parts("MapTab")), comp("ButtonStateScript", **parts("MapTab")),
        comp("ButtonFontColorScript", font=ref(f"{tabs}/MapTab/Caption"))]
    find_object(scene, f"{tabs}/OptionTab")["components"] += [
        comp("SelectLevel_OptionScript"), comp("ButtonFontAndIconMoveScript", **parts("OptionTab"))]
    find_object(scene, f"{tabs}/MissionTab")["components"].append(comp("SelectLevel_MissionScript"))
    find_object(scene, f"{tabs}/AchievementTab")["components"].append(
        comp("SelectLevel_AchievementScript", **parts("AchievementTab")))


def mission_icons():
    icons = []
    for i in range(3):
        path = f"{UI}/MissionPanel/MissionWindow/MissionIcon{i}"
        icons.append(obj(f"MissionIcon{i}", [comp("Widget", depth=31), comp("WidgetCollider", size=[40, 40, 0]),
                                              comp("SelectLevel_Mission_missionIconScript",
                                                   missionIntroduce=ref(f"{path}/Introduce"), missionId=i)],
                         [label("Introduce", "menu.missions", "", (0, -40), 16, 32, active=False)],
                         pos=(-120 + 120 * i, -80)))
    return icons


def option_switch(name, kind, sprite, pos, **fields):
    """A plain-scene switch: its own sprite is the icon, its hit box moves with it."""
    path = f"{UI}/OptionPanel/Window/{name}"
    fields.setdefault("button_Background", ref(f"{UI}/OptionPanel/Window/{name}Light"))
    icon_field = "qualityIcon_GameObject" if kind == "SelectQualityScript" else "uiSprite_GameObject"
    fields[icon_field] = ref(path)
    w, h = ATLASES[OPT][sprite][:2]
    return [obj(name, [comp("Sprite", atlas=OPT, spriteName=sprite, depth=42), comp("WidgetCollider"),
                       comp(kind, **fields)], pos=pos, scale=(w, h)),
            picture(f"{name}Light", OPT, "switchLight", pos, 41, active=False)]


def option_pair(kind, row, y, key):
    window = f"{UI}/OptionPanel/Window"
    return [label(f"{row}Caption", key, "", (-160, y), 20, 41),
            button(f"{row}On", OPT, "on", pos=(-20, y), depth=42, extra=[comp(kind, turnOnOrTurnOff=True)],
                   children=[label("Caption", "options.on", "", font=16, depth=43)]),
            button(f"{row}Off", OPT, "off", pos=(80, y), depth=42, extra=[comp(kind, turnOnOrTurnOff=False)],
                   children=[label("Caption", "options.off", "", font=16, depth=43)])]


def options_panel():
    window = f"{UI}/OptionPanel/Window"
    children = [picture("Frame", OPT, "optionFrame", depth=40)]
    children += option_pair("SelectLevel_Option_MusicScript", "Music", 120, "options.music")
    children += option_pair("SelectLevel_Option_SoundScript", "Sound", 60, "options.sound")
    children += option_pair("SelectLevel_Option_AutoAimScript", "AutoAim", 0, "options.auto_aim")
    children += option_switch("MusicSwitch", "SelectMusicScript", "Music_on", (-180, -90))
    children += option_switch("SoundSwitch", "SelectSoundScript", "sound_on", (-90, -90))
    children += option_switch("QualitySwitch", "SelectQualityScript", "quality_0", (0, -90))
    children += option_switch("FullScreenSwitch", "SelectFullScreenScript", "FullScreen", (90, -90),
                              uiLabel=ref(f"{window}/FullScreenLabel"), uiSprite=ref(f"{window}/FullScreenSwitch"))
    children.append(label("FullScreenLabel", "4", "", (90, -140), 16, 41))
    children.append(obj("Help", [comp("Sprite", atlas=OPT, spriteName="help", depth=42), comp("WidgetCollider"),
                                 comp("OptionHelper", prompt=ref(f"{window}/HelpPrompt"))],
                        pos=(200, 150), scale=(40, 40)))
    children.append(prompt("HelpPrompt", "options.help", (0, 0)))
    pair = lambda row, state: ref(f"{window}/{row}{state}", "ImageButton")
    return obj("OptionPanel", [comp("OptionScript", option=ref(window),
                                    turnOnMusicButton=pair("Music", "On"), turnOffMusicButton=pair("Music", "Off"),
                                    turnOnSoundButton=pair("Sound", "On"), turnOffSoundButton=pair("Sound", "Off"),
                                    turnOnAutoAimButton=pair("AutoAim", "On"),
                                    turnOffAutoAimButton=pair("AutoAim", "Off"))],
               [obj("Window", children=children, pos=(60, 0))])


def achievements_panel():
    panel = f"{UI}/AchievementPanel"
    entries = f"{panel}/Entries"
    children = [picture("Frame", ACH, "achievementFrame", (0, 20), 30)]
    for n in range(21):
        aid = str(n + 1)
        x, y = -240 + 80 * (n % 7), 170 - 80 * (n // 7)
        children.append(button(f"achievement_{n}", ACH, f"icon{aid}_1", pos=(x, y), depth=32, extra=[
            comp("SelectAchievementScript", id=aid, name_string=f"achievement.name_{aid}",
                 introduce_string=f"achievement.intro_{aid}", money=ACHIEVEMENT_MONEY[n],
                 _name=ref(f"{entries}/DetailName"), _introduce=ref(f"{entries}/DetailIntro"),
                 _money=ref(f"{entries}/DetailMoney"), progress=ref(f"{panel}/Progress")),
            comp("AchievementIconMoveScript")]))
    # The detail texts: their keys are put on by the entries.
    children += [label("DetailName", "", "", (-120, -90), 22, 33), label("DetailIntro", "", "", (-120, -125), 18, 33),
                 label("DetailMoney", None, "", (200, -90), 22, 33), label("CoinNum", None, "", (200, 200), 22, 33)]
    # Outside the entries' panel, which is shown again with its children every frame.
    progress = obj("Progress", children=[
        obj("Bar", [comp("Slider")], [picture("Fill", ACH, "progressBar", depth=33)]),
        label("Value", None, "", (0, -24), 16, 34)], pos=(-120, -165), active=False)
    return obj("AchievementPanel", [comp("AchievementScript", achievement=ref(entries), getCoinNum=ref(f"{entries}/CoinNum"),
                                         achievementUI=ref("UI/AchievementPopup"),
                                         ani_Board=ref("UI/AchievementPopup/Board"))],
               [obj("Entries", children=children, pos=(60, 0)), progress])


def achievement_popup():
    popup = "UI/AchievementPopup"
    clips = [{"name": "achivementAnimShow", "length": 0.5}, {"name": "achivementAnimHide", "length": 0.6}]
    board = obj("Board", [comp("Animation", clips=clips, playAutomatically=False)], [
        picture("Frame", ACH, "board", depth=80),
        label("Text", None, "", (20, 10), 18, 82),
        label("Reward", None, "", (20, -20), 18, 82),
    ] + [picture(f"Sprite{i}", ACH, f"popup_{i}", (-160, 0), 81, active=False) for i in range(len(MENU_POPUPS))],
        pos=(0, 250), active=False)
    return obj("AchievementPopup", [
        comp("SoundSource", name="achievement", playOnAwake=False),
        comp("AchievementUI", label=ref(f"{popup}/Board/Text"), reward=ref(f"{popup}/Board/Reward"),
             sprites=[ref(f"{popup}/Board/Sprite{i}") for i in range(len(MENU_POPUPS))],
             descriptions=[f"achievement.name_{e}" for e in MENU_POPUPS], board=ref(f"{popup}/Board"))], [board])


def equipment_preview():
    """The 3D preview: each model holds every weapon model under its hand bone, plays the idle
    clips; a box before it starts the drag."""
    def model(cid):
        clips = [{"name": c, "length": 1.0} for c in IDLE_CLIPS]
        weapons = [obj(w, [comp("MeshRenderer", mesh="box", size=[0.1, 0.15, 0.5])]) for w in WEAPON_IDS]
        return obj(cid, [comp("Animation", clips=clips, clip="MP9", playAutomatically=True)], [
            obj("Body", [comp("MeshRenderer", mesh="capsule", size=[0.5, 1.8, 0.5])]),
            obj("Bip01", children=[obj("Bip01 R Hand", children=weapons, pos=(0.3, 0.2, 0.3))])], active=False)
    preview = obj("Preview", [
        comp("MilitaryRankAndEquipScript", character=[ref(f"Preview/Models/{c[0]}") for c in CHARACTERS],
             equipFence=ref(f"{STORE}/StoreTitle/EquipFence"), viceEquipFence=ref(f"{STORE}/StoreTitle/ViceEquipFence")),
        comp("RotateCharacterScript", target=ref("Preview/Models"), JudgeRotateCharacter=ref("Preview/Judge")),
        comp("Animation", clips=[{"name": "DJ", "length": 1.0}], playAutomatically=False)],
        [obj("Models", children=[model(c[0]) for c in CHARACTERS]),
         obj("Judge", [comp("BoxCollider", size=[1.2, 2.0, 1.0])], pos=(0, 0.9, 0))], pos=(-2.5, -1, 6))
    preview["transform"]["euler"] = [0, 180, 0]
    return preview


def equip_markers():
    def fence(name, y):
        return obj(name, children=[picture(w, M, w, (0, 0), 21) for w in WEAPON_IDS], pos=(-460, y))
    turn = lambda name, side, x: button(name, OPT, side, side + "_light", pos=(x, -120), depth=21,
                                        extra=[comp("LeftAndRightRotationScript", name="left" if side == "turnLeft" else "right")])
    return [fence("EquipFence", 60), fence("ViceEquipFence", -20), turn("TurnLeft", "turnLeft", -520),
            turn("TurnRight", "turnRight", -400)]


def dress_main_menu(scene):
    tab_dressing(scene)
    replace_object(scene, f"{UI}/OptionPanel", options_panel())
    replace_object(scene, f"{UI}/AchievementPanel", achievements_panel())
    replace_object(scene, "Preview", equipment_preview())
    find_object(scene, f"{STORE}/StoreTitle")["children"] += equip_markers()
    find_object(scene, f"{UI}/MissionPanel/MissionWindow")["components"].append(comp("EnterAndCancelPromptScript"))
    find_object(scene, f"{UI}/MissionPanel/MissionWindow")["children"] += mission_icons()
    home = find_object(scene, f"{UI}/TopBar/Home")
    home["components"].append(comp("AttributeTitleScript", prompt=ref(f"{UI}/HomePrompt")))
    find_object(scene, f"{UI}/TopBar")["components"] = [comp("iPhoneTune")]
    ui = find_object(scene, UI)
    ui["children"].append(prompt("HomePrompt", "menu.home_tip", (0, 0)))
    ui["children"].append(achievement_popup())
    sounds = find_object(scene, "MusicAndSoundManagerScript")
    manager = component_of(sounds, "MusicAndSoundManagerScript")
    for field, clip in [("getAchievement", "achievement"), ("AchievementButton_Sound", "hover"),
                        ("enterPrompt", "enterPrompt"), ("cancelPrompt", "cancelPrompt")]:
        sounds["children"] += sound_sources([(field, clip)])
        manager[field] = ref(f"MusicAndSoundManagerScript/{field}")
    scene["objects"] += [toast(), obj("CapScreen", [comp("CapScreen")]),
                         obj("CameraAspect", [comp("SelectLevel_CameraAspectScript", camera=ref("Main Camera"))])]
    return scene


def start_menu_switch(name, kind, sprite, x, **fields):
    """A start-menu switch: an image button whose child sprite is the icon."""
    fields["qualityIcon_GameObject" if kind == "SelectQualityScript" else "uiSprite_GameObject"] = ref(f"UI/{name}")
    return button(name, OPT, sprite, pos=(x, 300), depth=30, extra=[comp(kind, **fields)])


def dress_start_menu(scene):
    ui = find_object(scene, "UI")
    music = start_menu_switch("Music", "SelectMusicScript", "Music_on", -540)
    music["components"].append(comp("AttributeTitleScript", prompt=ref("UI/MusicPrompt")))
    ui["children"] += [music, start_menu_switch("Sound", "SelectSoundScript", "sound_on", -460),
                       start_menu_switch("Quality", "SelectQualityScript", "quality_0", -380),
                       start_menu_switch("FullScreen", "SelectFullScreenScript", "FullScreen", -300,
                                         uiLabel=ref("UI/FullScreenLabel")),
                       label("FullScreenLabel", "4", "", (-300, 255), 14, 31),
                       prompt("MusicPrompt", "start.music_tip", (0, 0))]
    return scene


def cutscene_sounds():
    fields = [("Type_Sound", "type"), ("enterPrompt", "enterPrompt"), ("cancelPrompt", "cancelPrompt"),
              ("copter_DownSound", "copter")]
    manager = comp("MusicAndSoundManagerScript",
                   **{f: ref(f"MusicAndSoundManagerScript/{f}") for f, _ in fields})
    return obj("MusicAndSoundManagerScript", [manager], sound_sources(fields))


def cutscene(story_key, exit_button, extra_ui=(), extra_objects=()):
    """A cutscene: its story typed over the background while the helicopter comes down, and its
    exit button."""
    flight = [{"name": "fly", "length": 6.0}]
    ui = obj("UI", [comp("UiRoot")], [
        picture("Background", CUT, "cutsceneBackground", depth=-10),
        label("Story", story_key, "", (0, 120), 24, 5, extra=[comp("TypewriterEffectPro", charsPerSecond=30)]),
        obj("StoryWindow", [comp("EnterAndCancelPromptScript")]),
        exit_button,
    ] + list(extra_ui))
    return {"objects": [camera(), localization(), database(), cutscene_sounds(),
                        obj("ButtonScript", [comp("ButtonScript")]),
                        obj("Helicopter", [comp("copter_DownScript"),
                                           comp("Animation", clips=flight, clip="fly", playAutomatically=True),
                                           comp("MeshRenderer", mesh="box", size=[3, 1, 6])], pos=(0, 4, 20)),
                        ui] + list(extra_objects)}


def cutscene_start_scene():
    skip = button("Skip", CUT, "skip", "skip_light", pos=(480, -300), depth=20,
                  extra=[comp("ButtonSound", hoverAudioName="hover", clickAudioName="click"), comp("CutScreenControl")],
                  children=[label("Caption", "cutscene.skip", "", font=20, depth=21)])
    return cutscene("cutscene.start_story", skip)


def cutscene_end_scene():
    leave = button("Continue", CUT, "skip", "skip_light", pos=(480, -300), depth=20,
                   extra=[comp("ButtonSound", hoverAudioName="hover", clickAudioName="click")],
                   children=[label("Caption", "cutscene.continue", "", font=20, depth=21)])
    component_of(leave, "ImageButton")["onClick"] = [
        {"target": ref("CutScreenControl"), "component": "CutScreenControl", "method": "ReturnToMainMenu"}]
    logo = button("Logo", CUT, "logo", "logo_light", pos=(-480, -300), depth=20, extra=[comp("ConnectLogoInGameScript")])
    component_of(logo, "ImageButton")["onClick"] = [
        {"target": ref("UI/Logo"), "component": "ConnectLogoInGameScript", "method": "connectTo",
         "argType": "string", "stringArg": "portal.example.com"}]
    credits = obj("CreditsPanel", children=[picture("Frame", CUT, "creditsFrame", depth=50),
                                            label("Text", "cutscene.credits", "", font=20, depth=51)], active=False)
    return cutscene("cutscene.end_story", leave, [logo, credits],
                    [obj("CutScreenControl", [comp("CutScreenControl")]),
                     obj("Credits", [comp("Credits", credit=ref("UI/CreditsPanel"))])])

# --- end of front end II ---------------------------------------------------------------------------


# --- output ---------------------------------------------------------------------------------------


def text_of(data):
    return json.dumps(data, indent=2, ensure_ascii=False) + "\n"


def outputs():
    define_atlases()
    define_front_end_two_atlases()
    files = {
        "scenes/StartMenu.json": dress_start_menu(start_menu_scene()),
        "scenes/MainMenu.json": dress_main_menu(main_menu_scene()),
        "scenes/CutSceneStart.json": cutscene_start_scene(),
        "scenes/CutSceneEnd.json": cutscene_end_scene(),
        "scenes/Loading.json": loading_scene(),
        "scenes/Loading_2.json": loading_scene(),
    }
    for atlas, table in sorted(ATLASES.items()):
        files[f"atlases/{atlas}.json"] = {"sprites": dict(sorted(table.items()))}
    return {path: text_of(data) for path, data in files.items()}


def main(argv):
    check = "--check" in argv[1:]
    stale = []
    for path, text in outputs().items():
        target = CONTENT / path
        if check:
            if not target.exists() or target.read_text(encoding="utf-8") != text:
                stale.append(path)
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text, encoding="utf-8")
    if stale:
        print("not what scripts/make_menus.py writes: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
