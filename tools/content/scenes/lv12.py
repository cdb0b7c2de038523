"""LV12, Windy Rings: a steep downhill run to a long ramp; fly through the rings, the last one on
fire, which only a flat, aimed jump threads; winds lift you, bubbles bounce you, spinners and
pushers swat you on the way."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV12"

LOOK = theme(backdrop="alpine", trees=[0.6, 0.8, 0.7, 1])
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=30.6, apex_y=6.2, vx=11.0)
LAUNCH = dict(bridge=(8, -4), deck=18, run_up=[(1, 0), (8, -4)])


def build():
    # The gas-held flight falls steeply through the first ring only; the flatter flights of an
    # aimed jump carry on through the high ring and the fire ring below it.
    props = (rings("Ring", [42], **FLIGHT) + [ring_at("High Ring", (66, -12)), wind("Updraft", (124, FLOOR + 4), "up"),
                                     ring_at("Fire Ring", (86, -32), fire=True),
                                     spinner("Spinner", (76, FLOOR + 9)), spinner("Spinner 2", (112, FLOOR + 5), -90)] +
             pusher("Pusher", (100, FLOOR + 8), (-1, 0)) +
             bubbles("Bubble", [(70, FLOOR + 1.5), (84, FLOOR + 1.5), (128, FLOOR + 1.5)]) +
             [wind("Tailwind", (140, FLOOR + 3), "right"), finish_flag("Flag", 170)])
    return level_scene(LOOK, props, distance_goal("Fly through the rings", 0.0022, (8100, 9900, 11700)), 1.6, [],
                       with_boxes=False, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_monster_truck", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "aim-1.2", "car_standart", seed=1, preview_seen=False),
                    witness(3, "aim-1.2", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("aim-1.2", "car_tank", seed=1, preview_seen=False)])
