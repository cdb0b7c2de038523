"""LV1, Green Hills: an enemy crew floats along the flight from the ramp and waits in rows on
the valley floor around two bombs; knock them down."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV1"

LOOK = theme(backdrop="meadow")


def build():
    hazards = (enemies("Flyer", enemy_arc(36, -1.3, 8, dx=3.6)) +
               enemies("Guard", enemy_row(64, FLOOR, 5) + enemy_row(78, FLOOR, 5)) +
               tnts("TNT", [(71, FLOOR), (84, FLOOR)]))
    return level_scene(LOOK, hazards, mission_goal("enemies", "Knock down the crew", 0.2), 1.1,
                       [kill_mission((3, 7, 8))])


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(3, "gas", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("random-1", "super_motor", seed=1, preview_seen=False)])
