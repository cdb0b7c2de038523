"""LV4, Night Fortress: two arrow towers guard the valley; fly through the patrol, land among
the barricades and keep your head down."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV4"

LOOK = theme(backdrop="night", trees=[0.3, 0.38, 0.5, 1], ground=[0.55, 0.58, 0.72, 1])


def build():
    hazards = (enemies("Patrol", enemy_arc(34, -1.3, 8, dx=3.9)) +
               enemies("Guard", enemy_row(70, FLOOR, 3, 1.8) + enemy_row(84, FLOOR, 4, 1.5) + enemy_row(108, FLOOR, 4, 1.5)) +
               barricades("Barricade", [76, 79, 91, 104]) +
               arrow_trap("Tower West", 100) + arrow_trap("Tower East", 122) +
               barriers("Gate", [96, 117]))
    return level_scene(LOOK, hazards, mission_goal("enemies", "Storm the fortress", 0.15), 1.2,
                       [kill_mission((4, 11, 12))])


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=3),
                    witness(1, "gas", "car_standart", seed=3),
                    witness(2, "gas", "car_standart", seed=3),
                    earners=[top_earner("skill-start", "car_dark", seed=2)])
