"""LV9, Football Field: an uphill run to a short ramp and a low wall; fly through the ring,
kick the ball waiting before the goal into it, and drop into the big basket further out."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV9"

LOOK = theme(backdrop="meadow", trees=[0.6, 0.9, 0.6, 1], ground=[0.8, 1, 0.8, 1], grass="#7BC950")
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=28.4, apex_y=10.3, vx=10.8)
LAUNCH = dict(bridge=(10, 1.5), deck=12, run_up=[(2, 0), (10, 1.5)], wall_height=1.2)


def build():
    props = (rings("Ring", [36], **FLIGHT) + [football("Ball", [71, FLOOR + 0.7]), goal("Goal", 84), basket("Basket", 101, FLOOR - 10.1)] +
             enemies("Keeper", [(x, FLOOR + ENEMY_CLEARANCE) for x in (92, 96)]))
    # A big hoop where aimed flights come down.
    next(o for o in props if o.get("name") == "Basket")["scale"] = [1.8, 1.8]
    return level_scene(LOOK, props, mission_goal("goal", "Score a goal", 0.16), 1.45, [], with_boxes=False, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "motor_bike", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("skill-start", "car_dark", seed=2)])
