"""LV5, Volcano Fields: the valley is a field of contact and timed bombs among the crew; every
landing sets off a chain."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV5"

LOOK = theme(backdrop="volcano", trees=[0.35, 0.25, 0.2, 1], ground=[0.75, 0.55, 0.5, 1])


def build():
    field = [(58, FLOOR), (62, FLOOR), (66, FLOOR), (72, FLOOR), (77, FLOOR), (82, FLOOR), (88, FLOOR), (94, FLOOR)]
    hazards = (enemies("Flyer", enemy_arc(37, -1.3, 7, dx=3.6)) +
               enemies("Guard", enemy_row(60, FLOOR, 3, 2.0) + enemy_row(69, FLOOR, 4, 1.6) + enemy_row(84, FLOOR, 4, 1.4)) +
               enemies("Lookout", enemy_tower(99, FLOOR, 3)) +
               tnts("TNT", field[0::2]) + tnts("Timer", field[1::2], timed=True) +
               tnts("Sky Mine", [(47, -5), (55, -20)]))
    return level_scene(LOOK, hazards, mission_goal("enemies", "Blow up the crew", 0.16), 1.25,
                       [kill_mission((5, 13, 14))], with_boxes=False)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(3, "skill-4", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("random-1", "super_motor", seed=2)])
