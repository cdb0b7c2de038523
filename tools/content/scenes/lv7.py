"""LV7, Storm Peak: everything at once: a spinning crew in the flight path, arrow towers,
bombs, rising barriers and spike pits under a stormy sky."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV7"

LOOK = theme(backdrop="storm", trees=[0.4, 0.5, 0.5, 1], ground=[0.7, 0.72, 0.75, 1])


def build():
    hazards = (enemies("Flyer", enemy_arc(36, -1.3, 5, dx=5.5)) +
               spinning_crew("Whirl", (47, 1), (6, 5), count=5) +
               enemies("Guard", enemy_row(70, FLOOR, 4, 1.6) + enemy_row(83, FLOOR, 4, 1.5) + enemy_row(104, FLOOR, 4, 1.5)) +
               enemies("Lookout", enemy_tower(112, FLOOR, 3)) +
               tnts("TNT", [(74, FLOOR), (88, FLOOR)]) + tnts("Timer", [(80, FLOOR)], timed=True) +
               barriers("Gate", [92, 118]) + spike_pit("Spikes", 97, count=2) +
               arrow_trap("Tower", 108) + barricades("Barricade", [101, 125]))
    return level_scene(LOOK, hazards, mission_goal("enemies", "Survive the storm", 0.17), 1.35,
                       [kill_mission((6, 15, 16))], with_boxes=False)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("gas", "motor_bike", seed=2)])
