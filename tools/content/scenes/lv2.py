"""LV2, Sunset Canyon: a longer crew in the air, a guard post of bombs on the valley floor and a
spike pit behind it."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV2"

LOOK = theme(backdrop="dusk", trees=[0.7, 0.55, 0.45, 1], ground=[1, 0.85, 0.7, 1])


def build():
    hazards = (enemies("Flyer", enemy_arc(35, -1.3, 9, dx=3.3)) +
               enemies("Guard", enemy_row(69, FLOOR, 4, 1.6) + enemy_row(80, FLOOR, 4, 1.6)) +
               enemies("Lookout", enemy_tower(88, FLOOR, 3)) +
               tnts("TNT", [(72, FLOOR), (76, FLOOR), (84, FLOOR)]) +
               spike_pit("Spikes", 100))
    return level_scene(LOOK, hazards, mission_goal("enemies", "Clear the canyon", 0.18), 1.15,
                       [kill_mission((4, 9, 10))])


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(3, "gas", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("skill-start", "car_sport", seed=1, preview_seen=False)])
