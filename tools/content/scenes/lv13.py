"""LV13, Shark Reef: a short ramp and a second wall out over the valley; catch the rocket and
ride it over the reef; a big crate on a shelf high over the reef stops the rocket and drops
you to the sharks, unless the tank's shot from the ramp knocked it off first: then the rocket
carries you over the reef to the far shore."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV13"

LOOK = theme(backdrop="coast", trees=[0.5, 0.75, 0.6, 1], ground=[0.98, 0.9, 0.72, 1], earth=("#E9D8A6", "#B08A55"), grass="#F2E2B3",
             dressing=[("world/Boulder", -9, 1.2), ("world/Boulder", -12, 2.2), ("world/props/Barrel", -16, 1.6)])
REEF_X = 108
PROFILE = pit_profile(REEF_X, REEF_X + POOL_WIDTH)
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=28.5, apex_y=9.7, vx=11.0)
LAUNCH = dict(deck=14, outer_wall=(33, 6, 2))
# Where the tank's shots from the ramp cross the reef (from a standstill the lowest, on the
# way up to 0.6 higher): the big crate covers both lines.
CRATE, CRATE_SIZE = (125, 15.6), 2.4


def far_cliff(x=207, height=90):
    """The sea cliff closing the far shore: whatever flies over the reef comes down there."""
    cliff = static_box("Far Cliff", [x, FLOOR + height / 2], [2, 12], tag="Ground", layer="Ground", spr="world/EndWall", order=4)
    cliff["scale"] = [1.5, round(height / 12, 3)]
    return cliff


def build():
    x = 34
    crate = special_box("Reef Crate", list(CRATE))
    crate["tag"] = "vongno"  # stops the rocket that meets it
    crate["scale"] = [CRATE_SIZE, CRATE_SIZE]
    shelf_top = CRATE[1] - CRATE_SIZE / 2
    # The rocket's way passes above the crate's middle, clear of its shelf, over the far shore's
    # flag and down onto the shore.
    props = (rocket("Rocket", [x, round(flight_y(x, **FLIGHT) - 0.6, 2)],
                    [(80, 12.5), (CRATE[0], CRATE[1] + 0.8), (160, 15.5), (176, 8), (186, FLOOR - 6)]) +
             [shelf("Crate Shelf", [CRATE[0], shelf_top], width=1.6), crate] +
             # The rocket stopped by the crate drops its rider on the barrel in the reef.
             pool("Reef", REEF_X, sharks=3, barrel_x=CRATE[0] - REEF_X) +
             [step_flag("Far Shore", 172), far_cliff()] +
             enemies("Diver", [(x, FLOOR + ENEMY_CLEARANCE) for x in (92, 96, 182)]))
    next(o for o in props if o.get("name") == "Rocket")["components"].append(comp("FlagMision21", layer=RIDER))
    return level_scene(LOOK, props, distance_goal("Survive the reef", 0.0019, (9900, 12100, 14300)), 1.65, [],
                       with_boxes=False, profile=PROFILE, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(3, "skill-4", "car_tank", seed=1, preview_seen=False),
                    earners=[top_earner("skill-start", "car_dark", seed=2)])
