"""LV6, Desert Dunes: an uphill run to a high ramp, then a long sandy descent through rising
barriers and bombs whose grippy sand stops a plain launch short of the last step; go as far as
you can."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV6"

LOOK = theme(backdrop="desert", trees=[0.8, 0.7, 0.45, 1], ground=[1, 0.88, 0.65, 1], earth=("#E9C46A", "#C08A3E"), grass="#F4D58D", friction=0.34)
PROFILE = [(26, FLOOR), (62, FLOOR), (74, FLOOR - 4), (250, FLOOR - 74), (270, FLOOR - 76), (345, FLOOR - 76)]


def ground(x):
    return profile_y(PROFILE, x)
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=31.5, apex_y=11.4, vx=11.0)
LAUNCH = dict(bridge=(12, 2), deck=14, run_up=[(2, 0), (12, 2)])


def build():
    hazards = (perches("Flyer", enemy_arc(38, -2.0, 5, dx=4.2, **FLIGHT)) +
               enemies("Nomad", [(x, ground(x) + ENEMY_CLEARANCE) for x in (92, 118, 160, 196, 224)]) +
               [placed("World/Barrier", "Gate %d" % (i + 1), [x, ground(x)]) for i, x in enumerate((208, 258))] +
               [on_profile("World/TNT", "TNT %d" % (i + 1), PROFILE, x, 0.55) for i, x in enumerate((140, 182, 232))])
    return level_scene(LOOK, hazards, distance_goal("Slide 100 m down the dunes", 0.0074, (2150, 2650, 3100)), 1.3,
                       [distance_mission((165, 200, 240))], with_boxes=False, profile=PROFILE, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=3),
                    witness(2, "skill-start", "motor_bike", seed=3),
                    witness(3, "random-1", "motor_bike", seed=1, preview_seen=False),
                    earners=[top_earner("skill-start", "car_dark", seed=2)])
