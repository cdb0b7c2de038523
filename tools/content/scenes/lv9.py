"""LV9, Football Field: fly through the ring, kick the ball waiting before the goal into it,
and drop into the basket."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV9"

LOOK = theme(backdrop="meadow", trees=[0.6, 0.9, 0.6, 1], ground=[0.8, 1, 0.8, 1], grass="#7BC950")


def build():
    props = (rings("Ring", [43]) + [football("Ball", [71, FLOOR + 0.7]), goal("Goal", 84), basket("Basket", 104)] +
             enemies("Keeper", [(x, FLOOR + ENEMY_CLEARANCE) for x in (92, 96)]))
    return level_scene(LOOK, props, mission_goal("goal", "Score a goal", 0.16), 1.45, [], with_boxes=False)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("random-1", "super_motor", seed=2)])
