"""The pieces of custom levels that the level scripts build from plain objects rather than
templates: ground and slope blocks, the launch bridge with its wall, a wall, a crate and the
special box, written as templates (World/Kit/) so that every palette kind of the level editor
places one template (src/editor/LevelPalette.cpp names them); and the cameras of the backdrop
themes a custom level may take (World/Kit/Backdrops)."""
from scenes.common import *

EARTH = ("#9C6B3E", "#74492F")
GRASS = "#6AB04C"


def block_mesh(verts, top_colors, order=5):
    """A drawn block: a fan of triangles over the outline `verts`, earth shaded top to foot."""
    tris = []
    for i in range(1, len(verts) - 1):
        tris += [0, i, i + 1]
    top = max(v[1] for v in verts)
    colors = [top_colors[0] if v[1] >= top else top_colors[1] for v in verts]
    return [comp("MeshFilter", vertices=verts, triangles=tris, colors=colors),
            comp("MeshRenderer", sortingLayerName="Default", sortingOrder=order)]


def ground():
    """An 8 x 1 block of ground, its top edge grassed; centred on its position."""
    verts = [[-4, -0.5], [4, -0.5], [4, 0.5], [-4, 0.5]]
    grass = obj("Grass", [0, 0], block_mesh([[-4, 0.3], [4, 0.3], [4, 0.6], [-4, 0.6]], (GRASS, GRASS), 6))
    return obj("Ground", None, [comp("BoxCollider2D", size=[8, 1], friction=0.8)] + block_mesh(verts, EARTH),
               [grass], tag="Ground", layer="Ground")


def slope():
    """A 6 x 2 wedge rising to the right, centred on its box."""
    pts = [[-3, -1], [3, -1], [3, 1]]
    return obj("Slope", None, [comp("PolygonCollider2D", points=pts, friction=0.7)] + block_mesh(pts, EARTH),
               tag="Ground", layer="Ground")


def kit_bridge():
    """The launch bridge of every level (the ramp, its wall and the pre-crash zone), its foot
    at the position."""
    b = bridge(dict(LAUNCH))
    b.pop("position", None)
    b["components"] = [comp("bridgeWall", _Wall="Wall", Trigger="PreCrash")]
    return b


def wall():
    """A static wall 1 wide and 3 high standing on its position, in the end wall's art."""
    w = static_box("Wall", [0, 0], [2, 12], tag="WALL", layer="Obstacle", spr="world/EndWall", order=4)
    w.pop("position", None)
    return obj("Wall", None, [], [dict(w, name="Art", position=[0, 1.5], scale=[0.5, 0.25])])


def kit_crate():
    c = crate("Crate", None)
    c.pop("position", None)
    return c


def kit_special_box():
    b = special_box("SpecialBox", None)
    b.pop("position", None)
    return b


def backdrops():
    """The level's camera for each backdrop theme (see THEMES), by theme name: a custom level
    takes the one its record names in place of the shell's own."""
    return {name: camera([0, 3], theme=name) for name in THEMES}


TEMPLATES = {"World/Kit/Backdrops": backdrops, "World/Kit/Ground": ground, "World/Kit/Slope": slope, "World/Kit/Bridge": kit_bridge,
             "World/Kit/Wall": wall, "World/Kit/Crate": kit_crate, "World/Kit/SpecialBox": kit_special_box}


def build():
    return {path: make() for path, make in TEMPLATES.items()}
