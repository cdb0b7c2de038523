"""LV3, Frozen Slope: a kicker on the ramp throws the vehicle at a tall wall; the valley falls
away down a long snowy slope through the crew standing on it; the last gate stops a slow
tumble, and only a rider thrown hard (a sturdier vehicle, an aimed jump) breaks past it onto
the lower slope."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV3"

LOOK = theme(backdrop="alpine", trees=[0.75, 0.85, 0.9, 1], ground=[0.95, 0.97, 1, 1], earth=("#E8EEF5", "#9FB3C8"), grass="#FFFFFF", friction=0.2,
             dressing=[("Tree", -8.5, 2.0), ("Tree", -11, 3.0), ("world/Boulder", -14, 1.6), ("Tree", -20, 3.6), ("Tree", -24, 2.4)])
PROFILE = [(26, FLOOR), (60, FLOOR), (72, FLOOR - 4), (230, FLOOR - 62), (290, FLOOR - 76), (345, FLOOR - 78)]


def on_slope(xs):
    return [(x, profile_y(PROFILE, x) + ENEMY_CLEARANCE) for x in xs]
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=41.9, apex_y=13.9, vx=15.8)
LAUNCH = dict(kicker=(9, 0.5), wall_height=2.2)


def build():
    hazards = (perches("Flyer", enemy_arc(40, -2.0, 5, dx=4.5, **FLIGHT)) +
               enemies("Skier", on_slope([96, 110, 124, 150, 176, 202, 228])) +
               [placed("World/Barricade", "Gate %d" % (i + 1), [x, profile_y(PROFILE, x)]) for i, x in enumerate((135, 185, 235))])
    return level_scene(LOOK, hazards, distance_goal("Slide 100 m", 0.0194, (900, 1100, 1300)), 1.2,
                       [distance_mission((170, 225, 275))], with_boxes=False, profile=PROFILE, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=2),
                    witness(1, "gas", "car_standart", seed=2),
                    witness(2, "gas", "car_standart", seed=2),
                    witness(3, "aim-1.2", "car_suv", seed=1, preview_seen=False),
                    earners=[top_earner("skill-4", "car_dark", seed=1, preview_seen=False)])
