"""LV10, Target Range: a short ramp, its low wall halfway up; the plain flight hits the target
board (you stick to it); a flat, aimed throw flies past it into the big box, scattering the
column of crates standing in it, and sticks to the second board at the box's far wall; bubbles
bounce you back into play."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV10"

LOOK = theme(backdrop="dusk", trees=[0.6, 0.5, 0.55, 1], ground=[0.95, 0.85, 0.8, 1],
             dressing=[("world/props/TargetBoard", -10.5, 1.4), ("world/MarkerPost", -14, 1.4), ("world/MarkerPost", -17, 1.4)])
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=21.8, apex_y=8.0, vx=11.0)
LAUNCH = dict(deck=14, wall=7, wall_height=1.2)
BOX_X = 100
# The crates stand in a column on a post in the box, above its rim, where the flat, aimed throw
# comes down into it.
LEDGE = (98.5, FLOOR + 3.2)
LEDGE_COLUMNS, LEDGE_ROWS = 1, 7


def build():
    middle = LEDGE[0] + (LEDGE_COLUMNS - 1) * 0.51
    ledge = [shelf("Crate Ledge", [middle, LEDGE[1]], width=0.6),
             post("Crate Ledge Post", middle, FLOOR + 0.3, LEDGE[1] - 0.3),
             # A tall backstop behind the box throws the scattered crates back into it.
             post("Box Backstop", BOX_X + 4.3, FLOOR, FLOOR + 10, width=0.6, color="#5D4037")]
    props = ([target_board("Target", [46, round(flight_y(46, **FLIGHT), 2)], 1),
              crate_box("Crate Box", BOX_X, (1, 6, 12), road=2),
              # A board against the box's far wall: a rider thrown into the box sticks to it.
              target_board("Box Target", [BOX_X + 3.3, FLOOR + 1.9], 1)] +
             ledge + crate_columns("Box Crate", LEDGE, LEDGE_COLUMNS, LEDGE_ROWS) +
             bubbles("Bubble", [(114, FLOOR + 1.5), (126, FLOOR + 4)]) +
             [finish_flag("Flag", 150)])
    # The preview shows the board, then the ledge and the box, then the flag.
    tour = [(14, 4, 12), (46, 6, 20), (BOX_X - 6, FLOOR + 12, 16), (150, FLOOR + 6, 20, 2.0)]
    return level_scene(LOOK, props, mission_goal("target", "Hit the target", 0.0167), 1.5, [], with_boxes=False,
                       tour=tour, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_sport", seed=1, preview_seen=False),
                    witness(3, "aim-1.2", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("aim-1.2", "car_standart", seed=1, preview_seen=False)])
