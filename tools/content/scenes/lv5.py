"""LV5, Volcano Fields: the wall stands halfway up the ramp, so the flight is short and low and
lands among a few guards; a crew spins high above the field of contact and timed bombs further
out, beyond a plain launch: a nitro carries the rider through it into the field."""
from scenes.common import *
from scenes.contract import contract, top_earner, witness

NAME = "LV5"

LOOK = theme(backdrop="volcano", trees=[0.35, 0.25, 0.2, 1], ground=[0.75, 0.55, 0.5, 1])
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=24.4, apex_y=8.3, vx=11.0)
LAUNCH = dict(wall=9.5, wall_height=2.0)


def build():
    # A few guards where the short flight lands; the big field of contact and timed bombs
    # starts beyond the reach of a plain launch: a nitro or a longer flight lands in it and
    # sets off the chain.
    field = [(72, FLOOR), (78, FLOOR), (96, FLOOR), (102, FLOOR), (107, FLOOR), (113, FLOOR)]
    hazards = (perches("Flyer", enemy_arc(32, -2.0, 3, dx=5, **FLIGHT)) +
               enemies("Guard", enemy_row(58, FLOOR, 3, 1.6) + enemy_row(92, FLOOR, 4, 1.3) + enemy_row(98, FLOOR, 4, 1.3) +
                       enemy_row(104, FLOOR, 4, 1.3) + enemy_row(110, FLOOR, 3, 1.3)) +
               lookout_tower("Lookout", 118, FLOOR, 3) +
               tnts("TNT", field[0::2]) + tnts("Timer", field[1::2], timed=True) +
               tnts("Sky Mine", [(47, -5), (60, -16)]) +
               spinning_crew("Sky Crew", (88, -17), (2, 3), count=6, speed=2) +
               [boulders(40, 296, FLOOR)])
    return level_scene(LOOK, hazards, mission_goal("enemies", "Blow up the crew", 0.16), 1.25,
                       [kill_mission((5, 13, 14))], with_boxes=False, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_suv", seed=3),
                    witness(3, "nitro", "motor_bike", seed=3),
                    earners=[top_earner("skill-4", "car_dark", seed=1, preview_seen=False)])
