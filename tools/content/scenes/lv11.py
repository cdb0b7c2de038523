"""LV11, Rocket Base: a rocket hovers in the flight path; catch it, ride it over the tower and
come down beyond the last flag when it blows up."""
from scenes.props import *
from scenes.contract import contract, top_earner, witness

NAME = "LV11"

LOOK = theme(backdrop="night", trees=[0.35, 0.4, 0.5, 1], ground=[0.75, 0.75, 0.8, 1])


def build():
    x = 42
    props = (rocket("Rocket", [x, round(flight_y(x), 2)], [(70, 12), (115, 18), (165, 6), (205, FLOOR - 6)]) +
             [finish_flag("Tower Flag", 115, -4), finish_flag("Far Flag", 196)] +
             [placed("World/ArrowTrap", "Tower", [140, FLOOR])])
    next(o for o in props if o.get("name") == "Rocket")["components"].append(comp("FlagMision21", layer=RIDER))
    return level_scene(LOOK, props, distance_goal("Ride the rocket", 0.03, (500, 1000, 1500)), 1.55, [],
                       with_boxes=False)


# What the level promises: runs that reach its steps and goal, and its best-paying run
# (measured by wreckride-tune; docs/levels.md).
CONTRACT = contract(witness(0, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(1, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(2, "gas", "car_standart", seed=1, preview_seen=False),
                    witness(3, "gas", "car_standart", seed=1, preview_seen=False),
                    earners=[top_earner("skill-start", "car_dark", seed=2)])
