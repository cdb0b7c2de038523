"""LV4, Night Fortress: two crates on the ramp break before the wall does; fly through the
patrol, land among the barricades and the bombs between the two arrow towers and
keep your head down."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV4"

LOOK = theme(backdrop="night", trees=[0.3, 0.38, 0.5, 1], ground=[0.55, 0.58, 0.72, 1],
             dressing=[("world/props/Barrel", -9, 1.6), ("world/props/Barrel", -10.6, 1.6), ("world/props/Barrel", -12.2, 1.6), ("Tree", -22, 2.0)])
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=30.5, apex_y=9.7, vx=11.0)
LAUNCH = dict(wall_height=1.8, crates=(6, [1, 1]))


def build():
    hazards = (perches("Patrol", enemy_arc(40, -2.0, 3, dx=5, **FLIGHT)) +
               enemies("Guard", enemy_row(64, FLOOR, 3, 1.8) + enemy_row(89, FLOOR, 4, 1.4) + enemy_row(96, FLOOR, 4, 1.4) +
                       enemy_row(104, FLOOR, 4, 1.4)) +
               barricades("Barricade", [72, 86, 111]) + tnts("TNT", [(94.5, FLOOR), (102, FLOOR), (109.5, FLOOR)]) +
               arrow_trap("Tower West", 100) + arrow_trap("Tower East", 122) +
               barriers("Gate", [80, 117]))
    return level_scene(LOOK, hazards, mission_goal("enemies", "Storm the fortress", 0.15), 1.2,
                       [kill_mission((4, 7, 8))], launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(3, "skill-4", "car_suv", seed=2),
                    earners=[top_earner("skill-4", "car_optimus", seed=1, preview_seen=False)])
