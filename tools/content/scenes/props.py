"""Building blocks of the water, prop and rocket levels (LV8 to LV14): pools with sharks,
rings, flags, targets, boxes, goals, winds, bubbles, spinners, pushers and rockets, placed
from the templates of tools/content/make_world_props.py."""
from scenes.common import *
from make_world_props import ROCKET_SEAT_DROP  # where the rocket template hangs its seat

RIDER = ["Player", "PlayerOutCar"]
RIDER_AND_CAR = RIDER + ["Car", "CarSpecial"]
POOL_WIDTH, POOL_DEPTH = 40, 12


def flight_y(x, y0=0, vx=10.8, apex_x=30.2, apex_y=10.2):
    """Height of the rider's usual flight from the ramp at x (the parabola of enemy_arc)."""
    t = (x - apex_x) / vx
    return apex_y - 4.9 * t * t + y0


def pit_profile(x0, x1, depth=POOL_DEPTH + 0.5, floor=FLOOR, end=345):
    """A flat valley with a pit from x0 to x1 (steep sides) for a pool."""
    return [(26, floor), (x0 - 2, floor), (x0 + 2, floor - depth), (x1 - 2, floor - depth), (x1 + 2, floor), (end, floor)]


def pool_back_wall(name, x0, surface, depth=POOL_DEPTH + 0.5):
    """The tiled stone wall at the back of a pool's pit, so the water shows stone behind it
    rather than the hills and trees of the backdrop."""
    x1 = x0 + POOL_WIDTH
    top = surface + 1.5
    floor = surface + 0.5 - depth
    verts = [[x0 - 2, top], [x1 + 2, top], [x1 - 2, floor], [x0 + 2, floor]]
    tris = [0, 1, 2, 0, 2, 3]
    colors = ["#4F6D7A", "#4F6D7A", "#22384A", "#22384A"]
    joints = []
    for i in range(1, 4):  # the courses of stone
        y = top - i * (top - floor) / 4
        joints.append(obj("Course %d" % i, [0, 0], [comp("MeshFilter", vertices=[[x0, y - 0.08], [x1, y - 0.08], [x1, y + 0.08], [x0, y + 0.08]],
                                                         triangles=[0, 1, 2, 0, 2, 3], colors=["#2E4756"] * 4),
                                                    comp("MeshRenderer", sortingLayerName="Default", sortingOrder=4)]))
    return obj(name, [0, 0], [comp("MeshFilter", vertices=verts, triangles=tris, colors=colors),
                              comp("MeshRenderer", sortingLayerName="Default", sortingOrder=3)], joints)


def pool(name, x0, surface=FLOOR - 0.5, sharks=2, flag=True, barrel_x=28):
    """A pool of water from x0 (40 units wide) whose surface stands at `surface`, with sharks
    roaming the pool's inside and a barrel floating upright `barrel_x` from its left end; with
    `flag`, falling in completes a road-map step."""
    cx = x0 + POOL_WIDTH / 2
    comps = [comp("FlagMision21", layer=RIDER)] if flag else []
    objs = [pool_back_wall(name + " Back Wall", x0, surface),
            {"template": "World/Water/Pool", "name": name, "position": [cx, surface], "components": comps},
            placed("World/Water/Barrel", name + " Barrel", [x0 + barrel_x, surface])]
    group = []
    for i in range(sharks):
        x = x0 + 8 + i * (POOL_WIDTH - 16) / max(sharks - 1, 1)
        group.append({"template": "World/Water/Shark", "name": "Shark %d" % (i + 1),
                     "position": [round(x, 2), surface - 4 - 3 * (i % 2)],
                     "components": [comp("SharkMovement", MinX=x0 + 2, MaxX=x0 + POOL_WIDTH - 2,
                                         MinY=surface - POOL_DEPTH - 2, MaxY=surface - 0.5)]})
    if group:
        objs.append(obj(name + " Sharks", [0, 0], [comp("SharkController")], group))
    return objs


def rings(prefix, xs, fire=False, y0=0, **flight):
    """Rings along the usual flight (or the level's `flight`: apex_x, apex_y, vx), each
    completing a road-map step when flown through."""
    return [placed("World/Props/FireRing" if fire else "World/Props/Ring", "%s %d" % (prefix, i + 1),
                   [x, round(flight_y(x, y0, **flight), 2)]) for i, x in enumerate(xs)]


def ring_at(name, pos, fire=False):
    return placed("World/Props/FireRing" if fire else "World/Props/Ring", name, list(pos))


def finish_flag(name, x, y=FLOOR):
    return placed("World/Props/FinishFlag", name, [x, y])


def step_flag(name, x, y=FLOOR, reach=80):
    """A finish flag whose trigger rises `reach` above the ground it stands on, so a flight
    high over it still passes it: the road-map steps of flags in a row complete in order."""
    o = finish_flag(name, x, y)
    o["components"] = [comp("BoxCollider2D", size=[2, reach], offset=[0, reach / 2 - 2], isTrigger=True)]
    return o


def target_board(name, pos, road):
    return {"template": "World/Props/TargetBoard", "name": name, "position": list(pos),
            "components": [comp("TargetScript", road=road)]}


def crate_box(name, x, tiers, y=FLOOR, road=None):
    """The big box counting what falls into it at its `tiers`; with `road`, its first tier
    completes that road-map step and the next tier the step after it."""
    ro = comp("Ro", Num1=tiers[0], Num2=tiers[1], Num3=tiers[2], Point="World/Props/Point")
    if road:
        ro["road"] = road
    return {"template": "World/Props/Box", "name": name, "position": [x, y], "components": [ro]}


def crate_columns(prefix, base, columns, rows, density=0.5):
    """Loose light crates in `columns` upright columns of `rows` from `base` (the left column's
    foot), marked (RoTick) as meant for a crate box: a tall stack that a rider scatters."""
    objs = []
    for c in range(columns):
        for r in range(rows):
            o = crate("%s %d" % (prefix, len(objs) + 1), [round(base[0] + c * 1.02, 2), round(base[1] + 0.5 + r * 1.0, 2)])
            next(k for k in o["components"] if k["type"] == "BoxCollider2D")["density"] = density
            o["components"].append(comp("RoTick"))
            objs.append(o)
    return objs


def wind(name, pos, direction, rot=0):
    o = {"template": "World/Props/WindZone", "name": name, "position": list(pos),
         "components": [comp("windsScript", MyDirec=direction)]}
    if rot:
        o["rotation"] = rot
    return o


def current(name, centre, direction, size):
    """A wind zone stretched to `size` (w, h): under water, a current that carries a swimmer."""
    o = wind(name, centre, direction)
    o["scale"] = [round(size[0] / 6, 3), round(size[1] / 6, 3)]
    return o


def bubbles(prefix, spots):
    return [placed("World/Props/Bubble", "%s %d" % (prefix, i + 1), list(p)) for i, p in enumerate(spots)]


def spinner(name, pos, speed=120):
    return {"template": "World/Props/Spinner", "name": name, "position": list(pos),
            "components": [comp("AutoRotate", zspeed=speed)]}


def pusher(name, pos, direction, force=900, every=2.5):
    """A floating block shoved along `direction` every `every` seconds, the push taken at its
    own centre (the point marker sits at the scene's root, so its local position is a world one)."""
    marker = obj(name + " Push Point", list(pos))
    return [marker, {"template": "World/Props/PusherBlock", "name": name, "position": list(pos),
                     "components": [comp("AddForceWithDirec", Direc=list(direction), Force=force,
                                         positionForce=name + " Push Point", timeAddForce=every)]}]




def rocket(name, seat, path, speed=9):
    """A rocket waiting with its seat at `seat` (on the rider's flight); caught, it flies
    through the points of `path`, the rider hanging below it."""
    points = [obj("%s Way %d" % (name, i + 1), list(p)) for i, p in enumerate(path)]
    pos = [seat[0], round(seat[1] + ROCKET_SEAT_DROP, 2)]
    return points + [{"template": "World/Rocket", "name": name, "position": pos,
                      "components": [comp("WayPoints", speed=speed,
                                          wayPointList=["%s Way %d" % (name, i + 1) for i in range(len(path))])]}]


def football(name, pos):
    return placed("World/Props/FootBall", name, list(pos))


def goal(name, x, y=FLOOR):
    return placed("World/Props/Goal", name, [x, y])


def basket(name, x, y=FLOOR):
    return placed("World/Props/BasketHoop", name, [x, y])
