#!/usr/bin/env python3
"""Writes the scenes of the run: the start scene with its demo ride, the loading scene, the
first level and the build list (resources/scenes/). The level art they use lives in
resources/sprites/world/. Run it from anywhere after changing the layout below."""
import json, math, os

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "resources", "scenes")

def comp(t, **kw):
    d = {"type": t}; d.update(kw); return d

def obj(name, pos=None, comps=None, children=None, **kw):
    o = {"name": name}
    if pos is not None: o["position"] = pos
    o.update(kw)
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o

def sprite(name, spr, pos, layer="Default", order=0, **kw):
    return obj(name, pos, [comp("SpriteRenderer", sprite=spr, sortingLayerName=layer, sortingOrder=order)], **kw)

def static_box(name, pos, size, tag=None, layer=None, spr=None, sprlayer="Default", order=0, trigger=False, rot=None):
    comps = [comp("BoxCollider2D", size=size, **({"isTrigger": True} if trigger else {}))]
    if spr: comps.append(comp("SpriteRenderer", sprite=spr, sortingLayerName=sprlayer, sortingOrder=order))
    o = obj(name, pos, comps)
    if tag: o["tag"] = tag
    if layer: o["layer"] = layer
    if rot is not None: o["rotation"] = rot
    return o

def crate(name, pos, rot=0):
    o = obj(name, pos, [comp("Rigidbody2D", useAutoMass=True),
                        comp("BoxCollider2D", size=[1, 1], density=2, friction=0.6),
                        comp("SpriteRenderer", sprite="Crate")], layer="Obstacle")
    if rot: o["rotation"] = rot
    return o

FLOOR = -50  # the valley floor below the cliff

def sky():
    xs = [-200, 500]
    top, mid, low = "#3E7CC7", "#7DB8E8", "#D6EEF8"
    verts = [[xs[0], -110], [xs[1], -110], [xs[0], -20], [xs[1], -20], [xs[0], 140], [xs[1], 140]]
    return obj("Sky", [0, 0], [
        comp("MeshFilter", vertices=verts, triangles=[0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4],
             colors=[low, low, mid, mid, top, top]),
        comp("MeshRenderer", sortingLayerName="Background", sortingOrder=-10)])

def world(with_boxes=True):
    objs = [sky(),
            obj("Sun", [70, 30], [comp("SpriteRenderer", sprite="Sun", sortingLayerName="Background", sortingOrder=-5)], scale=[6, 6])]
    for i, (x, y, s) in enumerate([(-20, 22, 5), (18, 27, 4), (52, 14, 6), (95, 24, 5), (140, 4, 6), (190, 18, 4), (240, -8, 5), (75, -20, 4)]):
        objs.append(obj("Cloud %d" % (i + 1), [x, y], [comp("SpriteRenderer", sprite="Cloud", sortingLayerName="Background", sortingOrder=-4, color=[1, 1, 1, 0.92])], scale=[s, s]))
    objs += [sprite("Hills Far", "world/HillsFar", [0, 0], "Background", -2),
             sprite("Hills Near", "world/HillsNear", [0, 0], "Midground", 0)]
    for i, (x, y) in enumerate([(-12, 0), (-28, 0), (44, FLOOR), (82, FLOOR), (118, FLOOR), (165, FLOOR), (205, FLOOR)]):
        objs.append(obj("Tree %d" % (i + 1), [x, y], [comp("SpriteRenderer", sprite="Tree", sortingLayerName="Midground", sortingOrder=2)], scale=[2.4, 2.4]))
    # The plateau the run starts on, and the valley below its cliff.
    objs.append(obj("Plateau", [0, 0], [comp("BoxCollider2D", size=[86, 50], offset=[-17, -25], friction=0.8),
                                        comp("SpriteRenderer", sprite="world/Plateau", sortingLayerName="Default", sortingOrder=5)],
                    tag="Ground", layer="Ground"))
    objs.append(obj("Valley", [0, 0], [comp("BoxCollider2D", size=[314, 12], offset=[183, FLOOR - 6], friction=0.8),
                                       comp("SpriteRenderer", sprite="world/Valley", sortingLayerName="Default", sortingOrder=5)],
                    tag="Ground", layer="Ground"))
    objs.append(sprite("Start Flag", "world/StartFlag", [-6, 0], "Default", 1))
    # The launch bridge: a tilting ramp up to the cliff's edge, its wall and the pre-crash zone on top.
    objs.append(obj("Bridge", [9, 0], [comp("bridgeWall", _Wall="Bridge/Wall", Trigger="Bridge/PreCrash")],
        children=[
            obj("Deck", [0, 0], [comp("BoxCollider2D", size=[16, 0.6], offset=[8, -0.3], friction=0.7),
                                 comp("SpriteRenderer", sprite="world/BridgeDeck", sortingLayerName="Default", sortingOrder=3)],
                tag="Ground", layer="Ground"),
            obj("Wall", [15.45, 0.8], [comp("BoxCollider2D", size=[1, 1.5]),
                                       comp("SpriteRenderer", sprite="world/BridgeWall", sortingLayerName="Default", sortingOrder=4)],
                tag="WALL", layer="Obstacle"),
            obj("PreCrash", [11.5, 2.0], [comp("BoxCollider2D", size=[5, 4], isTrigger=True)], tag="OUTCAR2"),
        ], tag="Bridge"))
    # The zones the rider leaves when thrown out of the vehicle.
    objs.append(static_box("OutCar Zone", [7.5, 4.0], [38, 8], tag="OUTCAR", trigger=True))
    objs.append(static_box("CheckOutCar Zone", [7.0, 4.5], [37, 9], tag="CheckOutCar", trigger=True))
    # Walls at the ends of the level.
    objs.append(static_box("Wall Start", [-40, 6], [2, 12], tag="WALL", layer="Obstacle", spr="world/EndWall", order=4))
    objs.append(static_box("Wall End", [300, FLOOR + 6], [2, 12], tag="WALL", layer="Obstacle", spr="world/EndWall", order=4))
    # The fence that hurts when the rider lands on it.
    objs.append(static_box("WallChair", [52, FLOOR + 1.4], [0.8, 2.8], tag="WallChair", layer="Obstacle", spr="world/FenceWall", order=4))
    for i, x in enumerate([50, 100, 150, 200, 250]):
        objs.append(obj("Marker %dm" % x, [9 + x, FLOOR], [comp("SpriteRenderer", sprite="world/MarkerPost", sortingLayerName="Midground", sortingOrder=3)],
                        children=[obj("Label", [0, 2.05], [comp("TextRenderer", text="%d m" % x, fontSize=0.45, color="#2B2D42", sortingLayerName="Midground", sortingOrder=4)])]))
    if with_boxes:
        n = 0
        def stack(x0, rows):
            nonlocal n
            for r, count in enumerate(rows):
                for c in range(count):
                    n += 1
                    objs.append(crate("Crate %d" % n, [x0 + c * 1.02 + r * 0.51, FLOOR + 0.5 + r * 1.0]))
        stack(36, [4, 3, 2, 1])
        stack(64, [3, 3, 3])
        stack(96, [2, 1])
        stack(130, [5, 4, 3, 2, 1])
    return objs

def rect(**kw):
    return comp("RectTransform", **kw)

def text(t, size, color="#FFFFFF", align="MiddleCenter", **kw):
    return comp("UIText", text=t, fontSize=size, color=color, alignment=align, **kw)

def label(name, t, size, color="#FFFFFF", **kw):
    return obj(name, None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), text(t, size, color, raycastTarget=False, **kw)])

def target(path, op, component=None, argument=None):
    d = {"target": path, "operation": op}
    if component: d["component"] = component
    if argument is not None: d["argument"] = argument
    return d

def button(name, rt, t, color, onclick, size=30, radius=24):
    return obj(name, None, [rect(**rt), comp("UIImage", color=color, cornerRadius=radius, shadowColor=[0, 0, 0, 0.3]),
                            comp("UIButton", onClick=onclick)], [label("Text", t, size)])

def hold_button(name, rt, t, color, vbutton="", down=None, up=None, size=30, radius=60):
    b = comp("UIVirtualButton", button=vbutton, onDown=down or [], onUp=up or [])
    return obj(name, None, [rect(**rt), comp("UIImage", color=color, cornerRadius=radius, shadowColor=[0, 0, 0, 0.35]), b],
               [label("Text", t, size)])

def panel(name, children, color="#0B1220B0", active=True):
    o = obj(name, None, [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), comp("UIImage", color=color), comp("CanvasGroup")], children)
    if not active: o["active"] = False
    return o

def camera(pos):
    return obj("Main Camera", pos, [comp("Camera", orthographicSize=15, backgroundColor="#9FD0F0"),
                                    comp("CameraRig", horizontalFollowSmoothness=0.12, verticalFollowSmoothness=0.2)], tag="MainCamera")

def save(name, objects):
    with open(os.path.join(SCENES, name + ".json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1)

GM = "GameManager"
# ------------------------------------------------------------------ LV0
lv0 = [camera([0, 3])] + world() + [
    obj("GameManager", None, [comp("GameManager", endCountdownSeconds=0), comp("btnRunGame")]),
    obj("LevelManager", None, [comp("LevelManager", PlayerTemplate="Player/Player", PlayerTemplateMotor="Player/PlayerMotor",
                                    ArrowTemplate="Arrow/ArrowDirection")]),
    obj("RaceStatsManager", None, [comp("RaceStatsManager", levelMoneyModifier=1)]),
    obj("MapEditorManager", None, [comp("MapEditorManager")]),
    obj("LevelGoalManager", None, [comp("Level0GoalManager", goal={"goalName": "distance", "goalReward": 1,
                                                              "goalDisplayName": "Fly 100 m"},
                                        Coin1Val=5, Coin2Val=10, Coin3Val=20)]),
    obj("InputManager", None, [comp("InputManager")]),
    {"template": "UI/LevelCanvas", "name": "Canvas"},
]
save("LV0", lv0)

# ------------------------------------------------------------------ MainGamePlay
menu_ui = obj("Canvas", None, [comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=0.5, sortingOrder=1),
                               comp("UIStartScene"),
                               comp("UIKeyShortcut", button="gas", onPress=[target("Canvas", "LoadPlayGame", "UIStartScene")]),
                               comp("UIKeyShortcut", key="Return", onPress=[target("Canvas", "LoadPlayGame", "UIStartScene")])], [
    obj("Title", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -40], sizeDelta=[0, 140]),
                        text("WRECKRIDE", 110, "#FFFFFF", raycastTarget=False, shadowColor=[0.1, 0.12, 0.2, 0.65])]),
    obj("Subtitle", None, [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -172], sizeDelta=[0, 50]),
                           text("ramp it, wall it, fly it", 30, "#1E2430", raycastTarget=False)]),
    button("StartButton", dict(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 110], sizeDelta=[340, 110]),
           "PLAY", "#E55039", [target("Canvas", "LoadPlayGame", "UIStartScene")], 52, 40),
    obj("Hint", None, [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 60], sizeDelta=[600, 36]),
                       text("press Enter or gas to play", 22, "#1E2430", raycastTarget=False)]),
])
menu = [camera([0, 3])] + world(with_boxes=True) + [
    obj("GameManager", None, [comp("GameManager")]),
    obj("LevelManager", None, [comp("LevelManager", PlayerTemplate="Player/Player", PlayerTemplateMotor="Player/PlayerMotor")]),
    menu_ui,
]
save("MainGamePlay", menu)

# ------------------------------------------------------------------ Loading
loading = [
    obj("Main Camera", [0, 0], [comp("Camera", orthographicSize=5, backgroundColor="#1E2430")], tag="MainCamera"),
    obj("Canvas", None, [comp("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=0.5), comp("UILoading")], [
        obj("Text", None, [rect(anchorMin=[0, 0.4], anchorMax=[1, 0.6], sizeDelta=[0, 0]), text("LOADING...", 56, "#F2C14E", raycastTarget=False)]),
    ]),
]
save("Loading", loading)

with open(os.path.join(SCENES, "build_list.json"), "w") as f:
    json.dump(["MainGamePlay", "SelectMap"] + ["LV%d" % i for i in range(15)] + ["Loading"], f, indent=1)
