"""LV9, Football Field: an uphill run to a short ramp and a low wall; fly through the ring; a
flat, aimed throw flies on through the big basket on its tall stand and tumbles into the ball
waiting before the goal, kicking it in; the plain flight comes down short of both."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV9"

LOOK = theme(backdrop="meadow", trees=[0.6, 0.9, 0.6, 1], ground=[0.8, 1, 0.8, 1], grass="#7BC950")
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=28.4, apex_y=10.3, vx=11.0)
LAUNCH = dict(bridge=(10, 1.5), deck=12, run_up=[(2, 0), (10, 1.5)], wall_height=1.2)
HOOP_SCALE = 1.8
# The basket's net, on the flat, aimed throw's way down; the hoop's art puts the net's middle
# this far right of and above its pole's foot.
NET = (80, -17.5)
NET_OFFSET = (1.6 * HOOP_SCALE, 6.3 * HOOP_SCALE)
# Where that throw lands and slides: the ball waits in its way, the goal just beyond.
BALL_X, GOAL_X = 111, 116


def build():
    foot = (round(NET[0] - NET_OFFSET[0], 2), round(NET[1] - NET_OFFSET[1], 2))
    hoop = basket("Basket", foot[0], foot[1])
    hoop["scale"] = [HOOP_SCALE, HOOP_SCALE]
    props = (rings("Ring", [36], **FLIGHT) +
             [post("Basket Stand", foot[0], FLOOR, foot[1], width=0.5, color="#546E7A"), hoop,
              football("Ball", [BALL_X, FLOOR + 0.7]), goal("Goal", GOAL_X)] +
             enemies("Keeper", [(x, FLOOR + ENEMY_CLEARANCE) for x in (124, 128)]))
    return level_scene(LOOK, props, mission_goal("goal", "Score a goal", 0.16), 1.45, [], with_boxes=False, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "motor_bike", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "aim-1.2", "car_standart", seed=1, preview_seen=False),
                    witness(3, "aim-1.2", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("aim-1.2", "car_standart", seed=1, preview_seen=False)])
