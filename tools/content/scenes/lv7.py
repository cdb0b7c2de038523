"""LV7, Storm Peak: a second wall stands on a post out over the valley, in the flight from the
ramp; a spinning crew past it, guards, bombs, rising barriers, spike pits and an arrow tower
under a stormy sky."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV7"

LOOK = theme(backdrop="storm", trees=[0.4, 0.5, 0.5, 1], ground=[0.7, 0.72, 0.75, 1],
             dressing=[("world/hazards/Barricade", -10, 1.6), ("world/MarkerPost", -13, 1.4), ("world/Boulder", -18, 2.2)])
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=30.5, apex_y=9.7, vx=11.0)
LAUNCH = dict(outer_wall=(34, 6, 3))


def build():
    hazards = (perches("Flyer", enemy_arc(58, -2.0, 1, **FLIGHT)) +
               spinning_crew("Whirl", (52, 1), (6, 5), count=5) +
               enemies("Guard", enemy_row(66, FLOOR, 4, 1.6) + enemy_row(88, FLOOR, 5, 1.2) + enemy_row(96, FLOOR, 4, 1.3) +
                       enemy_row(101, FLOOR, 4, 1.2)) +
               lookout_tower("Lookout", 110, FLOOR, 3) +
               tnts("TNT", [(71, FLOOR), (94, FLOOR)]) + tnts("Timer", [(106, FLOOR)], timed=True) +
               barriers("Gate", [80, 118]) + spike_pit("Spikes", 114, count=2) +
               arrow_trap("Tower", 124) + barricades("Barricade", [84, 127]))
    return level_scene(LOOK, hazards, mission_goal("enemies", "Survive the storm", 0.17), 1.35,
                       [kill_mission((6, 11, 12))], with_boxes=False, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=3),
                    witness(1, "gas", "car_standart", seed=3),
                    witness(2, "gas", "car_suv", seed=2),
                    witness(3, "gas", "car_monster_truck", seed=2),
                    earners=[top_earner("skill-start", "car_monster_truck", seed=2)])
