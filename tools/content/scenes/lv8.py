"""LV8, Shark Bay: a long ramp with a low wall; the valley floor drops into a pool where two
sharks wait; fly through the ring and splash into the bay: the plain flight comes down by the
barrel in its middle and stays there; come down in its far end and an upwelling throws you
out onto the far shore."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV8"

LOOK = theme(backdrop="coast", trees=[0.55, 0.85, 0.6, 1], ground=[0.98, 0.92, 0.75, 1], earth=("#E9D8A6", "#B08A55"), grass="#F2E2B3",
             dressing=[("world/props/Barrel", -9, 1.6), ("world/Boulder", -12.5, 1.8), ("world/Boulder", -15, 1.0), ("Tree", -24, 1.6)])
PROFILE = pit_profile(56, 96)
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=33.2, apex_y=10.3, vx=11.0)
LAUNCH = dict(deck=18, wall_height=0.9)


def build():
    # A splash in the far end of the bay meets an upwelling that throws the swimmer out onto the
    # far shore (its flag's trigger reaches high, so a thrown swimmer passes it); the plain
    # flight splashes down by the barrel in the middle of the bay and stays there.
    props = (rings("Ring", [44], **FLIGHT) + pool("Bay", 56, barrel_x=17) +
             [current("Upwelling", (91, FLOOR - 6.5), "up", (9, 12)), step_flag("Far Shore", 100)] +
             enemies("Swimmer", [(x, FLOOR + ENEMY_CLEARANCE) for x in (104, 108, 112)]))
    return level_scene(LOOK, props, distance_goal("Cross the bay", 0.0051, (3400, 4200, 4950)), 1.4, [],
                       with_boxes=False, profile=PROFILE, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_suv", seed=2),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(3, "gas-early", "motor_bike", seed=1, preview_seen=False),
                    earners=[top_earner("skill-4", "super_motor", seed=1, preview_seen=False)])
