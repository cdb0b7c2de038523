"""LV1, Green Hills: a downhill run to a low ramp; two lookouts on perches along the flight,
guards where the gas alone lands and the crew around a bomb further out: aim the jump to reach
them."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV1"

LOOK = theme(backdrop="meadow")
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=33.0, apex_y=6.5, vx=11.0)
LAUNCH = dict(bridge=(10, -3), run_up=[(1, 0), (10, -3)])


def build():
    # Two lookouts on perches along the flight, a few guards where the gas alone lands, and the
    # crew with its bombs further out, for an aimed jump.
    hazards = (perches("Flyer", enemy_arc(40, -2.0, 2, dx=6, **FLIGHT)) +
               enemies("Guard", enemy_row(64, FLOOR, 3)) + tnts("TNT", [(69, FLOOR), (95, FLOOR)]) +
               enemies("Crew", enemy_row(86, FLOOR, 4) + enemy_row(92, FLOOR, 4) + enemy_row(99, FLOOR, 4)) +
               tnts("Crew TNT", [(90.5, FLOOR), (97, FLOOR), (104, FLOOR)]))
    return level_scene(LOOK, hazards, mission_goal("enemies", "Knock down the crew", 0.2), 0.8,
                       [kill_mission((3, 7, 8))], launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=2),
                    witness(1, "gas", "car_standart", seed=2),
                    earners=[top_earner("random-1", "super_motor", seed=1, preview_seen=False)])
