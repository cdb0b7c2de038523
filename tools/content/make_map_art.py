#!/usr/bin/env python3
"""Writes the pictures of the map buttons (sprites/maps/LV<ID>.json and LV<ID>_locked.json): a
small landscape per map, each in its own colours, and a greyed copy for a locked map.
python3 tools/content/make_map_art.py [--out RESOURCES_DIR]"""
import colorsys
import glob
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content_paths import resources_dir, source_resources  # noqa: E402

W, H = 320, 180


def hexcolor(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, max(0, min(1, s)), max(0, min(1, v)))
    return "#%02X%02X%02X" % (int(r * 255), int(g * 255), int(b * 255))


def grey(c):
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    y = int(0.3 * r + 0.59 * g + 0.11 * b)
    y = int(y * 0.7 + 40)
    return "#%02X%02X%02X" % (y, y, y)


def hills(seed, base, amp, color, n=24):
    pts = [[0, 0]]
    for i in range(n + 1):
        x = W * i / n
        y = base + amp * (math.sin(x / W * math.pi * (2 + seed % 3) + seed) * 0.6 + math.sin(x / W * math.pi * 5 + seed * 1.7) * 0.4)
        pts.append([round(x, 1), round(y, 1)])
    pts.append([W, 0])
    return {"type": "polygon", "points": pts, "color": color}


def landscape(map_id):
    hue = (0.33 + map_id * 0.137) % 1.0
    sky_hue = (0.57 + map_id * 0.05) % 1.0
    shapes = [
        {"type": "polygon", "points": [[0, 0], [W, 0], [W, H], [0, H]], "color": hexcolor(sky_hue, 0.35, 0.95)},
        {"type": "polygon", "points": [[0, H * 0.55], [W, H * 0.55], [W, H], [0, H]], "color": hexcolor(sky_hue, 0.5, 0.9)},
        {"type": "circle", "center": [W * (0.2 + 0.05 * (map_id % 10)), H * 0.78], "radius": 18, "color": "#FFE29A"},
        hills(map_id, H * 0.5, 16, hexcolor(hue, 0.35, 0.7)),
        hills(map_id + 3, H * 0.32, 12, hexcolor(hue, 0.55, 0.55)),
        # The launch ramp every level starts from.
        {"type": "polygon", "points": [[20, H * 0.3], [130, H * 0.3], [150, H * 0.45], [150, H * 0.3 - 6], [20, H * 0.3 - 6]], "color": "#8D6E63",
         "stroke": {"width": 3, "color": "#3E2723"}},
        {"type": "line", "points": [[0, 0], [W, 0], [W, H], [0, H]], "width": 6, "color": "#1E2430", "closed": True},
    ]
    return shapes


def write(out, name, shapes):
    path = os.path.join(out, "sprites", "maps", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump({"pixelsPerUnit": 100, "pivot": [0, 0], "shapes": shapes}, f, separators=(",", ":"))
        f.write("\n")


def main():
    out = resources_dir(__doc__.splitlines()[0])
    for rec in sorted(glob.glob(os.path.join(source_resources(), "Maps", "*.json"))):
        with open(rec) as f:
            map_id = json.load(f)["ID"]
        shapes = landscape(map_id)
        write(out, "LV%d" % map_id, shapes)
        locked = [dict(s, color=grey(s["color"])) for s in shapes]
        write(out, "LV%d_locked" % map_id, locked)


if __name__ == "__main__":
    main()
