#!/usr/bin/env python3
"""Writes the rider skin art that is generated rather than hand-drawn: the "Sky Diver" skin
(sprites/player/skins/SpiderMan/, an orange jumpsuit and a visored helmet drawn over the plain
stickman's limbs) and the shop icon of every skin (sprites/player/skins/<Skin>/Icon.json: the
whole rider standing, from Player.json's bone layout and the skin's part sprites), and every
skin's special-skill badge for the shop (sprites/player/skins/<Skin>/Skill.json: a disc in the
suit's colour with a lightning bolt).
python3 tools/content/make_skin_art.py [--out RESOURCES_DIR]"""
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content_paths import resources_dir, source_resources  # noqa: E402

SKINS_DIR = "sprites/player/skins"
PARTS = ["head", "Neck", "body", "hip", "HL1", "HL2", "HR1", "HR2", "LL1", "LL2", "LR1", "LR2", "IT1", "IT2"]
INK = "#1B1B22"

# The icon's standing pose: rotation of each limb relative to its parent, degrees.
ICON_POSE = {"LR1": 196, "LL1": 164, "LR2": 4, "LL2": -4, "IT1": -84, "IT2": -84,
             "body": 0, "Neck": 0, "head": 0, "HR1": 132, "HL1": -132, "HR2": 30, "HL2": -30}

# ------------------------------------------------------------------ the Sky Diver skin

SUIT, SUIT_FAR, TRIM, BOOT, HELMET, VISOR = "#F77F00", "#C96500", "#FDF0D5", "#3D405B", "#FDF0D5", "#264653"


def stroke(shape, color=INK, width=5):
    s = copy.deepcopy(shape)
    s["stroke"] = {"width": width, "color": color}
    return s


def recolour(shapes, color):
    return [stroke(dict(s, color=color)) for s in shapes]


def sky_diver(base):
    """Part name -> shapes of the Sky Diver skin, drawn over the plain stickman's limb shapes."""
    out = {}
    for part, shapes in base.items():
        far = part in ("HR1", "HR2", "LR1", "LR2", "IT2")
        suit = SUIT_FAR if far else SUIT
        if part == "head":
            r = shapes[0]["radius"]
            out[part] = [stroke(dict(shapes[0], color=HELMET)),
                         {"type": "polygon", "color": SUIT,
                          "points": [[-r * 0.15, r * 0.99], [r * 0.15, r * 0.99], [r * 0.12, -r * 0.2], [-r * 0.12, -r * 0.2]]},
                         stroke({"type": "polygon", "color": VISOR,
                                 "points": [[r * 0.05, r * 0.35], [r * 0.98, r * 0.3], [r * 0.98, -r * 0.18], [r * 0.1, -r * 0.12]]}, INK, 4),
                         {"type": "line", "points": [[r * 0.3, r * 0.22], [r * 0.75, r * 0.2]], "width": 6, "color": "#8ECAE6", "closed": False}]
        elif part in ("IT1", "IT2"):
            out[part] = recolour(shapes, BOOT)
        elif part in ("HL2", "HR2"):
            cap = shapes[0]
            glove = {"type": "circle", "center": cap["b"], "radius": cap["radius"] * 1.15, "color": BOOT,
                     "stroke": {"width": 4, "color": INK}}
            out[part] = recolour(shapes, suit) + [glove]
        elif part == "body":
            cap = shapes[0]
            (ax, ay), (bx, by), r = cap["a"], cap["b"], cap["radius"]
            out[part] = recolour(shapes, suit) + [
                {"type": "line", "points": [[ax - r * 0.7, ay + 20], [bx + r * 0.7, by - 10]], "width": 9, "color": TRIM, "closed": False},
                {"type": "line", "points": [[ax + r * 0.7, ay + 20], [bx - r * 0.7, by - 10]], "width": 9, "color": TRIM, "closed": False},
                stroke({"type": "circle", "center": [0, (ay + by) / 2], "radius": r * 0.38, "color": BOOT}, INK, 3)]
        elif part == "hip":
            cap = shapes[0]
            out[part] = recolour(shapes, suit) + [
                {"type": "line", "points": [[-cap["radius"] * 0.9, cap["b"][1] - 18], [cap["radius"] * 0.9, cap["b"][1] - 18]],
                 "width": 12, "color": BOOT, "closed": False}]
        else:
            out[part] = recolour(shapes, suit) + [
                {"type": "line", "points": [[shapes[0]["radius"] * 0.55, 10], [shapes[0]["radius"] * 0.55, shapes[0]["b"][1] - 10]],
                 "width": 6, "color": TRIM, "closed": False}]
    return out


# ------------------------------------------------------------------ icons

def rot(p, deg):
    a = math.radians(deg)
    return [p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a)]


def placed(shape, origin, angle):
    """A sprite shape (pixels) moved into the icon at `origin` (pixels), turned by `angle`."""
    f = lambda p: [round(origin[0] + rot(p, angle)[0], 1), round(origin[1] + rot(p, angle)[1], 1)]
    s = copy.deepcopy(shape)
    if s["type"] in ("polygon", "line"):
        s["points"] = [f(p) for p in s["points"]]
    elif s["type"] == "circle":
        s["center"] = f(s["center"])
    elif s["type"] == "capsule":
        s["a"], s["b"] = f(s["a"]), f(s["b"])
    return s


def limbs(node, origin=(0, 0), angle=0, out=None):
    """(part name, origin in pixels, angle, sorting order) of every skinned limb of the rider."""
    out = [] if out is None else out
    name = node["name"]
    pos = node.get("position", [0, 0])
    here = [origin[0] + rot([pos[0] * 100, pos[1] * 100], angle)[0], origin[1] + rot([pos[0] * 100, pos[1] * 100], angle)[1]]
    if name in ICON_POSE:
        angle = angle + ICON_POSE[name]
    renderers = [c for c in node.get("components", []) if c["type"] == "SpriteRenderer"]
    part = "hip" if name == "Player" else name
    if part in PARTS and renderers:
        out.append((part, here, angle, renderers[0].get("sortingOrder", 0)))
    for child in node.get("children", []):
        if child["name"] != "bones":
            limbs(child, here, angle, out)
    return out


def icon(parts, layout, tint=None):
    shapes = []
    for part, origin, angle, _ in sorted(layout, key=lambda l: l[3]):
        for s in parts.get(part, []):
            s = placed(s, origin, angle)
            if tint:
                s["color"] = tint
            shapes.append(s)
    return {"pixelsPerUnit": 100, "pivot": [0, 0], "shapes": shapes}


# The badge's lightning bolt, in sprite units around the disc's centre.
BOLT = [[14, 62], [-34, -4], [-4, -4], [-16, -62], [34, 8], [4, 8]]


def skill_badge(parts):
    suit = parts["body"][0]["color"]
    return {"pixelsPerUnit": 100, "pivot": [0, 0], "shapes": [
        {"type": "circle", "center": [0, 0], "radius": 80, "color": suit, "stroke": {"width": 8, "color": INK}},
        {"type": "polygon", "points": BOLT, "color": "#FFFFFF", "stroke": {"width": 5, "color": INK}}]}


def read_parts(resources, skin):
    parts = {}
    for part in PARTS:
        path = os.path.join(resources, SKINS_DIR, skin, part + ".json")
        if os.path.exists(path):
            with open(path) as f:
                parts[part] = json.load(f)["shapes"]
    return parts


def write(out, rel, doc):
    path = os.path.join(out, SKINS_DIR, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    out = resources_dir(__doc__.splitlines()[0])
    src = source_resources()
    with open(os.path.join(src, "Player", "Player.json")) as f:
        layout = limbs(json.load(f))
    diver = sky_diver(read_parts(src, "Stickman"))
    for part, shapes in diver.items():
        write(out, "SpiderMan/" + part, {"pixelsPerUnit": 100, "pivot": [0, 0], "shapes": shapes})
    for skin in sorted(os.listdir(os.path.join(src, SKINS_DIR))):
        parts = diver if skin == "SpiderMan" else read_parts(src, skin)
        # The plain stickman is white (the game tints it); its icon is drawn in ink.
        write(out, skin + "/Icon", icon(parts, layout, INK if skin == "Stickman" else None))
        write(out, skin + "/Skill", skill_badge(parts))


if __name__ == "__main__":
    main()
