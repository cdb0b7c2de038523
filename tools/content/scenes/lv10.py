"""LV10, Target Range: a short ramp, its low wall halfway up; hit the target board in the
flight path (you stick to it), or land in
the big box and pile the wreck and the crates stacked before it into it; bubbles bounce you
back into play."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV10"

LOOK = theme(backdrop="dusk", trees=[0.6, 0.5, 0.55, 1], ground=[0.95, 0.85, 0.8, 1])
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=21.8, apex_y=8.0, vx=11.0)
LAUNCH = dict(deck=14, wall=7, wall_height=1.2)


def build():
    props = ([target_board("Target", [46, round(flight_y(46, **FLIGHT), 2)], 1), crate_box("Crate Box", 72, (1, 6, 12))] +
             box_crates("Box Crate", 62, [3, 2, 1]) +
             bubbles("Bubble", [(92, FLOOR + 1.5), (110, FLOOR + 1.5), (124, FLOOR + 4)]) +
             [finish_flag("Flag", 150)])
    # The preview shows the board, then the box with its crates, then the flag.
    tour = [(14, 4, 12), (46, 6, 20), (70, FLOOR + 5, 14), (150, FLOOR + 6, 20, 2.0)]
    return level_scene(LOOK, props, mission_goal("target", "Hit the target", 0.0167), 1.5, [], with_boxes=False,
                       tour=tour, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("skill-start", "car_optimus", seed=1, preview_seen=False)])
