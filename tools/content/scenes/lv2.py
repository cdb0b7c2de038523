"""LV2, Dusty Canyon: an uphill run to a high ramp and a taller wall; lookouts perched along the
high flight and guards where it lands; an aimed jump drops short into the canyon, through a
spinning crew onto the lookout tower the arrows mark and the camp at its foot; a guard post of
bombs further out before a spike pit."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV2"

LOOK = theme(backdrop="dusk", trees=[0.7, 0.55, 0.45, 1], ground=[1, 0.85, 0.7, 1])
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=31.2, apex_y=12.0, vx=10.8)
LAUNCH = dict(bridge=(12, 2.5), deck=14, run_up=[(2, 0), (12, 2.5)], wall_height=1.8)


def build():
    # Lookouts perched along the high flight and guards where it lands; a spinning crew and a
    # tall lookout tower stand in the canyon short of them, in the low flight an aimed jump
    # takes: the tower's crew tumbles down onto the camp at its foot. The arrows mark the
    # tower's top while the run starts.
    hazards = (perches("Flyer", enemy_arc(38, -2.0, 2, dx=5, **FLIGHT)) +
               lookout_tower("Canyon Tower", 55, FLOOR, 6) +
               enemies("Camp", enemy_row(57.6, FLOOR, 5, 1.2)) + tnts("Camp TNT", [(63.6, FLOOR)]) +
               enemies("Guard", enemy_row(67, FLOOR, 3, 1.6)) + lookout_tower("Lookout", 110, FLOOR, 3) +
               enemies("Post", enemy_row(86, FLOOR, 4, 1.4) + enemy_row(93, FLOOR, 4, 1.4) + enemy_row(100, FLOOR, 4, 1.4)) +
               tnts("TNT", [(91.5, FLOOR), (98.5, FLOOR), (105, FLOOR)]) +
               spike_pit("Spikes", 76) +
               spinning_crew("Spinner", (48.5, -11), (2, 2), count=4, speed=2) +
               [placed("World/Props/ArrowCircle", "Aim Here", [55, -34.5])])
    return level_scene(LOOK, hazards, mission_goal("enemies", "Clear the canyon", 0.18), 0.4,
                       [kill_mission((4, 9, 10))], launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=3),
                    witness(1, "gas", "car_standart", seed=3),
                    witness(2, "gas", "car_standart", seed=3),
                    witness(3, "aim-1.2", "car_standart", seed=3),
                    earners=[top_earner("gas", "car_jeep", seed=3)])
