"""LV2, Dusty Canyon: an uphill run to a high ramp and a taller wall; lookouts perched along
the flight, guards and a lookout tower where it lands, and a guard post of bombs further out
before a spike pit."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV2"

LOOK = theme(backdrop="dusk", trees=[0.7, 0.55, 0.45, 1], ground=[1, 0.85, 0.7, 1])
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=31.2, apex_y=12.0, vx=10.8)
LAUNCH = dict(bridge=(12, 2.5), deck=14, run_up=[(2, 0), (12, 2.5)], wall_height=1.8)


def build():
    hazards = (perches("Flyer", enemy_arc(38, -2.0, 3, dx=5, **FLIGHT)) +
               enemies("Guard", enemy_row(64, FLOOR, 3, 1.6)) + lookout_tower("Lookout", 110, FLOOR, 3) +
               enemies("Post", enemy_row(86, FLOOR, 4, 1.4) + enemy_row(93, FLOOR, 4, 1.4) + enemy_row(100, FLOOR, 4, 1.4)) +
               tnts("TNT", [(91.5, FLOOR), (98.5, FLOOR), (105, FLOOR)]) +
               spike_pit("Spikes", 76))
    return level_scene(LOOK, hazards, mission_goal("enemies", "Clear the canyon", 0.18), 0.4,
                       [kill_mission((4, 9, 10))], launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=2),
                    witness(1, "gas", "car_standart", seed=2),
                    witness(2, "gas", "car_standart", seed=2),
                    earners=[top_earner("gas", "car_jeep", seed=2)])
