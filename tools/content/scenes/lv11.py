"""LV11, Rocket Base: the wall stands set back on the ramp; a rocket hovers in
the flight path; catch it, ride it over the tower and come down beyond the last flag when it
blows up, if the tank's shot has cleared the box out of its way."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV11"

LOOK = theme(backdrop="night", trees=[0.35, 0.4, 0.5, 1], ground=[0.75, 0.75, 0.8, 1])
# The rider's flight from this launch with the gas held: its apex and speed.
FLIGHT = dict(apex_x=26.2, apex_y=6.2, vx=11.0)
LAUNCH = dict(wall=11, wall_height=1.8)


def build():
    x = 34
    # The special box sits in the rocket's way: a rocket that meets it stops there and drops
    # the rider short of the tower; the tank's shot knocks it off first.
    blocker = special_box("Special Box", [100, 13.1])
    blocker["tag"] = "vongno"
    props = (rocket("Rocket", [x, round(flight_y(x, **FLIGHT) - 0.6, 2)], [(70, 12), (100, 13), (115, 18), (165, 6), (205, FLOOR - 6)]) +
             [shelf("Box Shelf", [100, 12.5]), blocker] +
             [finish_flag("Tower Flag", 115, -4), finish_flag("Far Flag", 196)] +
             [placed("World/ArrowTrap", "Tower", [140, FLOOR])])
    next(o for o in props if o.get("name") == "Rocket")["components"].append(comp("FlagMision21", layer=RIDER))
    return level_scene(LOOK, props, distance_goal("Ride the rocket", 0.0029, (6650, 8150, 9600)), 1.55, [],
                       with_boxes=False, launch=LAUNCH)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_monster_truck", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas-early", "car_monster_truck", seed=3),
                    witness(3, "gas-early", "car_tank", seed=3),
                    earners=[top_earner("skill-4", "car_tank", seed=1, preview_seen=False)])
